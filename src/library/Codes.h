#pragma once

#include <QString>
#include <QVariant>

namespace lw::codes {

// The codes an office puts on its titles (Tit.Barcode) and people (Peo.CardCode) for a scanner.
inline constexpr int CodeWidth = 32;

// What a typed or imported code stores: the text without its surrounding blanks, and no code at
// all when nothing is left, so that any number of rows can be without one.
QVariant storedCode(const QString &typed);

// A code as it is printed and looked up: without the blanks (spaces and tabs) around it, which
// another tool may have stored with it.
QString withoutBlanks(const QString &code);
// The same of a code column in a statement, as the store's indexes of the codes without their
// blanks have it, so that a look-up by it uses them.
QString withoutBlanksSql(const QString &column);

} // namespace lw::codes
