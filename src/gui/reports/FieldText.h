#pragma once

#include <QString>

namespace lw::reports {

// Leading and trailing blanks off; any other character, white space included, stays.
QString stripBlanks(const QString &text);

// The text left-aligned in a field of `width` characters: filled out with blanks, or cut.
QString placeInField(const QString &text, int width);

} // namespace lw::reports
