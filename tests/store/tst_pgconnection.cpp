#include "store/Postgres.h"
#include "store/StoreError.h"
#include "support/PgTestDatabase.h"

#include <QTest>

#include <sqlite3.h>

#include <functional>
#include <memory>

using namespace lw;
using store::PgConnection;
using store::PgTransaction;
using store::StoreError;

namespace {

StoreError failureOf(const std::function<void()> &work)
{
    try {
        work();
    } catch (const StoreError &e) {
        return e;
    }
    return StoreError(SQLITE_OK, SQLITE_OK, {}, {});
}

} // namespace

// The connection to a server as the desks meet it: bound values, transactions that hold or
// leave nothing, and one sentence for each way the server can fail them.
class TestPgConnection : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void valuesAreBoundNeverSpliced_data();
    void valuesAreBoundNeverSpliced();
    void valuesComeBackTyped();
    void transactionLeftWithoutCommitLeavesNothing();
    void commitAfterARefusedStepIsRefused();

    void unreachableServerIsOneSentenceNamingItWithoutThePassword_data();
    void unreachableServerIsOneSentenceNamingItWithoutThePassword();
    void refusedLoginGivesTheServersReason();
    void deskWaitsForAServerTenSecondsUnlessTheStringSaysOtherwise_data();
    void deskWaitsForAServerTenSecondsUnlessTheStringSaysOtherwise();
    void killedBackendIsReportedAndTheNextUseConnectsAgain();
    void connectionLostInATransactionRunsNothingOutsideIt();
    void statementTimeoutIsOneSentence();

private:
    qint64 categories(const QString &description);
    void killBackendOf(const PgConnection &connection);

    std::unique_ptr<test::PgTestDatabase> db;
};

void TestPgConnection::init()
{
    if (test::PgTestDatabase::serverUri().isEmpty())
        QSKIP("No test server: LENDWISE_TEST_PG is not set (ctest starts one).");
    db = std::make_unique<test::PgTestDatabase>();
}

void TestPgConnection::cleanup()
{
    db.reset();
}

qint64 TestPgConnection::categories(const QString &description)
{
    PgConnection look = db->connect();
    return look.query(QStringLiteral("SELECT count(*) FROM Cat WHERE CatDesc = $1"), {description}).value(0, 0).toLongLong();
}

void TestPgConnection::killBackendOf(const PgConnection &connection)
{
    PgConnection other = db->connect();
    QVERIFY(other.query(QStringLiteral("SELECT pg_terminate_backend($1)"), {connection.backendPid()}).value(0, 0).toBool());
}

void TestPgConnection::valuesAreBoundNeverSpliced_data()
{
    QTest::addColumn<QString>("description");
    QTest::newRow("apostrophe") << "O'Brien's";
    QTest::newRow("statement") << "x'); DROP TABLE Tit; --";
    QTest::newRow("placeholder") << "$1 and $2";
    QTest::newRow("backslash and quote") << "\\' \"";
}

void TestPgConnection::valuesAreBoundNeverSpliced()
{
    QFETCH(QString, description);
    db->connection().run(QStringLiteral("INSERT INTO Cat (CatDesc) VALUES ($1)"), {description});

    QCOMPARE(db->scalar(QStringLiteral("SELECT CatDesc FROM Cat WHERE CatDesc = $1"), {description}).toString(), description);
    QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM Tit")).toLongLong(), 0);
}

void TestPgConnection::valuesComeBackTyped()
{
    const store::PgResult result = db->connection().query(
        QStringLiteral("SELECT CatNumb, CatDesc, CatDays, CatDays IS NULL AS open FROM Cat"));

    QCOMPARE(result.value(0, QStringLiteral("CATNUMB")).typeId(), QMetaType::LongLong);
    QCOMPARE(result.value(0, QStringLiteral("catdesc")), QVariant(QStringLiteral("All Categories")));
    QVERIFY(result.value(0, QStringLiteral("CatDays")).isNull());
    QCOMPARE(result.value(0, QStringLiteral("open")), QVariant(true));
    QVERIFY(result.value(0, QStringLiteral("NoSuchColumn")).isNull());
}

void TestPgConnection::transactionLeftWithoutCommitLeavesNothing()
{
    {
        PgTransaction transaction(db->connection());
        db->connection().run(QStringLiteral("INSERT INTO Cat (CatDesc) VALUES ('Books')"));
        QCOMPARE(categories(QStringLiteral("Books")), 0);
    }
    QCOMPARE(categories(QStringLiteral("Books")), 0);
    PgTransaction transaction(db->connection());
    db->connection().run(QStringLiteral("INSERT INTO Cat (CatDesc) VALUES ('Books')"));
    transaction.commit();
    QCOMPARE(categories(QStringLiteral("Books")), 1);
}

void TestPgConnection::commitAfterARefusedStepIsRefused()
{
    PgTransaction transaction(db->connection());
    db->connection().run(QStringLiteral("INSERT INTO Cat (CatDesc) VALUES ('Books')"));
    QVERIFY(failureOf([&] { db->connection().run(QStringLiteral("INSERT INTO Cat (CatDesc) VALUES ('books')")); }).code()
            == SQLITE_CONSTRAINT);

    const StoreError failure = failureOf([&] { transaction.commit(); });

    QCOMPARE(failure.sentence(), QStringLiteral("An earlier step failed, so nothing was saved."));
    QCOMPARE(categories(QStringLiteral("Books")), 0);
}

void TestPgConnection::unreachableServerIsOneSentenceNamingItWithoutThePassword_data()
{
    QTest::addColumn<QString>("uri");
    QTest::addColumn<QString>("place");
    QTest::newRow("no server at the socket")
        << "postgresql:///library?host=/nonexistent/lendwise&password=Secret99" << "the socket folder /nonexistent/lendwise port 5432";
    QTest::newRow("nothing listening at the port")
        << "postgresql://desk:Secret99@127.0.0.1:1/library?connect_timeout=5" << "host 127.0.0.1 port 1";
}

void TestPgConnection::unreachableServerIsOneSentenceNamingItWithoutThePassword()
{
    QFETCH(QString, uri);
    QFETCH(QString, place);

    const StoreError failure = failureOf([&] { PgConnection::open(uri); });

    QCOMPARE(failure.code(), SQLITE_CANTOPEN);
    QCOMPARE(failure.sentence(), QStringLiteral("The database server (database library on %1) cannot be reached; check that "
                                                "the server is running and that this desk may connect to it. Nothing was opened.")
                                     .arg(place));
    QVERIFY(!failure.engineText().contains(QLatin1String("Secret99")));
}

void TestPgConnection::refusedLoginGivesTheServersReason()
{
    const StoreError failure = failureOf([&] { PgConnection::open(db->uri() + QStringLiteral("&user=nobody_here")); });

    QCOMPARE(failure.code(), SQLITE_CANTOPEN);
    QVERIFY2(failure.sentence().contains(QStringLiteral("refused the connection: role \"nobody_here\" does not exist.")),
             qPrintable(failure.sentence()));
    QVERIFY(failure.sentence().contains(db->name()));
}

void TestPgConnection::deskWaitsForAServerTenSecondsUnlessTheStringSaysOtherwise_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("wait");
    QTest::newRow("not set") << "" << "10";
    QTest::newRow("set in the string") << "&connect_timeout=3" << "3";
}

void TestPgConnection::deskWaitsForAServerTenSecondsUnlessTheStringSaysOtherwise()
{
    QFETCH(QString, setting);
    QFETCH(QString, wait);
    const PgConnection desk = PgConnection::open(db->uri() + setting);

    QString used;
    PQconninfoOption *options = PQconninfo(desk.handle());
    for (PQconninfoOption *option = options; option && option->keyword; ++option) {
        if (qstrcmp(option->keyword, "connect_timeout") == 0)
            used = QString::fromUtf8(option->val);
    }
    PQconninfoFree(options);

    QCOMPARE(used, wait);
    QCOMPARE(desk.databaseName(), db->name());
}

void TestPgConnection::killedBackendIsReportedAndTheNextUseConnectsAgain()
{
    PgConnection &desk = db->connection();
    const int before = desk.backendPid();
    killBackendOf(desk);

    const StoreError failure = failureOf([&] { desk.run(QStringLiteral("INSERT INTO Cat (CatDesc) VALUES ('Books')")); });

    QCOMPARE(failure.code(), SQLITE_IOERR);
    QCOMPARE(failure.sentence(), QStringLiteral("The connection to the database server (%1) was lost, so nothing was saved; Lendwise connects "
                                                "again on the next action.").arg(desk.serverName()));
    QVERIFY(failure.sentence().contains(db->name()));
    QCOMPARE(desk.run(QStringLiteral("INSERT INTO Cat (CatDesc) VALUES ('Books')")), 1);
    QVERIFY(desk.backendPid() != before);
    QCOMPARE(categories(QStringLiteral("Books")), 1);
}

void TestPgConnection::connectionLostInATransactionRunsNothingOutsideIt()
{
    PgConnection &desk = db->connection();
    {
        PgTransaction transaction(desk);
        desk.run(QStringLiteral("INSERT INTO Cat (CatDesc) VALUES ('Books')"));
        killBackendOf(desk);
        QCOMPARE(failureOf([&] { desk.run(QStringLiteral("INSERT INTO Cat (CatDesc) VALUES ('Tapes')")); }).code(), SQLITE_IOERR);
        // The rest of the transaction must not run on a new connection, one statement at a time.
        QCOMPARE(failureOf([&] { desk.run(QStringLiteral("INSERT INTO Cat (CatDesc) VALUES ('Maps')")); }).code(), SQLITE_IOERR);
        QCOMPARE(failureOf([&] { transaction.commit(); }).code(), SQLITE_IOERR);
    }
    QCOMPARE(categories(QStringLiteral("Books")) + categories(QStringLiteral("Tapes")) + categories(QStringLiteral("Maps")), 0);
    QCOMPARE(desk.run(QStringLiteral("INSERT INTO Cat (CatDesc) VALUES ('Maps')")), 1);
}

void TestPgConnection::statementTimeoutIsOneSentence()
{
    PgConnection &desk = db->connection();
    desk.execute(QStringLiteral("SET statement_timeout = 50"));

    const StoreError failure = failureOf([&] { desk.query(QStringLiteral("SELECT pg_sleep(30)")); });

    QCOMPARE(failure.code(), SQLITE_INTERRUPT);
    QCOMPARE(failure.sentence(), QStringLiteral("The database server (%1) took too long to answer, so nothing was saved. Try again in a moment.")
                                     .arg(desk.serverName()));
    QCOMPARE(desk.query(QStringLiteral("SELECT 1")).value(0, 0), QVariant(qint64(1)));
}

QTEST_GUILESS_MAIN(TestPgConnection)
#include "tst_pgconnection.moc"
