/*
 * Pins the printed text of the list reports down to the last blank: page numbers, field lines,
 * heading blocks and the place of page breaks. Three tests hand a layout function its input and
 * compare the result, or the lines a RecordingPrinter caught, with text written out in full. The
 * fourth runs a whole ListReportJob through entriesPerPage, which turns the recorded pages into
 * entry counts. Qt Test fetches the rows from the _data function that bears the test's name.
 */
#include "gui/reports/ListReportJob.h"
#include "gui/reports/RecordingPrinter.h"
#include "gui/reports/ReportLayout.h"

#include <QTest>

using namespace lw::reports;

// addColumn and QFETCH carry values through Qt's meta-type system, so both types are declared to
// it, at global scope and with their full names.
Q_DECLARE_METATYPE(lw::reports::Indent)
Q_DECLARE_METATYPE(lw::reports::ReportHeading)

class TestReportLayout : public QObject {
    Q_OBJECT

private slots:
    void pageNumberHasOneBlankInPlaceOfTheSign_data();
    void pageNumberHasOneBlankInPlaceOfTheSign();
    void fieldLineFillsOrCutsItsFields_data();
    void fieldLineFillsOrCutsItsFields();
    void headingBlockOfEachReportIsExact_data();
    void headingBlockOfEachReportIsExact();
    void pageBreaksOnceEntryLinesReachThirtyFive_data();
    void pageBreaksOnceEntryLinesReachThirtyFive();
};

void TestReportLayout::pageNumberHasOneBlankInPlaceOfTheSign_data()
{
    // The column is int because a literal such as 12 streams into the row as an int, and Qt Test
    // wants both types to match. The test narrows it to qint16 at the call; 32767 is the largest
    // value that fits.
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one digit") << 1 << " 1";
    QTest::newRow("two digits") << 12 << " 12";
    QTest::newRow("three digits") << 100 << " 100";
    QTest::newRow("largest 16-bit page") << 32767 << " 32767";
}

void TestReportLayout::pageNumberHasOneBlankInPlaceOfTheSign()
{
    QFETCH(int, page);
    QFETCH(QString, expected);
    QCOMPARE(FormatPageNumber(qint16(page)), expected);
}

void TestReportLayout::fieldLineFillsOrCutsItsFields_data()
{
    QTest::addColumn<Indent>("indent");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");

    const QString blanks40(40, QLatin1Char(' '));
    // A line is the indent, 12 columns of label, 5 blanks and 40 columns of value. FirstLine
    // indents by 5, which makes 5 + 12 + 5 + 40 = 62; FurtherLine indents by 6, which makes 63.
    QTest::newRow("first line is filled out to 62 characters")
        << Indent::FirstLine << "Title" << "Moby Dick"
        << "     Title            Moby Dick                               ";
    QTest::newRow("further line stands one blank in, 63 characters")
        << Indent::FurtherLine << " Cost" << "12.50"
        << "       Cost            12.50                                   ";
    QTest::newRow("label of 12 characters fills its field exactly")
        << Indent::FirstLine << "ABCDEFGHIJKL" << "x"
        << "     ABCDEFGHIJKL     x                                       ";
    QTest::newRow("label of 13 characters is cut to 12")
        << Indent::FirstLine << "ABCDEFGHIJKLM" << "x"
        << "     ABCDEFGHIJKL     x                                       ";
    // The W in place 41 is lost, and the 40 letters before it leave no room for filling blanks.
    QTest::newRow("value of 41 characters is cut to 40")
        << Indent::FirstLine << "Title" << QString(40, QLatin1Char('v')) + "W"
        << "     Title            " + QString(40, QLatin1Char('v'));
    QTest::newRow("empty label prints a label field of blanks")
        << Indent::FurtherLine << "" << "Shelf 4"
        << "                       Shelf 4                                 ";
    QTest::newRow("empty value still ends with the blanks of its field")
        << Indent::FirstLine << "Title" << "" << "     Title            " + blanks40;
}

void TestReportLayout::fieldLineFillsOrCutsItsFields()
{
    QFETCH(Indent, indent);
    QFETCH(QString, label);
    QFETCH(QString, value);
    QFETCH(QString, expected);

    RecordingPrinter printer;
    PrintFieldLine(printer, indent, label, value);

    QCOMPARE(printer.pages(), QList<QStringList>{{expected}});
    // Measures the expected text, not the printed one, so a miscounted blank in a row above shows
    // up as such.
    QCOMPARE(expected.size(), indent == Indent::FirstLine ? 62 : 63);
}

void TestReportLayout::headingBlockOfEachReportIsExact_data()
{
    QTest::addColumn<ReportHeading>("report");
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("expected");

    const QString rule50 = "     " + QString(50, QLatin1Char('-'));
    const QString rule63 = "     " + QString(63, QLatin1Char('-'));
    // The blocks differ in height, blank lines included: 7 lines for titles, 6 for people and 8
    // for categories.
    QTest::newRow("titles, page 1") << titlesHeading("Books") << 1
                                    << QStringList{"", "", "",
                                                   "     List of Titles for Lendwise - 32 Bit  Page #:  1",
                                                   "     Selected Category : Books", rule50, ""};
    QTest::newRow("titles of all categories") << titlesHeading("All Categories") << 2
                                              << QStringList{"", "", "",
                                                             "     List of Titles for Lendwise - 32 Bit  Page #:  2",
                                                             "     Selected Category : All Categories", rule50, ""};
    QTest::newRow("people, page 10") << peopleHeading() << 10
                                     << QStringList{"", "", "", "     List of People for Lendwise  Page #:  10",
                                                    rule50, ""};
    QTest::newRow("categories, page 3") << categoriesHeading("ABC Company") << 3
                                        << QStringList{"", "", "", "     ABC Company",
                                                       "     List of Valid Categories in Lendwise  Page:  3",
                                                       rule63, "", ""};
}

void TestReportLayout::headingBlockOfEachReportIsExact()
{
    QFETCH(ReportHeading, report);
    QFETCH(int, page);
    QFETCH(QStringList, expected);

    RecordingPrinter printer;
    PrintHeadingBlock(printer, report, qint16(page));

    QCOMPARE(printer.pages(), QList<QStringList>{expected});
}

namespace {

// Prints entries of the given sizes (closing blank line included) and tells how many entries
// each page received, checking on the way that every page opens with its own heading block.
QList<int> entriesPerPage(const QList<int> &entrySizes)
{
    RecordingPrinter printer;
    ListReportJob job(printer);
    job.begin(peopleHeading());
    for (int size : entrySizes) {
        job.printEntryLine(Indent::FirstLine, "Name", "Someone");
        // The first line and the blank line from closeEntry make up two lines of the entry, so
        // size - 2 further lines are printed here: three for a size of 5, none for 2.
        for (int line = 2; line < size; ++line)
            job.printEntryLine(Indent::FurtherLine, "Field", "value");
        job.closeEntry();
    }
    job.finish();

    QList<int> counts;
    for (qsizetype page = 0; page < printer.pages().size(); ++page) {
        RecordingPrinter heading;
        PrintHeadingBlock(heading, peopleHeading(), qint16(page + 1));
        const QStringList &lines = printer.pages().at(page);
        // An empty result marks a wrong heading or page number. It can't pass for a right answer,
        // since each row expects at least one page.
        if (lines.mid(0, heading.pages().first().size()) != heading.pages().first())
            return {};
        counts.append(int(lines.filter(QStringLiteral("     Name ")).size()));
    }
    return counts;
}

} // namespace

void TestReportLayout::pageBreaksOnceEntryLinesReachThirtyFive_data()
{
    QTest::addColumn<QList<int>>("entrySizes");
    QTest::addColumn<QList<int>>("expectedEntriesPerPage");

    QTest::newRow("an empty list prints the heading block alone") << QList<int>{} << QList<int>{0};
    QTest::newRow("34 lines keep the page open") << QList<int>(17, 2) << QList<int>{17};
    // 7 x 5 = 35: closing the seventh entry breaks the page at once, so page 2 already has its
    // heading when finish comes with nothing more to print.
    QTest::newRow("35 lines close the page, leaving a heading-only page")
        << QList<int>(7, 5) << QList<int>{7, 0};
    QTest::newRow("the entry after 35 lines goes to page 2") << QList<int>(6, 7) << QList<int>{5, 1};
    // Eight entries make 32 lines and the ninth 36. The count takes effect when an entry closes,
    // so the ninth isn't split and the tenth moves on.
    QTest::newRow("an entry passing 35 stays whole on its page") << QList<int>(10, 4) << QList<int>{9, 1};
    QTest::newRow("a six-line entry at 34 lines makes a 40-line page")
        << QList<int>(17, 2) + QList<int>{6, 2} << QList<int>{18, 1};
}

void TestReportLayout::pageBreaksOnceEntryLinesReachThirtyFive()
{
    QFETCH(QList<int>, entrySizes);
    QFETCH(QList<int>, expectedEntriesPerPage);
    QCOMPARE(entriesPerPage(entrySizes), expectedEntriesPerPage);
}

// No widget is used, so a QCoreApplication without a display is enough. The .moc include is needed
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestReportLayout)
#include "tst_reportlayout.moc"
