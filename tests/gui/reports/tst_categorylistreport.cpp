/*
 * Checks the category list's page breaks and margin by printing into a RecordingPrinter and
 * comparing the pages it collects. The paging test is driven by rows that give a count and the
 * lines due on each page; it builds the full expected pages, headings included, from the same
 * descriptions it prints. The second test cuts the heading off and looks only at the spacing of
 * the descriptions.
 */
#include "gui/reports/CategoryListReport.h"
#include "gui/reports/RecordingPrinter.h"

#include <QTest>

using namespace lw::reports;

class TestCategoryListReport : public QObject {
    Q_OBJECT

private slots:
    void pagesHoldThirtyCategoriesEach_data();
    void pagesHoldThirtyCategoriesEach();
    void descriptionsPrintAsShownAfterTheMargin();
};

namespace {

// Eight lines head a page; the margin test relies on this list's size to skip them.
QStringList categoryHeading(int page)
{
    return {"", "", "", "     ABC Company",
            "     List of Valid Categories in Lendwise  Page: " + FormatPageNumber(qint16(page)),
            "     " + QString(63, QLatin1Char('-')), "", ""};
}

QStringList numberedCategories(int count)
{
    QStringList descriptions;
    for (int i = 1; i <= count; ++i)
        descriptions.append(QStringLiteral("Category %1").arg(i, 2, 10, QLatin1Char('0')));
    return descriptions;
}

} // namespace

void TestCategoryListReport::pagesHoldThirtyCategoriesEach_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("expectedLinesPerPage");

    QTest::newRow("no category: one page with the heading block alone") << 0 << QList<int>{0};
    QTest::newRow("one category") << 1 << QList<int>{1};
    QTest::newRow("29 categories fit one page") << 29 << QList<int>{29};
    QTest::newRow("30 categories end with a heading-only page 2") << 30 << QList<int>{30, 0};
    QTest::newRow("31 categories put one line on page 2") << 31 << QList<int>{30, 1};
    QTest::newRow("60 categories end with a heading-only page 3") << 60 << QList<int>{30, 30, 0};
}

void TestCategoryListReport::pagesHoldThirtyCategoriesEach()
{
    QFETCH(int, count);
    QFETCH(QList<int>, expectedLinesPerPage);

    RecordingPrinter printer;
    const QStringList descriptions = numberedCategories(count);
    printCategoryList(printer, descriptions, "ABC Company");

    QList<QStringList> expected;
    qsizetype next = 0;
    // next runs on across pages: with 31 categories page 1 takes indexes 0 to 29 and page 2 takes
    // 30. A row's page counts must add up to its category count, or at() would run past the list
    // or categories would be left out.
    for (qsizetype page = 0; page < expectedLinesPerPage.size(); ++page) {
        QStringList lines = categoryHeading(int(page + 1));
        for (int line = 0; line < expectedLinesPerPage.at(page); ++line)
            lines.append("     " + descriptions.at(next++));
        expected.append(lines);
    }
    QCOMPARE(printer.pages(), expected);
    QVERIFY(printer.ended());
}

void TestCategoryListReport::descriptionsPrintAsShownAfterTheMargin()
{
    RecordingPrinter printer;
    CategoryListReport report(printer, "ABC Company");
    report.begin();
    report.addCategory("  Indented");
    report.addCategory("All Categories");
    report.addCategory("Tapes ");
    report.finish();

    QCOMPARE(printer.pages().size(), 1);
    // Five margin blanks come before the description's own two, giving seven; the blank at the end
    // of "Tapes " is kept as well.
    QCOMPARE(printer.pages().first().mid(categoryHeading(1).size()),
             (QStringList{"       Indented", "     All Categories", "     Tapes "}));
}

QTEST_GUILESS_MAIN(TestCategoryListReport)
#include "tst_categorylistreport.moc"
