// The statistics window: from the menu item until both charts and both tables are painted,
// beside the engine's own reading of the counts it shows.
#include "gui/app/Globals.h"
#include "benchmarks/Measurements.h"
#include "support/WindowDriver.h"

#include "gui/stats/FrmStats.h"
#include "library/Clock.h"
#include "library/Statistics.h"
#include "store/Sqlite.h"

#include <memory>

namespace lw::bench {

namespace {

// Straight through sqlite3: the last twelve months' counts, the titles' counts by category,
// status and due day, and the first rows of this year's two rankings in their indexes' order.
void readKeptCounts(const store::SqliteConnection &db, QDate today)
{
    const QString thisMonth = today.toString(QStringLiteral("yyyy-MM"));
    const QString yearAgo = today.addMonths(-11).toString(QStringLiteral("yyyy-MM"));
    const QString year = QString::number(today.year());
    const std::pair<const char *, QVariantList> reads[] = {
        {"SELECT Month, Started, ReturnedLate FROM LoanMonth WHERE Month >= ? AND Month <= ?", {yearAgo, thisMonth}},
        {"SELECT CatDesc, Status, DateDue, Titles FROM TitTally", {}},
        {"SELECT TitID, Loans, Name FROM TitleLoans WHERE Year = ? AND Loans > 0 ORDER BY Loans DESC, Name, TitID LIMIT 12", {year}},
        {"SELECT PeoID, Loans, Name FROM PersonLoans WHERE Year = ? AND Loans > 0 ORDER BY Loans DESC, Name, PeoID LIMIT 12", {year}},
    };
    for (const auto &[sql, values] : reads) {
        store::SqliteStatement read(db, QString::fromLatin1(sql));
        read.bindAll(values);
        while (read.step()) {
        }
    }
}

} // namespace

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
                   [&] { readKeptCounts(c.db, clock().today()); });
    c.sink.measure(QStringLiteral("statistics: the figures the window shows, as the library reads them"), OperationKind::Other,
                   [&] { statistics::gather(globals().AppDatabase, clock().today()); }, {},
                   [&] { readKeptCounts(c.db, clock().today()); });
}

} // namespace lw::bench
