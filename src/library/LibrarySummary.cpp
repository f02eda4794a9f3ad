#include "library/LibrarySummary.h"

#include "library/LoanLists.h"

namespace lw::summary {

Counts countsOf(const store::Connection &connection, QDate today)
{
    store::Statement titles(connection, QStringLiteral("SELECT count(*), count(CASE WHEN Status = 'Out' THEN 1 END) FROM Tit"));
    Counts counts;
    if (titles.step()) {
        counts.titles = titles.int64(0);
        counts.out = titles.int64(1);
    }
    counts.overdue = qint64(loans::overdueTitles(connection, today).size());
    return counts;
}

} // namespace lw::summary
