/*
 * Hands out one clock: the system's, unless setClock has installed another, which is held by bare
 * pointer and so must outlive its use.
 */
#include "library/Clock.h"

namespace lw {

namespace {

class SystemClock final : public Clock {
public:
    QDate today() const override { return QDate::currentDate(); }
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

const Clock *installed = nullptr;

} // namespace

const Clock &clock()
{
    static const SystemClock system;
    return installed ? *installed : system;
}

void setClock(const Clock *replacement)
{
    installed = replacement;
}

} // namespace lw
