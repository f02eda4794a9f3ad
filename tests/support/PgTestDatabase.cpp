/*
 * Creates a uniquely named PostgreSQL database for one test, optionally fills it with the
 * library's tables, and drops it in the destructor. Creating and dropping go through a short-lived
 * connection to the server's URI, while the test's own statements use a connection opened on the
 * new database. The fixture helpers build INSERTs whose RETURNING key is read back through
 * scalar().
 */
#include "support/PgTestDatabase.h"

#include "store/ServerSchema.h"

#include <QCoreApplication>
#include <QStringList>

#include <atomic>

namespace lw::test {

namespace {

QString withDatabase(const QString &uri, const QString &database)
{
    // A URI ending in "/x" gains "?dbname=lw_test_7_1", while one ending in "?user=a" gains
    // "&dbname=lw_test_7_1".
    return uri + (uri.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?')) + QStringLiteral("dbname=")
        + database;
}

} // namespace

QString PgTestDatabase::serverUri()
{
    return qEnvironmentVariable("LENDWISE_TEST_PG");
}

PgTestDatabase::PgTestDatabase(Tables tables)
{
    static std::atomic<int> made{0};
    // Tests run side by side on one server, so each database carries its process and number.
    name_ = QStringLiteral("lw_test_%1_%2").arg(QCoreApplication::applicationPid()).arg(++made);
    store::PgConnection server = store::PgConnection::open(serverUri());
    // Process numbers come round again, so a database left behind by an earlier run may already
    // hold this name.
    server.execute(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name_));
    server.execute(QStringLiteral("CREATE DATABASE %1").arg(name_));
    uri_ = withDatabase(serverUri(), name_);
    connection_ = store::PgConnection::open(uri_);
    if (tables == Tables::Library) {
        store::PgTransaction transaction(connection_);
        store::createServerTables(connection_, true);
        transaction.commit();
    }
}

PgTestDatabase::~PgTestDatabase()
{
    connection_ = {};
    // An exception leaving a destructor would end the test process, so a failed drop only leaves a
    // warning.
    try {
        store::PgConnection server = store::PgConnection::open(serverUri());
        server.execute(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name_));
    } catch (const std::exception &e) {
        qWarning("The test database %s was left on the server: %s", qPrintable(name_), e.what());
    }
}

QVariant PgTestDatabase::scalar(const QString &sql, const QVariantList &values)
{
    const store::PgResult result = connection_.query(sql, values);
    return result.rowCount() > 0 ? result.value(0, 0) : QVariant();
}

qint64 PgTestDatabase::addCategory(const QString &description)
{
    return scalar(QStringLiteral("INSERT INTO Cat (CatDesc) VALUES ($1) RETURNING CatNumb"), {description}).toLongLong();
}

qint64 PgTestDatabase::addTitle(const QString &name, const QString &category, const QVariantMap &more)
{
    QStringList columns{QStringLiteral("TitleName"), QStringLiteral("CatDesc"), QStringLiteral("Status")};
    QVariantList values{name, category, QStringLiteral("In")};
    // Column names go into the SQL as written and only the values are bound. `more` must not
    // repeat one of the three columns above, since an INSERT may name a column only once.
    for (auto it = more.cbegin(); it != more.cend(); ++it) {
        columns.append(it.key());
        values.append(it.value());
    }
    QStringList places;
    for (int i = 1; i <= values.size(); ++i)
        places.append(QStringLiteral("$%1").arg(i));
    return scalar(QStringLiteral("INSERT INTO Tit (%1) VALUES (%2) RETURNING TitID")
                      .arg(columns.join(QStringLiteral(", ")), places.join(QStringLiteral(", "))),
                  values)
        .toLongLong();
}

} // namespace lw::test
