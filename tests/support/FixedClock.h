#pragma once

#include "library/Clock.h"

namespace lw::test {

// Fixes today's date while it lives.
class FixedClock final : public Clock {
public:
    explicit FixedClock(QDate day) : day_(day) { setClock(this); }
    ~FixedClock() override { setClock(nullptr); }
    QDate today() const override { return day_; }
    void set(QDate day) { day_ = day; }

private:
    QDate day_;
};

} // namespace lw::test
