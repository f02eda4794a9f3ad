#include "gui/reports/ReportLayout.h"

#include "gui/conventions/Messages.h"

#include "gui/reports/FieldText.h"

namespace lw::reports {

namespace {
constexpr int BlankLinesAboveHeading = 3;
constexpr QLatin1String LabelValueGap("     ");
} // namespace

void PrintBlankLine(ReportPrinter &printer)
{
    printer.printBlankLine();
}

QString FormatPageNumber(qint16 page)
{
    return messageNumber(page);
}

void PrintTopMargin(ReportPrinter &printer)
{
    for (int line = 0; line < BlankLinesAboveHeading; ++line)
        PrintBlankLine(printer);
}

void PrintHeadingBlock(ReportPrinter &printer, const ReportHeading &report, qint16 page)
{
    PrintTopMargin(printer);
    if (report.companyLine)
        printer.printLine(ReportMargin + *report.companyLine);
    printer.printLine(ReportMargin + report.headingText + report.gap + report.pageLabel + FormatPageNumber(page));
    if (report.secondLine)
        printer.printLine(ReportMargin + *report.secondLine);
    printer.printLine(ReportMargin + QString(report.dashes, QLatin1Char('-')));
    for (int line = 0; line < report.blankLinesAfterRule; ++line)
        PrintBlankLine(printer);
}

void PrintFieldLine(ReportPrinter &printer, Indent indent, const QString &label, const QString &value)
{
    const QLatin1String indentText(indent == Indent::FirstLine ? "" : " ");
    printer.printLine(ReportMargin + indentText + placeInField(label, LabelFieldWidth) + LabelValueGap
                      + placeInField(value, ValueFieldWidth));
}

void FinishReport(ReportPrinter &printer)
{
    printer.endDoc();
}

} // namespace lw::reports
