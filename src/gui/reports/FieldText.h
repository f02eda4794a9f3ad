#pragma once

#include <QString>
#include <QStringView>

namespace lw::reports {

// Leading and trailing blanks off; any other character, white space included, stays.
QString stripBlanks(const QString &text);
// The same as a view into the text, for a line that copies what it shows at once.
QStringView blanksStripped(QStringView text);

// The text left-aligned in a field of `width` characters: filled out with blanks, or cut.
QString placeInField(const QString &text, int width);

} // namespace lw::reports
