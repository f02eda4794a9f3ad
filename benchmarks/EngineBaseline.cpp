/*
 * Runs SQL straight through SQLite's C interface to give the bare cost that the program's own
 * operations are compared with. A small owning wrapper prepares, binds and steps a statement, and
 * the walking, running and plan functions are built on it; an engine error leaves them as a
 * std::runtime_error. Beside these, it builds query texts from a record source, measures the space
 * a file uses, and fills a second database with the same categories and titles for bulk jobs to be
 * timed on.
 */
#include "benchmarks/EngineBaseline.h"

#include "store/DatabaseFile.h"

#include <QByteArray>
#include <QStringList>

#include <stdexcept>

namespace lw::bench {

namespace {

class Statement {
public:
    Statement(sqlite3 *db, const QString &sql, const QVariantList &values)
    {
        const QByteArray text = sql.toUtf8();
        // No tail pointer is asked for, so only the first statement of the text is compiled. On an
        // error SQLite leaves stmt_ null, so throwing here, where the destructor will not run,
        // leaks nothing.
        if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &stmt_, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
        for (int i = 0; i < values.size(); ++i) {
            const QVariant &value = values.at(i);
            // Whole numbers are bound as integers; other types, a double included, are bound as
            // text.
            if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int) {
                sqlite3_bind_int64(stmt_, i + 1, value.toLongLong());
            } else {
                const QByteArray bound = value.toString().toUtf8();
                // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because bound is
                // gone before the first step.
                sqlite3_bind_text(stmt_, i + 1, bound.constData(), int(bound.size()), SQLITE_TRANSIENT);
            }
        }
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    // Two copies would finalize the same statement twice.
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    bool step()
    {
        const int rc = sqlite3_step(stmt_);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(sqlite3_db_handle(stmt_)));
        return rc == SQLITE_ROW;
    }
    sqlite3_stmt *handle() const { return stmt_; }

private:
    sqlite3_stmt *stmt_ = nullptr;
};

// Kept where the compiler cannot see that nothing reads it, so the column reads stay in.
volatile std::size_t sink = 0;

} // namespace

int walkQueryDirectly(sqlite3 *db, const QString &sql, const QVariantList &values)
{
    Statement statement(db, sql, values);
    const int columns = sqlite3_column_count(statement.handle());
    int rows = 0;
    std::size_t read = 0;
    while (statement.step()) {
        ++rows;
        for (int c = 0; c < columns; ++c) {
            // Each value is read in the type it is stored in, so the time holds no conversions
            // between numbers and text.
            switch (sqlite3_column_type(statement.handle(), c)) {
            case SQLITE_INTEGER:
                read += std::size_t(sqlite3_column_int64(statement.handle(), c));
                break;
            case SQLITE_FLOAT:
                read += std::size_t(sqlite3_column_double(statement.handle(), c));
                break;
            case SQLITE_NULL:
                break;
            default:
                read += std::size_t(sqlite3_column_text(statement.handle(), c)[0])
                    + std::size_t(sqlite3_column_bytes(statement.handle(), c));
            }
        }
    }
    sink = sink + read;
    return rows;
}

int walkQueryDirectly(sqlite3 *db, const store::RecordSource &source)
{
    return walkQueryDirectly(db, source.selectText(), source.values);
}

QString keysQuery(const store::RecordSource &source, const QString &key)
{
    return columnsQuery(source, key, {key});
}

// The key comes last in the order to settle ties: order TitleName with key TitID gives ORDER BY
// TitleName, TitID, and a source with no order is sorted by TitID alone.
QString columnsQuery(const store::RecordSource &source, const QString &key, const QStringList &columns)
{
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(columns.join(QLatin1String(", ")), source.table);
    if (!source.condition.isEmpty())
        sql += QStringLiteral(" WHERE ") + source.condition;
    return sql + QStringLiteral(" ORDER BY ") + (source.order.isEmpty() ? key : source.order + QStringLiteral(", ") + key);
}

void runStatementDirectly(sqlite3 *db, const QString &sql, const QVariantList &values)
{
    Statement statement(db, sql, values);
    while (statement.step()) {
    }
}

qint64 usedBytes(const store::SqliteConnection &db)
{
    const auto pragma = [&](const char *name) {
        store::SqliteStatement statement(db, QStringLiteral("PRAGMA %1").arg(QLatin1String(name)));
        return statement.step() ? statement.int64(0) : 0;
    };
    // With 1000 pages, 40 of them free, and 4096 bytes a page, this gives 960 * 4096 = 3,932,160.
    return (pragma("page_count") - pragma("freelist_count")) * pragma("page_size");
}

store::SqliteConnection firstVersionTwin(const store::SqliteConnection &db, const QString &path)
{
    store::SqliteConnection twin = store::SqliteConnection::open(path, store::SqliteConnection::OpenMode::CreateNew);
    store::SqliteStatement cacheSize(db, QStringLiteral("PRAGMA cache_size"));
    // The twin gets the library's cache size, so that neither side gains from a larger cache. The
    // fallback is SQLite's own default; a negative figure counts KiB instead of pages.
    const qint64 cache = cacheSize.step() ? cacheSize.int64(0) : -2000;
    // The journal mode is set before BEGIN because it cannot change inside a transaction. The
    // schema and the copied rows then share one transaction, committed below.
    twin.execute(QStringLiteral("PRAGMA journal_mode = DELETE; PRAGMA cache_size = %1; BEGIN;").arg(cache) + store::schemaText());
    // The path is written as an SQL literal with its quotes doubled, so o'neil.mdb becomes
    // 'o''neil.mdb'.
    twin.execute(QStringLiteral("ATTACH ? AS library").replace(QLatin1Char('?'), QLatin1Char('\'') + db.path().replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'')));
    // Both databases have tables Cat and Tit, hence the main and library prefixes. DETACH follows
    // COMMIT because SQLite will not detach a database in the middle of a transaction.
    twin.execute(QStringLiteral(
        "INSERT INTO main.Cat (CatNumb, CatDesc) SELECT CatNumb, CatDesc FROM library.Cat;"
        "INSERT INTO main.Tit (TitID, CatNumb, CatDesc, TitleName, TitleCost, T1, T2, T3, Status, PeoName, DateOut, DateDue, PeoID) "
        "SELECT TitID, CatNumb, CatDesc, TitleName, TitleCost, T1, T2, T3, Status, PeoName, DateOut, DateDue, PeoID FROM library.Tit;"
        "COMMIT; DETACH library;"));
    return twin;
}

QString queryPlan(sqlite3 *db, const QString &sql, const QVariantList &values)
{
    Statement statement(db, QStringLiteral("EXPLAIN QUERY PLAN ") + sql, values);
    QStringList steps;
    // Column 3 of EXPLAIN QUERY PLAN holds the readable description of the step.
    while (statement.step())
        steps.append(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement.handle(), 3))));
    return steps.join(QLatin1String("; "));
}

} // namespace lw::bench
