#pragma once

#include <QDate>

namespace lw {

// Today's date for every part of the program, so that tests can fix the day.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate today() const = 0;
};

const Clock &clock();
// Installs a replacement (tests); nullptr goes back to the system clock.
void setClock(const Clock *replacement);

} // namespace lw
