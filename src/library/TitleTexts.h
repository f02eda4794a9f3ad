#pragma once

#include <QString>

// Texts the titles window compares against and writes into a title.
namespace lw::titles {

// The special category that stands for every category; no title is added under it.
inline const QString AllCategories = QStringLiteral("All Categories");

inline const QString StatusIn = QStringLiteral("In");
inline const QString StatusOut = QStringLiteral("Out");

} // namespace lw::titles
