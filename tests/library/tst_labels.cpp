/*
 * Checks which rows labels::labelled returns for a Choice, in what order and with what code, and
 * how typed texts become a number range or a day. The database is built anew before each test with
 * two categories and four titles, so the numbers 1 to 4 in the expected texts come from the order
 * of adding. Most row checks flatten the result to texts and compare the list whole, which covers
 * selection, order and fields at once. The test of codes also passes each printed code through
 * scan::resolve, tying what a label shows to what a scan finds.
 */
#include "library/Labels.h"
#include "library/Scan.h"
#include "support/TestDatabase.h"

#include <QTest>


using namespace lw;
using labels::Choice;
using labels::Rows;
using labels::Subject;

namespace {

// Keeps the order of the rows, so a comparison checks it too. An empty category still leaves its
// bar: person 2 named Ray becomes "2|P2|Ray|".
QStringList described(const std::vector<labels::Labelled> &rows)
{
    QStringList described;
    for (const labels::Labelled &row : rows)
        described.append(QStringList{QString::number(row.number), row.code, row.name, row.category}.join(QLatin1Char('|')));
    return described;
}

} // namespace

// Qt Test runs each private slot as a test, except init, which it calls before every test and
// every data row, and the slots ending in _data, which supply the rows.
class TestLabels : public QObject {
    Q_OBJECT

private slots:
    void init();

    void theChosenRowsComeInTheOrderOfTheirNumbers();
    void peopleHaveNoCategoryAndTheirNamesTrimmed();
    void theTitlesAddedSinceADayAreThoseOfThatDayAndAfter();
    void aDayIsReadFromTheSinceBox_data();
    void aDayIsReadFromTheSinceBox();
    void eachRowCarriesItsOwnCodeElseItsNumber();
    void aRangeIsReadFromItsTwoBoxes_data();
    void aRangeIsReadFromItsTwoBoxes();

private:
    std::unique_ptr<test::TestDatabase> db;
    // Category numbers as the store gave them, set again by init, so that no test has to assume
    // them.
    qint64 books = 0, tapes = 0;
};

void TestLabels::init()
{
    db = std::make_unique<test::TestDatabase>();
    books = db->addCategory(QStringLiteral("Books"));
    tapes = db->addCategory(QStringLiteral("Tapes"));
    // The order of these calls fixes the numbers in the comments. Books get 1, 3 and 4 with a tape
    // between them, so a choice by category cannot be mistaken for a range of numbers.
    db->addTitle(QStringLiteral("Atlas"), QStringLiteral("Books"));  // 1
    db->addTitle(QStringLiteral("Clocks"), QStringLiteral("Tapes")); // 2
    db->addTitle(QStringLiteral("Birds"), QStringLiteral("Books"));  // 3
    db->addTitle(QStringLiteral("Dunes"), QStringLiteral("Books"));  // 4
}

void TestLabels::theChosenRowsComeInTheOrderOfTheirNumbers()
{
    // Takes the choice by value and sets its subject, so each call below names only the fields
    // that matter to it.
    const auto titles = [&](Choice choice) {
        choice.subject = Subject::Titles;
        return described(labels::labelled(db->connection(), choice));
    };
    QCOMPARE(titles({.rows = Rows::OfCategory, .category = books}),
             (QStringList{"1|T1|Atlas|Books", "3|T3|Birds|Books", "4|T4|Dunes|Books"}));
    QCOMPARE(titles({.rows = Rows::OfCategory, .category = tapes}), QStringList{"2|T2|Clocks|Tapes"});
    // Both ends belong to the range. Clocks comes before Birds because 2 is below 3; an order by
    // name would turn them round.
    QCOMPARE(titles({.rows = Rows::NumberRange, .first = 2, .last = 3}), (QStringList{"2|T2|Clocks|Tapes", "3|T3|Birds|Books"}));
    QCOMPARE(titles({.rows = Rows::NumberRange, .first = 4, .last = labels::OpenEnd}),
             QStringList{"4|T4|Dunes|Books"});
    // A range past the highest number gives an empty list, not an error.
    QCOMPARE(titles({.rows = Rows::NumberRange, .first = 5, .last = 9}), QStringList{});
    QCOMPARE(titles({.rows = Rows::Every}).size(), 4);
}

void TestLabels::peopleHaveNoCategoryAndTheirNamesTrimmed()
{
    db->addPerson(QStringLiteral("Ann"), QStringLiteral("Lee"));
    // With no first name, joining the two parts with a blank would give " Ray"; the expected text
    // has no blank in front.
    db->addPerson(QString(), QStringLiteral("Ray"));
    db->addPerson(QStringLiteral("Cy"), QStringLiteral("Zed"));
    QCOMPARE(described(labels::labelled(db->connection(), {.subject = Subject::People, .rows = Rows::Every})),
             (QStringList{"1|P1|Ann Lee|", "2|P2|Ray|", "3|P3|Cy Zed|"}));
    QCOMPARE(described(labels::labelled(db->connection(), {.subject = Subject::People, .rows = Rows::NumberRange, .first = 2, .last = 2})),
             QStringList{"2|P2|Ray|"});
    // The category exists and has titles, so the empty result shows that people are neither
    // matched to it nor listed regardless of it.
    QVERIFY(labels::labelled(db->connection(), {.subject = Subject::People, .rows = Rows::OfCategory, .category = books}).empty());
}

void TestLabels::theTitlesAddedSinceADayAreThoseOfThatDayAndAfter()
{
    // Atlas has no day, as a title from before the day was kept.
    db->execute(QStringLiteral("UPDATE Tit SET Added = '2026-12-01' WHERE TitleName = 'Clocks'"));
    db->execute(QStringLiteral("UPDATE Tit SET Added = '2026-12-19' WHERE TitleName = 'Birds'"));
    db->execute(QStringLiteral("UPDATE Tit SET Added = '2026-12-20' WHERE TitleName = 'Dunes'"));
    // Gives the last check a person who could wrongly be listed.
    db->addPerson(QStringLiteral("Ann"), QStringLiteral("Lee"));
    const auto since = [&](QDate day, Subject subject = Subject::Titles) {
        return described(labels::labelled(db->connection(), {.subject = subject, .rows = Rows::AddedSince, .since = day}));
    };
    // The day itself counts: Birds, stored with the 19th, is in, and Clocks, stored with the 1st,
    // is out.
    QCOMPARE(since(QDate(2026, 12, 19)), (QStringList{"3|T3|Birds|Books", "4|T4|Dunes|Books"}));
    QCOMPARE(since(QDate(2026, 12, 20)), QStringList{"4|T4|Dunes|Books"});
    QCOMPARE(since(QDate(2026, 12, 21)), QStringList{});
    // The day is earlier than every stored one, yet title 1 is missing: a title without a day is
    // left out however far back the choice reaches.
    QCOMPARE(since(QDate(1900, 1, 1)), (QStringList{"2|T2|Clocks|Tapes", "3|T3|Birds|Books", "4|T4|Dunes|Books"}));
    // A person has no day of adding.
    QCOMPARE(since(QDate(1900, 1, 1), Subject::People), QStringList{});
}

void TestLabels::aDayIsReadFromTheSinceBox_data()
{
    // Column names and types must match the QFETCH lines of the test that reads them.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("day");
    QTest::newRow("the short date") << "12/19/2026" << QDate(2026, 12, 19);
    // Blanks around the text are ignored, and 26 must mean 2026, although Qt's date parsing puts a
    // two-digit year in the 1900s by default.
    QTest::newRow("a two-digit year") << " 12/1/26 " << QDate(2026, 12, 1);
    QTest::newRow("ISO") << "2026-11-30" << QDate(2026, 11, 30);
    QTest::newRow("nothing") << "" << QDate();
    QTest::newRow("no date") << "last week" << QDate();
    // Has the form of a date, but February has no 30th, so it is refused like plain words.
    QTest::newRow("a day that is none") << "2/30/2026" << QDate();
}

void TestLabels::aDayIsReadFromTheSinceBox()
{
    QFETCH(QString, typed);
    QFETCH(QDate, day);
    // The locale is fixed so that month-first dates do not depend on the machine's settings. The
    // day passed is the one the expected refusal shows as its example.
    const labels::SinceReading since = labels::readSince(typed, QLocale(QLocale::English, QLocale::UnitedStates), QDate(2026, 12, 20));
    QCOMPARE(since.day, day);
    // A day and a refusal exclude each other. An empty box yields no day and so expects the
    // refusal as well.
    QCOMPARE(since.refusal, day.isValid() ? QString()
                                          : QStringLiteral("The day the titles were added since must be a date, such as 12/20/2026."));
}

void TestLabels::eachRowCarriesItsOwnCodeElseItsNumber()
{
    QCOMPARE(labels::titleCode(12, QString()), QStringLiteral("T12"));
    // A code of blanks alone counts as no code.
    QCOMPARE(labels::titleCode(12, QStringLiteral("   ")), QStringLiteral("T12"));
    QCOMPARE(labels::titleCode(12, QStringLiteral(" 9780306406157 ")), QStringLiteral("9780306406157"));
    QCOMPARE(labels::personCode(7, QString()), QStringLiteral("P7"));
    QCOMPARE(labels::personCode(7, QStringLiteral("BADGE-0042")), QStringLiteral("BADGE-0042"));

    // As the windows store them, and as another tool may leave them.
    db->execute(QStringLiteral("UPDATE Tit SET Barcode = '9780306406157' WHERE TitID = 1"));
    db->execute(QStringLiteral("UPDATE Tit SET Barcode = '' WHERE TitID = 2"));
    // C++ turns \t into a real tab before the database sees the text, so trimming spaces alone
    // would leave it in the code.
    db->execute(QStringLiteral("UPDATE Tit SET Barcode = ' it-42 \t' WHERE TitID = 3"));
    db->addPerson(QStringLiteral("Ann"), QStringLiteral("Lee"), {{QStringLiteral("CardCode"), QStringLiteral("BADGE-0042")}});
    db->addPerson(QStringLiteral("Bob"), QStringLiteral("Ray"), {{QStringLiteral("CardCode"), QStringLiteral("\t BOB-7  ")}});
    db->addPerson(QStringLiteral("Cy"), QStringLiteral("Zed"));
    QCOMPARE(described(labels::labelled(db->connection(), {.subject = Subject::Titles, .rows = Rows::Every})),
             (QStringList{"1|9780306406157|Atlas|Books", "2|T2|Clocks|Tapes", "3|it-42|Birds|Books", "4|T4|Dunes|Books"}));
    QCOMPARE(described(labels::labelled(db->connection(), {.subject = Subject::People, .rows = Rows::Every})),
             (QStringList{"1|BADGE-0042|Ann Lee|", "2|BOB-7|Bob Ray|", "3|P3|Cy Zed|"}));

    // What is printed is what the desk reads back, with or without a borrower chosen, the code
    // another tool left with blanks around it included.
    for (const labels::Labelled &title : labels::labelled(db->connection(), {.subject = Subject::Titles, .rows = Rows::Every})) {
        for (bool borrowerChosen : {false, true}) {
            const scan::Target target = scan::resolve(db->connection(), title.code, borrowerChosen);
            // Titles and people both have the numbers 1 to 3, so the kind found is checked along
            // with the number. The message names the code, as the loop alone would not tell which
            // row failed.
            QVERIFY2(target.found == scan::Found::Title && target.titId == title.number, qPrintable(title.code));
        }
    }
    for (const labels::Labelled &person : labels::labelled(db->connection(), {.subject = Subject::People, .rows = Rows::Every})) {
        for (bool borrowerChosen : {false, true}) {
            const scan::Target target = scan::resolve(db->connection(), person.code, borrowerChosen);
            QVERIFY2(target.found == scan::Found::Person && target.peoId == person.number, qPrintable(person.code));
        }
    }
}

void TestLabels::aRangeIsReadFromItsTwoBoxes_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<qint64>("first");
    QTest::addColumn<qint64>("last");
    QTest::addColumn<int>("refusedBox");
    // A value streamed into a row must have exactly the type of its column, hence this qint64 and
    // the casts below.
    const qint64 open = labels::OpenEnd;
    QTest::newRow("both numbers") << "3" << "8" << qint64(3) << qint64(8) << int(labels::RangeReading::None);
    QTest::newRow("one number") << "5" << " 5 " << qint64(5) << qint64(5) << int(labels::RangeReading::None);
    // The two boxes differ when blank: To becomes OpenEnd, while a blank From is refused in the
    // next row.
    QTest::newRow("a blank To runs to the newest") << "5" << "" << qint64(5) << open << int(labels::RangeReading::None);
    // A refusal leaves both numbers at 0, even though the 5 in the other box could be read.
    QTest::newRow("a blank From") << "" << "5" << qint64(0) << qint64(0) << int(labels::RangeReading::From);
    QTest::newRow("From 0") << "0" << "5" << qint64(0) << qint64(0) << int(labels::RangeReading::From);
    QTest::newRow("From not a number") << "3a" << "5" << qint64(0) << qint64(0) << int(labels::RangeReading::From);
    QTest::newRow("To negative") << "1" << "-5" << qint64(0) << qint64(0) << int(labels::RangeReading::To);
    // One more than 2147483647, the largest signed 32-bit number, which is still accepted in the
    // next row.
    QTest::newRow("From past the largest number a store keeps") << "2147483648" << "" << qint64(0) << qint64(0)
                                                                << int(labels::RangeReading::From);
    QTest::newRow("To at the largest number") << "1" << "2147483647" << qint64(1) << qint64(2147483647)
                                              << int(labels::RangeReading::None);
    // Reversed ends are not swapped; the To box is the one refused.
    QTest::newRow("To below From") << "6" << "5" << qint64(0) << qint64(0) << int(labels::RangeReading::To);
}

void TestLabels::aRangeIsReadFromItsTwoBoxes()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(qint64, first);
    QFETCH(qint64, last);
    QFETCH(int, refusedBox);
    const labels::RangeReading range = labels::readRange(from, to);
    QCOMPARE(range.first, first);
    QCOMPARE(range.last, last);
    QCOMPARE(int(range.refusedBox), refusedBox);
    // The refusal has a text exactly when a box is refused.
    QCOMPARE(range.refusal.isEmpty(), refusedBox == labels::RangeReading::None);
}

QTEST_GUILESS_MAIN(TestLabels)
#include "tst_labels.moc"
