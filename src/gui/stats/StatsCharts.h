#pragma once

#include "library/Statistics.h"

#include <QImage>
#include <QSize>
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

// The name of a period as the window offers it and the printout heads it.
QString periodName(statistics::Period period);

// The chart alone, on white as on paper, at the given size and without a window's frame around
// it; the chart is deleted after.
QImage chartPicture(QChart *chart, QSize size);
// The colours a chart is printed and saved in, whatever the desktop's.
QPalette paperPalette();

} // namespace lw::stats
