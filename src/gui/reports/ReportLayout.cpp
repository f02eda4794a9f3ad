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

namespace {

// The text at the end of the line, cut or padded with blanks to the field's width.
void appendInField(QString &line, const QString &text, int width)
{
    line += QStringView(text).left(width);
    if (text.size() < width)
        line += QString(width - text.size(), QLatin1Char(' '));
}

} // namespace

void PrintFieldLine(ReportPrinter &printer, Indent indent, const QString &label, const QString &value)
{
    // Made in one piece: a printout of a million titles makes some five million of these lines.
    QString line;
    line.reserve(ReportMargin.size() + 1 + LabelFieldWidth + LabelValueGap.size() + ValueFieldWidth);
    line += ReportMargin;
    if (indent == Indent::FurtherLine)
        line += QLatin1Char(' ');
    appendInField(line, label, LabelFieldWidth);
    line += LabelValueGap;
    appendInField(line, value, ValueFieldWidth);
    printer.printLine(line);
}

void FinishReport(ReportPrinter &printer)
{
    printer.endDoc();
}

} // namespace lw::reports
