#pragma once

#include "library/Categories.h"

#include <QString>

// Texts the titles window compares against and writes into a title.
namespace lw::titles {

using categories::AllCategories;

inline const QString StatusIn = QStringLiteral("In");
inline const QString StatusOut = QStringLiteral("Out");

// A title's status or a category's name as the user reads it: the words the program stores and
// matches ("In", "Out" in any letter case, as the lists take them, and "All Categories") in the
// user's language; any other value as it is stored.
QString shownValue(const QString &stored);

} // namespace lw::titles
