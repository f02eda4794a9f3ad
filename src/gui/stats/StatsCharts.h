#pragma once

#include "library/Statistics.h"

#include <QStringList>

class QChart;
class QPalette;

namespace lw::stats {

// The two charts of the statistics window, drawn in the colours and font of the given palette
// so that they stay legible under a light and a dark desktop alike.
QChart *loansByMonthChart(const statistics::Figures &figures, const QPalette &palette);
QChart *byCategoryChart(const statistics::Figures &figures, const QPalette &palette);

// The numbers behind each chart, one line each, for screen readers and for printers of lines.
QStringList loansByMonthText(const statistics::Figures &figures);
QStringList byCategoryText(const statistics::Figures &figures);

} // namespace lw::stats
