/*
 * Describes, without running anything, how the Peo table is read: whole and unsorted, whole by
 * PeoSort, or as a list whose PeoName joins first and last name, with coalesce keeping one null
 * name from making the joined text null.
 */
#include "library/PeopleLists.h"

namespace lw::people {

store::RecordSource asStored()
{
    return {.table = QStringLiteral("Peo"), .wording = QStringLiteral("Peo")};
}

store::RecordSource byName()
{
    return {.table = QStringLiteral("Peo"), .order = QStringLiteral("PeoSort"),
            .wording = QStringLiteral("Select * From Peo Order by PeoLname, PeoFname")};
}

store::ListSource borrowers()
{
    return {.from = QStringLiteral("Peo"),
            .key = QStringLiteral("PeoID"),
            .columns = {{QStringLiteral("PeoName"), QStringLiteral("coalesce(PeoFname, '') || ' ' || coalesce(PeoLname, '')")}},
            .order = QStringLiteral("PeoSort"),
            .wording = QStringLiteral("Select * from Peo Order by PeoLname")};
}

} // namespace lw::people
