// The statistics window: from the menu item until both charts and both tables are painted,
// beside the store's own reading of the same figures.
#include "gui/app/Globals.h"
#include "benchmarks/Measurements.h"
#include "support/WindowDriver.h"

#include "gui/stats/FrmStats.h"
#include "library/Clock.h"
#include "library/Statistics.h"

#include <memory>

namespace lw::bench {

void measureStatisticsWindow(BenchContext &c)
{
    std::unique_ptr<FrmStats> window;
    c.sink.measure(QStringLiteral("open the statistics window, until painted"), OperationKind::Other,
                   [&] {
                       test::untilPainted(
                           [&] {
                               window = std::make_unique<FrmStats>();
                               window->show();
                           },
                           {FrmStatsNames::chtLoansByMonth, FrmStatsNames::chtByCategory});
                   },
                   [&] { window.reset(); },
                   [&] { statistics::gather(globals().AppDatabase, clock().today()); });
}

} // namespace lw::bench
