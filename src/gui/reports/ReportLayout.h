#pragma once

#include "gui/reports/ReportHeading.h"
#include "gui/reports/ReportPrinter.h"

#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace lw::reports {

// Begins every non-blank line of the list reports.
inline constexpr QLatin1String ReportMargin("     ");
inline constexpr int LabelFieldWidth = 12;
inline constexpr int ValueFieldWidth = 40;

// The first line of an entry stands at the margin, its further lines one blank in.
enum class Indent {
    FirstLine,
    FurtherLine,
};

void PrintBlankLine(ReportPrinter &printer);

// The digits with one blank in the place of the sign, whatever their number.
QString FormatPageNumber(qint16 page);

// The blank lines above a page's first text, the same on every printout.
void PrintTopMargin(ReportPrinter &printer);

void PrintHeadingBlock(ReportPrinter &printer, const ReportHeading &report, qint16 page);

// A report's heading block made once for all its pages, so that a page costs only its number:
// a printout of a million titles has some 150,000 pages.
class HeadingBlock {
public:
    HeadingBlock() = default;
    explicit HeadingBlock(const ReportHeading &report);
    void print(ReportPrinter &printer, qint16 page) const;

private:
    QStringList above_; // between the top margin and the line with the page number
    QString pageLine_; // the line with the page number, up to the number
    QStringList below_;
    int blankLinesBelow_ = 0;
};

// Margin, indent, label in its field, five blanks, value in its field: a fixed-length line.
void PrintFieldLine(ReportPrinter &printer, Indent indent, QStringView label, QStringView value);
// The same, made in `line`: a report that prints a line for every field of a million titles
// keeps one line, and its room, from each to the next instead of making every line anew.
void PrintFieldLine(ReportPrinter &printer, Indent indent, QStringView label, QStringView value, QString &line);

void FinishReport(ReportPrinter &printer);

} // namespace lw::reports
