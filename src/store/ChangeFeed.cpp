#include "store/ChangeFeed.h"

#include "store/Connection.h"
#include "store/StoreError.h"

#include <algorithm>

namespace lw::store {

namespace {
// The longest wait between two tries to connect again.
constexpr int LongestWaitMs = 32000;
} // namespace

void ChangeFeed::watch(const Connection &connection)
{
    stop();
    connection.watchChanges();
    connection_ = &connection;
    if (connection.capabilities().listenNotify)
        watchSocket();
    poll_.setInterval(PollMs);
    connect(&poll_, &QTimer::timeout, this, &ChangeFeed::onPollTimeout, Qt::UniqueConnection);
    poll_.start();
}

void ChangeFeed::stop()
{
    poll_.stop();
    notifier_.reset();
    connection_ = nullptr;
    socket_ = -1;
    waitMs_ = waitedMs_ = 0;
    setProblem({});
}

void ChangeFeed::setProblem(const QString &problem)
{
    if (problem == problem_)
        return;
    problem_ = problem;
    emit reachabilityChanged();
}

void ChangeFeed::reconnectWhenDue()
{
    waitedMs_ += PollMs;
    if (waitedMs_ < waitMs_)
        return;
    waitedMs_ = 0;
    if (connection_->reconnectIfLost())
        return;
    waitMs_ = waitMs_ == 0 ? PollMs : std::min(2 * waitMs_, LongestWaitMs);
    setProblem(tr("The server cannot be reached; trying again in %1 s.").arg(waitMs_ / 1000));
}

void ChangeFeed::tell(const QStringList &tables)
{
    if (!tables.isEmpty())
        emit tablesChanged(tables);
}

void ChangeFeed::watchSocket()
{
    socket_ = connection_->changeSocket();
    notifier_.reset();
    if (socket_ < 0)
        return;
    notifier_ = std::make_unique<QSocketNotifier>(socket_, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &ChangeFeed::onSocketActivated);
}

void ChangeFeed::onSocketActivated()
{
    const QStringList tables = connection_->takeChangedTables();
    // A socket that reads as closed belongs to a lost connection: it would wake the feed for
    // ever, so it is left until the next operation connects again.
    if (connection_->changeSocket() != socket_) {
        notifier_.reset();
        socket_ = -1;
    }
    tell(tables);
}

void ChangeFeed::onPollTimeout()
{
    if (!connection_->capabilities().listenNotify) {
        tell(connection_->takeChangedTables());
        return;
    }
    int socket = connection_->changeSocket();
    if (socket < 0) {
        reconnectWhenDue();
        socket = connection_->changeSocket();
    }
    if (socket == socket_ || socket < 0) {
        // What the server told while the program's own statements ran was read with their
        // results, so the socket never woke for it.
        if (socket >= 0)
            tell(connection_->takeChangedTables());
        return;
    }
    waitMs_ = waitedMs_ = 0;
    setProblem({});
    // Connected again: what other desks changed meanwhile was never told, so every list is read again.
    watchSocket();
    try {
        Statement tables(*connection_, QStringLiteral("SELECT lower(table_name) FROM information_schema.tables "
                                                      "WHERE table_schema = current_schema()"));
        QStringList every;
        while (tables.step())
            every.append(tables.value(0).toString());
        tell(every);
    } catch (const StoreError &) {
        // Lost again: the next reconnection tells it.
        socket_ = -1;
    }
}

ChangeFeed &changeFeed()
{
    static ChangeFeed feed;
    return feed;
}

} // namespace lw::store
