#pragma once

#include "store/Connection.h"

#include <QDate>
#include <QString>

#include <vector>

// What the reminders read of the reservations: the holds whose title waits for its holder.
namespace lw::reminders {

// A hold whose title is back and waits for its holder.
struct ReadyHold {
    qint64 titId = 0;
    qint64 peoId = 0;
    QString title;
    QDate readySince;
    QDate readyUntil;
};
// Every open hold that is ready, by title. A library without holds has none.
std::vector<ReadyHold> readyToCollect(const store::Connection &connection);

} // namespace lw::reminders
