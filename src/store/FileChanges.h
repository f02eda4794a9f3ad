#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <sqlite3.h>

namespace lw::store {

// What changed in a file since last asked. The engine names the tables of each row this
// connection writes, and those of a transaction are kept once it commits; a change by anyone
// else (another copy of the program, the sqlite3 shell) shows only as a new data version of the
// file, which says nothing of the tables, so then every table counts as changed.
// Lives exactly as long as the connection whose handle it watches.
class FileChanges {
public:
    explicit FileChanges(sqlite3 *db);
    FileChanges(const FileChanges &) = delete;
    FileChanges &operator=(const FileChanges &) = delete;

    // The tables changed since the last call, in small letters, each once.
    QStringList take();

private:
    static void onRowWritten(void *self, int operation, const char *database, const char *table, sqlite3_int64 row);
    static int onCommit(void *self);
    static void onRollback(void *self);
    qint64 dataVersion() const;
    QStringList everyTable() const;

    sqlite3 *db_;
    const char *lastTable_ = nullptr; // the engine's own text of the table last written
    qint64 dataVersion_;
    QSet<QString> written_; // by the transaction still open
    QSet<QString> committed_;
};

} // namespace lw::store
