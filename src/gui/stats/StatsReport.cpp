/*
 * Prints the statistics on two pages through the printer it is given. One heading is built and
 * printed at the top of both pages, with the page number passed in each time. The charts go on the
 * first page, then come a page break and the two rankings as lines of fixed-width fields.
 * FinishReport comes last, when both pages are written.
 */
#include "gui/stats/StatsReport.h"

#include "gui/reports/FieldText.h"
#include "gui/reports/ReportHeading.h"
#include "gui/reports/ReportLayout.h"
#include "gui/stats/StatsCharts.h"
#include "library/LoanDates.h"

#include <QCoreApplication>
#include <QLocale>

namespace lw::stats {

namespace {

reports::ReportHeading statisticsHeading(const statistics::Figures &figures, QDate today)
{
    // Both texts go in with a single arg call, so a percent mark inside the period's name is not
    // taken for the place of the date.
    return {.companyLine = std::nullopt,
            .headingText = QCoreApplication::translate("lw::FrmStats", "Lendwise statistics"),
            .gap = QStringLiteral("  "),
            .pageLabel = QCoreApplication::translate("lw::Reports", "Page #: "),
            .secondLine = QCoreApplication::translate("lw::FrmStats", "%1, as of %2").arg(periodName(figures.period), loans::shortDate(today, QLocale())),
            .dashes = 50,
            .blankLinesAfterRule = 1};
}

constexpr int NameWidth = 35;
constexpr int CountWidth = 8;

QString countCell(int count)
{
    // Pads on the left with spaces: 12 becomes six spaces and "12". A number longer than the width
    // is printed whole and pushes the rest of its line along.
    return QStringLiteral("%1").arg(count, CountWidth);
}

} // namespace

void printStatistics(reports::ReportPrinter &printer, const statistics::Figures &figures, const QImage &loansChart,
                     const QImage &categoriesChart, QDate today)
{
    const reports::ReportHeading heading = statisticsHeading(figures, today);
    // Two charts take most of a page each side by side in height; the heading keeps the rest.
    constexpr qreal ChartShare = 0.38;
    reports::PrintHeadingBlock(printer, heading, 1);
    printer.printPicture(loansChart, loansByMonthText(figures), ChartShare);
    printer.printPicture(categoriesChart, byCategoryText(figures), ChartShare);

    // The break must come before the second heading, or that heading would stand under the charts.
    printer.newPage();
    reports::PrintHeadingBlock(printer, heading, 2);
    const auto line = [&](const QString &text) { printer.printLine(reports::ReportMargin + text); };
    line(reports::placeInField(QCoreApplication::translate("lw::FrmStats", "Most lent titles"), NameWidth) + QStringLiteral("%1").arg(QCoreApplication::translate("lw::FrmStats", "Loans"), CountWidth));
    for (const statistics::LentTitle &title : figures.topTitles)
        line(reports::placeInField(title.name, NameWidth) + countCell(title.loans));
    reports::PrintBlankLine(printer);
    // The last heading is 9 wide, to cover the single space and the 8-wide count printed under it.
    line(reports::placeInField(QCoreApplication::translate("lw::FrmStats", "Most active borrowers"), NameWidth) + QStringLiteral("%1%2").arg(QCoreApplication::translate("lw::FrmStats", "Loans"), CountWidth)
         .arg(QCoreApplication::translate("lw::FrmStats", "Out now"), CountWidth + 1));
    for (const statistics::Borrower &person : figures.topBorrowers)
        line(reports::placeInField(person.name, NameWidth) + countCell(person.loans) + QStringLiteral(" ") + countCell(person.outNow));
    reports::FinishReport(printer);
}

} // namespace lw::stats
