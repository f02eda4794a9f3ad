#pragma once

#include <QString>
#include <QVariant>

namespace lw::codes {

// The codes an office puts on its titles (Tit.Barcode) and people (Peo.CardCode) for a scanner.
inline constexpr int CodeWidth = 32;

// What a typed or imported code stores: the text without its surrounding blanks, and no code at
// all when nothing is left, so that any number of rows can be without one.
QVariant storedCode(const QString &typed);

} // namespace lw::codes
