#include "gui/reports/FieldText.h"

namespace lw::reports {

QString stripBlanks(const QString &text)
{
    const auto blank = QLatin1Char(' ');
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text.at(first) == blank)
        ++first;
    while (end > first && text.at(end - 1) == blank)
        --end;
    return text.mid(first, end - first);
}

QString placeInField(const QString &text, int width)
{
    return text.leftJustified(width, QLatin1Char(' '), true);
}

} // namespace lw::reports
