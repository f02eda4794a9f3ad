/*
 * Builds descriptions of queries on Cat without running them: two record sources that differ in
 * their order, and a look-up condition bound to the folded typed text.
 */
#include "library/CategoryLists.h"

#include "store/TextKeys.h"

namespace lw::categories {

store::RecordSource list()
{
    return {.table = QStringLiteral("Cat"), .order = QStringLiteral("CatSort"), .wording = QStringLiteral("Select * From Cat Order by CatDesc")};
}

store::RecordSource asStored()
{
    return {.table = QStringLiteral("Cat"), .wording = QStringLiteral("Select * From Cat")};
}

RowLookup named(const QString &typed)
{
    return {QStringLiteral("CatFold = ?"), {store::textkeys::folded(typed)}};
}

} // namespace lw::categories
