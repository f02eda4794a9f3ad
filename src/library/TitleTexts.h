#pragma once

#include "library/Categories.h"

#include <QString>

// Texts the titles window compares against and writes into a title.
namespace lw::titles {

using categories::AllCategories;

inline const QString StatusIn = QStringLiteral("In");
inline const QString StatusOut = QStringLiteral("Out");

} // namespace lw::titles
