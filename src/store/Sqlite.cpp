/*
 * Opens SQLite databases, runs SQL on them and turns engine failures into StoreError. open() and
 * scratch() give the raw handle to a SqliteConnection before testing the result, so a throw still
 * closes it. A SqliteStatement is prepared on that connection, bound, stepped and read, and
 * finalized when it goes out of scope. It keeps a reference to the connection object, which must
 * therefore outlive it and stay where it is. throwFailure reads the failure from the connection,
 * so it has to run before another engine call replaces it.
 */
#include "store/Sqlite.h"

#include "store/StoreError.h"

#include <QFileInfo>
#include <QCoreApplication>

#include <chrono>
#include <thread>
#include <utility>

namespace lw::store {

namespace {

// Without a handle, which happens when the engine could not allocate one, the general text for the
// code is the best there is.
QString engineMessage(sqlite3 *db, int code)
{
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(code));
}

// Waits for a lock another connection holds. The engine's own busy timeout sleeps longer the
// longer a connection has waited (up to 100 ms between tries), so under a steady stream of
// writers a desk that has waited a while mostly sleeps through the moments the lock is free,
// and loses them to desks that came later: the tail of the waits then runs past any limit.
// Trying again every millisecond gives every waiting desk the same chance at each release.
int waitForLock(void *, int tries)
{
    using Clock = std::chrono::steady_clock;
    // One connection waits for one lock at a time, on its own thread; a wait starts at try 0.
    thread_local Clock::time_point waitingSince;
    if (tries == 0)
        waitingSince = Clock::now();
    // Returning 0 ends the wait, and the blocked call fails as busy. The clock sets the limit, not
    // the number of tries, because a sleep of 1 ms can last longer: at 9999 ms the desk tries
    // again, at 10000 ms it gives up.
    if (Clock::now() - waitingSince >= std::chrono::milliseconds(SqliteConnection::BusyTimeoutMs))
        return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return 1;
}

} // namespace

SqliteConnection::SqliteConnection(sqlite3 *db, QString path) : db_(db), path_(std::move(path)) {}

SqliteConnection::~SqliteConnection()
{
    // Closing a null handle does nothing, which is what a default or moved-from connection relies
    // on. If a statement is still alive, the engine puts off the real close until it is finalized.
    sqlite3_close_v2(db_);
}

SqliteConnection::SqliteConnection(SqliteConnection &&other) noexcept
    : db_(std::exchange(other.db_, nullptr)), path_(std::move(other.path_))
{
}

SqliteConnection &SqliteConnection::operator=(SqliteConnection &&other) noexcept
{
    // Without this test, assigning a connection to itself would close the handle and then keep it.
    if (this != &other) {
        sqlite3_close_v2(db_);
        db_ = std::exchange(other.db_, nullptr);
        path_ = std::move(other.path_);
    }
    return *this;
}

SqliteConnection SqliteConnection::open(const QString &path, OpenMode mode)
{
    // NOMUTEX leaves out the engine's own locking, so two threads must not use one connection at
    // the same time. Without the CREATE flag a path that names no file fails instead of leaving a
    // new, empty database there.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
    if (mode == OpenMode::CreateNew)
        flags |= SQLITE_OPEN_CREATE;
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, flags, nullptr);
    // The engine can hand back a handle even when opening fails, and that handle must be closed
    // too.
    SqliteConnection connection(db, path);
    if (rc != SQLITE_OK)
        throw StoreError(rc, db ? sqlite3_extended_errcode(db) : rc,
                         describeFailure(db ? sqlite3_extended_errcode(db) : rc, engineMessage(db, rc)),
                         engineMessage(db, rc));
    // From here on calls return extended codes, such as SQLITE_CONSTRAINT_UNIQUE in place of
    // SQLITE_CONSTRAINT; mask with 0xff to get the primary code.
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_handler(db, &waitForLock, nullptr);
    if (mode == OpenMode::Inspect)
        return connection;
    // The file does not remember these two settings; they last as long as the connection and are
    // needed at each open.
    connection.execute(QStringLiteral("PRAGMA foreign_keys = ON; PRAGMA synchronous = FULL;"));
    if (connection.journalMode() != QLatin1String("wal"))
        connection.useRollbackJournal();
    {
        // An engine built without them takes the pragma silently, and then a renamed or deleted
        // category would leave its titles behind.
        SqliteStatement foreignKeys(connection, QStringLiteral("PRAGMA foreign_keys"));
        // An engine without foreign keys answers with no row at all rather than 0, so both cases
        // are refused.
        if (!foreignKeys.step() || foreignKeys.int64(0) != 1) {
            const QString sentence = QCoreApplication::translate("lw::store", "The database engine on this computer cannot keep the titles "
                                                    "of a category in step with it. Nothing was opened.");
            throw StoreError(SQLITE_MISUSE, SQLITE_MISUSE, sentence, sentence);
        }
    }
    return connection;
}

SqliteConnection SqliteConnection::scratch()
{
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    SqliteConnection connection(db, QStringLiteral(":memory:"));
    if (rc != SQLITE_OK)
        throwFailure(db, rc);
    sqlite3_extended_result_codes(db, 1);
    return connection;
}

bool SqliteConnection::isReadOnly() const
{
    // A write-protected file can open read-only although open() asked for writing, so this is
    // known only afterwards. The engine answers -1 for an unknown database name, which counts as
    // not read-only here.
    return sqlite3_db_readonly(db_, "main") == 1;
}

void SqliteConnection::execute(const QString &sql) const
{
    char *error = nullptr;
    // Statements run one after another up to the first failure; those before it keep their effect
    // unless the SQL or the caller holds a transaction around them.
    const int rc = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &error);
    sqlite3_free(error);
    if (rc != SQLITE_OK)
        throwFailure(db_, rc);
}

QString SqliteConnection::journalMode() const
{
    SqliteStatement mode(*this, QStringLiteral("PRAGMA journal_mode"));
    return mode.step() ? mode.value(0).toString().toLower() : QString();
}

bool SqliteConnection::finishRollback() const
{
    try {
        // Counting the schema rows makes the engine read the file, and it plays back a leftover
        // journal before it does.
        SqliteStatement read(*this, QStringLiteral("SELECT count(*) FROM sqlite_schema"));
        read.step();
    } catch (const StoreError &) {
        // The journal that stays tells it.
    }
    return !QFileInfo::exists(path_ + QStringLiteral("-journal"));
}

void SqliteConnection::useRollbackJournal() const
{
    // The engine answers with the mode it is in afterwards, which tells whether the switch took.
    SqliteStatement mode(*this, QStringLiteral("PRAGMA journal_mode = DELETE"));
    if (mode.step() && mode.value(0).toString().compare(QLatin1String("delete"), Qt::CaseInsensitive) == 0)
        return;
    const QString sentence = QCoreApplication::translate("lw::store", "The database file %1 could not be switched to a rollback journal. "
                                            "Nothing was opened.").arg(path_);
    throw StoreError(SQLITE_ERROR, SQLITE_ERROR, sentence, sentence);
}

qint64 SqliteConnection::lastInsertRowId() const
{
    // This belongs to the connection, not to a statement, so read it before another insert on the
    // same connection.
    return sqlite3_last_insert_rowid(db_);
}

SqliteStatement::SqliteStatement(const SqliteConnection &connection, const QString &sql)
    : connection_(connection), sql_(sql)
{
    const QByteArray text = sql.toUtf8();
    // Just the first statement in the text is compiled, and what follows it is ignored; use
    // execute() for several. On failure stmt_ stays null, so nothing is left to finalize when the
    // constructor throws.
    const int rc = sqlite3_prepare_v2(connection.handle(), text.constData(), int(text.size()), &stmt_, nullptr);
    if (rc != SQLITE_OK)
        throwFailure(connection.handle(), rc);
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(stmt_);
}

void SqliteStatement::bindAll(const QVariantList &values)
{
    // The engine counts placeholders from 1: values.at(0) goes to position 1. Placeholders beyond
    // the end of the list stay as they were, and a value too many fails with SQLITE_RANGE.
    for (int i = 0; i < values.size(); ++i)
        bind(i + 1, values.at(i));
}

void SqliteStatement::bind(int position, const QVariant &value)
{
    int rc = SQLITE_OK;
    // In Qt 6 a variant that holds a null QString is not itself null, so it is stored as empty
    // text; pass an empty QVariant for NULL.
    if (value.isNull()) {
        rc = sqlite3_bind_null(stmt_, position);
    } else {
        switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::UInt:
        case QMetaType::Bool:
            rc = sqlite3_bind_int64(stmt_, position, value.toLongLong());
            break;
        case QMetaType::Double:
            rc = sqlite3_bind_double(stmt_, position, value.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            // SQLITE_TRANSIENT makes the engine copy the bytes now, since this buffer is gone
            // before the statement is stepped.
            rc = sqlite3_bind_blob64(stmt_, position, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
            break;
        }
        default: {
            const QByteArray text = value.toString().toUtf8();
            rc = sqlite3_bind_text64(stmt_, position, text.constData(), sqlite3_uint64(text.size()),
                                     SQLITE_TRANSIENT, SQLITE_UTF8);
        }
        }
    }
    if (rc != SQLITE_OK)
        throwFailure(connection_.handle(), rc);
}

void SqliteStatement::reset()
{
    sqlite3_reset(stmt_);
    // A reset alone keeps the old values; clearing them makes a placeholder left out of the next
    // run NULL instead of repeating the last one.
    sqlite3_clear_bindings(stmt_);
}

bool SqliteStatement::step()
{
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // Ends the failed run so that the statement can be used again. The connection still reports
    // the same failure afterwards, for throwFailure to read.
    sqlite3_reset(stmt_);
    throwFailure(connection_.handle(), rc);
}

void SqliteStatement::run()
{
    while (step()) {
    }
}

int SqliteStatement::columnCount() const
{
    return sqlite3_column_count(stmt_);
}

QString SqliteStatement::columnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(stmt_, column));
}

QVariant SqliteStatement::value(int column) const
{
    switch (sqlite3_column_type(stmt_, column)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(stmt_, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt_, column));
    case SQLITE_NULL:
        return {};
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(stmt_, column)), sqlite3_column_bytes(stmt_, column));
    default: {
        // Fetch the text before its length: the first call may convert the value to UTF-8, and the
        // length is that of the converted text. The pointer lasts only until the next step, so the
        // text is copied.
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt_, column));
        return QString::fromUtf8(text, sqlite3_column_bytes(stmt_, column));
    }
    }
}

qint64 SqliteStatement::int64(int column) const
{
    // NULL comes back as 0; use value() where the two must be told apart.
    return sqlite3_column_int64(stmt_, column);
}

} // namespace lw::store
