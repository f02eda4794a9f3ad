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
    HeadingBlock(report).print(printer, page);
}

HeadingBlock::HeadingBlock(const ReportHeading &report)
    : pageLine_(ReportMargin + report.headingText + report.gap + report.pageLabel),
      blankLinesBelow_(report.blankLinesAfterRule)
{
    if (report.companyLine)
        above_.append(ReportMargin + *report.companyLine);
    if (report.secondLine)
        below_.append(ReportMargin + *report.secondLine);
    below_.append(ReportMargin + QString(report.dashes, QLatin1Char('-')));
}

void HeadingBlock::print(ReportPrinter &printer, qint16 page) const
{
    PrintTopMargin(printer);
    for (const QString &line : above_)
        printer.printLine(line);
    printer.printLine(pageLine_ + FormatPageNumber(page));
    for (const QString &line : below_)
        printer.printLine(line);
    for (int line = 0; line < blankLinesBelow_; ++line)
        PrintBlankLine(printer);
}

namespace {

// The text at the end of the line, cut or padded with blanks to the field's width.
void appendInField(QString &line, QStringView text, int width)
{
    line += text.left(width);
    if (text.size() < width)
        line.resize(line.size() + width - text.size(), QLatin1Char(' '));
}

} // namespace

void PrintFieldLine(ReportPrinter &printer, Indent indent, QStringView label, QStringView value)
{
    QString line;
    line.reserve(ReportMargin.size() + 1 + LabelFieldWidth + LabelValueGap.size() + ValueFieldWidth);
    PrintFieldLine(printer, indent, label, value, line);
}

void PrintFieldLine(ReportPrinter &printer, Indent indent, QStringView label, QStringView value, QString &line)
{
    // Emptied, not dropped: the room stays unless the printer kept the last line.
    line.resize(0);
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
