/*
 * Checks TitlesReport from end to end against a RecordingPrinter: which lines a title entry
 * prints, how its status is worded and what pages come out. The calls begin, addEntry and finish
 * run in that order, then the recorded pages are read. The row-driven test goes through
 * entryLines, which runs a report of one entry and cuts off the heading block; the other tests
 * drive the report themselves and look at whole pages.
 */
#include "gui/reports/RecordingPrinter.h"
#include "gui/reports/TitlesReport.h"

#include <QTest>

using namespace lw::reports;

Q_DECLARE_METATYPE(lw::reports::TitleEntry)
Q_DECLARE_METATYPE(lw::reports::TitlesReportOptions)

class TestTitlesReport : public QObject {
    Q_OBJECT

private slots:
    void entryPrintsItsChosenLines_data();
    void entryPrintsItsChosenLines();
    void headingNamesTheChosenCategory();
    void emptyListPrintsOnePageWithTheHeadingBlock();
    void listWhoseLastEntryFillsThePageEndsWithAHeadingOnlyPage();
};

namespace {

const QString Blank;
constexpr int HeadingLines = 7;

TitlesReportOptions allFields()
{
    // The four labels pair in order with cost, field1, field2 and field3 of an entry; the status
    // has a switch of its own. The blank in front of Cost is part of the label and moves it one
    // column in.
    return {.fields = {{{" Cost", true}, {"Author", true}, {"Shelf", true}, {"ISBN", true}}}, .status = true};
}

// What the entry prints after the heading block of page 1.
QStringList entryLines(const TitlesReportOptions &options, const TitleEntry &entry)
{
    RecordingPrinter printer;
    TitlesReport report(printer, options);
    report.begin("Books");
    report.addEntry(entry);
    report.finish();
    // One entry prints at most 7 lines, far from the 35 that break a page, so the first page holds
    // it whole.
    return printer.pages().first().mid(HeadingLines);
}

} // namespace

void TestTitlesReport::entryPrintsItsChosenLines_data()
{
    QTest::addColumn<TitlesReportOptions>("options");
    QTest::addColumn<TitleEntry>("entry");
    QTest::addColumn<QStringList>("expected");

    const TitleEntry outTitle{.title = "Moby Dick", .cost = "12.50", .status = "Out", .borrower = "Ann Lee",
                              .dateDue = "3/14/2024"};
    TitlesReportOptions costAndStatus = allFields();
    costAndStatus.fields[1].included = costAndStatus.fields[2].included = costAndStatus.fields[3].included = false;
    QTest::newRow("checked-out title with cost and status: four lines")
        << costAndStatus << outTitle
        << QStringList{"     Title            Moby Dick                               ",
                       "       Cost            12.50                                   ",
                       "      Status           Out to Ann Lee Due: 3/14/2024           ", Blank};

    QTest::newRow("every field filled, title in")
        << allFields()
        << TitleEntry{"Moby Dick", "12.50", "Melville", "B4", "0142437247", "In", "", ""}
        << QStringList{"     Title            Moby Dick                               ",
                       "       Cost            12.50                                   ",
                       "      Author           Melville                                ",
                       "      Shelf            B4                                      ",
                       "      ISBN             0142437247                              ",
                       "      Status           Available                               ", Blank};

    // The blanks are taken off before the status is compared, so In with a blank on either side
    // still gives Available. The label keeps its leading blank.
    QTest::newRow("values are stripped of blanks, status too")
        << costAndStatus << TitleEntry{.title = "  Moby Dick ", .cost = " 12.50 ", .status = " In "}
        << QStringList{"     Title            Moby Dick                               ",
                       "       Cost            12.50                                   ",
                       "      Status           Available                               ", Blank};

    // Cost is empty, field1 is blanks alone, field2 and field3 aren't set: none of them gets a
    // line. The title line is printed regardless.
    QTest::newRow("empty or blank chosen fields print no line; empty title still prints")
        << allFields() << TitleEntry{.title = "", .cost = "", .field1 = "   ", .status = "In"}
        << QStringList{"     Title                                                    ",
                       "      Status           Available                               ", Blank};

    TitlesReportOptions unlabeled = allFields();
    unlabeled.fields[2] = {"", true};
    // 6 blanks of indent, 12 of empty label and 5 of gap make the 23 in front of Map room. Lost is
    // neither In nor Out, so no status line follows.
    QTest::newRow("a ticked field without a label prints a label field of blanks")
        << unlabeled << TitleEntry{.title = "Atlas", .field2 = "Map room", .status = "Lost"}
        << QStringList{"     Title            Atlas                                   ",
                       "                       Map room                                ", Blank};

    TitlesReportOptions nothingTicked = allFields();
    for (OptionalField &field : nothingTicked.fields)
        field.included = false;
    nothingTicked.status = false;
    QTest::newRow("unticked fields and status print nothing")
        << nothingTicked << TitleEntry{"Atlas", "9.00", "a", "b", "c", "Out", "Ann Lee", "1/2/2024"}
        << QStringList{"     Title            Atlas                                   ", Blank};

    QTest::newRow("status other than In or Out, letter case included, prints nothing")
        << allFields() << TitleEntry{.title = "Atlas", .status = "in"}
        << QStringList{"     Title            Atlas                                   ", Blank};

    // "Out to" and the name take 36 characters, and the blank with "Due" brings 40, so the colon
    // and the whole date are cut.
    QTest::newRow("a long status is cut at 40 characters")
        << allFields()
        << TitleEntry{.title = "Atlas", .status = "Out", .borrower = "Bartholomew Fitzgerald-Smythe",
                      .dateDue = "12/31/2024"}
        << QStringList{"     Title            Atlas                                   ",
                       "      Status           Out to Bartholomew Fitzgerald-Smythe Due", Blank};
}

void TestTitlesReport::entryPrintsItsChosenLines()
{
    QFETCH(TitlesReportOptions, options);
    QFETCH(TitleEntry, entry);
    QFETCH(QStringList, expected);
    QCOMPARE(entryLines(options, entry), expected);
}

void TestTitlesReport::headingNamesTheChosenCategory()
{
    RecordingPrinter printer;
    TitlesReport report(printer, allFields());
    report.begin("All Categories");
    report.finish();

    QCOMPARE(printer.pages().first().at(4), QStringLiteral("     Selected Category : All Categories"));
}

void TestTitlesReport::emptyListPrintsOnePageWithTheHeadingBlock()
{
    RecordingPrinter printer;
    TitlesReport report(printer, allFields());
    report.begin("Tapes");
    report.finish();

    QCOMPARE(printer.pages().size(), 1);
    QCOMPARE(printer.pages().first().size(), HeadingLines);
    // finish must also end the print job, not just stop adding lines.
    QVERIFY(printer.ended());
}

// Seven five-line entries reach 35 lines exactly: the break follows at once.
void TestTitlesReport::listWhoseLastEntryFillsThePageEndsWithAHeadingOnlyPage()
{
    RecordingPrinter printer;
    TitlesReport report(printer, allFields());
    report.begin("Books");
    // Title, cost, field1, status and the closing blank line make five lines; field2 and field3
    // are empty and print nothing.
    for (int i = 0; i < 7; ++i)
        report.addEntry({.title = "Atlas", .cost = "1", .field1 = "a", .status = "In"});
    report.finish();

    QCOMPARE(printer.pages().size(), 2);
    // Heading lines don't count towards the 35, so the full page is 42 lines long.
    QCOMPARE(printer.pages().at(0).size(), HeadingLines + 35);
    QCOMPARE(printer.pages().at(1).size(), HeadingLines);
    QCOMPARE(printer.pages().at(1).at(3), QStringLiteral("     List of Titles for Lendwise - 32 Bit  Page #:  2"));
}

QTEST_GUILESS_MAIN(TestTitlesReport)
#include "tst_titlesreport.moc"
