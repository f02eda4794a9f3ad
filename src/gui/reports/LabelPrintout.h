#pragma once

#include "gui/reports/LabelSheet.h"
#include "gui/reports/ReportPrinter.h"
#include "library/Labels.h"

#include <QString>

#include <vector>

namespace lw::reports {

// The labels or cards of the rows, one after the other from the first free place of the first
// sheet (0 for its top left label) and from the top left of every further sheet. Every code
// is encoded before the first page is drawn, so a code that cannot be printed stops the job
// before it has used a sheet.
void printLabels(ReportPrinter &printer, const LabelSheet &sheet, int firstFreeSlot, const QString &company,
                 const std::vector<labels::Labelled> &rows);

} // namespace lw::reports
