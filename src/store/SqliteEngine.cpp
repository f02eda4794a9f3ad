/*
 * Puts one SQLite file behind the general engine interface by passing calls on to SqliteConnection
 * and SqliteStatement. The engine owns the connection, while the statements and transactions it
 * hands out hold references to it and must be gone before the engine is. Work that must stand or
 * fall together runs between begin() and commit(); a transaction destroyed without a commit is
 * rolled back. Table changes are collected only after watchChanges() has been called.
 */
#include "store/SqliteEngine.h"

#include "store/StoreError.h"

namespace lw::store {

namespace {

class SqliteEngineStatement final : public EngineStatement {
public:
    SqliteEngineStatement(const SqliteConnection &file, const QString &sql) : file_(file), statement_(file, sql) {}

    void bind(int position, const QVariant &value) override { statement_.bind(position, value); }
    void reset() override { statement_.reset(); }
    bool step() override { return statement_.step(); }
    void run() override
    {
        statement_.run();
        // The count belongs to the connection and the next write replaces it, so it is taken at
        // once. It covers run() only; rows changed through step() do not show in changes().
        changes_ = sqlite3_changes(file_.handle());
    }
    qint64 changes() const override { return changes_; }
    int columnCount() const override { return statement_.columnCount(); }
    QString columnName(int column) const override { return statement_.columnName(column); }
    QVariant value(int column) const override { return statement_.value(column); }
    void readInto(int column, QVariant &into) const override { statement_.readInto(column, into); }
    qint64 int64(int column) const override { return statement_.int64(column); }

private:
    const SqliteConnection &file_;
    SqliteStatement statement_;
    qint64 changes_ = 0;
};

class FileTransaction final : public EngineTransaction {
public:
    // If the lock cannot be had, this throws and the destructor does not run, so no ROLLBACK is
    // sent for a transaction that never began.
    explicit FileTransaction(const SqliteConnection &file) : file_(file) { file_.execute(QStringLiteral("BEGIN IMMEDIATE")); }
    ~FileTransaction() override
    {
        if (!open_)
            return;
        try {
            file_.execute(QStringLiteral("ROLLBACK"));
        } catch (const StoreError &) {
            // The engine has given up the transaction on its own (a full disk, an I/O error), and
            // may have left its journal to be played back: that is done before the failure is told.
            // A destructor must not throw.
            file_.finishRollback();
        }
    }
    FileTransaction(const FileTransaction &) = delete;
    FileTransaction &operator=(const FileTransaction &) = delete;

    void commit() override
    {
        file_.execute(QStringLiteral("COMMIT"));
        // Cleared only once COMMIT has succeeded; when it throws, the destructor still rolls back.
        open_ = false;
    }

private:
    const SqliteConnection &file_;
    bool open_ = true;
};

} // namespace

std::unique_ptr<EngineTransaction> beginFileTransaction(const SqliteConnection &file)
{
    return std::make_unique<FileTransaction>(file);
}

QString sqliteQuoted(const QString &identifier)
{
    // A quote inside the name is doubled so that it cannot end the name early: a"b becomes "a""b".
    return QLatin1Char('"') + QString(identifier).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

SqliteEngine::SqliteEngine(SqliteConnection file) : file_(std::move(file)) {}

Capabilities SqliteEngine::capabilities() const
{
    return {.wholeFileCheck = true, .fileBackupByCopy = true};
}

std::unique_ptr<EngineStatement> SqliteEngine::prepare(const QString &sql) const
{
    return std::make_unique<SqliteEngineStatement>(file_, sql);
}

std::unique_ptr<EngineTransaction> SqliteEngine::begin() const
{
    return beginFileTransaction(file_);
}

QString SqliteEngine::quoted(const QString &identifier) const
{
    return sqliteQuoted(identifier);
}

QString SqliteEngine::tableNamed(const QString &name) const
{
    // Gives the name as the file spells it, so asking for "loan" can return "Loan". NOCASE ignores
    // case for the letters A to Z only.
    SqliteStatement found(file_, QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table' AND name = ? COLLATE NOCASE"));
    found.bind(1, name);
    return found.step() ? found.value(0).toString() : QString();
}

QList<TableColumn> SqliteEngine::columnsOf(const QString &table) const
{
    QList<TableColumn> columns;
    SqliteStatement info(file_, QStringLiteral("SELECT name, type, pk FROM pragma_table_info(?)"));
    info.bind(1, table);
    while (info.step())
        columns.append({info.value(0).toString(),
                        info.value(1).toString().compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0, info.int64(2) == 1});
    return columns;
}

qint64 SqliteEngine::nextKey(const QString &table, const QString &keyColumn) const
{
    // Takes the higher of the last key the engine remembers and the highest key present, then adds
    // one: 12 remembered and 9 present give 13, and an empty table with nothing remembered gives
    // 1. The coalesce calls matter because max() of two values is NULL if either is. Nothing is
    // reserved, so another desk can take the key unless a transaction is held. The table name must
    // be spelled as stored, since sqlite_sequence is searched by exact case.
    SqliteStatement next(file_, QStringLiteral("SELECT max(coalesce((SELECT seq FROM sqlite_sequence WHERE name = ?), 0), "
                                               "coalesce((SELECT max(%1) FROM %2), 0)) + 1")
                                    .arg(quoted(keyColumn), quoted(table)));
    next.bind(1, table);
    next.step();
    return next.int64(0);
}

qint64 SqliteEngine::insertReturningKey(const QString &insert, const QVariantList &values, const QString &) const
{
    SqliteStatement statement(file_, insert);
    statement.bindAll(values);
    statement.run();
    // The row id serves as the key, so the key column's name is not needed. The SQL must really
    // insert a row, or the id of an earlier insert comes back.
    return file_.lastInsertRowId();
}

void SqliteEngine::watchChanges() const
{
    // A second call keeps the watcher already there, along with what it has collected.
    if (file_.isOpen() && !fileChanges_)
        fileChanges_ = std::make_unique<FileChanges>(file_.handle());
}

QStringList SqliteEngine::takeChangedTables() const
{
    return fileChanges_ ? fileChanges_->take() : QStringList();
}

} // namespace lw::store
