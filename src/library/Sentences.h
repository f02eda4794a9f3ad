#pragma once

#include <QString>

namespace lw {

// A number as messages and page numbers write it: one blank in the place of the sign of a
// number that is not negative, so "has  3 titles" and "Page #:  1".
inline QString messageNumber(qint64 number)
{
    return number < 0 ? QString::number(number) : QLatin1Char(' ') + QString::number(number);
}

} // namespace lw
