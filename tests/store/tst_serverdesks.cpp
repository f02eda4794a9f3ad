/*
 * Runs several desks against one PostgreSQL database, each with a connection of its own, and
 * checks what they do to one another. Covered are two desks lending the same title at once, a desk
 * whose session the server has ended, and the notices that tell a desk which tables have changed.
 * The fixture's own connection stands apart from the desks: it sets up the title, ends sessions
 * and reads back what was stored. Without a configured test server the tests are skipped.
 */
#include "store/Connection.h"
#include "store/DataControl.h"
#include "store/Library.h"
#include "library/TitleLists.h"
#include "store/StoreError.h"
#include "support/PgTestDatabase.h"
#include "support/Refusals.h"

#include <QTest>

#include <atomic>
#include <barrier>
#include <memory>
#include <thread>

using namespace lw;
using test::refusalOf;
using store::Connection;
using store::DataControl;
using store::StoreError;

namespace {

// What a desk shows of the current title's loan.
QVariantMap loanOnShow(const DataControl &titles)
{
    return {{QStringLiteral("Status"), titles.field(QStringLiteral("Status"))},
            {QStringLiteral("PeoID"), titles.field(QStringLiteral("PeoID"))}};
}

// One desk's lending of the title on show: the window's check-out writes these columns, guarded
// by what it showed.
void lend(DataControl &titles, qint64 person, const QVariantMap &shown)
{
    // update() needs the edit begun first. The values in shown go along as the guard: if the
    // stored row no longer matches them, the save is refused.
    titles.edit();
    titles.update({{QStringLiteral("Status"), QStringLiteral("Out")}, {QStringLiteral("PeoID"), person}}, shown);
}

} // namespace

// Several desks on one server, each through its own connection, as the program opens it.
class TestServerDesks : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void twoDesksLendingOneTitleAtOnceLendItOnce();
    void aSaveAfterTheServerDroppedTheDeskIsRefusedWholeAndTheNextConnectsAgain();
    void aDeskIsToldOfEveryCommittedChangeItsOwnIncluded();
    void aDeskIsToldOfTheTablesBesideTheTitles_data();
    void aDeskIsToldOfTheTablesBesideTheTitles();
    void aDeskIsStillToldAfterItConnectedAgain();
    void libraryFromAnEmptyDatabaseIsRefusedNamingTheServer();

private:
    // Each call opens another connection, so two desks share no session.
    Connection desk() { return store::openLibrary(db->uri()); }
    void killBackendOf(const Connection &connection);
    // Waits until the desk has been told of a change to the table; collects all it was told.
    bool toldOf(const Connection &connection, const QString &table, QStringList &told);

    std::unique_ptr<test::PgTestDatabase> db;
    qint64 dune = 0;
};

void TestServerDesks::init()
{
    if (test::PgTestDatabase::serverUri().isEmpty())
        QSKIP("No test server (LENDWISE_TEST_PG).");
    db = std::make_unique<test::PgTestDatabase>();
    db->addCategory(QStringLiteral("Books"));
    dune = db->addTitle(QStringLiteral("Dune"), QStringLiteral("Books"));
}

void TestServerDesks::cleanup()
{
    db.reset();
}

void TestServerDesks::killBackendOf(const Connection &connection)
{
    // Sent over the fixture's connection, which is not the one being ended. A failed check here
    // returns from this helper only, and the calling test goes on.
    QVERIFY(db->scalar(QStringLiteral("SELECT pg_terminate_backend($1)"), {connection.server().backendPid()}).toBool());
    // The call above returns once the signal is sent, so wait until the server no longer lists the
    // process. Otherwise the desk's next statement might still get through.
    QTRY_VERIFY(!db->scalar(QStringLiteral("SELECT count(*) > 0 FROM pg_stat_activity WHERE pid = $1"),
                            {connection.server().backendPid()})
                     .toBool());
}

bool TestServerDesks::toldOf(const Connection &connection, const QString &table, QStringList &told)
{
    // Each look adds the newly reported tables to told, so the caller can afterwards check the
    // whole list and its order, and not just the table waited for.
    const auto arrived = [&] {
        told += connection.takeChangedTables();
        return told.contains(table);
    };
    return QTest::qWaitFor(arrived, 10000);
}

void TestServerDesks::twoDesksLendingOneTitleAtOnceLendItOnce()
{
    constexpr int Rounds = 30;
    const Connection first = desk();
    const Connection second = desk();
    // Both desks meet three times in a round: when both have read the title, when both have tried
    // to lend it, and when it has been put back. Each has to arrive all three times even if it saw
    // no title, or the other would wait for good.
    std::barrier bothShowIt(2);
    std::atomic<int> lent{0};
    std::atomic<int> refusedRightly{0};
    const auto run = [&](const Connection &connection, qint64 person) {
        DataControl titles(connection);
        titles.setRecordSource(titles::list(std::nullopt, titles::Status::In));
        for (int round = 0; round < Rounds; ++round) {
            titles.refresh();
            const bool showsIt = titles.recordCount() == 1;
            // Taken before the first meeting, so both desks hold the title as "In" with no person
            // when they start to write.
            const QVariantMap shown = showsIt ? loanOnShow(titles) : QVariantMap();
            bothShowIt.arrive_and_wait();
            if (showsIt) {
                // refusalOf() gives the refusal's text, or an empty one when the save went
                // through. Any other refusal is counted in neither total, so the checks at the end
                // fail.
                const QString refusal = refusalOf([&] { lend(titles, person, shown); });
                if (refusal.isEmpty())
                    ++lent;
                else if (refusal.startsWith(QLatin1String("This title was changed at another desk")))
                    ++refusedRightly;
            }
            bothShowIt.arrive_and_wait();
            // One desk puts it back for the next round, once both have tried.
            if (person == 1)
                connection.execute(QStringLiteral("UPDATE Tit SET Status = 'In', PeoID = NULL"));
            // Without this meeting the second desk could refresh before the title is back and find
            // its list empty.
            bothShowIt.arrive_and_wait();
        }
    };
    // The first desk runs on the test's own thread. The checks wait until after join(), because a
    // failing QCOMPARE returns at once, and destroying a thread not yet joined ends the program.
    std::thread other([&] { run(second, 2); });
    run(first, 1);
    other.join();

    // One desk wins each round and the other is refused, so 30 rounds give 30 of each.
    QCOMPARE(lent.load(), Rounds);
    QCOMPARE(refusedRightly.load(), Rounds);
}

void TestServerDesks::aSaveAfterTheServerDroppedTheDeskIsRefusedWholeAndTheNextConnectsAgain()
{
    const Connection connection = desk();
    DataControl titles(connection);
    titles.setRecordSource(titles::list(std::nullopt, titles::Status::All));
    titles.refresh();
    // The title is on show, as at a desk, when the server drops the desk.
    const QVariantMap shown = loanOnShow(titles);
    killBackendOf(connection);

    const QString refusal = refusalOf([&] { lend(titles, 7, shown); });

    QVERIFY2(refusal.contains(connection.server().serverName()), qPrintable(refusal));
    QVERIFY2(refusal.contains(QLatin1String("nothing was saved")), qPrintable(refusal));
    // Read over the fixture's connection. PeoID is still null, and joining a null would make the
    // whole text null, hence the coalesce to 0.
    QCOMPARE(db->scalar(QStringLiteral("SELECT Status || '/' || coalesce(PeoID, 0) FROM Tit")).toString(), QStringLiteral("In/0"));
    // The refused save leaves the edit open, so it is cancelled before lend() begins a new one.
    // That second save has to connect again by itself.
    QCOMPARE(titles.editState(), DataControl::EditState::Editing);

    titles.cancelUpdate();
    lend(titles, 7, loanOnShow(titles));
    QCOMPARE(db->scalar(QStringLiteral("SELECT Status || '/' || PeoID FROM Tit")).toString(), QStringLiteral("Out/7"));
}

void TestServerDesks::aDeskIsToldOfEveryCommittedChangeItsOwnIncluded()
{
    const Connection watching = desk();
    const Connection other = desk();
    // Watching starts before the first write, since a notice is not kept for a session that
    // listens later.
    watching.watchChanges();

    // Its own change reaches its other windows as another desk's does; one undone reaches nobody.
    watching.execute(QStringLiteral("INSERT INTO Peo (PeoLname) VALUES ('Own')"));
    // PostgreSQL sends notices at commit, so the rollback must leave "loan" out of the list
    // compared at the end.
    other.execute(QStringLiteral("BEGIN; UPDATE Loan SET Renewals = 1; ROLLBACK"));
    other.execute(QStringLiteral("UPDATE Tit SET TitleName = 'Dune Messiah'"));
    QStringList told;
    QVERIFY(toldOf(watching, QStringLiteral("tit"), told));
    // The fixture adds no category of this name, yet the statement is expected to be reported.
    other.execute(QStringLiteral("DELETE FROM Cat WHERE CatDesc = 'Nothing'"));
    QVERIFY(toldOf(watching, QStringLiteral("cat"), told));

    // The whole list is compared: the desk's own change comes first, the others follow in the
    // order they were committed, and each table appears once.
    QCOMPARE(told, (QStringList{QStringLiteral("peo"), QStringLiteral("tit"), QStringLiteral("cat")}));
}

// Rows of their own, written without a change to a title, person or category: the reservations
// window and the histories follow them all the same.
void TestServerDesks::aDeskIsToldOfTheTablesBesideTheTitles_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("table");
    const QString reserve = QStringLiteral("INSERT INTO Hold (TitID, PeoID, TitleName, PeoName, Placed) VALUES (1, 1, 'Dune', 'Ann Lee', '2026-12-20')");
    QTest::newRow("a reservation placed") << reserve << "hold";
    // The table is written twice here, by the insert and by the update, and is still expected just
    // once.
    QTest::newRow("a reservation cancelled")
        << reserve + QStringLiteral("; UPDATE Hold SET Ended = '2026-12-21', EndedHow = 'cancelled'") << "hold";
    QTest::newRow("a renewal") << "INSERT INTO LoanRenewal (LoanID, DateRenewed, DateDue) VALUES (1, '2026-12-20', '2027-01-03')"
                               << "loanrenewal";
    QTest::newRow("a reminder") << "INSERT INTO Notice (PeoID, TitID, Kind, Channel, Queued) VALUES (1, 1, 'overdue', 'e-mail', '2026-12-20')"
                                << "notice";
}

void TestServerDesks::aDeskIsToldOfTheTablesBesideTheTitles()
{
    QFETCH(QString, change);
    QFETCH(QString, table);
    const Connection watching = desk();
    const Connection other = desk();
    watching.watchChanges();

    other.execute(change);

    QStringList told;
    QVERIFY(toldOf(watching, table, told));
    // Nothing beside the one table may have been reported by then, the title's own included.
    QCOMPARE(told, QStringList{table});
}

void TestServerDesks::aDeskIsStillToldAfterItConnectedAgain()
{
    const Connection watching = desk();
    const Connection other = desk();
    watching.watchChanges();
    killBackendOf(watching);
    // The first statement after the loss is refused, and the next one connects again.
    QVERIFY(!refusalOf([&] { watching.execute(QStringLiteral("SELECT 1")); }).isEmpty());
    watching.execute(QStringLiteral("SELECT 1"));

    // A listening session ends with its connection, and watchChanges() is not called again here,
    // so the new connection has to take up the watch by itself. The change is made after it
    // exists, as a notice sent in between would be lost.
    other.execute(QStringLiteral("INSERT INTO Peo (PeoLname) VALUES ('Lee')"));

    QStringList told;
    QVERIFY(toldOf(watching, QStringLiteral("peo"), told));
}

void TestServerDesks::libraryFromAnEmptyDatabaseIsRefusedNamingTheServer()
{
    test::PgTestDatabase empty(test::PgTestDatabase::Tables::None);
    const QString refusal = refusalOf([&] { store::openLibrary(empty.uri()); });
    QVERIFY2(refusal.startsWith(QStringLiteral("The database server (database %1 ").arg(empty.name())), qPrintable(refusal));
    // An empty database is to be refused in words that name it, and not opened as a library
    // without rows.
    QVERIFY2(refusal.contains(QLatin1String("holds no library yet")), qPrintable(refusal));
}

QTEST_GUILESS_MAIN(TestServerDesks)
#include "tst_serverdesks.moc"
