/*
 * Tests store::copyLibrary by filling a fresh SQLite file, copying it to a fresh PostgreSQL
 * database and reading the result back. init makes both anew for each test and each data row, so
 * nothing passes from one test to the next. The tests of a copy that succeeds compare rows, search
 * texts, indexes, triggers and tallies, then write on the server to see that its tables go on
 * working. The tests of a refusal catch the StoreError, check its sentence and look at what is
 * left on the server. Rows must be committed in the file before the copy starts.
 */
#include "store/LibraryCopy.h"
#include "store/ServerMigrations.h"
#include "store/ServerSchema.h"
#include "store/StoreError.h"
#include "store/TextKeys.h"
#include "support/PgTestDatabase.h"
#include "support/TestDatabase.h"

#include <QTest>

#include <memory>

using namespace lw;
using store::StoreError;

namespace {

// Every table with the columns the file has, in key order, so that file and server read alike.
const QList<std::pair<QString, QString>> Tables = {
    {QStringLiteral("Cat"), QStringLiteral("CatNumb, CatDesc, CatDays")},
    {QStringLiteral("Tit"), QStringLiteral("TitID, CatNumb, CatDesc, TitleName, TitleCost, T1, T2, T3, Status, PeoName, "
                                           "DateOut, DateDue, PeoID, Added")},
    {QStringLiteral("Peo"), QStringLiteral("PeoID, PeoFname, PeoLname, PeoT1, PeoT2, PeoT3, PeoT4")},
    {QStringLiteral("Lab"), QStringLiteral("LabID, L1, L2, L3, L4, L5, L6, L7, DefDaysNum, CompanyName, \"Address-1\", "
                                           "\"Address-2\", \"Address-3\", HoldDays")},
    {QStringLiteral("Loan"), QStringLiteral("LoanID, TitID, PeoID, TitleName, PeoName, DateOut, DateDue, DateIn, Renewals")},
    {QStringLiteral("Hold"), QStringLiteral("HoldID, TitID, PeoID, TitleName, PeoName, Placed, ReadySince, ReadyUntil, Ended, EndedHow")},
};

// Gives each row as one text with its values parted by '|', so that numbers and texts of the two
// databases can be compared in one form. A null and an empty text come out alike here;
// textsArriveAsTheyAre therefore asks the value itself whether it is null.
QStringList serverRows(store::PgConnection &server, const QString &sql)
{
    const store::PgResult result = server.query(sql);
    QStringList rows;
    for (int row = 0; row < result.rowCount(); ++row) {
        QStringList columns;
        for (int column = 0; column < result.columnCount(); ++column)
            columns.append(result.value(row, column).toString());
        rows.append(columns.join(QLatin1Char('|')));
    }
    return rows;
}

} // namespace

// Moving a library from its file to a server: everything or nothing arrives.
class TestLibraryCopy : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init before and cleanup after each test function, and again for each row of a
    // _data function, so one refused row never meets what the row before it left.
    void init();
    void cleanup();

    void everyRowArrivesWithItsKeysAndTheServerGoesOnFromThem();
    void textsArriveAsTheyAre_data();
    void textsArriveAsTheyAre();
    void copiedTablesAreThoseMadeThereWithTheirCounts();
    void databaseThatIsNotEmptyIsRefusedAndLeftAlone();
    void refusedRowLeavesTheServerDatabaseEmpty_data();
    void refusedRowLeavesTheServerDatabaseEmpty();

private:
    std::unique_ptr<test::TestDatabase> file;
    // Made without tables, because copyLibrary makes them itself and refuses a database that
    // already holds some.
    std::unique_ptr<test::PgTestDatabase> server;
};

void TestLibraryCopy::init()
{
    // A skip in init leaves out the test function as well, so without a server these tests count
    // as skipped and not as failed.
    if (test::PgTestDatabase::serverUri().isEmpty())
        QSKIP("No test server: LENDWISE_TEST_PG is not set (ctest starts one).");
    file = std::make_unique<test::TestDatabase>();
    server = std::make_unique<test::PgTestDatabase>(test::PgTestDatabase::Tables::None);
}

// Also holds when init skipped before it made either database, since reset on an empty pointer
// does nothing.
void TestLibraryCopy::cleanup()
{
    server.reset();
    file.reset();
}

void TestLibraryCopy::everyRowArrivesWithItsKeysAndTheServerGoesOnFromThem()
{
    // A new file already holds one category, so Books gets CatNumb 2, the next one 3 and Gone 4.
    // With Gone deleted three are left, the number the summary below names.
    const qint64 books = file->addCategory(QStringLiteral("Books"));
    // The apostrophe would end a quoted SQL text and the accents take more than one byte in UTF-8,
    // so this name shows whether values cross without being read as SQL or in the wrong encoding.
    file->addCategory(QStringLiteral("O'Brien's \u00e9t\u00e9"));
    const qint64 gone = file->addCategory(QStringLiteral("Gone"));
    file->execute(QStringLiteral("DELETE FROM Cat WHERE CatNumb = %1").arg(gone));
    const qint64 ann = file->addPerson(QStringLiteral("Ann"), QStringLiteral("Lee"), {{QStringLiteral("PeoT1"), QStringLiteral("Room 4")}});
    // The title spells its category "books" while the category is "Books", and its date is not an
    // ISO one. Both must arrive as the file has them; a loan with the same date text is refused,
    // as refusedRowLeavesTheServerDatabaseEmpty shows.
    file->addTitle(QStringLiteral("Dune"), QStringLiteral("books"),
                   {{QStringLiteral("CatNumb"), books}, {QStringLiteral("Status"), QStringLiteral("Out")},
                    {QStringLiteral("PeoID"), ann}, {QStringLiteral("PeoName"), QStringLiteral("Ann Lee")},
                    {QStringLiteral("DateOut"), QStringLiteral("1/5/26")}, {QStringLiteral("TitleCost"), QStringLiteral("12.50")},
                    {QStringLiteral("Added"), QStringLiteral("2025-12-30")}});
    file->addTitle(QStringLiteral("Emma"), QStringLiteral("Books"), {{QStringLiteral("CatNumb"), books}, {QStringLiteral("PeoID"), 0}});
    file->execute(QStringLiteral("UPDATE Lab SET CompanyName = 'Acme', \"Address-2\" = 'Dock 7', HoldDays = 3"));
    file->execute(QStringLiteral("UPDATE Cat SET CatDays = 21 WHERE CatNumb = %1").arg(books));
    // One loan is still open, with DateIn null, and one is returned, so the copy meets both a null
    // and a date in that column. %1 stands in both rows, and arg fills each of them with Ann's
    // key.
    file->execute(QStringLiteral("INSERT INTO Loan (TitID, PeoID, TitleName, PeoName, DateOut, DateDue, DateIn, Renewals) "
                                 "VALUES (1, %1, 'Dune', 'Ann Lee', '2026-01-05', '2026-01-19', NULL, 1), "
                                 "(2, %1, 'Emma', 'Ann Lee', '2025-12-01', '2025-12-15', '2025-12-10', 0)").arg(ann));
    file->execute(QStringLiteral("INSERT INTO Hold (TitID, PeoID, TitleName, PeoName, Placed, ReadySince, ReadyUntil, Ended, EndedHow) "
                                 "VALUES (2, %1, 'Emma', 'Ann Lee', '2026-01-02', '2026-01-03', '2026-01-10', NULL, NULL), "
                                 "(1, %1, 'Dune', 'Ann Lee', '2025-11-02', NULL, NULL, '2025-11-09', 'cancelled')").arg(ann));

    const store::LibraryCopyReport report = store::copyLibrary(file->connection().file(), server->connection());

    // The whole sentence is compared, so the singular of "1 person" and the kinds with a count of
    // 0 are checked too.
    QCOMPARE(report.summary(), QStringLiteral("Copied 3 categories, 2 titles, 1 person, 1 settings row, 2 loans, 2 reservations, 0 renewals, 0 reminders and 0 repaired loans to %1; "
                                              "every table on the server has as many rows as in the file.")
                                   .arg(server->connection().serverName()));
    // A file not searched yet has no search texts; the server gets them all the same.
    QCOMPARE(server->scalar(QStringLiteral("SELECT count(*) FROM Tit WHERE TitFind IS NULL OR TitFind NOT LIKE '%dune%'"
                                           " AND TitFind NOT LIKE '%emma%'")).toInt(), 0);
    // The same SELECT runs on both sides. ORDER BY 1 sorts by the key, the first column of each
    // list in Tables, so rows pair up by key and a changed key shows as a difference.
    for (const auto &[table, columns] : Tables) {
        const QString select = QStringLiteral("SELECT %1 FROM %2 ORDER BY 1").arg(columns, table);
        QCOMPARE(serverRows(server->connection(), select), file->rows(select));
    }
    // The copy starts from a database without tables, so it must leave the current version behind
    // itself; otherwise the next program to open the database would find it out of date.
    QCOMPARE(store::serverSchemaVersion(server->connection()), store::currentServerVersion());
    // Keys go on after the highest the file ever gave, the deleted category's included.
    QCOMPARE(server->addCategory(QStringLiteral("Maps")), gone + 1);
    // Renaming the category must reach both titles, also the one that spelled it "books". This
    // shows that the link between the two tables works again after the copy.
    server->connection().run(QStringLiteral("UPDATE Cat SET CatDesc = 'Novels' WHERE CatNumb = $1"), {books});
    QCOMPARE(serverRows(server->connection(), QStringLiteral("SELECT CatDesc FROM Tit ORDER BY TitleName")),
             (QStringList{QStringLiteral("Novels"), QStringLiteral("Novels")}));
}

// The rows travel as COPY's text, where a tab parts values, a line break parts rows and a
// backslash escapes; none of them may change a text on its way.
void TestLibraryCopy::textsArriveAsTheyAre_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("a tab") << QStringLiteral("Dune\tPart Two");
    QTest::newRow("backslashes") << QStringLiteral("C:\\shelf\\n and \\t\\");
    // COPY writes a null as \N, so a text of just these two characters must go out with its
    // backslash doubled or it would arrive as null.
    QTest::newRow("the text COPY writes for none") << QStringLiteral("\\N");
    QTest::newRow("an empty text, which is not none") << QString(QLatin1String(""));
    QTest::newRow("accents and CJK") << QStringLiteral("\u00c9l\u00e9gie \u6771\u4eac");
}

void TestLibraryCopy::textsArriveAsTheyAre()
{
    QFETCH(QString, text);
    file->addCategory(QStringLiteral("Books"));
    const qint64 title = file->addTitle(QStringLiteral("Emma"), QStringLiteral("Books"), {{QStringLiteral("T1"), text}});

    store::copyLibrary(file->connection().file(), server->connection());

    // The key from the file finds the title on the server, because the copy keeps keys.
    const QVariant arrived = server->scalar(QStringLiteral("SELECT T1 FROM Tit WHERE TitID = $1"), {title});
    // Must be asked before the comparison: toString gives an empty text for a null, so a null in
    // place of an empty text would pass the next line.
    QVERIFY(!arrived.isNull());
    QCOMPARE(arrived.toString(), text);
    // The search text keeps its fields apart by line breaks.
    QVariantMap row{{QStringLiteral("TitleName"), QStringLiteral("Emma")}, {QStringLiteral("T1"), text}};
    // The expected text is worked out from the name and T1 alone. That is enough because the
    // title's other fields are empty and its category is not part of the search text.
    QCOMPARE(server->scalar(QStringLiteral("SELECT TitFind FROM Tit WHERE TitID = $1"), {title}).toString(),
             store::textkeys::derivedColumns(QStringLiteral("Tit"), row).value(QStringLiteral("TitFind")).toString());
}

// The copy puts the new tables' indexes and triggers aside while the rows go in; afterwards the
// tables are as the program makes them on a server, and the counts the statistics read are
// those of the rows and go on following them.
void TestLibraryCopy::copiedTablesAreThoseMadeThereWithTheirCounts()
{
    file->addCategory(QStringLiteral("Books"));
    file->addCategory(QStringLiteral("Tapes"));
    const qint64 ann = file->addPerson(QStringLiteral("Ann"), QStringLiteral("Lee"));
    // One transaction for all the rows spares SQLite a write to disk for each. It must be
    // committed before the copy, which is given the file and not this connection.
    file->execute(QStringLiteral("BEGIN"));
    for (int n = 0; n < 30; ++n) {
        // Every third title is out, 10 of the 30, with due dates from 2026-01-10 to 2026-01-14.
        // Each pair of category and due date occurs once: n = 0 is Tapes due on the 10th, n = 15
        // is Books due on the 10th. The 20 titles that are in make two more groups of 10, so the
        // tally has 12 rows to get right.
        const bool out = n % 3 == 0;
        QVariantMap more{{QStringLiteral("Status"), out ? QStringLiteral("Out") : QStringLiteral("In")}};
        if (out) {
            more.insert(QStringLiteral("PeoID"), ann);
            more.insert(QStringLiteral("DateDue"), QStringLiteral("2026-01-%1").arg(10 + n % 5));
        }
        file->addTitle(QStringLiteral("Title %1").arg(n), n % 2 ? QStringLiteral("Books") : QStringLiteral("Tapes"), more);
    }
    // One loan came back late (due 2025-11-17, in on 2025-11-30), one in time and one is still
    // open. The months should read 2025-11 with 1 started and 1 late, then 2025-12 and 2026-01
    // with 1 started and 0 late each.
    file->execute(QStringLiteral("INSERT INTO Loan (TitID, PeoID, DateOut, DateDue, DateIn) VALUES "
                                 "(2, %1, '2025-11-03', '2025-11-17', '2025-11-30'), (3, %1, '2025-12-01', '2025-12-15', '2025-12-02'), "
                                 "(1, %1, '2026-01-02', '2026-01-16', NULL)").arg(ann));
    file->execute(QStringLiteral("COMMIT"));

    store::copyLibrary(file->connection().file(), server->connection());

    // Made with its tables by the usual way, as the pattern. Comparing tgenabled as well as the
    // names finds a trigger that is there again but was left switched off.
    test::PgTestDatabase madeThere;
    for (const QString &shape : {QStringLiteral("SELECT tablename, indexname, indexdef FROM pg_indexes WHERE schemaname = current_schema() "
                                                "ORDER BY 1, 2"),
                                 QStringLiteral("SELECT tgrelid::regclass::text, tgname, tgenabled FROM pg_trigger WHERE NOT tgisinternal "
                                                "ORDER BY 1, 2")})
        QCOMPARE(serverRows(server->connection(), shape), serverRows(madeThere.connection(), shape));
    // Rows counted down to 0 are left out, since a GROUP BY over the titles gives no row for a
    // group without titles.
    const QString titlesCounted = QStringLiteral(
        "SELECT CatDesc, Status, DateDue, Titles FROM TitTally WHERE Titles <> 0 ORDER BY 1, 2, 3");
    // Runs on the server like the tally query, so the tally is checked against the titles it
    // stands beside. The due date counts only for titles that are out; for the others it is
    // blanked, which puts them in one group for each category and status.
    const QString titlesOnFile = QStringLiteral(
        "SELECT CatDesc, Status, CASE WHEN lower(Status) = 'out' THEN DateDue ELSE '' END, count(*) FROM Tit GROUP BY 1, 2, 3 ORDER BY 1, 2, 3");
    const QString loansCounted = QStringLiteral("SELECT Month, Started, ReturnedLate FROM LoanMonth ORDER BY 1");
    // The first seven characters of an ISO date are its month, 2025-11-03 giving 2025-11, and ISO
    // dates sort as text in order of time. For an open loan DateIn is null, the comparison is
    // null, and the loan is not counted as late.
    const QString loansOnFile = QStringLiteral(
        "SELECT substr(DateOut, 1, 7), count(*), count(CASE WHEN DateIn > DateDue THEN 1 END) FROM Loan GROUP BY 1 ORDER BY 1");
    QCOMPARE(serverRows(server->connection(), titlesCounted), serverRows(server->connection(), titlesOnFile));
    QCOMPARE(serverRows(server->connection(), loansCounted), serverRows(server->connection(), loansOnFile));
    // Two empty lists would be equal as well; the count shows that there was something to compare.
    QCOMPARE(serverRows(server->connection(), loansCounted).size(), 3);

    // The triggers count again what is written after the copy.
    server->connection().run(QStringLiteral("UPDATE Tit SET Status = 'Out', DateDue = '2026-02-01' WHERE TitID = 2"));
    // January 2026 already has a row, so this loan must raise its count from 1 to 2 and not add a
    // second row for the month. The title changed just before moves from the "In" group of Books
    // to a new one due on 2026-02-01.
    server->connection().run(QStringLiteral("INSERT INTO Loan (TitID, PeoID, DateOut, DateDue) VALUES (2, $1, '2026-01-20', '2026-02-01')"), {ann});
    QCOMPARE(serverRows(server->connection(), titlesCounted), serverRows(server->connection(), titlesOnFile));
    QCOMPARE(serverRows(server->connection(), loansCounted), serverRows(server->connection(), loansOnFile));
}

void TestLibraryCopy::databaseThatIsNotEmptyIsRefusedAndLeftAlone()
{
    // A table that has nothing to do with a library is enough to make the database count as not
    // empty.
    server->connection().execute(QStringLiteral("CREATE TABLE notes (line text)"));

    // Stays empty if the copy throws nothing, and then the comparison below fails.
    QString refusal;
    try {
        store::copyLibrary(file->connection().file(), server->connection());
    } catch (const StoreError &e) {
        refusal = e.sentence();
    }

    QCOMPARE(refusal, QStringLiteral("The server database (%1) already holds tables; Lendwise copies a library only into an "
                                     "empty database. Nothing was copied.").arg(server->connection().serverName()));
    // Naming the one table left shows both that it survived and that no library table was made
    // beside it.
    QCOMPARE(serverRows(server->connection(), QStringLiteral("SELECT table_name FROM information_schema.tables "
                                                             "WHERE table_schema = 'public'")),
             QStringList{QStringLiteral("notes")});
}

void TestLibraryCopy::refusedRowLeavesTheServerDatabaseEmpty_data()
{
    QTest::addColumn<QString>("change");
    // Only the start is compared, because some of these sentences go on with the server's own
    // words.
    QTest::addColumn<QString>("sentenceStart");
    QTest::addColumn<int>("titlesBefore"); // titles the server takes before the change's
    // SQLite keeps the text 'none' in PeoID where the server wants a number. Emma has TitID 1, so
    // the refused title is 2.
    QTest::newRow("text where the server keeps a number")
        << "INSERT INTO Tit (TitleName, PeoID) VALUES ('Dune', 'none')"
        << "The title with TitID 2 could not be copied: The database server" << 0;
    // Emma has TitID 1 and the 10000 titles before the change take 2 to 10001, so the refused one
    // is 10002. The key named must still be right when earlier titles have already been sent.
    QTest::newRow("text where the server keeps a number, after a whole part of titles")
        << "INSERT INTO Tit (TitleName, PeoID) VALUES ('Dune', 'none')"
        << "The title with TitID 10002 could not be copied: The database server" << 10000;
    // The server checks a title's category once the whole part is in, not row by row.
    QTest::newRow("a title of a category the file no longer holds")
        << "PRAGMA foreign_keys = OFF; INSERT INTO Tit (TitleName, CatDesc) VALUES ('Dune', 'Scrolls')"
        << "The title with TitID 52 could not be copied: The category \"Scrolls\" is not on file" << 50;
    // The file takes both spellings as two categories, while the server compares them without
    // regard to case, also for accented letters. Books is 2 and the two are 3 and 4, so it is the
    // second that is refused.
    QTest::newRow("two categories the server holds for one")
        << "INSERT INTO Cat (CatDesc) VALUES ('\u00c9t\u00e9'), ('\u00e9t\u00e9')"
        << "The category with CatNumb 4 could not be copied: The category \"\u00e9t\u00e9\" is already on file." << 0;
    QTest::newRow("a loan date the server cannot read")
        << "INSERT INTO Loan (TitID, PeoID, DateOut) VALUES (1, 1, '1/5/26')"
        << "The loan with LoanID 1 could not be copied: The database server" << 0;
    // The copy refuses such a file before a value could be lost by leaving the column out.
    QTest::newRow("a column the server lacks")
        << "ALTER TABLE Peo ADD COLUMN PeoPhone TEXT"
        << "The file's table Peo has a column PeoPhone that the server's tables do not have" << 0;
}

void TestLibraryCopy::refusedRowLeavesTheServerDatabaseEmpty()
{
    QFETCH(QString, change);
    QFETCH(QString, sentenceStart);
    QFETCH(int, titlesBefore);
    file->addCategory(QStringLiteral("Books"));
    file->addTitle(QStringLiteral("Emma"), QStringLiteral("Books"));
    file->execute(QStringLiteral("BEGIN"));
    for (int n = 0; n < titlesBefore; ++n)
        file->addTitle(QStringLiteral("Emma %1").arg(n), QStringLiteral("Books"));
    file->execute(QStringLiteral("COMMIT"));
    file->execute(change);

    QString refusal;
    try {
        store::copyLibrary(file->connection().file(), server->connection());
    } catch (const StoreError &e) {
        refusal = e.sentence();
    }

    QVERIFY2(refusal.startsWith(sentenceStart), qPrintable(refusal));
    QVERIFY(refusal.endsWith(QLatin1String(" Nothing was copied.")));
    // The tables must be gone too, not just their rows; otherwise the next try would be refused
    // because the database already holds tables.
    QVERIFY(store::isEmptyServerDatabase(server->connection()));
    // The file's reading ended with the copy: it can be written again.
    file->addCategory(QStringLiteral("Tapes"));
}

// Needs no display, as only a QCoreApplication is made. The moc output is included below because
// the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestLibraryCopy)
#include "tst_librarycopy.moc"
