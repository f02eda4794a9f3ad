#include "library/LibrarySummary.h"

#include "library/TitleTexts.h"
#include "store/StoredDates.h"

namespace lw::summary {

// From the counts the store keeps of the titles by category, status and due day
// (resources/migrations/014.sql), a few rows a day due rather than a row a title. Overdue are
// those out with a due day before today, as the overdue list counts them: a due text that is
// no day is passed over there and here.
Counts countsOf(const store::Connection &connection, QDate today)
{
    store::Statement tally(connection, QStringLiteral(
        "SELECT CASE WHEN Status = ?1 THEN DateDue ELSE '' END, sum(Titles), sum(CASE WHEN Status = ?1 THEN Titles ELSE 0 END) "
        "FROM TitTally GROUP BY 1"));
    tally.bind(1, titles::StatusOut);
    Counts counts;
    while (tally.step()) {
        counts.titles += tally.int64(1);
        counts.out += tally.int64(2);
        const QString due = tally.value(0).toString();
        if (due.size() == 10 && due < store::isoDate(today) && store::isoDateOf(due))
            counts.overdue += tally.int64(2);
    }
    return counts;
}

} // namespace lw::summary
