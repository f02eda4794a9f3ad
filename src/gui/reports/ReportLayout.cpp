/*
 * Turns headings and pairs of label and value into lines of fixed shape and sends them to a
 * ReportPrinter. A HeadingBlock joins margin and texts once, in its constructor, and its print
 * adds the page number; PrintHeadingBlock makes one for a single use. Field lines are laid out by
 * position in a buffer, so a value's place does not depend on the length of its label.
 */
#include "gui/reports/ReportLayout.h"

#include "gui/conventions/Messages.h"

#include "gui/reports/FieldText.h"

#include <algorithm>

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

// With the categories heading a page starts with 3 + 1 + 1 + 1 + 2 = 8 lines, with the people
// heading, which has no optional lines, 3 + 1 + 1 + 1 = 6.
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

void PrintFieldLine(ReportPrinter &printer, Indent indent, QStringView label, QStringView value)
{
    QString line;
    PrintFieldLine(printer, indent, label, value, line);
}

// Neither label nor value may point into `line`, whose text is overwritten before they are copied.
void PrintFieldLine(ReportPrinter &printer, Indent indent, QStringView label, QStringView value, QString &line)
{
    // Every character between the texts is a blank, so the line is blanks with the two texts
    // written into their fields, each cut to its field; its room stays for the next line unless
    // the printer kept this one.
    constexpr qsizetype FirstLabelAt = ReportMargin.size();
    // 5 + 1 + 12 + 5 + 40 = 63, the length of a further line. A first line has its label at 5 and
    // its value at 22 and is 62 long, so `blanks` covers both.
    constexpr qsizetype LongestLine = FirstLabelAt + 1 + LabelFieldWidth + LabelValueGap.size() + ValueFieldWidth;
    static const QString blanks(LongestLine, QLatin1Char(' '));
    const qsizetype labelAt = FirstLabelAt + (indent == Indent::FurtherLine ? 1 : 0);
    const qsizetype valueAt = labelAt + LabelFieldWidth + LabelValueGap.size();
    line.resize(valueAt + ValueFieldWidth);
    // Taken after the resize, which may move the text; data() also gives `line` its own copy if a
    // printer still shares it.
    QChar *at = line.data();
    std::copy_n(blanks.constData(), line.size(), at);
    const QStringView shownLabel = label.left(LabelFieldWidth);
    const QStringView shownValue = value.left(ValueFieldWidth);
    std::copy(shownLabel.begin(), shownLabel.end(), at + labelAt);
    std::copy(shownValue.begin(), shownValue.end(), at + valueAt);
    printer.printLine(line);
}

void FinishReport(ReportPrinter &printer)
{
    printer.endDoc();
}

} // namespace lw::reports
