#pragma once

#include "gui/reports/ReportPrinter.h"
#include "library/Statistics.h"

#include <QDate>
#include <QImage>

namespace lw::stats {

// The statistics on paper: the two charts on the first page and the two rankings on the second,
// each page under the heading with its number, as the lists are printed.
void printStatistics(reports::ReportPrinter &printer, const statistics::Figures &figures, const QImage &loansChart,
                     const QImage &categoriesChart, QDate today);

} // namespace lw::stats
