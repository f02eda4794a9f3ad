#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <QStringList>
#include <QTimer>

#include <memory>

namespace lw {

namespace store {
class Connection;
}

// What other desks change on a shared server, as it happens: the server tells the program's
// connection which tables another desk changed, and the feed passes that on to the windows,
// which read their lists again while they are browsing. A file tells nothing, so on a file the
// feed stays silent.
class ChangeFeed : public QObject {
    Q_OBJECT
public:
    void watch(const store::Connection &connection);
    void stop();

    // A sentence for the status line while the server cannot be reached, empty when it can.
    QString problem() const { return problem_; }

signals:
    // The tables changed ("tit", "peo", "cat"), each named once.
    void tablesChanged(const QStringList &tables);
    // The server became unreachable, or reachable again (problem() says which).
    void reachabilityChanged();

private:
    void onSocketActivated();
    void onPollTimeout();
    void watchSocket();
    // An idle desk whose connection was lost tries again by itself, waiting longer each time.
    void reconnectWhenDue();
    void setProblem(const QString &problem);

    const store::Connection *connection_ = nullptr;
    std::unique_ptr<QSocketNotifier> notifier_;
    int socket_ = -1;
    QTimer poll_;
    int waitMs_ = 0;   // until the next try to connect again
    int waitedMs_ = 0;
    QString problem_;
};

// The program's one feed, watching the program's connection.
ChangeFeed &changeFeed();

} // namespace lw
