/*
 * Gathers the names of changed tables and hands them over in one batch when the window is
 * browsing. Both the change feed and the catch-up timer lead to deliver(), which either passes the
 * batch on or leaves the timer running to try again.
 */
#include "gui/conventions/ChangeFollower.h"

#include "store/ChangeFeed.h"
#include "store/StoreError.h"

namespace lw {

namespace {
// How often a window that was adding or editing is looked at to see whether it browses again.
constexpr int CatchUpMs = 300;
} // namespace

ChangeFollower::ChangeFollower(QObject *window, QStringList tables, Browsing browsing, Reread reread)
    : QObject(window), tables_(std::move(tables)), browsing_(std::move(browsing)), reread_(std::move(reread))
{
    connect(&store::changeFeed(), &store::ChangeFeed::tablesChanged, this, &ChangeFollower::onFeedTablesChanged);
    catchUp_.setInterval(CatchUpMs);
    connect(&catchUp_, &QTimer::timeout, this, &ChangeFollower::onCatchUpTimeout);
}

ChangeFollower::ChangeFollower(QObject *window, QStringList tables, Reread reread)
    : ChangeFollower(window, std::move(tables), [] { return true; }, std::move(reread))
{
}

void ChangeFollower::onFeedTablesChanged(const QStringList &tables)
{
    // Tables the window did not name are dropped, and a table changed twice before delivery is
    // listed once.
    for (const QString &table : tables)
        if (tables_.contains(table) && !missed_.contains(table))
            missed_.append(table);
    deliver();
}

void ChangeFollower::onCatchUpTimeout()
{
    deliver();
}

void ChangeFollower::deliver()
{
    if (missed_.isEmpty())
        return;
    if (!browsing_()) {
        catchUp_.start();
        return;
    }
    catchUp_.stop();
    // Emptied before the call, so that a change reported during the reread starts a new batch
    // instead of being lost.
    const QStringList changed = std::exchange(missed_, {});
    try {
        reread_(changed);
    } catch (const store::StoreError &) {
    }
}

} // namespace lw
