/*
 * Checks the export of titles and people to CSV files and their import back, with small databases
 * and files in a temporary folder. An import takes two steps: planImport reads the file, matches
 * its headings and counts its rows, and runImport stores the rows of that plan. A refused row, a
 * cancelled job or a file changed between the two steps must leave the tables as they were. The
 * tests compare files byte by byte, query the tables, and check the line and sentence reported for
 * refusals.
 */
#include "library/Transfer.h"

#include "support/FixedClock.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace lw;
using transfer::Kind;

namespace {

const QString TitleHeading = QStringLiteral("Category,Title,Cost,Field 1,Field 2,Field 3,Status,Borrower,Borrower number,Date out,Date due\r\n");
const QString PeopleHeading = QStringLiteral("Number,First name,Last name,Field 1,Field 2,Field 3,Field 4\r\n");

// A file that cannot be opened gives empty bytes, the same as an empty file.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the whole file. It is not opened in text mode, so \r\n reaches the disk as given on any
// platform, and what is buffered is written when the QFile goes out of scope. A failing QVERIFY
// returns from this helper alone: the test is marked as failed, but its caller runs on.
void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A small library with what the files must carry through: accents, commas, quotes, a tab, a
// title out to a person and one back in.
void fillLibrary(test::TestDatabase &db)
{
    db.addCategory(QStringLiteral("Books"));
    db.addCategory(QStringLiteral("Équipement, prêt"));
    // Ann comes before the titles because her id goes into the one that is out.
    const qint64 ann = db.addPerson(QStringLiteral("Ann"), QStringLiteral("Lee"), {{QStringLiteral("PeoT1"), QStringLiteral("Room \"4\"")},
                                                                               {QStringLiteral("CardCode"), QStringLiteral("badge-0042")}});
    db.addPerson(QString(), QStringLiteral("Østergård"), {{QStringLiteral("PeoT2"), QStringLiteral("tab\tand, comma")}});
    // The dates are given as month/day/year here, while the export is expected to write 2026-12-01
    // and 2026-12-15.
    db.addTitle(QStringLiteral("Zoë's guide, 2nd ed."), QStringLiteral("Books"),
                {{QStringLiteral("Status"), QStringLiteral("Out")}, {QStringLiteral("PeoID"), ann},
                 {QStringLiteral("PeoName"), QStringLiteral("Ann Lee")}, {QStringLiteral("DateOut"), QStringLiteral("12/01/2026")},
                 {QStringLiteral("DateDue"), QStringLiteral("12/15/2026")}, {QStringLiteral("TitleCost"), QStringLiteral("12.50")},
                 {QStringLiteral("Barcode"), QStringLiteral("978-0142437247")}});
    // A title that is in has PeoID 0 and a single blank as its borrower's name. The spaces around
    // serial 7 would show up as a difference between the two exports if the import lost them.
    db.addTitle(QStringLiteral("Projector 📽"), QStringLiteral("Équipement, prêt"),
                {{QStringLiteral("Status"), QStringLiteral("In")}, {QStringLiteral("PeoID"), 0},
                 {QStringLiteral("PeoName"), QStringLiteral(" ")}, {QStringLiteral("T1"), QStringLiteral("  serial 7 ")}});
}

} // namespace

class TestTransfer : public QObject {
    Q_OBJECT

private slots:
    // A new folder for each test and row. Replacing the old one deletes it together with its
    // files.
    void init() { folder_ = std::make_unique<QTemporaryDir>(); }

    void exportThenImportIntoAnEmptyLibraryGivesTheSameLibrary();
    void anyRefusedTitleRowAddsNone_data();
    void anyRefusedTitleRowAddsNone();
    void anyRefusedPersonRowAddsNone_data();
    void anyRefusedPersonRowAddsNone();
    void everyRefusedRowIsListed();
    void aBorrowerIsFoundByNumberOrByName();
    void headingsAreMatchedByNameOrTheUsersLabel();
    void aFileThatCannotBeImportedIsRefusedWhole_data();
    void aFileThatCannotBeImportedIsRefusedWhole();
    void aCancelledJobLeavesNothingBehind();
    void formulaLeadingCellsAreShieldedAndReadBackUnderTheOfficesHeadings();
    void aFileOfSemicolonsOrTabsIsReadByItsHeadingLine_data();
    void aFileOfSemicolonsOrTabsIsReadByItsHeadingLine();
    void rowsAlreadyOnFileAreCountedAndMayBeSkipped();
    void codesComeInTrimmedAndOnOneRowOnly();

private:
    QString file(const QString &name) const { return folder_->filePath(name); }
    // Puts the rows under the heading of their kind and runs both steps of the import. With create
    // set, categories that are not on file may be added; without it their rows are refused. Each
    // call overwrites in.csv, so one test can import several times.
    transfer::ImportResult importText(test::TestDatabase &db, Kind kind, const QString &body, bool create = false)
    {
        const QString path = file(QStringLiteral("in.csv"));
        write(path, (kind == Kind::Titles ? TitleHeading : PeopleHeading).toUtf8() + body.toUtf8());
        return transfer::runImport(db.connection(), transfer::planImport(db.connection(), kind, path), create);
    }

    // Holds the program's day at 20 December 2026, which is the day imported titles are expected
    // to get in Added.
    test::FixedClock clock_{QDate(2026, 12, 20)};
    std::unique_ptr<QTemporaryDir> folder_;
};

void TestTransfer::exportThenImportIntoAnEmptyLibraryGivesTheSameLibrary()
{
    test::TestDatabase original;
    fillLibrary(original);
    // A day other than the clock's, so the last check can tell the day of the import from one
    // carried over.
    original.execute(QStringLiteral("UPDATE Tit SET Added = '2025-01-02'"));
    QCOMPARE(transfer::exportFile(original.connection(), Kind::Titles, file(QStringLiteral("titles.csv"))).rows, 2);
    QCOMPARE(transfer::exportFile(original.connection(), Kind::People, file(QStringLiteral("people.csv"))).rows, 2);
    const QByteArray titles = contentsOf(file(QStringLiteral("titles.csv")));
    // The literal is cut after the byte order mark because C and a are hex digits and would be
    // read as part of the escape \xBF.
    QVERIFY(titles.startsWith("\xEF\xBB\xBF" "Category,Title,"));
    QVERIFY2(titles.contains("2026-12-01,2026-12-15,"), titles.constData());

    test::TestDatabase empty;
    // People come in before titles, since a title that is out is refused unless its borrower is on
    // file.
    const auto people = transfer::runImport(empty.connection(),
                                            transfer::planImport(empty.connection(), Kind::People, file(QStringLiteral("people.csv"))), false);
    QVERIFY(people.stored());
    QCOMPARE(people.added, 2);
    const transfer::ImportPlan titlePlan = transfer::planImport(empty.connection(), Kind::Titles, file(QStringLiteral("titles.csv")));
    QCOMPARE(titlePlan.missingCategories, (QStringList{QStringLiteral("Books"), QStringLiteral("Équipement, prêt")}));
    const auto imported = transfer::runImport(empty.connection(), titlePlan, true);
    QVERIFY2(imported.stored(), qPrintable(transfer::describeRefusals(imported.refused)));
    QCOMPARE(imported.createdCategories, titlePlan.missingCategories);

    transfer::exportFile(empty.connection(), Kind::Titles, file(QStringLiteral("titles2.csv")));
    transfer::exportFile(empty.connection(), Kind::People, file(QStringLiteral("people2.csv")));
    // Comparing bytes takes in what the queries below do not ask for, such as quoting, spaces and
    // the people's numbers.
    QCOMPARE(contentsOf(file(QStringLiteral("titles2.csv"))), titles);
    QCOMPARE(contentsOf(file(QStringLiteral("people2.csv"))), contentsOf(file(QStringLiteral("people.csv"))));
    // The title that is out still counts against its borrower, and its dates are stored as the window stores them.
    QCOMPARE(empty.rows(QStringLiteral("SELECT t.DateOut, t.DateDue, p.PeoLname FROM Tit t JOIN Peo p ON p.PeoID = t.PeoID")),
             QStringList{QStringLiteral("2026-12-01|2026-12-15|Lee")});
    // It is on loan as if it had been checked out here.
    QCOMPARE(empty.rows(QStringLiteral("SELECT l.DateOut, l.DateDue, CASE WHEN l.DateIn IS NULL THEN 1 ELSE 0 END, l.TitleName, l.PeoName FROM Loan l "
                                       "JOIN Tit t ON t.TitID = l.TitID AND t.PeoID = l.PeoID")),
             QStringList{QStringLiteral("2026-12-01|2026-12-15|1|Zoë's guide, 2nd ed.|Ann Lee")});
    // An imported title must carry the number of its category as well as the name. CASE gives 1 or
    // 0 instead of a truth value, whose text can differ between databases.
    QCOMPARE(empty.rows(QStringLiteral("SELECT CASE WHEN t.CatNumb = c.CatNumb THEN 1 ELSE 0 END FROM Tit t JOIN Cat c ON c.CatDesc = t.CatDesc")),
             (QStringList{QStringLiteral("1"), QStringLiteral("1")}));
    QCOMPARE(empty.rows(QStringLiteral("SELECT Barcode FROM Tit WHERE Barcode IS NOT NULL")), QStringList{QStringLiteral("978-0142437247")});
    QCOMPARE(empty.rows(QStringLiteral("SELECT CardCode FROM Peo WHERE CardCode IS NOT NULL")), QStringList{QStringLiteral("badge-0042")});
    // The files carry no day a title was added: each imported title was added on the day of its import.
    QCOMPARE(empty.rows(QStringLiteral("SELECT coalesce(Added, 'none') FROM Tit")),
             (QStringList{QStringLiteral("2026-12-20"), QStringLiteral("2026-12-20")}));
}

void TestTransfer::codesComeInTrimmedAndOnOneRowOnly()
{
    test::TestDatabase db;
    db.addCategory(QStringLiteral("Books"));
    db.addTitle(QStringLiteral("On file"), QStringLiteral("Books"), {{QStringLiteral("Barcode"), QStringLiteral("A-1")}});
    // trimmed takes off the line end, so Barcode becomes a twelfth column of the same line.
    const QString heading = TitleHeading.trimmed() + QStringLiteral(",Barcode\r\n");
    const auto import = [&](const QString &rows) {
        write(file(QStringLiteral("codes.csv")), (heading + rows).toUtf8());
        return transfer::runImport(db.connection(), transfer::planImport(db.connection(), Kind::Titles, file(QStringLiteral("codes.csv"))), false);
    };
    // Letter case counts in a code, blanks around it do not, and no code is no clash.
    const auto good = import(QStringLiteral("Books,One,,,,,In,,,,, a-1 \r\nBooks,Two,,,,,In,,,,,\r\nBooks,Three,,,,,In,,,,,  \r\n"));
    QVERIFY2(good.stored(), qPrintable(transfer::describeRefusals(good.refused)));
    QCOMPARE(db.rows(QStringLiteral("SELECT TitleName || '=' || coalesce(Barcode, 'none') FROM Tit ORDER BY TitID")),
             (QStringList{QStringLiteral("On file=A-1"), QStringLiteral("One=a-1"), QStringLiteral("Two=none"), QStringLiteral("Three=none")}));

    // Five repeats the code of the row before it and Six has one that is on file, so codes are
    // checked against the file as well as the table. Four is a good row and still must not be
    // stored: the count stays at the four titles from before.
    const auto clash = import(QStringLiteral("Books,Four,,,,,In,,,,,B-2\r\nBooks,Five,,,,,In,,,,,B-2\r\nBooks,Six,,,,,In,,,,,A-1\r\n"));
    QCOMPARE(clash.refused.size(), size_t(2));
    QCOMPARE(clash.refused[0].line, 3);
    QCOMPARE(clash.refused[0].sentence, QStringLiteral("The barcode \"B-2\" is already on another title; each barcode can be on one title only. "
                                                       "Nothing was saved."));
    QCOMPARE(clash.refused[1].line, 4);
    QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Tit")).toInt(), 4);
}

void TestTransfer::anyRefusedTitleRowAddsNone_data()
{
    QTest::addColumn<QString>("row");
    // The beginning of the message expected; the test does not look at what follows it.
    QTest::addColumn<QString>("sentence");
    const QString good = QStringLiteral("Books,Good title,,,,,In,,,,\r\n");
    QTest::newRow("blank title") << QStringLiteral("Books,  ,,,,,In,,,,") << QStringLiteral("You can't save a blank title.");
    QTest::newRow("blank category") << QStringLiteral(" ,A title,,,,,In,,,,") << QStringLiteral("You can't save a title under blank category.");
    QTest::newRow("all categories") << QStringLiteral("all categories,A title,,,,,,,,,") << QStringLiteral("Please select a category for the new title first");
    QTest::newRow("unknown category") << QStringLiteral("Tapes,A title,,,,,,,,,") << QStringLiteral("The category \"Tapes\" is not on file.");
    QTest::newRow("title too long") << QStringLiteral("Books,%1,,,,,,,,,").arg(QString(36, QLatin1Char('x')))
                                    << QStringLiteral("Title can hold at most 35 characters; this one has 36.");
    QTest::newRow("cost too long") << QStringLiteral("Books,A,12345678901,,,,,,,,") << QStringLiteral("Cost can hold at most 10 characters");
    // The category is written in small letters, so a title counts as the same whatever the letter
    // case.
    QTest::newRow("duplicate of a title on file") << QStringLiteral("books,On file,,,,,In,,,,") << QStringLiteral("The same title is already on file.");
    QTest::newRow("duplicate in the file") << good.trimmed() << QStringLiteral("The same title is on line 2 already.");
    QTest::newRow("status") << QStringLiteral("Books,A,,,,,Lost,,,,") << QStringLiteral("The status \"Lost\" is neither In nor Out.");
    QTest::newRow("out without borrower") << QStringLiteral("Books,A,,,,,Out,,,,") << QStringLiteral("A title that is out needs the name of its borrower.");
    QTest::newRow("borrower not on file") << QStringLiteral("Books,A,,,,,Out,Bo Nobody,,,") << QStringLiteral("The borrower \"Bo Nobody\" is not on file");
    QTest::newRow("in with a borrower") << QStringLiteral("Books,A,,,,,In,Ann Lee,,,") << QStringLiteral("A title that is in has no borrower");
    QTest::newRow("bad date") << QStringLiteral("Books,A,,,,,Out,Ann Lee,,2026-13-45,") << QStringLiteral("Invalid Date Format ! The date out \"2026-13-45\" is not a date");
    // A row must have as many fields as the heading, even if those left out would be empty.
    QTest::newRow("missing fields") << QStringLiteral("Books,A,,") << QStringLiteral("Line 3 has 4 fields, but the heading line has 11.");
    // U+202E turns the reading direction and the soft hyphen in the next row is normally not
    // shown, so neither would be noticed in a list. Both are refused like control characters.
    QTest::newRow("a right-to-left override") << QStringLiteral("Books,fdp\u202Eexe,,,,,In,,,,")
                                              << QStringLiteral("Title cannot hold control characters");
    QTest::newRow("a soft hyphen in a field") << QStringLiteral("Books,A,,Bo\u00ADoks,,,In,,,,")
                                              << QStringLiteral("The first user-defined title field cannot hold control characters");
}

void TestTransfer::anyRefusedTitleRowAddsNone()
{
    QFETCH(QString, row);
    QFETCH(QString, sentence);
    test::TestDatabase db;
    db.addCategory(QStringLiteral("Books"));
    db.addTitle(QStringLiteral("On file"), QStringLiteral("Books"), {{QStringLiteral("Status"), QStringLiteral("In")}});
    db.addPerson(QStringLiteral("Ann"), QStringLiteral("Lee"));
    const auto result = importText(db, Kind::Titles, QStringLiteral("Books,Good title,,,,,In,,,,\r\n") + row + QStringLiteral("\r\n"));
    QVERIFY(!result.stored());
    QCOMPARE(result.added, 0);
    QCOMPARE(result.refused.size(), size_t(1));
    QCOMPARE(result.refused[0].line, 3);
    QVERIFY2(result.refused[0].sentence.startsWith(sentence), qPrintable(result.refused[0].sentence));
    // Just the title called On file, which was there before the import.
    QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Tit")).toInt(), 1);
}

void TestTransfer::anyRefusedPersonRowAddsNone_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("blank last name") << QStringLiteral(",Ann,  ,,,,") << QStringLiteral("You can't save a blank last name.");
    QTest::newRow("first name too long") << QStringLiteral(",Bartholomew-Jonas,Smith,,,,")
                                         << QStringLiteral("First name can hold at most 15 characters; this one has 17.");
    // Neither the number in the first field nor the letter case makes this another person than the
    // Ann Lee on file.
    QTest::newRow("duplicate on file") << QStringLiteral("9,ann,LEE,,,,") << QStringLiteral("The same person is already on file.");
    QTest::newRow("duplicate in the file") << QStringLiteral(",Cy,Good,,,,") << QStringLiteral("The same person is on line 2 already.");
}

void TestTransfer::anyRefusedPersonRowAddsNone()
{
    QFETCH(QString, row);
    QFETCH(QString, sentence);
    test::TestDatabase db;
    db.addPerson(QStringLiteral("Ann"), QStringLiteral("Lee"));
    const auto result = importText(db, Kind::People, QStringLiteral(",Cy,Good,,,,\r\n") + row + QStringLiteral("\r\n"));
    QCOMPARE(result.refused.size(), size_t(1));
    QCOMPARE(result.refused[0].line, 3);
    QVERIFY2(result.refused[0].sentence.startsWith(sentence), qPrintable(result.refused[0].sentence));
    QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Peo")).toInt(), 1);
}

void TestTransfer::everyRefusedRowIsListed()
{
    test::TestDatabase db;
    db.addCategory(QStringLiteral("Books"));
    // A field with a line break, which the store refuses, moves the lines of the rows after it.
    const auto result = importText(db, Kind::Titles,
                                   QStringLiteral("Books,,,,,,,,,,\r\nBooks,\"Two\r\nlines\",,,,,,,,,\r\nTapes,A,,,,,,,,,\r\nBooks,B,,,,,,,,,\r\n"));
    QCOMPARE(result.refused.size(), size_t(3));
    QCOMPARE(result.refused[0].line, 2);
    QCOMPARE(result.refused[1].line, 3);
    QVERIFY2(result.refused[1].sentence.startsWith(QStringLiteral("Title ")), qPrintable(result.refused[1].sentence));
    QCOMPARE(result.refused[2].line, 5);
    // A limit of 1 writes out the first of the three refusals and sums up the other two.
    QCOMPARE(transfer::describeRefusals(result.refused, 1),
             QStringLiteral("Line 2: You can't save a blank title.\n... and 2 more."));
    QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Tit")).toInt(), 0);

    // Categories that are not on file are created only when asked, and only with the titles.
    const auto created = importText(db, Kind::Titles, QStringLiteral("Tapes,A,,,,,,,,,\r\nBooks,,,,,,,,,,\r\n"), true);
    // Tapes may be created this time and its title is good, but the blank title after it refuses
    // the import, so the new category must not stay behind either.
    QVERIFY(!created.stored());
    QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Cat WHERE CatDesc = 'Tapes'")).toInt(), 0);
}

void TestTransfer::aBorrowerIsFoundByNumberOrByName()
{
    test::TestDatabase db;
    db.addCategory(QStringLiteral("Books"));
    // Two people with the same name, told apart by a field of their own, so the name alone does
    // not settle who is meant.
    const qint64 first = db.addPerson(QStringLiteral("Ann"), QStringLiteral("Lee"));
    const qint64 second = db.addPerson(QStringLiteral("Ann"), QStringLiteral("Lee"), {{QStringLiteral("PeoT1"), QStringLiteral("other")}});
    const qint64 bo = db.addPerson(QStringLiteral("Bo"), QStringLiteral("Ek"));
    // The number is taken only while it still belongs to a person of that name.
    const auto result = importText(db, Kind::Titles, QStringLiteral(
        "Books,A,,,,,Out,Ann Lee,%1,,\r\nBooks,B,,,,,Out,bo ek,%2,,\r\nBooks,C,,,,,Out,Bo Ek,,,\r\n").arg(second).arg(first));
    // A gets the second Ann Lee by her number. B gives the number of the first Ann Lee with the
    // name bo ek: number and name do not belong together, so the name decides and finds Bo in any
    // letter case. C has the name alone, which is enough for the one Bo Ek.
    QVERIFY2(result.stored(), qPrintable(transfer::describeRefusals(result.refused)));
    QCOMPARE(db.rows(QStringLiteral("SELECT TitleName, PeoID FROM Tit ORDER BY TitleName")),
             (QStringList{QStringLiteral("A|%1").arg(second), QStringLiteral("B|%1").arg(bo), QStringLiteral("C|%1").arg(bo)}));

    // Without a number neither Ann Lee can be preferred, so the row is refused instead of going to
    // the first one found.
    const auto ambiguous = importText(db, Kind::Titles, QStringLiteral("Books,D,,,,,Out,Ann Lee,,,\r\n"));
    QCOMPARE(ambiguous.refused.size(), size_t(1));
    QVERIFY(ambiguous.refused[0].sentence.startsWith(QStringLiteral("More than one person named \"Ann Lee\"")));
}

void TestTransfer::headingsAreMatchedByNameOrTheUsersLabel()
{
    test::TestDatabase db;
    // L5 is the office's own label for the first title field, so the column author has to end up
    // in T1.
    db.execute(QStringLiteral("UPDATE Lab SET L5 = 'Author'"));
    db.addCategory(QStringLiteral("Books"));
    const QString path = file(QStringLiteral("own.csv"));
    write(path, "TITLE,author,Shelf,category\r\nDune,Herbert,B2,books\r\n");
    const transfer::ImportPlan plan = transfer::planImport(db.connection(), Kind::Titles, path);
    QCOMPARE(plan.columns.size(), size_t(4));
    QCOMPARE(plan.columns[0].becomes, QStringLiteral("the title"));
    QCOMPARE(plan.columns[1].becomes, QStringLiteral("the first title field (Author)"));
    // Shelf is neither a known heading nor a label, so it becomes nothing; the import goes on and
    // leaves its values out.
    QCOMPARE(plan.columns[2].becomes, QString());
    QCOMPARE(plan.columns[3].becomes, QStringLiteral("the title's category"));
    QVERIFY(plan.missingCategories.isEmpty());
    // The file has no columns for status or borrower, so Dune is expected to be in, with PeoID 0.
    QVERIFY(transfer::runImport(db.connection(), plan, false).stored());
    // The category takes the spelling on file, and its number with it.
    QCOMPARE(db.rows(QStringLiteral("SELECT CatDesc, TitleName, T1, Status, PeoID FROM Tit")),
             QStringList{QStringLiteral("Books|Dune|Herbert|In|0")});
}

void TestTransfer::aFileThatCannotBeImportedIsRefusedWhole_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Looked for anywhere in the message, which must name the path of the file as well.
    QTest::addColumn<QString>("words");
    QTest::newRow("empty") << QByteArray() << QStringLiteral("is empty");
    QTest::newRow("no title column") << QByteArray("Category,Name\r\nBooks,x\r\n") << QStringLiteral("has no column \"Title\"");
    QTest::newRow("open quote") << QByteArray("Category,Title\r\nBooks,\"x\r\n") << QStringLiteral("never closed");
}

void TestTransfer::aFileThatCannotBeImportedIsRefusedWhole()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, words);
    test::TestDatabase db;
    const QString path = file(QStringLiteral("bad.csv"));
    write(path, bytes);
    try {
        // The first step has to throw, so there is no plan that could be run. QFAIL is reached
        // only if the file was accepted.
        transfer::planImport(db.connection(), Kind::Titles, path);
        QFAIL("the file was taken");
    } catch (const transfer::TransferError &e) {
        QVERIFY2(e.sentence().contains(words) && e.sentence().contains(path), qPrintable(e.sentence()));
    }
}

void TestTransfer::aCancelledJobLeavesNothingBehind()
{
    test::TestDatabase db;
    fillLibrary(db);
    const QString path = file(QStringLiteral("titles.csv"));
    write(path, "what was there");
    // Goes on while no row is done and stops from the first one on. fillLibrary makes two titles
    // and two people, so each job is cut off with a row still to come.
    const auto stopAtSecond = [](qint64 done, qint64) { return done < 1; };
    QVERIFY(transfer::exportFile(db.connection(), Kind::Titles, path, stopAtSecond).cancelled);
    // The file that was there must be untouched, and the listing, which takes in hidden files,
    // must show no half-written one beside it.
    QCOMPARE(contentsOf(path), QByteArray("what was there"));
    QCOMPARE(QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("titles.csv")});

    // This export runs to its end, because the import needs a complete file to be cancelled on.
    transfer::exportFile(db.connection(), Kind::People, file(QStringLiteral("people.csv")));
    test::TestDatabase empty;
    const auto result = transfer::runImport(empty.connection(), transfer::planImport(empty.connection(), Kind::People,
                                            file(QStringLiteral("people.csv"))), false, stopAtSecond);
    QVERIFY(result.cancelled);
    QVERIFY(!result.stored());
    QCOMPARE(empty.scalar(QStringLiteral("SELECT count(*) FROM Peo")).toInt(), 0);
}

void TestTransfer::formulaLeadingCellsAreShieldedAndReadBackUnderTheOfficesHeadings()
{
    test::TestDatabase original;
    // Labels become headings in the file, and one of them starts with =, so headings need the
    // shield as much as cells do. L1 is for the first field of a person, L5 and L6 for the first
    // two of a title.
    original.execute(QStringLiteral("UPDATE Lab SET L1 = 'E-mail', L5 = 'Author', L6 = '=Shelf'"));
    original.addCategory(QStringLiteral("@Home"));
    // Each would run as a formula in a spreadsheet, or is text that only looks like a shielded one.
    const QStringList texts{QStringLiteral("=HYPERLINK(\"x\")"), QStringLiteral("+49 30 1234"), QStringLiteral("-5"),
                            QStringLiteral("@SUM(A1)"), QStringLiteral("\tindented"), QStringLiteral("'=already quoted"),
                            QStringLiteral("''-two"), QStringLiteral("'plain"), QStringLiteral("a=b")};
    // Each text goes into a title, a title field, a last name and a person's field, as the shield
    // has to work in each column. The last name takes the first 15 characters, which still differ
    // from text to text.
    for (const QString &text : texts) {
        original.addTitle(text, QStringLiteral("@Home"), {{QStringLiteral("T1"), text}, {QStringLiteral("TitleCost"), QStringLiteral("-5")}});
        original.addPerson(QString(), text.left(15), {{QStringLiteral("PeoT1"), text}});
    }
    const QString titles = file(QStringLiteral("titles.csv"));
    const QString people = file(QStringLiteral("people.csv"));
    transfer::exportFile(original.connection(), Kind::Titles, titles);
    transfer::exportFile(original.connection(), Kind::People, people);

    const QByteArray written = contentsOf(titles);
    // The shield is a single quote in front of the text. Only the label =Shelf gets one here;
    // Author and Field 3 start with a letter and stay as they are.
    QVERIFY2(written.startsWith("\xEF\xBB\xBF" "Category,Title,Cost,Author,'=Shelf,Field 3,Status,"), written.constData());
    // The shield goes inside the CSV quoting: the text holds double quotes, so these are doubled
    // and the whole cell, with its single quote, is enclosed. The category @Home and the cost -5
    // are shielded too.
    QVERIFY2(written.contains("'@Home,\"'=HYPERLINK(\"\"x\"\")\",'-5,\"'=HYPERLINK(\"\"x\"\")\""), written.constData());
    // A text that already looks shielded gets one more quote, so that taking one off on import
    // gives back the original. In 'plain no formula sign follows the quote, so it is written
    // unchanged.
    QVERIFY(written.contains(",''=already quoted,"));
    QVERIFY(written.contains(",'plain,"));
    QVERIFY(contentsOf(people).startsWith("\xEF\xBB\xBF" "Number,First name,Last name,E-mail,Field 2,"));

    // Read back under the office's labels, every text is as it was.
    test::TestDatabase empty;
    // The headings E-mail, Author and =Shelf are the office's labels, so the importing library
    // must have the same ones for those columns to be matched.
    empty.execute(QStringLiteral("UPDATE Lab SET L1 = 'E-mail', L5 = 'Author', L6 = '=Shelf'"));
    QVERIFY(transfer::runImport(empty.connection(), transfer::planImport(empty.connection(), Kind::People, people), false).stored());
    const auto imported = transfer::runImport(empty.connection(), transfer::planImport(empty.connection(), Kind::Titles, titles), true);
    QVERIFY2(imported.stored(), qPrintable(transfer::describeRefusals(imported.refused)));
    const QString sorted = QStringLiteral(" ORDER BY 1");
    for (const QString &query : {QStringLiteral("SELECT T1, TitleName, TitleCost, CatDesc FROM Tit"), QStringLiteral("SELECT PeoT1, PeoLname FROM Peo")})
        QCOMPARE(empty.rows(query + sorted), original.rows(query + sorted));
    // Two empty lists would be equal as well, so the number of titles is checked against the
    // number of texts.
    QCOMPARE(empty.rows(QStringLiteral("SELECT T1 FROM Tit") + sorted).size(), texts.size());
}

void TestTransfer::aFileOfSemicolonsOrTabsIsReadByItsHeadingLine_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // All four files hold the same title and must give the same row. A separator that occurs
    // inside a field needs quotes, which is the comma here and the semicolon in the next file.
    QTest::newRow("commas") << QByteArray("Category,Title,Field 1\r\nBooks,\"Dune; the saga\",\"a, b\"\r\n");
    // The byte order mark must not become part of the first heading, or Category would not be
    // matched.
    QTest::newRow("semicolons, as spreadsheets write under many locales")
        << QByteArray("\xEF\xBB\xBF" "Category;Title;Field 1\r\nBooks;\"Dune; the saga\";a, b\r\n");
    // With tabs as the separator neither the semicolon nor the comma needs quotes. The lines end
    // in \n alone, which has to be accepted too.
    QTest::newRow("tabs") << QByteArray("Category\tTitle\tField 1\nBooks\tDune; the saga\ta, b\n");
    QTest::newRow("semicolons, with a quoted heading") << QByteArray("\"Category\";Title;\"Field 1\"\r\nBooks;\"Dune; the saga\";a, b\r\n");
}

void TestTransfer::aFileOfSemicolonsOrTabsIsReadByItsHeadingLine()
{
    QFETCH(QByteArray, bytes);
    test::TestDatabase db;
    db.addCategory(QStringLiteral("Books"));
    const QString path = file(QStringLiteral("in.csv"));
    write(path, bytes);
    const transfer::ImportPlan plan = transfer::planImport(db.connection(), Kind::Titles, path);
    // Shows that the heading line was split at the right sign; at either of the other two it would
    // be a single heading.
    QCOMPARE(plan.columns.size(), size_t(3));
    const auto result = transfer::runImport(db.connection(), plan, false);
    QVERIFY2(result.stored(), qPrintable(transfer::describeRefusals(result.refused)));
    QCOMPARE(db.rows(QStringLiteral("SELECT CatDesc, TitleName, T1 FROM Tit")), QStringList{QStringLiteral("Books|Dune; the saga|a, b")});
}

void TestTransfer::rowsAlreadyOnFileAreCountedAndMayBeSkipped()
{
    test::TestDatabase db;
    db.addPerson(QStringLiteral("Ann"), QStringLiteral("Lee"));
    db.addPerson(QStringLiteral("Bo"), QStringLiteral("Ek"), {{QStringLiteral("PeoT1"), QStringLiteral("Room 4")}});
    const QString path = file(QStringLiteral("in.csv"));
    // Ann Lee in other letter case and Bo Ek with Room 4 are on file, Cy and Di are new, which
    // gives four rows with two of them on file.
    write(path, PeopleHeading.toUtf8() + ",ann,LEE,,,,\r\n,Cy,New,,,,\r\n7,Bo,Ek,Room 4,,,\r\n,Di,Also new,,,,\r\n");
    transfer::ImportPlan plan = transfer::planImport(db.connection(), Kind::People, path);
    QCOMPARE(plan.rowCount, 4);
    QCOMPARE(plan.rowsOnFile, 2);
    QCOMPARE(plan.preview.size(), size_t(4));

    // Not skipped, they are refused, and so is the file.
    const auto refused = transfer::runImport(db.connection(), plan, false);
    QCOMPARE(refused.refusedCount, 2);
    QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Peo")).toInt(), 2);

    // The same plan is run again with the other choice. The first run stored nothing, so the two
    // rows on file are still those the plan counted.
    plan.skipRowsOnFile = true;
    const auto skipped = transfer::runImport(db.connection(), plan, false);
    QVERIFY(skipped.stored());
    QCOMPARE(skipped.added, 2);
    QCOMPARE(skipped.skipped, 2);
    QCOMPARE(db.rows(QStringLiteral("SELECT PeoFname || ' ' || PeoLname FROM Peo ORDER BY PeoID")),
             (QStringList{QStringLiteral("Ann Lee"), QStringLiteral("Bo Ek"), QStringLiteral("Cy New"), QStringLiteral("Di Also new")}));

    // A file changed after its preview is not taken for the one the user saw.
    write(path, PeopleHeading.toUtf8() + ",Ed,Other,,,,\r\n");
    // The plan still belongs to the earlier file, so running it must throw before Ed Other is
    // stored. The count at the end stays at the two people from the start and the two added.
    try {
        transfer::runImport(db.connection(), plan, false);
        QFAIL("the changed file was taken");
    } catch (const transfer::TransferError &e) {
        QVERIFY2(e.sentence().contains(QStringLiteral("changed after its preview")), qPrintable(e.sentence()));
    }
    QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Peo")).toInt(), 4);
}

QTEST_GUILESS_MAIN(TestTransfer)
#include "tst_transfer.moc"
