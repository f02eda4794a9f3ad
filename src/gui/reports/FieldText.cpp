/*
 * Trims blanks and fits text to fixed-width fields, treating the space character alone as blank.
 */
#include "gui/reports/FieldText.h"

namespace lw::reports {

QStringView blanksStripped(QStringView text)
{
    const auto blank = QLatin1Char(' ');
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text.at(first) == blank)
        ++first;
    // A text of blanks alone has first at end already, so this loop stops at once and the result
    // is empty.
    while (end > first && text.at(end - 1) == blank)
        --end;
    return text.sliced(first, end - first);
}

QString stripBlanks(const QString &text)
{
    const QStringView kept = blanksStripped(text);
    // A text without blanks at its ends is shared, not copied.
    return kept.size() == text.size() ? text : kept.toString();
}

QString placeInField(const QString &text, int width)
{
    // For width 4, "ab" gains two blanks and "abcdef" becomes "abcd".
    return text.leftJustified(width, QLatin1Char(' '), true);
}

} // namespace lw::reports
