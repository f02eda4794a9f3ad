/*
 * Prints the reservation list and then a collection slip for each entry in slips, all as one print
 * job. ListReportJob counts lines and breaks pages for the list; the slips go straight to the
 * printer, each started on a fresh page with no heading block. The closing finish comes once,
 * after the last slip.
 */
#include "gui/reports/HoldsReport.h"

#include "gui/reports/FieldText.h"
#include "gui/reports/ListReportJob.h"
#include "gui/reports/ReportLayout.h"

#include <QCoreApplication>

namespace lw::reports {

namespace {

ReportHeading holdsHeading(const QString &asOf)
{
    return {.companyLine = std::nullopt,
            .headingText = QCoreApplication::translate("lw::Reports", "List of Reservations for Lendwise"),
            .gap = QStringLiteral("  "),
            .pageLabel = QCoreApplication::translate("lw::Reports", "Page #: "),
            .secondLine = QCoreApplication::translate("lw::Reports", "Reservations as of : %1").arg(asOf),
            .dashes = 50,
            .blankLinesAfterRule = 1};
}

void printSlip(ReportPrinter &printer, const Sender &sender, const ReadySlip &slip, QDate today)
{
    const auto line = [&](const QString &text) { printer.printLine(ReportMargin + text); };
    // Company and address lines that are blank are skipped, so the sender's block closes up
    // instead of leaving gaps.
    for (const QString &text : QStringList{sender.company} + sender.address) {
        if (!stripBlanks(text).isEmpty())
            line(stripBlanks(text));
    }
    PrintBlankLine(printer);
    line(loans::listedDate(today));
    PrintBlankLine(printer);
    line(stripBlanks(slip.hold.person));
    printPersonFields(printer, slip.fields);
    PrintBlankLine(printer);
    line(QCoreApplication::translate("lw::Reports", "Ready to collect:"));
    PrintBlankLine(printer);
    line(stripBlanks(slip.hold.title));
    PrintBlankLine(printer);
    line(QCoreApplication::translate("lw::Reports", "It is set aside for you until %1. Please collect it at the desk.").arg(loans::listedDate(slip.hold.readyUntil)));
}

} // namespace

void printHolds(ReportPrinter &printer, const Sender &sender, const std::vector<holds::Hold> &listed,
                const std::vector<ReadySlip> &slips, QDate today)
{
    ListReportJob job(printer);
    job.begin(holdsHeading(loans::listedDate(today)));
    for (const holds::Hold &hold : listed) {
        job.printEntryLine(Indent::FirstLine, QCoreApplication::translate("lw::Reports", "Title"), stripBlanks(hold.title));
        job.printEntryLine(Indent::FurtherLine, QCoreApplication::translate("lw::Reports", "Person"), stripBlanks(hold.person));
        job.printEntryLine(Indent::FurtherLine, QCoreApplication::translate("lw::Reports", "Placed"), loans::listedDate(hold.placed));
        job.printEntryLine(Indent::FurtherLine, QCoreApplication::translate("lw::Reports", "In queue"), QString::number(hold.place));
        if (hold.isReady())
            job.printEntryLine(Indent::FurtherLine, QCoreApplication::translate("lw::Reports", "Ready until"), loans::listedDate(hold.readyUntil));
        // A hold that is not ready takes four lines and the closing blank; a ready one takes a
        // line more. Starting from 1, seven entries of five lines bring the counter to 36, past
        // the limit of 35, and a new page starts here.
        job.closeEntry();
    }
    for (const ReadySlip &slip : slips) {
        // The break comes before each slip, which keeps the first one off the list's last page and
        // leaves no empty page after the last.
        printer.newPage();
        printSlip(printer, sender, slip, today);
    }
    job.finish();
}

} // namespace lw::reports
