#pragma once

#include "store/Sqlite.h"

namespace lw::store {

// Holds the schema of an open file against what this program needs of it: the triggers and
// indexes are made again from the schema text when they are missing or differ; a missing key,
// uniqueness or cascade, or a column the program does not know that must always be filled in,
// makes the file refused with a sentence naming the file and what is wrong. Without this a file
// lacking the rename trigger would open, and a rename would leave titles on the old name.
// Throws StoreError.
void restoreSchema(const SqliteConnection &connection);

} // namespace lw::store
