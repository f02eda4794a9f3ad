/*
 * Checks the figures behind the statistics window and the counts of the status line against small
 * libraries whose answers are known or are counted anew. Before each test a fresh database gets
 * three categories, five titles, two people and eight loans, and one title is then deleted while
 * its loans stay. Many tests call statistics::gather for a fixed day and compare its figures as
 * short texts. Others first change rows, directly or through the loan operations, and then compare
 * kept counts with plain queries over the same rows. The ranking tests read two larger libraries,
 * built on first use and shared by their rows.
 */
#include "library/LibrarySummary.h"
#include "library/LoanLists.h"
#include "library/LoanUndo.h"
#include "library/Loans.h"
#include "library/Statistics.h"
#include "store/Migrations.h"
#include "store/ServerMigrations.h"
#include "store/Transaction.h"
#include "support/TestDatabase.h"

#include <QTest>

using namespace lw;

namespace {

// A fixed day, so the expected figures do not move with the real date. It lies between the two
// open due dates of init: the 15th is past, the 24th still to come. As it is in December, the last
// twelve months are also the calendar year 2026.
const QDate Today(2026, 12, 20);

} // namespace

// The figures behind the statistics window, from a small library of loans across months.
class TestStatistics : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around each test function and each row of its data, so a
    // change made by one row cannot reach the next.
    void init();
    void cleanup();
    void cleanupTestCase();

    void monthsAreTheLastTwelveWithEmptyOnesAsZero();
    void categoriesSplitTheirTitlesIntoInOutAndOverdue();
    void theMostLentTitlesKeepADeletedTitlesLoans();
    void theMostActiveBorrowersCountWhatTheyHaveOutNow();
    void anEmptyLibraryGivesZerosAndNoRanking();
    void aPeriodChoosesTheMonthsAndTheLoansRanked_data();
    void aPeriodChoosesTheMonthsAndTheLoansRanked();
    void everythingOverManyYearsCountsByYear();
    void categoriesFollowTheLanguageNotTheCodePoints();
    void aChartNamesTheLargestCategoriesAndSumsTheRest();
    void theCountsKeptFollowEveryWriteLikeAPassOverEveryRow_data();
    void theCountsKeptFollowEveryWriteLikeAPassOverEveryRow();
    void theLoansKeptByYearFollowEveryWriteLikeACountOfTheLoans_data();
    void theLoansKeptByYearFollowEveryWriteLikeACountOfTheLoans();
    void theUpgradeKeepsTheLoansByYearOfTheLoansThere();
    void theRankingsFromTheKeptCountsAreThoseOfEveryLoan_data();
    void theRankingsFromTheKeptCountsAreThoseOfEveryLoan();
    void theStatusLineCountsTheOverdueAsTheOverdueListDoes_data();
    void theStatusLineCountsTheOverdueAsTheOverdueListDoes();

private:
    qint64 lend(qint64 title, qint64 person, const QString &out, const QString &due, const QString &in = {});
    // The months' and categories' figures as a pass over every loan and title makes them.
    QStringList countedByPassingEveryRow();
    static QStringList shownFigures(const statistics::Figures &figures);
    // The loans of each title and person by year as kept, and as a count of the loans makes them.
    QStringList keptLoansByYear();
    QStringList loansByYearOfEveryRow();

    std::unique_ptr<test::TestDatabase> db;
    // Libraries of many loans the rankings are read from.
    test::TestDatabase &lentLibrary(bool oneLoanEach);
    // Filled by lentLibrary and kept across rows, unlike db, because building them takes hundreds
    // or thousands of inserts.
    std::unique_ptr<test::TestDatabase> manyLoans_, oneLoanEach_;
    // Row ids, set anew by init. The title of gone is deleted before a test runs, so its loans
    // point at no row in Tit.
    qint64 walden = 0, atlas = 0, tape = 0, gone = 0;
    qint64 ann = 0, bob = 0;
};

// Writes a row of Loan and leaves the title's own Status, PeoID and DateDue alone, so an open loan
// needs a title that was added as out. An empty last argument is stored as NULL, which marks the
// loan as not yet returned.
qint64 TestStatistics::lend(qint64 title, qint64 person, const QString &out, const QString &due, const QString &in)
{
    // The name is copied into the loan so that the loan can still be named once its title is gone.
    // A title missing from Tit gives an empty text here and falls back to Lost Atlas.
    const QString name = db->scalar(QStringLiteral("SELECT TitleName FROM Tit WHERE TitID = ?"), {title}).toString();
    return db->insert(QStringLiteral("Loan"), {{QStringLiteral("TitID"), title}, {QStringLiteral("PeoID"), person},
                                              {QStringLiteral("TitleName"), name.isEmpty() ? QStringLiteral("Lost Atlas") : name},
                                              {QStringLiteral("PeoName"), person == ann ? QStringLiteral("Ann Lee") : QStringLiteral("Bob Roe")},
                                              {QStringLiteral("DateOut"), out}, {QStringLiteral("DateDue"), due},
                                              {QStringLiteral("DateIn"), in.isEmpty() ? QVariant() : QVariant(in)}});
}

void TestStatistics::init()
{
    db = std::make_unique<test::TestDatabase>();
    db->addCategory(QStringLiteral("Books"));
    db->addCategory(QStringLiteral("Tapes"));
    db->addCategory(QStringLiteral("Maps"));
    ann = db->addPerson(QStringLiteral("Ann"), QStringLiteral("Lee"));
    bob = db->addPerson(QStringLiteral("Bob"), QStringLiteral("Roe"));
    const QVariantMap outToAnn{{QStringLiteral("Status"), QStringLiteral("Out")}, {QStringLiteral("PeoID"), ann}};
    // Both titles are out to Ann and differ in the due day alone: five days before Today for
    // Walden, four days after it for Atlas.
    QVariantMap dueBefore = outToAnn, dueAfter = outToAnn;
    dueBefore.insert(QStringLiteral("DateDue"), QStringLiteral("2026-12-15"));
    dueAfter.insert(QStringLiteral("DateDue"), QStringLiteral("2026-12-24"));
    walden = db->addTitle(QStringLiteral("Walden"), QStringLiteral("Books"), dueBefore);
    atlas = db->addTitle(QStringLiteral("Atlas"), QStringLiteral("Books"), dueAfter);
    tape = db->addTitle(QStringLiteral("Zither Tunes"), QStringLiteral("Tapes"));
    db->addTitle(QStringLiteral("Bird Songs"), QStringLiteral("Tapes"));
    gone = db->addTitle(QStringLiteral("Lost Atlas"), QStringLiteral("Books"));

    // Each of the eight loans has a DateOut of its own, so the SQL in the data rows below can pick
    // a single loan by that date. The two open ones belong to the two titles added as out.
    lend(walden, ann, QStringLiteral("2026-12-01"), QStringLiteral("2026-12-15"));        // out, overdue
    lend(atlas, ann, QStringLiteral("2026-12-10"), QStringLiteral("2026-12-24"));         // out, not yet due
    lend(walden, bob, QStringLiteral("2026-10-02"), QStringLiteral("2026-10-16"), QStringLiteral("2026-11-03")); // late
    lend(tape, bob, QStringLiteral("2026-10-05"), QStringLiteral("2026-10-19"), QStringLiteral("2026-10-12"));
    lend(gone, bob, QStringLiteral("2026-03-01"), QStringLiteral("2026-03-15"), QStringLiteral("2026-03-14"));
    lend(gone, ann, QStringLiteral("2026-04-01"), QStringLiteral("2026-04-15"), QStringLiteral("2026-04-30")); // late
    lend(gone, bob, QStringLiteral("2026-05-01"), QStringLiteral("2026-05-15"), QStringLiteral("2026-05-02"));
    lend(tape, ann, QStringLiteral("2025-11-30"), QStringLiteral("2025-12-14"), QStringLiteral("2025-12-01")); // before the twelve months
    // Deleted last, since lend reads the title's name from Tit and the loans have to exist before
    // their title goes.
    db->execute(QStringLiteral("DELETE FROM Tit WHERE TitleName = 'Lost Atlas'"));
}

void TestStatistics::cleanup()
{
    db.reset();
}

void TestStatistics::cleanupTestCase()
{
    // These two outlive cleanup, so they are released here, after the last test.
    manyLoans_.reset();
    oneLoanEach_.reset();
}

void TestStatistics::monthsAreTheLastTwelveWithEmptyOnesAsZero()
{
    const statistics::Figures figures = statistics::gather(db->connection(), Today);

    QCOMPARE(figures.months.size(), 12);
    QCOMPARE(figures.months.first().first, QDate(2026, 1, 1));
    QCOMPARE(figures.months.last().first, QDate(2026, 12, 1));
    QStringList started, late;
    for (const statistics::Month &month : figures.months) {
        started.append(QString::number(month.loansStarted));
        late.append(QString::number(month.returnedLate));
    }
    // One number for each month from January to December. October has the loans of Walden and
    // Zither Tunes, December the two open ones. The loan of 30 November 2025 falls before the span
    // and is in no month.
    QCOMPARE(started.join(QLatin1Char(' ')), QStringLiteral("0 0 1 1 1 0 0 0 0 2 0 2"));
    // A late return counts in the month it came back, not the month it was lent: Walden went out
    // on 2 October, was due on the 16th and came back on 3 November, so the 1 stands in the
    // eleventh place.
    QCOMPARE(late.join(QLatin1Char(' ')), QStringLiteral("0 0 0 1 0 0 0 0 0 0 1 0"));
}

void TestStatistics::categoriesSplitTheirTitlesIntoInOutAndOverdue()
{
    const statistics::Figures figures = statistics::gather(db->connection(), Today);

    QStringList shown;
    for (const statistics::Category &category : figures.categories)
        shown.append(QStringLiteral("%1 %2/%3/%4").arg(category.name).arg(category.in).arg(category.out).arg(category.overdue));
    // The numbers are in, out and overdue, and a title counts in just one of them: for Books,
    // Atlas is the one out and Walden the one overdue. Maps has no titles and is still listed.
    QCOMPARE(shown, (QStringList{"Books 0/1/1", "Maps 0/0/0", "Tapes 2/0/0"}));
}

void TestStatistics::theMostLentTitlesKeepADeletedTitlesLoans()
{
    const statistics::Figures figures = statistics::gather(db->connection(), Today);

    QStringList shown;
    for (const statistics::LentTitle &title : figures.topTitles)
        shown.append(QStringLiteral("%1 %2").arg(title.name).arg(title.loans));
    // Zither Tunes has two loans in all, but the one of November 2025 is outside the default
    // period. That leaves it level with Atlas on 1, and ties go by name.
    QCOMPARE(shown, (QStringList{"Lost Atlas 3", "Walden 2", "Atlas 1", "Zither Tunes 1"}));
}

void TestStatistics::theMostActiveBorrowersCountWhatTheyHaveOutNow()
{
    const statistics::Figures figures = statistics::gather(db->connection(), Today);

    QStringList shown;
    for (const statistics::Borrower &person : figures.topBorrowers)
        shown.append(QStringLiteral("%1 %2 %3").arg(person.name).arg(person.loans).arg(person.outNow));
    // Bob's four loans are all returned, so he leads with nothing out. Ann's three leave out her
    // loan of 2025, and two of them are still open.
    QCOMPARE(shown, (QStringList{"Bob Roe 4 0", "Ann Lee 3 2"}));
}

void TestStatistics::anEmptyLibraryGivesZerosAndNoRanking()
{
    // A database of its own, as the one from init has loans. The months still come, filled with
    // zeros, while the other three lists stay empty.
    test::TestDatabase empty;
    const statistics::Figures figures = statistics::gather(empty.connection(), Today);
    QCOMPARE(figures.months.size(), 12);
    for (const statistics::Month &month : figures.months)
        QVERIFY(month.loansStarted == 0 && month.returnedLate == 0);
    QVERIFY(figures.categories.isEmpty());
    QVERIFY(figures.topTitles.isEmpty());
    QVERIFY(figures.topBorrowers.isEmpty());
}

void TestStatistics::aPeriodChoosesTheMonthsAndTheLoansRanked_data()
{
    QTest::addColumn<int>("period");
    QTest::addColumn<QDate>("firstMonth");
    QTest::addColumn<int>("months");
    QTest::addColumn<QStringList>("ranked");
    const QStringList thisYear{"Lost Atlas 3", "Walden 2", "Atlas 1", "Zither Tunes 1"};
    QTest::newRow("the last 12 months") << int(statistics::Period::LastTwelveMonths) << QDate(2026, 1, 1) << 12 << thisYear;
    QTest::newRow("this year, up to this month") << int(statistics::Period::ThisYear) << QDate(2026, 1, 1) << 12 << thisYear;
    QTest::newRow("last year") << int(statistics::Period::LastYear) << QDate(2025, 1, 1) << 12 << QStringList{"Zither Tunes 1"};
    // November 2025 to December 2026 makes 14 months. The loan of 2025 now counts, which lifts
    // Zither Tunes to 2, level with Walden and behind it by name.
    QTest::newRow("everything, from the first loan's month") << int(statistics::Period::Everything) << QDate(2025, 11, 1) << 14
                                                             << QStringList{"Lost Atlas 3", "Walden 2", "Zither Tunes 2", "Atlas 1"};
}

void TestStatistics::aPeriodChoosesTheMonthsAndTheLoansRanked()
{
    QFETCH(int, period);
    QFETCH(QDate, firstMonth);
    QFETCH(int, months);
    QFETCH(QStringList, ranked);

    const statistics::Figures figures = statistics::gather(db->connection(), Today, statistics::Period(period));

    QCOMPARE(figures.months.size(), months);
    QCOMPARE(figures.months.first().first, firstMonth);
    // None of these spans is long enough to be counted by year; the next test has one that is.
    QVERIFY(!figures.byYear);
    QStringList shown;
    for (const statistics::LentTitle &title : figures.topTitles)
        shown.append(QStringLiteral("%1 %2").arg(title.name).arg(title.loans));
    QCOMPARE(shown, ranked);
}

void TestStatistics::everythingOverManyYearsCountsByYear()
{
    // One loan in 2019 stretches the span to eight years, and the figures go over from months to
    // years. Each entry of months then stands for a year and carries its first of January.
    lend(tape, ann, QStringLiteral("2019-06-01"), QStringLiteral("2019-06-15"), QStringLiteral("2019-07-01"));

    const statistics::Figures figures = statistics::gather(db->connection(), Today, statistics::Period::Everything);

    QVERIFY(figures.byYear);
    QCOMPARE(figures.months.size(), 8);
    QCOMPARE(figures.months.first().first, QDate(2019, 1, 1));
    QCOMPARE(figures.months.first().loansStarted, 1);
    QCOMPARE(figures.months.first().returnedLate, 1);
    QCOMPARE(figures.months.last().first, QDate(2026, 1, 1));
    // The eight loans of init, less the one of 2025.
    QCOMPARE(figures.months.last().loansStarted, 7);
}

void TestStatistics::categoriesFollowTheLanguageNotTheCodePoints()
{
    test::TestDatabase named;
    // The last name is Äpfel in UTF-8 bytes. By code points the order would be Zebra, apples,
    // Äpfel, because capital Z comes before the small letters and Ä after them.
    for (const char *name : {"Zebra", "apples", "\xc3\x84pfel"})
        named.addCategory(QString::fromUtf8(name));

    QStringList shown;
    for (const statistics::Category &category : statistics::gather(named.connection(), Today).categories)
        shown.append(category.name);

    QCOMPARE(shown, (QStringList{QString::fromUtf8("\xc3\x84pfel"), "apples", "Zebra"}));
}

void TestStatistics::aChartNamesTheLargestCategoriesAndSumsTheRest()
{
    QVector<statistics::Category> categories;
    for (int i = 0; i < 5; ++i)
        categories.append({QStringLiteral("C%1").arg(i), i, 1, 0}); // C0 holds 1 title, C4 holds 5
    const auto names = [](const QVector<statistics::Category> &shown) {
        QStringList text;
        for (const statistics::Category &category : shown)
            text.append(QStringLiteral("%1 %2").arg(category.name).arg(category.titles()));
        return text;
    };

    // With as many places as categories nothing is summed, and no Other entry appears.
    QCOMPARE(names(statistics::largestCategories(categories, 5, QStringLiteral("Other"))),
             (QStringList{"C0 1", "C1 2", "C2 3", "C3 4", "C4 5"}));
    // The two largest stay in the order they were given, and the remaining three become one entry
    // at the end: 1 + 2 + 3 = 6.
    QCOMPARE(names(statistics::largestCategories(categories, 2, QStringLiteral("Other"))),
             (QStringList{"C3 4", "C4 5", "Other 6"}));
}

// Writes the figures in the same form as countedByPassingEveryRow, so the two lists compare line
// by line. Both put category names in small letters, which keeps a name's letter case out of the
// comparison.
QStringList TestStatistics::shownFigures(const statistics::Figures &figures)
{
    QStringList shown;
    for (const statistics::Month &month : figures.months)
        shown.append(QStringLiteral("%1 %2/%3").arg(month.first.toString(Qt::ISODate)).arg(month.loansStarted).arg(month.returnedLate));
    for (const statistics::Category &category : figures.categories)
        shown.append(QStringLiteral("%1 %2/%3/%4").arg(category.name.toLower()).arg(category.in).arg(category.out).arg(category.overdue));
    return shown;
}

// Runs separate queries for each month and category and takes nothing from the kept counts. The
// months are fixed to 2026, so the result fits figures gathered for that calendar year.
QStringList TestStatistics::countedByPassingEveryRow()
{
    QStringList counted;
    for (QDate month(2026, 1, 1); month.year() == 2026; month = month.addMonths(1)) {
        // The span takes in its first day and leaves out the first of the next month. ISO dates
        // sort as text in the order of their days, so comparing texts is enough: 2026-10-31 is
        // below 2026-11-01.
        const QVariantList span{month.toString(Qt::ISODate), month.addMonths(1).toString(Qt::ISODate)};
        counted.append(QStringLiteral("%1 %2/%3")
                           .arg(month.toString(Qt::ISODate))
                           .arg(db->scalar(QStringLiteral("SELECT count(*) FROM Loan WHERE DateOut >= ? AND DateOut < ?"), span).toInt())
                           .arg(db->scalar(QStringLiteral("SELECT count(*) FROM Loan WHERE DateIn >= ? AND DateIn < ? AND DateIn > DateDue"), span)
                                    .toInt()));
    }
    const QString today = Today.toString(Qt::ISODate);
    for (const QString &category : db->rows(QStringLiteral("SELECT CatDesc FROM Cat WHERE CatDesc <> 'All Categories' ORDER BY CatDesc"))) {
        // Both values are bound to each query, so every condition needs a placeholder for today.
        // Titles that are in do not depend on the day; there ? <> '' only uses up the value and is
        // true for any date text.
        const auto count = [&](const QString &condition) {
            return db->scalar(QStringLiteral("SELECT count(*) FROM Tit WHERE CatDesc = ? AND ") + condition, {category, today}).toInt();
        };
        counted.append(QStringLiteral("%1 %2/%3/%4")
                           .arg(category.toLower())
                           .arg(count(QStringLiteral("Status = 'In' AND ? <> ''")))
                           .arg(count(QStringLiteral("Status = 'Out' AND NOT (DateDue <> '' AND DateDue < ?)")))
                           .arg(count(QStringLiteral("Status = 'Out' AND DateDue <> '' AND DateDue < ?"))));
    }
    return counted;
}

void TestStatistics::theCountsKeptFollowEveryWriteLikeAPassOverEveryRow_data()
{
    QTest::addColumn<QString>("change");
    // As another desk or the sqlite3 shell writes them, not through the program's own operations.
    QTest::newRow("as set up") << "";
    QTest::newRow("a loan deleted") << "DELETE FROM Loan WHERE DateOut = '2026-10-02'";
    // Walden's open loan was due on 15 December, so a return on the 19th adds a late return to
    // December.
    QTest::newRow("a loan brought back late") << "UPDATE Loan SET DateIn = '2026-12-19' WHERE DateOut = '2026-12-01'";
    // Counts in three months have to change: a loan fewer started in October, one more in
    // February, and a late return in March, as 1 March is after the due day of 16 February.
    QTest::newRow("a loan's dates written anew") << "UPDATE Loan SET DateOut = '2026-02-02', DateDue = '2026-02-16', DateIn = '2026-03-01' "
                                                    "WHERE DateOut = '2026-10-05'";
    QTest::newRow("a loan added") << "INSERT INTO Loan (TitID, PeoID, DateOut, DateDue, DateIn) SELECT TitID, 1, '2026-06-01', "
                                     "'2026-06-15', '2026-07-01' FROM Tit WHERE TitleName = 'Atlas'";
    QTest::newRow("a title taken back") << "UPDATE Tit SET Status = 'In', DateDue = NULL WHERE TitleName = 'Walden'";
    // Bird Songs has to move from in to overdue, so the kept counts must take the small out for
    // Out.
    QTest::newRow("a title lent, its status in small letters") << "UPDATE Tit SET Status = 'out', DateDue = '2026-12-01' "
                                                                 "WHERE TitleName = 'Bird Songs'";
    QTest::newRow("a title due later") << "UPDATE Tit SET DateDue = '2026-12-30' WHERE TitleName = 'Walden'";
    QTest::newRow("a title moved to another category") << "UPDATE Tit SET CatDesc = 'Maps' WHERE TitleName = 'Atlas'";
    QTest::newRow("a title deleted") << "DELETE FROM Tit WHERE TitleName = 'Zither Tunes'";
    QTest::newRow("a category renamed, its titles with it") << "UPDATE Cat SET CatDesc = 'Records' WHERE CatDesc = 'Tapes'";
    QTest::newRow("a category renamed to one sorting first") << "UPDATE Cat SET CatDesc = 'Atlases' WHERE CatDesc = 'Books'";
    QTest::newRow("a category written in other letter case") << "UPDATE Cat SET CatDesc = 'BOOKS' WHERE CatDesc = 'Books'";
    QTest::newRow("a category deleted, its titles with it") << "DELETE FROM Cat WHERE CatDesc = 'Books'";
}

void TestStatistics::theCountsKeptFollowEveryWriteLikeAPassOverEveryRow()
{
    QFETCH(QString, change);
    if (!change.isEmpty())
        db->execute(change);

    // This year up to December is the span that countedByPassingEveryRow counts, so the period
    // here and the year there belong together.
    const statistics::Figures figures = statistics::gather(db->connection(), Today, statistics::Period::ThisYear);

    QCOMPARE(shownFigures(figures), countedByPassingEveryRow());
}

// A count that has sunk to zero may stay as a row, while a count over the loans has no group for
// it, so zeros are left out. Moving the loan of 5 October 2026 to 2025, for example, takes the
// 2026 count of Zither Tunes from 1 to 0.
QStringList TestStatistics::keptLoansByYear()
{
    return db->rows(QStringLiteral("SELECT 'title', TitID, Year, Loans, Name FROM TitleLoans WHERE Loans <> 0 UNION ALL "
                                   "SELECT 'person', PeoID, Year, Loans, Name FROM PersonLoans WHERE Loans <> 0 ORDER BY 1, 2, 3"));
}

// The LEFT JOINs keep loans whose title or person is gone, and coalesce then takes the name from
// the loan. Names are not grouped by, so min and max bring them down to one for each group. The
// first four characters of DateOut are the year. Columns and order have to match those of
// keptLoansByYear, or equal counts would not compare equal.
QStringList TestStatistics::loansByYearOfEveryRow()
{
    // A deleted title or person keeps the name of its loans.
    return db->rows(QStringLiteral(
        "SELECT 'title', l.TitID, substr(l.DateOut, 1, 4), count(*), coalesce(min(t.TitleName), max(l.TitleName)) "
        "FROM Loan l LEFT JOIN Tit t ON t.TitID = l.TitID GROUP BY l.TitID, substr(l.DateOut, 1, 4) UNION ALL "
        "SELECT 'person', l.PeoID, substr(l.DateOut, 1, 4), count(*), coalesce(min(trim(p.PeoFname) || ' ' || trim(p.PeoLname)), max(l.PeoName)) "
        "FROM Loan l LEFT JOIN Peo p ON p.PeoID = l.PeoID GROUP BY l.PeoID, substr(l.DateOut, 1, 4) ORDER BY 1, 2, 3"));
}

void TestStatistics::theLoansKeptByYearFollowEveryWriteLikeACountOfTheLoans_data()
{
    // A row fills operation or change, not both; the library as set up leaves both empty.
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("change");
    QTest::newRow("as set up") << "" << "";
    // Through the program's own operations, as a desk writes them.
    QTest::newRow("lent") << "lend" << "";
    QTest::newRow("renewed") << "renew" << "";
    QTest::newRow("taken back") << "take back" << "";
    QTest::newRow("lent, then undone") << "lend and undo" << "";
    // As another desk or the sqlite3 shell writes them.
    QTest::newRow("a loan deleted") << "" << "DELETE FROM Loan WHERE DateOut = '2026-10-02'";
    QTest::newRow("a loan moved to another year") << "" << "UPDATE Loan SET DateOut = '2025-10-05' WHERE DateOut = '2026-10-05'";
    QTest::newRow("a loan given to another title and person")
        << "" << "UPDATE Loan SET TitID = (SELECT TitID FROM Tit WHERE TitleName = 'Atlas'), PeoID = PeoID + 1 WHERE DateOut = '2026-10-05'";
    QTest::newRow("a title renamed") << "" << "UPDATE Tit SET TitleName = 'Walden Two' WHERE TitleName = 'Walden'";
    QTest::newRow("a person renamed") << "" << "UPDATE Peo SET PeoLname = 'Roberts' WHERE PeoLname = 'Roe'";
    QTest::newRow("a title deleted") << "" << "DELETE FROM Tit WHERE TitleName = 'Atlas'";
    QTest::newRow("a person deleted") << "" << "DELETE FROM Peo WHERE PeoLname = 'Roe'";
    QTest::newRow("every loan deleted") << "" << "DELETE FROM Loan";
}

void TestStatistics::theLoansKeptByYearFollowEveryWriteLikeACountOfTheLoans()
{
    QFETCH(QString, operation);
    QFETCH(QString, change);
    const store::Connection &connection = db->connection();
    // Each operation is told the status and borrower its caller takes the title to have. These
    // match init: Zither Tunes is in, Walden and Atlas are out to Ann.
    const loans::ShownLoan shownIn{QStringLiteral("In"), 0};
    if (operation == QLatin1String("lend")) {
        QVERIFY(loans::checkOut(connection, tape, bob, shownIn, 14, Today).done());
    } else if (operation == QLatin1String("renew")) {
        QVERIFY(loans::renew(connection, walden, {QStringLiteral("Out"), ann}, 14, Today).done());
    } else if (operation == QLatin1String("take back")) {
        QVERIFY(loans::checkIn(connection, atlas, {QStringLiteral("Out"), ann}, Today).done());
    } else if (operation == QLatin1String("lend and undo")) {
        // undoCheckOut needs the title's state from before and after the loan, so the first is
        // read before checkOut changes it.
        const std::optional<loans::TitleLoan> before = loans::readTitleLoan(connection, tape);
        QVERIFY(loans::checkOut(connection, tape, ann, shownIn, 14, Today).done());
        QVERIFY(loans::undoCheckOut(connection, tape, *before, *loans::readTitleLoan(connection, tape)));
    }
    if (!change.isEmpty())
        db->execute(change);

    QCOMPARE(keptLoansByYear(), loansByYearOfEveryRow());
}

void TestStatistics::theUpgradeKeepsTheLoansByYearOfTheLoansThere()
{
    // The library as it was before the step, then loans written meanwhile, then the step itself
    // as the upgrade runs it. Later versions' tables stay, so the step is taken on its own.
    constexpr int Version = 16;
    QString step;
    // Once the triggers and tables are gone, the writes below are counted nowhere, which is the
    // state the step has to start from. The names differ between the two kinds of database, so
    // each branch drops its own.
    if (db->isServer()) {
        db->execute(QStringLiteral("DROP TRIGGER lendwise_rank_loans ON Loan; DROP TRIGGER lendwise_rank_title_name ON Tit; "
                                   "DROP TRIGGER lendwise_rank_person_name ON Peo; DROP TABLE TitleLoans, PersonLoans"));
        for (const store::ServerMigration &migration : store::serverMigrations())
            step = migration.version == Version ? migration.script : step;
    } else {
        db->execute(QStringLiteral("DROP TRIGGER LoanRankAdded; DROP TRIGGER LoanRankRemoved; DROP TRIGGER LoanRankChanged; "
                                   "DROP TRIGGER TitRankNamed; DROP TRIGGER TitRankRenamed; DROP TRIGGER PeoRankNamed; "
                                   "DROP TRIGGER PeoRankRenamed; DROP TABLE TitleLoans; DROP TABLE PersonLoans"));
        for (const store::Migration &migration : store::migrations())
            step = migration.version == Version ? migration.script : step;
    }
    // Written while no trigger counts, and in a year with no other loans, so it shows up only if
    // the step counts the loans on file. The rename then makes Bob's name in Peo differ from the
    // copy in his loans, and the step has to take the one in Peo.
    lend(tape, bob, QStringLiteral("2024-02-01"), QStringLiteral("2024-02-15"), QStringLiteral("2024-02-10"));
    db->execute(QStringLiteral("UPDATE Peo SET PeoFname = 'Robert' WHERE PeoFname = 'Bob'"));
    // step stays empty if no migration has the version looked for, and executing an empty script
    // would prove nothing.
    QVERIFY(!step.isEmpty());
    db->execute(step);

    QCOMPARE(keptLoansByYear(), loansByYearOfEveryRow());
    // Walden, Atlas and Lost Atlas have loans in one year each, Zither Tunes in 2024, 2025 and
    // 2026, Ann in 2025 and 2026, Bob in 2024 and 2026. A fixed number also keeps two empty lists
    // from passing as equal.
    QCOMPARE(keptLoansByYear().size(), 10); // six of the titles, four of the people
    // And the triggers count on from there.
    lend(atlas, bob, QStringLiteral("2024-03-01"), QStringLiteral("2024-03-15"), QStringLiteral("2024-03-09"));
    QCOMPARE(keptLoansByYear(), loansByYearOfEveryRow());
}

void TestStatistics::theRankingsFromTheKeptCountsAreThoseOfEveryLoan_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("period");
    QTest::addColumn<bool>("oneLoanEach");
    // The loans of the first library lie in 2025 and 2026, and each day cuts them differently. In
    // December the last twelve months are one calendar year; in June they take a part of two; and
    // in January 2027 this year has no loans, so both rankings must be empty.
    for (const QDate today : {QDate(2026, 12, 20), QDate(2026, 6, 15), QDate(2027, 1, 10)}) {
        for (const auto &[name, period] : {std::pair{"the last 12 months", statistics::Period::LastTwelveMonths},
                                          std::pair{"this year", statistics::Period::ThisYear},
                                          std::pair{"last year", statistics::Period::LastYear},
                                          std::pair{"everything", statistics::Period::Everything}})
            QTest::addRow("%s, on %s", name, qPrintable(today.toString(Qt::ISODate))) << today << int(period) << false;
    }
    // Every title tied on one loan in each of two years: the walks read past many blocks of ties.
    QTest::newRow("one loan each, the last 12 months over two years") << QDate(2026, 6, 15) << int(statistics::Period::LastTwelveMonths)
                                                                      << true;
    QTest::newRow("one loan each, everything") << QDate(2026, 6, 15) << int(statistics::Period::Everything) << true;
}

// Read only by the rankings' rows, so made once for all of them.
test::TestDatabase &TestStatistics::lentLibrary(bool oneLoanEach)
{
    // A reference to the member, so the finished library is there for the next row. It is set
    // after the commit, and an exception on the way leaves it empty rather than half filled.
    std::unique_ptr<test::TestDatabase> &kept = oneLoanEach ? oneLoanEach_ : manyLoans_;
    if (kept)
        return *kept;
    const int titleCount = oneLoanEach ? 1200 : 40;
    auto made = std::make_unique<test::TestDatabase>();
    test::TestDatabase &lent = *made;
    // One transaction for all of it; otherwise each of some 2400 inserts in the library of one
    // loan each would be a commit of its own.
    store::Transaction written(lent.connection());
    lent.addCategory(QStringLiteral("Books"));
    QVector<qint64> titles, people;
    // Leading zeros make the order by name the order by number, and give the name Title 0003 that
    // is deleted below.
    for (int i = 1; i <= titleCount; ++i)
        titles.append(lent.addTitle(QStringLiteral("Title %1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("Books")));
    for (int i = 1; i <= 16; ++i)
        people.append(lent.addPerson(QStringLiteral("Person"), QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0'))));
    // The fixed start gives the same library on each run. The product wraps at 2^32, which is
    // defined for unsigned numbers, and the upper 16 bits are reduced to 0 to n - 1. From 7 the
    // first step leaves 52332 there, below(365) turns it into 137, and the first loan of the
    // library of one loan each goes out on 15 November 2025.
    quint32 next = 7;
    const auto below = [&](int n) {
        next = next * 1103515245u + 12345u;
        return int((next >> 16) % quint32(n));
    };
    for (int i = 0; i < (oneLoanEach ? titleCount : 300); ++i) {
        // From July to June, each title once; or over two years, the first eight more often.
        const QDate out = oneLoanEach ? QDate(2025, 7, 1).addDays(below(365)) : QDate(2025, 1, 1).addDays(below(730));
        const int title = oneLoanEach ? i : below(3) == 0 ? below(8) : below(40);
        lent.insert(QStringLiteral("Loan"), {{QStringLiteral("TitID"), titles[title]}, {QStringLiteral("PeoID"), people[below(16)]},
                                            {QStringLiteral("DateOut"), out.toString(Qt::ISODate)},
                                            {QStringLiteral("DateDue"), out.addDays(14).toString(Qt::ISODate)},
                                            {QStringLiteral("DateIn"), out.addDays(7).toString(Qt::ISODate)}});
    }
    // Its loans stay and still count, so the rankings have to cope with a title that has no row in
    // Tit.
    lent.execute(QStringLiteral("DELETE FROM Tit WHERE TitleName = 'Title 0003'"));
    written.commit();
    // Moving the pointer leaves the database where it is, so lent and the transaction still refer
    // to a live object until the function returns.
    kept = std::move(made);
    return *kept;
}

// Many titles and people tied on a few loans, across two years and within one, so that the
// ranking from the years' counts must read past the ties and leave out the loans of a year
// that fall outside the period.
void TestStatistics::theRankingsFromTheKeptCountsAreThoseOfEveryLoan()
{
    QFETCH(QDate, today);
    QFETCH(int, period);
    QFETCH(bool, oneLoanEach);
    test::TestDatabase &lent = lentLibrary(oneLoanEach);

    const statistics::Figures figures = statistics::gather(lent.connection(), today, statistics::Period(period));

    // The same from the loans themselves, one by one.
    const QDate from = figures.months.first().first;
    // The first day after the span. The last entry stands for a year or a month, so that much is
    // added: by months, 1 December 2026 gives 1 January 2027.
    const QDate until = figures.byYear ? figures.months.last().first.addYears(1) : figures.months.last().first.addMonths(1);
    // Reads one row for each loan and counts here instead of in the database. Counting goes by the
    // id, so two titles or people of the same name would stay apart.
    const auto rankedFromRows = [&](const QString &key, const QString &name) {
        QMap<QString, QPair<QString, int>> counted; // by key
        for (const QString &row : lent.rows(QStringLiteral("SELECT l.%1, %2 FROM Loan l WHERE l.DateOut >= '%3' AND l.DateOut < '%4'")
                                                .arg(key, name, from.toString(Qt::ISODate), until.toString(Qt::ISODate)))) {
            // A row is the id and the name joined by |. A new id starts at 0, and the old count is
            // read before the pair is replaced.
            auto &one = counted[row.section(QLatin1Char('|'), 0, 0)];
            one = {row.section(QLatin1Char('|'), 1), one.second + 1};
        }
        QVector<QPair<QString, int>> ranked(counted.begin(), counted.end());
        // More loans first, then by name, which is the order gather has to give. Without the name,
        // the cut at TopCount would fall anywhere among the ties.
        std::sort(ranked.begin(), ranked.end(), [](const auto &a, const auto &b) { return a.second != b.second ? a.second > b.second : a.first < b.first; });
        QStringList shown;
        for (const auto &[title, loans] : ranked.mid(0, statistics::TopCount))
            shown.append(QStringLiteral("%1 %2").arg(title).arg(loans));
        return shown;
    };
    QStringList titlesShown, peopleShown;
    for (const statistics::LentTitle &title : figures.topTitles)
        titlesShown.append(QStringLiteral("%1 %2").arg(title.name).arg(title.loans));
    for (const statistics::Borrower &person : figures.topBorrowers)
        peopleShown.append(QStringLiteral("%1 %2").arg(person.name).arg(person.loans));
    // Tit has no name for the deleted title, and its loans were inserted without one, so the
    // expected name is given outright.
    QCOMPARE(titlesShown, rankedFromRows(QStringLiteral("TitID"), QStringLiteral(
        "coalesce((SELECT TitleName FROM Tit t WHERE t.TitID = l.TitID), 'Title 0003')")));
    QCOMPARE(peopleShown, rankedFromRows(QStringLiteral("PeoID"), QStringLiteral(
        "(SELECT trim(PeoFname) || ' ' || trim(PeoLname) FROM Peo p WHERE p.PeoID = l.PeoID)")));
}

void TestStatistics::theStatusLineCountsTheOverdueAsTheOverdueListDoes_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<qint64>("overdue");
    // Walden is due on the 15th, Atlas on the 24th.
    QTest::newRow("as set up") << "" << qint64(1);
    QTest::newRow("due today is not overdue") << "UPDATE Tit SET DateDue = '2026-12-20' WHERE TitleName = 'Walden'" << qint64(0);
    QTest::newRow("due yesterday") << "UPDATE Tit SET DateDue = '2026-12-19' WHERE TitleName = 'Atlas'" << qint64(2);
    QTest::newRow("out in small letters") << "UPDATE Tit SET Status = 'out', DateDue = '2026-01-01' WHERE TitleName = 'Bird Songs'"
                                          << qint64(2);
    // As text 2026-02-31 is below 2026-12-20, so comparing texts alone would count Atlas too. The
    // expected 1 is Walden: a due text that is no day makes no title overdue.
    QTest::newRow("a due text that is no day") << "UPDATE Tit SET DateDue = '2026-02-31' WHERE TitleName = 'Atlas'" << qint64(1);
    QTest::newRow("taken back") << "UPDATE Tit SET Status = 'In', DateDue = NULL WHERE TitleName = 'Walden'" << qint64(0);
}

void TestStatistics::theStatusLineCountsTheOverdueAsTheOverdueListDoes()
{
    QFETCH(QString, change);
    QFETCH(qint64, overdue);
    if (!change.isEmpty())
        db->execute(change);

    const summary::Counts counts = summary::countsOf(db->connection(), Today);

    QCOMPARE(counts.overdue, overdue);
    // Checked against the length of the list as well as the expected number, so the two ways of
    // finding overdue titles have to agree. The cast gives both sides one type, as QCOMPARE
    // requires.
    QCOMPARE(counts.overdue, qint64(loans::overdueTitles(db->connection(), Today).size()));
    QCOMPARE(counts.titles, db->scalar(QStringLiteral("SELECT count(*) FROM Tit")).toLongLong());
    // The overdue titles are part of out here, unlike in the categories' figures, where they are
    // counted apart.
    QCOMPARE(counts.out, db->scalar(QStringLiteral("SELECT count(*) FROM Tit WHERE Status = 'Out'")).toLongLong());
}

// Makes a main without a GUI application, so no display is needed. The moc include after it
// belongs to a Q_OBJECT class that is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestStatistics)
#include "tst_statistics.moc"
