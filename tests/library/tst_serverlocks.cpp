// A desk on a server waits for a row another desk holds only as long as its own lock timeout,
// then says so in one sentence; the wait shows as busy. Another desk holds the row through an
// open transaction, as a desk stopped in the middle of a save would.
#include "library/Loans.h"
#include "store/GuardedWrite.h"
#include "store/Library.h"
#include "store/StoreError.h"
#include "support/PgTestDatabase.h"

#include <QElapsedTimer>
#include <QTest>

#include <memory>

using namespace lw;

namespace {

// Appends with "&", so the address must already have a query part. The options must come
// percent-encoded, with %20 for a space and %3D for an equals sign.
QString withOptions(const QString &uri, const QString &options)
{
    return options.isEmpty() ? uri : uri + QStringLiteral("&options=") + options;
}

// Reads the value in force in this session. The cast limits it to whole-number settings; both
// timeouts are given in milliseconds there.
qint64 setting(store::PgConnection &connection, const char *name)
{
    return connection.query(QStringLiteral("SELECT setting::bigint FROM pg_settings WHERE name = $1"), {QString::fromLatin1(name)})
        .value(0, 0)
        .toLongLong();
}

} // namespace

class TestServerLocks : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everySessionWaitsAtMostItsOwnTimeoutsEvenAfterConnectingAgain_data();
    void everySessionWaitsAtMostItsOwnTimeoutsEvenAfterConnectingAgain();
    void aTitleAnotherDeskHoldsIsRefusedOnceTheLockTimeoutIsOver_data();
    void aTitleAnotherDeskHoldsIsRefusedOnceTheLockTimeoutIsOver();

private:
    std::unique_ptr<test::PgTestDatabase> db;
};

void TestServerLocks::init()
{
    // Checked before the database is made, because making one needs the server.
    if (test::PgTestDatabase::serverUri().isEmpty())
        QSKIP("No test server: LENDWISE_TEST_PG is not set (ctest starts one).");
    db = std::make_unique<test::PgTestDatabase>();
}

void TestServerLocks::cleanup()
{
    // The hook is static and so outlives the test, while the one set below refers to a local list.
    // It has to be removed before another test uses a connection.
    store::PgConnection::setSlowAnswerHook({});
    db.reset();
}

void TestServerLocks::everySessionWaitsAtMostItsOwnTimeoutsEvenAfterConnectingAgain_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<qint64>("lockMs");
    QTest::addColumn<qint64>("statementMs");
    QTest::newRow("the program's own") << QString() << qint64(5000) << qint64(5000);
    // Only the lock timeout is given, so the statement timeout must keep the program's 5000.
    QTest::newRow("a lock timeout in the address") << "-c%20lock_timeout%3D1500" << qint64(1500) << qint64(5000);
    // The timeouts stand second and third in the list, so they must be found among other options
    // and not overridden by the program's own.
    QTest::newRow("both, among other options") << "-c%20application_name%3Ddesk7%20-c%20statement_timeout%3D9000%20-c%20lock_timeout%3D700"
                                               << qint64(700) << qint64(9000);
}

void TestServerLocks::everySessionWaitsAtMostItsOwnTimeoutsEvenAfterConnectingAgain()
{
    QFETCH(QString, options);
    QFETCH(qint64, lockMs);
    QFETCH(qint64, statementMs);
    store::PgConnection desk = store::PgConnection::open(withOptions(db->uri(), options));
    QCOMPARE(setting(desk, "lock_timeout"), lockMs);
    QCOMPARE(setting(desk, "statement_timeout"), statementMs);

    // The server drops the desk; its next statement connects again with the same settings.
    db->connection().query(QStringLiteral("SELECT pg_terminate_backend($1)"), {desk.backendPid()});
    // Terminating only signals the session, which may live a moment longer. Without this wait the
    // next statement could still be answered by the old connection, and connecting again would go
    // untested.
    QTRY_VERIFY(db->scalar(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE pid = $1"), {desk.backendPid()}).toInt() == 0);
    try {
        desk.query(QStringLiteral("SELECT 1"));
    } catch (const store::StoreError &) {
        // The statement that finds the connection gone is refused; the next one connects again.
    }
    // Asked of the new session, which knows nothing of the old one's settings, so they must have
    // been applied again.
    QCOMPARE(setting(desk, "lock_timeout"), lockMs);
    QCOMPARE(setting(desk, "statement_timeout"), statementMs);
}

void TestServerLocks::aTitleAnotherDeskHoldsIsRefusedOnceTheLockTimeoutIsOver_data()
{
    QTest::addColumn<bool>("lending");
    QTest::newRow("a check-out") << true;
    QTest::newRow("an edit of the title") << false;
}

// Locks a title from one connection, tries to write it from another, and repeats the write after
// the lock is gone.
void TestServerLocks::aTitleAnotherDeskHoldsIsRefusedOnceTheLockTimeoutIsOver()
{
    QFETCH(bool, lending);
    db->addCategory(QStringLiteral("Books"));
    const qint64 title = db->addTitle(QStringLiteral("Atlas"), QStringLiteral("Books"));
    const qint64 person = db->connection()
                              .query(QStringLiteral("INSERT INTO Peo (PeoFname, PeoLname) VALUES ('Ann', 'Lee') RETURNING PeoID"))
                              .value(0, 0)
                              .toLongLong();
    // Row locks never block the session that holds them, so the holder needs a connection of its
    // own. The open transaction keeps the lock until the ROLLBACK below.
    store::PgConnection holder = db->connect();
    holder.execute(QStringLiteral("BEGIN"));
    holder.query(QStringLiteral("SELECT 1 FROM Tit WHERE TitID = $1 FOR UPDATE"), {title});

    QList<bool> told;
    store::PgConnection::setSlowAnswerHook([&told](bool waiting) { told.append(waiting); });
    // The 1000 ms are shorter than the program's 5000 for a whole statement, so it is the lock
    // timeout that ends the wait.
    const store::Connection desk = store::openLibrary(withOptions(db->uri(), QStringLiteral("-c%20lock_timeout%3D1000")));
    // Drops whatever was reported while the library was opened, leaving only the wait for the row.
    told.clear();
    QElapsedTimer waited;
    waited.start();
    QString refusal;
    try {
        // Either branch writes the same row of Tit, so both run into the holder's lock and must
        // give the same sentence.
        if (lending)
            loans::checkOut(desk, title, person, {QStringLiteral("In"), 0}, 14, QDate(2026, 12, 20));
        else
            store::updateIfUnchanged(desk, QStringLiteral("Tit"), QStringLiteral("TitID"), title,
                                     {{QStringLiteral("T1"), QVariant(), QStringLiteral("shelf 4")}});
    } catch (const store::StoreError &e) {
        refusal = e.sentence();
    }

    QCOMPARE(refusal, QStringLiteral("Another desk holds this title at the moment (it is being lent, returned or edited "
                                     "there), so nothing was saved; try again in a moment."));
    // The wait should last about 1000 ms. The lower bound shows that the desk did wait, and the
    // upper one lies below 5000, so the program's own timeout cannot pass for the one in the
    // address.
    QVERIFY2(waited.elapsed() >= 900 && waited.elapsed() < 4000, qPrintable(QString::number(waited.elapsed())));
    // The wait was told as it began and as it ended, so a window shows the busy pointer meanwhile.
    QCOMPARE(told, (QList<bool>{true, false}));
    holder.execute(QStringLiteral("ROLLBACK"));
    // T1 is null, and joining null to a string gives null, hence the coalesce. A write that
    // slipped through would read differently, such as "In|shelf 4" after the edit.
    QCOMPARE(db->scalar(QStringLiteral("SELECT Status || '|' || coalesce(T1, '') FROM Tit WHERE TitID = $1"), {title}).toString(),
             QStringLiteral("In|"));
    // Once the other desk lets go, the same desk saves at once.
    told.clear();
    // Uses the desk's connection from before, so the refused write must have left it fit for use.
    if (lending)
        QVERIFY(loans::checkOut(desk, title, person, {QStringLiteral("In"), 0}, 14, QDate(2026, 12, 20)).done());
    else
        QCOMPARE(store::updateIfUnchanged(desk, QStringLiteral("Tit"), QStringLiteral("TitID"), title,
                                          {{QStringLiteral("T1"), QVariant(), QStringLiteral("shelf 4")}}),
                 store::WriteOutcome::Stored);
    // With the row free the answer comes quickly, so no wait may be reported.
    QCOMPARE(told, QList<bool>{});
}

QTEST_GUILESS_MAIN(TestServerLocks)
#include "tst_serverlocks.moc"
