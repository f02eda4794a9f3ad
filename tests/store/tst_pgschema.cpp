#include "store/FieldNames.h"
#include "store/Migrations.h"
#include "store/Postgres.h"
#include "store/ServerMigrations.h"
#include "store/ServerSchema.h"
#include "store/StoreError.h"
#include "support/PgTestDatabase.h"
#include "support/Refusals.h"

#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <thread>

using namespace lw;
using test::refusalOf;
using store::PgConnection;
using store::PgTransaction;
using store::StoreError;

namespace {

// Names the schema quotes keep their letters; the others are matched in any case.
QString identifier(const QString &column)
{
    return column.contains(QLatin1Char('-')) ? QLatin1Char('"') + column + QLatin1Char('"') : column;
}

} // namespace

// The rules of the library's tables on a PostgreSQL server, which the desks rely on as they do
// on the file's: widths, one description per category, the category cascades, guarded loans.
class TestPgSchema : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newDatabaseIsEmptyAndTheTablesCarryTheirVersion();

    void widthTakesItsLimitInCharactersAndRefusesOneMoreNamingTheField_data();
    void widthTakesItsLimitInCharactersAndRefusesOneMoreNamingTheField();
    void secondCategoryWithTheSameDescriptionIsRefusedInAnyLetterCase_data();
    void secondCategoryWithTheSameDescriptionIsRefusedInAnyLetterCase();
    void categoryRenameReachesEveryTitleOfItInAnyLetterCase_data();
    void categoryRenameReachesEveryTitleOfItInAnyLetterCase();
    void categoryDeleteRemovesEveryTitleOfItInAnyLetterCase();
    void titleOfACategoryNotOnFileIsRefused();

    void guardedCheckOutLendsATitleOnceAcrossDesks();
    void checkOutWaitingOnAnotherDeskFindsTheTitleGone();
    void secondOpenLoanOfATitleIsRefused();

private:
    QStringList column(const QString &sql);
    void storeRow(const QString &table, const QString &column, const QString &value);

    std::unique_ptr<test::PgTestDatabase> db;
};

void TestPgSchema::init()
{
    if (test::PgTestDatabase::serverUri().isEmpty())
        QSKIP("No test server: LENDWISE_TEST_PG is not set (ctest starts one).");
    db = std::make_unique<test::PgTestDatabase>();
}

void TestPgSchema::cleanup()
{
    db.reset();
}

QStringList TestPgSchema::column(const QString &sql)
{
    const store::PgResult result = db->connection().query(sql);
    QStringList values;
    for (int row = 0; row < result.rowCount(); ++row)
        values.append(result.value(row, 0).toString());
    return values;
}

void TestPgSchema::storeRow(const QString &table, const QString &column, const QString &value)
{
    const QVariantMap written{{column, value}};
    if (table == QLatin1String("Lab"))
        db->connection().run(QStringLiteral("UPDATE Lab SET %1 = $1 WHERE LabID = 1").arg(identifier(column)), {value}, written);
    else
        db->connection().run(QStringLiteral("INSERT INTO %1 (%2) VALUES ($1)").arg(table, identifier(column)), {value}, written);
}

void TestPgSchema::newDatabaseIsEmptyAndTheTablesCarryTheirVersion()
{
    test::PgTestDatabase bare(test::PgTestDatabase::Tables::None);
    QVERIFY(store::isEmptyServerDatabase(bare.connection()));
    QCOMPARE(store::serverSchemaVersion(bare.connection()), 0);

    QVERIFY(!store::isEmptyServerDatabase(db->connection()));
    QCOMPARE(store::serverSchemaVersion(db->connection()), store::currentServerVersion());
    // Each migration of the file needs its counterpart in the server's tables; the server may
    // have steps of its own besides.
    for (const store::Migration &step : store::migrations()) {
        if (step.version <= store::ServerSchemaVersion)
            continue;
        const auto &server = store::serverMigrations();
        QVERIFY2(std::any_of(server.begin(), server.end(), [&](const store::ServerMigration &s) { return s.version == step.version; }),
                 qPrintable(QStringLiteral("no server step %1").arg(step.version)));
    }
    QVERIFY(store::currentServerVersion() >= store::currentSchemaVersion());
    QCOMPARE(column(QStringLiteral("SELECT CatDesc FROM Cat")), QStringList{QStringLiteral("All Categories")});
    QCOMPARE(column(QStringLiteral("SELECT DefDaysNum FROM Lab WHERE LabID = 1")), QStringList{QStringLiteral("14")});
}

void TestPgSchema::widthTakesItsLimitInCharactersAndRefusesOneMoreNamingTheField_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("character");
    QTest::newRow("category, plain") << "Cat" << "CatDesc" << 25 << "7";
    QTest::newRow("title, accented") << "Tit" << "TitleName" << 35 << "\u00e9";
    QTest::newRow("title field, emoji") << "Tit" << "T3" << 60 << "\U0001F600";
    QTest::newRow("last name, CJK") << "Peo" << "PeoLname" << 15 << "\u6f22";
    QTest::newRow("person field") << "Peo" << "PeoT4" << 50 << "x";
    QTest::newRow("loan period") << "Lab" << "DefDaysNum" << 5 << "7";
    QTest::newRow("address, a quoted name") << "Lab" << "Address-1" << 40 << "x";
    QTest::newRow("loan record's title") << "Loan" << "TitleName" << 35 << "x";
}

void TestPgSchema::widthTakesItsLimitInCharactersAndRefusesOneMoreNamingTheField()
{
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(int, limit);
    QFETCH(QString, character);
    const QString atLimit = character.repeated(limit);
    if (table == QLatin1String("Loan"))
        db->connection().execute(QStringLiteral("ALTER TABLE Loan ALTER DateOut SET DEFAULT '2026-01-05', "
                                                "ALTER TitID SET DEFAULT 1, ALTER PeoID SET DEFAULT 1"));
    const QString rowCount = QStringLiteral("SELECT count(*) FROM %1").arg(table);

    QCOMPARE(refusalOf([&] { storeRow(table, column, atLimit); }), QString());
    const QVariant rows = db->scalar(rowCount);
    const QString refusal = refusalOf([&] { storeRow(table, column, atLimit + character); });

    QCOMPARE(refusal, QStringLiteral("%1 can hold at most %2 characters; this one has %3. Nothing was saved.")
                          .arg(store::fieldNameForUser(table, column))
                          .arg(limit)
                          .arg(limit + 1));
    QCOMPARE(db->scalar(rowCount), rows);
    // A control character, which the file's rules refuse too; a tab is kept.
    QCOMPARE(refusalOf([&] { storeRow(table, column, QStringLiteral("a\u0007b")); }),
             QStringLiteral("%1 cannot hold control characters (invisible codes such as a NUL, a line break or a "
                            "direction mark, which a paste from another program can carry); this one holds 1. Nothing was saved.")
                 .arg(store::fieldNameForUser(table, column)));
    // (A second open loan of the same title would be refused for a reason of its own.)
    if (table != QLatin1String("Loan"))
        QCOMPARE(refusalOf([&] { storeRow(table, column, QStringLiteral("a\tb")); }), QString());
}

void TestPgSchema::secondCategoryWithTheSameDescriptionIsRefusedInAnyLetterCase_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("byRename");
    QTest::newRow("same letters, added") << "Books" << false;
    QTest::newRow("capitals, added") << "BOOKS" << false;
    QTest::newRow("mixed, by renaming another") << "bOoKs" << true;
    QTest::newRow("the special row, added") << "all categories" << false;
}

void TestPgSchema::secondCategoryWithTheSameDescriptionIsRefusedInAnyLetterCase()
{
    QFETCH(QString, description);
    QFETCH(bool, byRename);
    db->addCategory(QStringLiteral("Books"));
    db->addCategory(QStringLiteral("Tapes"));
    const QStringList before = column(QStringLiteral("SELECT CatDesc FROM Cat ORDER BY CatNumb"));
    const QVariantMap written{{QStringLiteral("CatDesc"), description}};

    const QString refusal = refusalOf([&] {
        if (byRename)
            db->connection().run(QStringLiteral("UPDATE Cat SET CatDesc = $1 WHERE CatDesc = 'Tapes'"), {description}, written);
        else
            db->connection().run(QStringLiteral("INSERT INTO Cat (CatDesc) VALUES ($1)"), {description}, written);
    });

    QCOMPARE(refusal, QStringLiteral("The category \"%1\" is already on file. Each category description can be "
                                     "used only once, whatever its letter case. Nothing was saved.")
                          .arg(description));
    QCOMPARE(column(QStringLiteral("SELECT CatDesc FROM Cat ORDER BY CatNumb")), before);
}

void TestPgSchema::categoryRenameReachesEveryTitleOfItInAnyLetterCase_data()
{
    QTest::addColumn<QString>("newDescription");
    QTest::newRow("new name") << "Novels";
    QTest::newRow("only the letter case changes") << "BOOKS";
    QTest::newRow("a name that adds blanks") << "Books ";
}

void TestPgSchema::categoryRenameReachesEveryTitleOfItInAnyLetterCase()
{
    QFETCH(QString, newDescription);
    const qint64 books = db->addCategory(QStringLiteral("Books"));
    db->addCategory(QStringLiteral("Tapes"));
    db->addTitle(QStringLiteral("Dune"), QStringLiteral("Books"));
    db->addTitle(QStringLiteral("Emma"), QStringLiteral("books"));
    db->addTitle(QStringLiteral("Heat"), QStringLiteral("BOOKS"));
    db->addTitle(QStringLiteral("Jaws"), QStringLiteral("Tapes"));

    db->connection().run(QStringLiteral("UPDATE Cat SET CatDesc = $1 WHERE CatNumb = $2"), {newDescription, books});

    QCOMPARE(column(QStringLiteral("SELECT CatDesc FROM Tit ORDER BY TitleName")),
             (QStringList{newDescription, newDescription, newDescription, QStringLiteral("Tapes")}));
}

void TestPgSchema::categoryDeleteRemovesEveryTitleOfItInAnyLetterCase()
{
    const qint64 books = db->addCategory(QStringLiteral("Books"));
    db->addCategory(QStringLiteral("Tapes"));
    db->addTitle(QStringLiteral("Dune"), QStringLiteral("Books"));
    db->addTitle(QStringLiteral("Emma"), QStringLiteral("books"));
    db->addTitle(QStringLiteral("Jaws"), QStringLiteral("Tapes"));

    db->connection().run(QStringLiteral("DELETE FROM Cat WHERE CatNumb = $1"), {books});

    QCOMPARE(column(QStringLiteral("SELECT TitleName FROM Tit")), QStringList{QStringLiteral("Jaws")});
    QCOMPARE(column(QStringLiteral("SELECT CatDesc FROM Cat ORDER BY CatDesc")),
             (QStringList{QStringLiteral("All Categories"), QStringLiteral("Tapes")}));
}

void TestPgSchema::titleOfACategoryNotOnFileIsRefused()
{
    const QString refusal = refusalOf([&] {
        db->connection().run(QStringLiteral("INSERT INTO Tit (TitleName, CatDesc) VALUES ($1, $2)"),
                             {QStringLiteral("Dune"), QStringLiteral("Gone")}, {{QStringLiteral("CatDesc"), QStringLiteral("Gone")}});
    });

    QCOMPARE(refusal, QStringLiteral("The category \"Gone\" is not on file; it may have been deleted in the "
                                     "Categories window. Choose a category from the list. Nothing was saved."));
    QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM Tit")).toLongLong(), 0);
}

namespace {

const QString checkOut = QStringLiteral("UPDATE Tit SET Status = 'Out', PeoID = $2, PeoName = $3, DateOut = '2026-01-05', "
                                        "DateDue = '2026-01-19' WHERE TitID = $1 AND Status = 'In'");

} // namespace

void TestPgSchema::guardedCheckOutLendsATitleOnceAcrossDesks()
{
    db->addCategory(QStringLiteral("Books"));
    const qint64 dune = db->addTitle(QStringLiteral("Dune"), QStringLiteral("Books"));
    PgConnection otherDesk = db->connect();

    QCOMPARE(db->connection().run(checkOut, {dune, 1, QStringLiteral("Ann Lee")}), 1);
    QCOMPARE(otherDesk.run(checkOut, {dune, 2, QStringLiteral("Bob Hay")}), 0);

    QCOMPARE(db->scalar(QStringLiteral("SELECT PeoName FROM Tit WHERE TitID = $1"), {dune}).toString(), QStringLiteral("Ann Lee"));
}

void TestPgSchema::checkOutWaitingOnAnotherDeskFindsTheTitleGone()
{
    db->addCategory(QStringLiteral("Books"));
    const qint64 dune = db->addTitle(QStringLiteral("Dune"), QStringLiteral("Books"));
    PgConnection otherDesk = db->connect();
    const int otherBackend = otherDesk.backendPid();

    // Declared first so that, should a check fail, the first desk's lock goes before the wait for the other.
    std::jthread other;
    qint64 otherLent = -1;
    PgTransaction lending(db->connection());
    QCOMPARE(db->connection().run(checkOut, {dune, 1, QStringLiteral("Ann Lee")}), 1);
    // The other desk's check-out starts while the first is not yet saved, and waits for it.
    other = std::jthread([&] {
        try {
            otherLent = otherDesk.run(checkOut, {dune, 2, QStringLiteral("Bob Hay")});
        } catch (const StoreError &e) {
            qWarning("%s", e.what());
        }
    });
    PgConnection watcher = db->connect();
    QTRY_VERIFY_WITH_TIMEOUT(watcher.query(QStringLiteral("SELECT 1 FROM pg_stat_activity WHERE pid = $1 AND wait_event_type = 'Lock'"),
                                           {otherBackend}).rowCount() == 1,
                             20000);
    lending.commit();
    other.join();

    QCOMPARE(otherLent, 0);
    QCOMPARE(db->scalar(QStringLiteral("SELECT PeoID FROM Tit WHERE TitID = $1"), {dune}).toLongLong(), 1);
}

void TestPgSchema::secondOpenLoanOfATitleIsRefused()
{
    const QString lend = QStringLiteral("INSERT INTO Loan (TitID, PeoID, TitleName, PeoName, DateOut, DateDue) "
                                        "VALUES (7, $1, 'Dune', $2, '2026-01-05', '2026-01-19')");
    db->connection().run(lend, {1, QStringLiteral("Ann Lee")});

    QCOMPARE(refusalOf([&] { db->connection().run(lend, {2, QStringLiteral("Bob Hay")}); }),
             QStringLiteral("This title is already checked out; it may have been lent at another desk. Nothing was saved."));

    db->connection().run(QStringLiteral("UPDATE Loan SET DateIn = '2026-01-09' WHERE TitID = 7"));
    QCOMPARE(db->connection().run(lend, {2, QStringLiteral("Bob Hay")}), 1);
    QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM Loan WHERE TitID = 7")).toLongLong(), 2);
}

QTEST_GUILESS_MAIN(TestPgSchema)
#include "tst_pgschema.moc"
