#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <sqlite3.h>

namespace lw::store {

// Owns one open connection to an SQLite file. Foreign keys, the rollback journal with full
// syncs and a wait for another's lock are set for every connection, so that a crash or a second program
// holding the file never costs a save that has returned.
class SqliteConnection {
public:
    // Inspect is for a second look at a file the program holds open (the check of its integrity):
    // it sets nothing up, and the caller never writes through it. It is still opened for writing,
    // since the engine leaves the width rules of a file it cannot write unread and unchecked.
    enum class OpenMode { ReadWriteExisting, CreateNew, Inspect };

    SqliteConnection() = default;
    ~SqliteConnection();
    SqliteConnection(SqliteConnection &&other) noexcept;
    SqliteConnection &operator=(SqliteConnection &&other) noexcept;
    SqliteConnection(const SqliteConnection &) = delete;
    SqliteConnection &operator=(const SqliteConnection &) = delete;

    // Throws StoreError when the file cannot be opened in the given mode.
    static SqliteConnection open(const QString &path, OpenMode mode = OpenMode::ReadWriteExisting);
    // A database that lives in memory only, for building a schema to compare a file with.
    static SqliteConnection scratch();

    sqlite3 *handle() const { return db_; }
    bool isOpen() const { return db_ != nullptr; }
    bool isReadOnly() const;
    QString path() const { return path_; }

    // Runs one or more statements that take no values (schema, pragmas, transactions).
    void execute(const QString &sql) const;
    // Puts the file in rollback-journal mode, so that at rest it is one file that a read-only
    // folder can hold. open() does this at once, except for a file kept with a write-ahead log:
    // switching that rewrites its header, which must wait until the file is known to be ours.
    void useRollbackJournal() const;
    QString journalMode() const;
    // After a write the disk could not take, the engine can give up its transaction and leave
    // the journal beside the file for the next reader to play back; this reads, which plays it
    // back. Returns whether the file is whole on its own again, with no journal beside it.
    bool finishRollback() const;
    qint64 lastInsertRowId() const;

    // A desk waits this long for another desk's write to end before it says the file is in use,
    // trying again every millisecond meanwhile (Sqlite.cpp).
    static constexpr int BusyTimeoutMs = 10000;

private:
    explicit SqliteConnection(sqlite3 *db, QString path);
    sqlite3 *db_ = nullptr;
    QString path_;
};

// One prepared statement with its bound values. Text from the user only ever reaches the
// engine through bind(); no SQL text is put together from it.
class SqliteStatement {
public:
    SqliteStatement(const SqliteConnection &connection, const QString &sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    // Binds values to the ? placeholders in order, starting at the first.
    void bindAll(const QVariantList &values);
    void bind(int position, const QVariant &value);
    void reset();

    // Steps to the next row; false once the rows are done. Throws StoreError on failure.
    bool step();
    // Runs a statement that returns no rows.
    void run();

    int columnCount() const;
    QString columnName(int column) const;
    QVariant value(int column) const;
    qint64 int64(int column) const;
    QString sql() const { return sql_; }

private:
    const SqliteConnection &connection_;
    sqlite3_stmt *stmt_ = nullptr;
    QString sql_;
};

} // namespace lw::store
