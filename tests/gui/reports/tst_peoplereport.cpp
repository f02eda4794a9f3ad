/*
 * Checks which lines a person's entry prints, what the page heading looks like and when a page
 * break comes. The entry test takes options, a person and the expected lines from its data rows
 * and runs them through entryLines, which prints one entry to a RecordingPrinter and drops the
 * heading. The other two tests drive begin, addEntry and finish themselves, because they look at
 * whole pages.
 */
#include "gui/reports/PeopleReport.h"
#include "gui/reports/RecordingPrinter.h"

#include <QTest>

using namespace lw::reports;

// Qt's meta-type system has to know both structs before a data column can store them and QFETCH
// can read them back. The macro belongs at global scope, hence the full names.
Q_DECLARE_METATYPE(lw::reports::PersonEntry)
Q_DECLARE_METATYPE(lw::reports::PeopleReportOptions)

class TestPeopleReport : public QObject {
    Q_OBJECT

private slots:
    void entryPrintsItsChosenLines_data();
    void entryPrintsItsChosenLines();
    void headingHasNoSecondLine();
    void listWhoseLastEntryFillsThePageEndsWithAHeadingOnlyPage();
};

namespace {

// The line that closes an entry. A null QString compares equal to an empty one, so it matches a
// blank line recorded either way.
const QString Blank;
constexpr int HeadingLines = 6;

// A field's position, not its label, decides which value of the entry it prints: index 0 is the
// phone and index 3 the employee number. That is why a row below can blank a label and still
// expect the number.
PeopleReportOptions allFields()
{
    return {.fields = {{{"Phone", true}, {"Office", true}, {"Department", true}, {"Employee No.", true}}}};
}

// The pages are read after finish. Only the first one is returned, which is enough for a single
// entry.
QStringList entryLines(const PeopleReportOptions &options, const PersonEntry &entry)
{
    RecordingPrinter printer;
    PeopleReport report(printer, options);
    report.begin();
    report.addEntry(entry);
    report.finish();
    return printer.pages().first().mid(HeadingLines);
}

} // namespace

void TestPeopleReport::entryPrintsItsChosenLines_data()
{
    QTest::addColumn<PeopleReportOptions>("options");
    QTest::addColumn<PersonEntry>("entry");
    QTest::addColumn<QStringList>("expected");

    // Field labels are indented by six blanks and the name by five, so field values start in
    // column 24 and the name in column 23.
    QTest::newRow("every field filled")
        << allFields() << PersonEntry{"Ann", "Lee", "555-0101", "B12", "Sales", "4711"}
        << QStringList{"     Name             Ann Lee                                 ",
                       "      Phone            555-0101                                ",
                       "      Office           B12                                     ",
                       "      Department       Sales                                   ",
                       "      Employee No.     4711                                    ", Blank};

    QTest::newRow("name parts are stripped and joined by one blank")
        << allFields() << PersonEntry{.first = "  Ann ", .last = " Lee  "}
        << QStringList{"     Name             Ann Lee                                 ", Blank};
    QTest::newRow("no first name: the name begins with a blank")
        << allFields() << PersonEntry{.first = "", .last = "Lee"}
        << QStringList{"     Name              Lee                                    ", Blank};
    QTest::newRow("no last name: the first name is followed by a blank")
        << allFields() << PersonEntry{.first = "Ann", .last = ""}
        << QStringList{"     Name             Ann                                     ", Blank};

    // A phone of two blanks counts as empty, just like the department and number that hold nothing
    // at all.
    QTest::newRow("an empty chosen field prints no line")
        << allFields() << PersonEntry{"Ann", "Lee", "  ", "B12", "", ""}
        << QStringList{"     Name             Ann Lee                                 ",
                       "      Office           B12                                     ", Blank};

    // Index 3 stays ticked under a blank label, so 4711 follows 23 blanks. Index 0 is unticked, so
    // the phone stays out although this entry has one.
    PeopleReportOptions unlabeled = allFields();
    unlabeled.fields[3] = {"   ", true};
    unlabeled.fields[0].included = false;
    QTest::newRow("unticked field skipped, unlabeled ticked field printed with blank label")
        << unlabeled << PersonEntry{"Ann", "Lee", "555-0101", "", "", "4711"}
        << QStringList{"     Name             Ann Lee                                 ",
                       "                       4711                                    ", Blank};

    // The joined name has 21 + 1 + 24 = 46 characters, so its last six are dropped.
    QTest::newRow("a long name is cut at 40 characters")
        << allFields() << PersonEntry{.first = "Maximiliane-Josephine", .last = "Wittelsbach-Hohenzollern"}
        << QStringList{"     Name             Maximiliane-Josephine Wittelsbach-Hohenz", Blank};
}

void TestPeopleReport::entryPrintsItsChosenLines()
{
    QFETCH(PeopleReportOptions, options);
    QFETCH(PersonEntry, entry);
    QFETCH(QStringList, expected);
    QCOMPARE(entryLines(options, entry), expected);
}

void TestPeopleReport::headingHasNoSecondLine()
{
    RecordingPrinter printer;
    PeopleReport report(printer, allFields());
    report.begin();
    report.finish();

    // Without entries the page is the six heading lines alone, with the closing blank directly
    // after the dashes.
    QCOMPARE(printer.pages(), (QList<QStringList>{{"", "", "", "     List of People for Lendwise  Page #:  1",
                                                   "     " + QString(50, QLatin1Char('-')), ""}}));
    QVERIFY(printer.ended());
}

// Seventeen two-line entries leave the counter at 35, not above it; the eighteenth breaks.
void TestPeopleReport::listWhoseLastEntryFillsThePageEndsWithAHeadingOnlyPage()
{
    RecordingPrinter printer;
    PeopleReport report(printer, allFields());
    report.begin();
    // Only names are filled in, so an entry takes two lines, name and blank, although all fields
    // are ticked. Seventeen give 34 lines and the eighteenth makes 36; the break that follows
    // opens page 2 with nothing to put below its heading.
    for (int i = 0; i < 18; ++i)
        report.addEntry({.first = "Ann", .last = "Lee"});
    report.finish();

    QCOMPARE(printer.pages().size(), 2);
    QCOMPARE(printer.pages().at(0).size(), HeadingLines + 36);
    QCOMPARE(printer.pages().at(1).size(), HeadingLines);
}

QTEST_GUILESS_MAIN(TestPeopleReport)
#include "tst_peoplereport.moc"
