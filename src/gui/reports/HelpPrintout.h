#pragma once

#include "gui/reports/ReportPrinter.h"

#include <QStringList>

namespace lw::reports {

// The lines of a help topic's printout, an empty text standing for a blank line: the topic's
// name as a heading, then its text broken at blanks into lines of at most 59 characters.
QStringList helpPrintoutLines(const QString &topic, const QString &text);

// Prints the topic and ends the job. A text longer than a page gets its breaks from the printer.
void printHelpTopic(ReportPrinter &printer, const QString &topic, const QString &text);

} // namespace lw::reports
