#pragma once

#include "gui/reports/ReportHeading.h"
#include "gui/reports/ReportPrinter.h"

#include <QLatin1String>
#include <QString>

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

// Margin, indent, label in its field, five blanks, value in its field: a fixed-length line.
void PrintFieldLine(ReportPrinter &printer, Indent indent, const QString &label, const QString &value);

void FinishReport(ReportPrinter &printer);

} // namespace lw::reports
