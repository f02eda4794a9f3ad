#pragma once

#include "library/Clock.h"

namespace lw::test {

// Fixes today's date, and the moment within it, while it lives.
class FixedClock final : public Clock {
public:
    explicit FixedClock(QDate day) : day_(day) { setClock(this); }
    ~FixedClock() override { setClock(nullptr); }
    QDate today() const override { return day_; }
    QDateTime now() const override { return QDateTime(day_, time_); }
    void set(QDate day) { day_ = day; }
    void set(QTime time) { time_ = time; }
    void advance(int seconds) { time_ = time_.addSecs(seconds); }

private:
    QDate day_;
    QTime time_{9, 0};
};

} // namespace lw::test
