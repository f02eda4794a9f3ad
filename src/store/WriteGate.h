#pragma once

#include "store/Connection.h"

#include <QSet>
#include <QString>

#include <atomic>
#include <utility>

namespace lw::store {

// Keeps writes off a file that may be damaged, without making them wait for the check of the
// whole file. The program opens its file at once and reads it through in the background (unless
// a stamp says nobody has touched it since it was last found sound, store/CheckStamp.h). While
// that check runs, a write goes ahead at once, and before it commits the rows it changed are
// looked up in every index of their table, as the engine will look them up later: a row an
// index does not hold as the row says is damage, the write is undone and refused. Once the check
// has found damage every write is refused with its sentence, so that nothing is built on a
// damaged index. Files that were never held are written freely.
//
// Every write path passes the gate: transactions, and the record sources' writes of one row.

// From now on the check is under way: writes check what they change.
void holdWrites(const QString &path);
// The check found the file sound: writes go ahead as usual.
void releaseWrites(const QString &path);
// The check found damage: every write is refused with this sentence.
void refuseWrites(const QString &path, const QString &sentence);

// Throws StoreError when writes to the connection's file are refused; tells whether the whole
// check is still under way, so that the write must check what it changes.
bool passWriteGate(const SqliteConnection &connection);
// A server checks its own tables, so only a file's writes are held.
bool passWriteGate(const Connection &connection);

// How many writes have begun while a check ran, and how many are under way now; the check steps
// aside for each, since on a file with a rollback journal its reading would keep the write from
// committing.
quint64 writesBegunDuringChecks();
int writesUnderWay();
// The connection the check reads the file through, which a write interrupts at once: part of
// the check is one long step of the engine's that looks at nothing else meanwhile.
void checkReadsThrough(const QString &path, sqlite3 *connection);
void checkDoneReading(const QString &path);

// The rows one write changes on a connection, collected from the engine as it changes them; a
// write under way for as long as it lives.
class WrittenRows {
public:
    explicit WrittenRows(const SqliteConnection &connection);
    ~WrittenRows();
    WrittenRows(const WrittenRows &) = delete;
    WrittenRows &operator=(const WrittenRows &) = delete;

    // Looks every row changed up in each index of its table; on a row an index does not hold,
    // refuses further writes to the file and throws StoreError naming the index.
    void verify() const;

private:
    static void onChange(void *self, sqlite3 *db, int operation, const char *database, const char *table,
                         sqlite3_int64 before, sqlite3_int64 after);

    const SqliteConnection &connection_;
    QSet<std::pair<QString, qint64>> rows_;
};

} // namespace lw::store
