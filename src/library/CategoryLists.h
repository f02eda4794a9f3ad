#pragma once

#include "library/RowLookup.h"
#include "store/RecordSource.h"

#include <QString>

// The categories as the windows list them and look a typed one up.
namespace lw::categories {

// Every category by description, in the user's language order (the store's CatSort key).
store::RecordSource list();
// Every category in the store's order, to look one up in.
store::RecordSource asStored();
// The category of this description, whatever its letter case in any script: the store compares
// the folded forms (CatFold).
RowLookup named(const QString &typed);

} // namespace lw::categories
