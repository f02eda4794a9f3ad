#pragma once

#include <QDate>
#include <QDateTime>

namespace lw {

// Today's date for every part of the program, so that tests can fix the day.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate today() const = 0;
    // The moment, for what counts minutes (the desk's idle borrower, the times of its grid).
    virtual QDateTime now() const { return QDateTime(today(), QTime::currentTime()); }
};

const Clock &clock();
// Installs a replacement (tests); nullptr goes back to the system clock.
void setClock(const Clock *replacement);

} // namespace lw
