/*
 * Lists the open holds that are set aside, those with ReadySince filled and Ended null, sorted by
 * person so that one holder's titles stand together.
 */
#include "library/ReadyHolds.h"

#include "store/StoredDates.h"

namespace lw::reminders {

std::vector<ReadyHold> readyToCollect(const store::Connection &connection)
{
    if (connection.tableNamed(QStringLiteral("Hold")).isEmpty())
        return {};
    store::Statement statement(connection, QStringLiteral(
        "SELECT TitID, PeoID, coalesce(TitleName, ''), ReadySince, ReadyUntil FROM Hold "
        "WHERE Ended IS NULL AND ReadySince IS NOT NULL ORDER BY PeoID, ReadyUntil, TitleName"));
    std::vector<ReadyHold> ready;
    // A date text that cannot be read becomes an invalid QDate; the hold is still listed.
    while (statement.step())
        ready.push_back({statement.int64(0), statement.int64(1), statement.value(2).toString(),
                         store::isoDateOf(statement.value(3).toString()).value_or(QDate()),
                         store::isoDateOf(statement.value(4).toString()).value_or(QDate())});
    return ready;
}

} // namespace lw::reminders
