#pragma once

#include "store/RecordSource.h"

// The people as the windows list them.
namespace lw::people {

// Every person in the store's order: what the people window reads before it sorts.
store::RecordSource asStored();
// Every person by last and first name, in the user's language order (the store's PeoSort key).
store::RecordSource byName();
// The titles window's list of borrowers: each person's names as one text (PeoName) and the
// number, by name.
store::ListSource borrowers();

} // namespace lw::people
