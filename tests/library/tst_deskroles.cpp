// The roles of a server's desks: each login learns its role once at open, may do what its role
// allows, and is refused the rest in one sentence naming the role, with nothing written; the
// server itself refuses what the program would not ask, and rolls the whole transaction back.
#include "library/Finder.h"
#include "library/Loans.h"
#include "library/Permissions.h"
#include "library/TitleTexts.h"
#include "library/Transfer.h"
#include "store/Backup.h"
#include "store/DeskRole.h"
#include "store/Library.h"
#include "store/ServerCollation.h"
#include "store/StoreError.h"
#include "store/Transaction.h"
#include "support/PgTestDatabase.h"
#include "support/ServerLogins.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace lw;
using store::DeskRole;

// Lets a DeskRole be a column of a test's data table, for addColumn, the rows' << and QFETCH. The
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(store::DeskRole)

namespace {

// A fixed day, so the loan made below does not depend on the clock.
const QDate Today(2026, 3, 2);

// What a desk tries, and what it changes when it is allowed: the count of `changed`.
struct Attempt {
    // Runs as the desk under test. A refusal is expected to leave it as a StoreError, which the
    // calling test turns into a sentence. A QVERIFY that fails in here returns from the lambda
    // only, yet still marks the test as failed.
    std::function<void(const store::Connection &, qint64 titId, qint64 peoId, const QString &folder)> run;
    // A query giving one number that has to differ once the attempt succeeds. The test asks it
    // before and after through its own connection, so the answer does not depend on what the
    // desk's role may read.
    const char *changed;
};

// The keys are the very strings that the data rows carry in their "attempt" column. The test looks
// them up with at(), which throws for a name that is not here, so a renamed key must be renamed in
// both places.
const std::map<QString, Attempt> &attempts()
{
    static const std::map<QString, Attempt> all = {
        {QStringLiteral("check out"),
         {[](const store::Connection &desk, qint64 titId, qint64 peoId, const QString &) {
              // The desk names the title as in and with no borrower, which is how the test has
              // just added it.
              QVERIFY(loans::checkOut(desk, titId, peoId, {titles::StatusIn, 0}, 14, Today).done());
          },
          "SELECT count(*) FROM Loan"}},
        {QStringLiteral("import people"),
         {[](const store::Connection &desk, qint64, qint64, const QString &folder) {
              const QString path = folder + QStringLiteral("/people.csv");
              QFile file(path);
              QVERIFY(file.open(QIODevice::WriteOnly));
              // A heading and one person, so an import that is carried out raises the count of Peo
              // from 1, the borrower the test adds, to 2.
              file.write("First name,Last name\nBea,Ross\n");
              file.close();
              QVERIFY(transfer::runImport(desk, transfer::planImport(desk, transfer::Kind::People, path), false).stored());
          },
          "SELECT count(*) FROM Peo"}},
        // Two steps in one transaction, the first of which a desk may write: either both or none.
        {QStringLiteral("change a title's due date and delete it"),
         {[](const store::Connection &desk, qint64 titId, qint64, const QString &) {
              // Where the DELETE is refused it throws before commit() is reached. For one title
              // without a due date the query below gives 1; it would give 1001 if the UPDATE alone
              // were kept, and gives 0 once both steps are. So a half-kept attempt shows up as
              // clearly as a whole one.
              store::Transaction transaction(desk);
              store::Statement due(desk, QStringLiteral("UPDATE Tit SET DateDue = '2030-01-01' WHERE TitID = ?"));
              due.bindAll({titId});
              due.run();
              store::Statement gone(desk, QStringLiteral("DELETE FROM Tit WHERE TitID = ?"));
              gone.bindAll({titId});
              gone.run();
              transaction.commit();
          },
          "SELECT count(*) + count(DateDue) * 1000 FROM Tit"}},
        // The backup was made before the title was added.
        {QStringLiteral("restore a backup"),
         {[](const store::Connection &desk, qint64, qint64, const QString &folder) {
              store::restoreLibrary(desk, folder + QStringLiteral("/backup.mdb"));
          },
          "SELECT count(*) FROM Tit"}},
        {QStringLiteral("choose the sort language"),
         {[](const store::Connection &desk, qint64, qint64, const QString &) { store::setServerSortLocale(desk.server(), QStringLiteral("sv-SE")); },
          "SELECT count(*) FROM Lab WHERE SortLocale = 'sv-SE'"}},
    };
    return all;
}

} // namespace

class TestDeskRoles : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void eachLoginLearnsItsRoleAtOpen_data();
    void eachLoginLearnsItsRoleAtOpen();
    void aRoleDoesWhatItMayAndIsRefusedTheRestWithNothingWritten_data();
    void aRoleDoesWhatItMayAndIsRefusedTheRestWithNothingWritten();
    void aReaderFindsWhatAnotherToolLeftWithoutSearchTexts();
    void rolesMadeAfterTheLibraryGetTheirPrivilegesAtTheOwnersNextOpen();
    void onlyTheTablesOwnerUpgradesThem();

private:
    // Made anew for each test and each data row, so roles, grants and triggers changed by one do
    // not reach the next.
    std::unique_ptr<test::PgTestDatabase> db;
    std::unique_ptr<test::ServerLogins> logins;
};

void TestDeskRoles::init()
{
    // Without a server the tests are skipped, not failed. QSKIP returns from init() here, before
    // either pointer is filled.
    if (test::PgTestDatabase::serverUri().isEmpty())
        QSKIP("No test server: LENDWISE_TEST_PG is not set (ctest starts one).");
    db = std::make_unique<test::PgTestDatabase>();
    logins = std::make_unique<test::ServerLogins>(db->uri());
}

void TestDeskRoles::cleanup()
{
    // Resetting a null pointer does nothing, so this also holds where init() made neither object.
    db.reset();
    logins.reset();
}

void TestDeskRoles::eachLoginLearnsItsRoleAtOpen_data()
{
    // An int and not a DeskRole, because the owner's login is none of the three role logins; -1
    // lies outside them and selects the database's own address in the test.
    QTest::addColumn<int>("role"); // -1: the tables' owner
    QTest::addColumn<DeskRole>("learnt");
    QTest::newRow("the tables' owner") << -1 << DeskRole::Admin;
    QTest::newRow("lendwise_reader") << int(DeskRole::Reader) << DeskRole::Reader;
    QTest::newRow("lendwise_desk") << int(DeskRole::Desk) << DeskRole::Desk;
    QTest::newRow("lendwise_admin") << int(DeskRole::Admin) << DeskRole::Admin;
}

void TestDeskRoles::eachLoginLearnsItsRoleAtOpen()
{
    QFETCH(int, role);
    QFETCH(DeskRole, learnt);
    const store::Connection desk = store::openLibrary(role < 0 ? db->uri() : logins->uriFor(DeskRole(role)));
    QCOMPARE(store::deskRole(desk), learnt);
    // Lending is open to every role but the reader, managing to the administrator alone. The owner
    // learns Admin at open and so passes both.
    QCOMPARE(permissions::mayDo(desk, permissions::Work::Lending), learnt != DeskRole::Reader);
    QCOMPARE(permissions::mayDo(desk, permissions::Work::Managing), learnt == DeskRole::Admin);
}

void TestDeskRoles::aRoleDoesWhatItMayAndIsRefusedTheRestWithNothingWritten_data()
{
    QTest::addColumn<DeskRole>("role");
    QTest::addColumn<QString>("attempt");
    QTest::addColumn<bool>("allowed");
    // `lends` decides the check-out row and `manages` the other four attempts, which makes 15
    // rows: the reader is allowed none of its five, the desk one, the administrator all five.
    const struct {
        DeskRole role;
        const char *name;
        bool lends;
        bool manages;
    } roles[] = {{DeskRole::Reader, "reader", false, false}, {DeskRole::Desk, "desk", true, false}, {DeskRole::Admin, "admin", true, true}};
    for (const auto &role : roles) {
        QTest::addRow("%s: check out", role.name) << role.role << QStringLiteral("check out") << role.lends;
        QTest::addRow("%s: import people", role.name) << role.role << QStringLiteral("import people") << role.manages;
        QTest::addRow("%s: change a title's due date and delete it", role.name)
            << role.role << QStringLiteral("change a title's due date and delete it") << role.manages;
        QTest::addRow("%s: restore a backup", role.name) << role.role << QStringLiteral("restore a backup") << role.manages;
        QTest::addRow("%s: choose the sort language", role.name) << role.role << QStringLiteral("choose the sort language") << role.manages;
    }
}

void TestDeskRoles::aRoleDoesWhatItMayAndIsRefusedTheRestWithNothingWritten()
{
    QFETCH(DeskRole, role);
    QFETCH(QString, attempt);
    QFETCH(bool, allowed);
    db->addCategory(QStringLiteral("Books"));
    QTemporaryDir folder;
    // Has to come before addTitle below: a restore that is carried out then takes the title away
    // again and changes the count. Taken later, the backup would hold the title and an allowed
    // restore would look like no change.
    if (attempt == QLatin1String("restore a backup"))
        store::backupLibrary(store::Connection(db->connect()), folder.filePath(QStringLiteral("backup.mdb")));
    const qint64 titId = db->addTitle(QStringLiteral("Atlas"), QStringLiteral("Books"));
    const qint64 peoId = db->scalar(QStringLiteral("INSERT INTO Peo (PeoFname, PeoLname) VALUES ('Ann', 'Lee') RETURNING PeoID")).toLongLong();
    const Attempt &tried = attempts().at(attempt);
    const QString changed = QString::fromLatin1(tried.changed);
    const qint64 before = db->scalar(changed).toLongLong();

    const store::Connection desk = store::openLibrary(logins->uriFor(role));
    QString refusal;
    // Only StoreError counts as a refusal; the sentence stays empty when nothing was thrown, which
    // is what an allowed attempt must show.
    try {
        tried.run(desk, titId, peoId, folder.path());
    } catch (const store::StoreError &e) {
        refusal = e.sentence();
    }
    if (allowed) {
        QCOMPARE(refusal, QString());
        QVERIFY(db->scalar(changed).toLongLong() != before);
        return;
    }
    // One sentence naming the role and what it may not do; nothing of the attempt is kept.
    QVERIFY2(refusal.startsWith(QStringLiteral("This desk's login has the role %1, which may").arg(store::serverRoleName(role))),
             qPrintable(refusal));
    // A single full stop stands for a single sentence, so neither the role's name nor the rest of
    // the text may contain another.
    QCOMPARE(refusal.count(QLatin1Char('.')), 1);
    QVERIFY(refusal.contains(QLatin1String("nothing was")));
    QCOMPARE(db->scalar(changed).toLongLong(), before);
}

void TestDeskRoles::aReaderFindsWhatAnotherToolLeftWithoutSearchTexts()
{
    db->addCategory(QStringLiteral("Books"));
    db->addTitle(QStringLiteral("Atlas of Rivers"), QStringLiteral("Books"));
    // Takes the search text from every title, as if a tool that knows nothing of it had written
    // them.
    db->connection().execute(QStringLiteral("UPDATE Tit SET TitFind = NULL"));
    const store::Connection reader = store::openLibrary(logins->uriFor(DeskRole::Reader));
    const std::vector<find::Found> found = find::titlesContaining(reader, QStringLiteral("river"));
    QCOMPARE(found.size(), size_t(1));
    // Between the UPDATE and this count only the reader opened the library and searched, so the
    // texts must get filled in although that login may not change titles itself.
    QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM Tit WHERE TitFind IS NULL")).toLongLong(), 0);
}

void TestDeskRoles::rolesMadeAfterTheLibraryGetTheirPrivilegesAtTheOwnersNextOpen()
{
    // A library made before the roles existed, as where the owner could not make roles: its
    // tables grant them nothing until the owner opens it again.
    db->connection().execute(QStringLiteral("REVOKE ALL ON ALL TABLES IN SCHEMA public FROM lendwise_reader, lendwise_desk, lendwise_admin"));
    const QString readerUri = logins->uriFor(DeskRole::Reader);
    // The same address is used for both opens, so the owner's open between them is what makes the
    // second succeed.
    QVERIFY_THROWS_EXCEPTION(store::StoreError, store::openLibrary(readerUri));
    // Opened for its effect on the grants alone; the connection is dropped at once.
    store::openLibrary(db->uri());
    const store::Connection reader = store::openLibrary(readerUri);
    QCOMPARE(store::deskRole(reader), DeskRole::Reader);
    store::Statement titles(reader, QStringLiteral("SELECT count(*) FROM Tit"));
    QVERIFY(titles.step());
    // The right to read is what counts here, not the number: without the grant the SELECT would
    // throw.
    QCOMPARE(titles.int64(0), db->scalar(QStringLiteral("SELECT count(*) FROM Tit")).toLongLong());
}

void TestDeskRoles::onlyTheTablesOwnerUpgradesThem()
{
    // Tables that lack a trigger of this program's, as after an upgrade that brings one.
    db->connection().execute(QStringLiteral("DROP TRIGGER lendwise_changes ON Cat"));
    try {
        store::openLibrary(logins->uriFor(DeskRole::Admin));
        // Reached only if the open above did not throw.
        QFAIL("an administrator's login upgraded tables it does not own");
    } catch (const store::StoreError &e) {
        QVERIFY2(e.sentence().contains(QLatin1String("needs an upgrade that only the login owning its tables may make")),
                 qPrintable(e.sentence()));
    }
    // The table is named in lower case because PostgreSQL folds an unquoted name such as Cat to
    // cat. A trigger's name is unique within its table, so the count is 0 or 1.
    const QString catTrigger = QStringLiteral("SELECT count(*) FROM pg_trigger WHERE tgname = 'lendwise_changes' AND tgrelid = 'cat'::regclass");
    // The refused open must not have put the trigger back; only the owner's open on the next line
    // may, and after that the administrator gets in.
    QCOMPARE(db->scalar(catTrigger).toLongLong(), 0);
    store::openLibrary(db->uri());
    QCOMPARE(db->scalar(catTrigger).toLongLong(), 1);
    QCOMPARE(store::deskRole(store::openLibrary(logins->uriFor(DeskRole::Admin))), DeskRole::Admin);
}

QTEST_GUILESS_MAIN(TestDeskRoles)
#include "tst_deskroles.moc"
