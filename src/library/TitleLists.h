#pragma once

#include "library/RowLookup.h"
#include "store/Connection.h"
#include "store/RecordSource.h"

#include <optional>

// The titles window's lists and the titles it jumps to. Lists by name sort by the collation key
// the store keeps beside the name (TitSort), so letter case counts for nothing in any script
// (store/TextKeys.h); numbers written into a condition are the store's own keys.
namespace lw::titles {

// Which titles of the chosen categories a list shows.
enum class Status { All, In, Out };

// The titles of one category (by its number), or of every category when none is given, that
// have the status, by name.
store::RecordSource list(std::optional<qint64> category, Status status);
// Every title in the store's order: what the window reads before a category is chosen.
store::RecordSource asStored();
// Every title that names this category (a bound value), whatever its number or status, in the
// store's order: the list a save leaves, with the title among those typed under its category.
store::RecordSource namingCategory(const QString &description);
// The one title of this number, to learn its category.
store::RecordSource numbered(qint64 titId);

// A letter jump or a search by the beginning of a name: the first title at or after the typed
// text in the list's order, on this connection's engine.
RowLookup atOrAfter(const store::Connection &connection, const QString &typed);
// The title of this number, wherever the list holds it.
RowLookup titleNumbered(qint64 titId);

} // namespace lw::titles
