#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <QStringList>
#include <QTimer>

#include <memory>

namespace lw::store {

class Connection;

// What is changed in the library, whoever changes it: this program's other windows, another
// copy of the program or desk, or another tool such as the sqlite3 shell. A server tells the
// connection which tables changed as each change commits; a file is looked at about once a
// second. Windows follow it through the GUI's ChangeFollower.
class ChangeFeed : public QObject {
    Q_OBJECT
public:
    void watch(const Connection &connection);
    void stop();

    // A sentence for the status line while the server cannot be reached, empty when it can.
    QString problem() const { return problem_; }

    // How often a file is looked at, and how often a server's connection is looked at for a
    // reconnection.
    static constexpr int PollMs = 1000;

signals:
    // The tables changed, in small letters ("tit", "peo", "cat", "loan", "lab"), each named once.
    void tablesChanged(const QStringList &tables);
    // The server became unreachable, or reachable again (problem() says which).
    void reachabilityChanged();

private:
    void onSocketActivated();
    void onPollTimeout();
    void watchSocket();
    void tell(const QStringList &tables);
    // An idle desk whose connection was lost tries again by itself, waiting longer each time.
    void reconnectWhenDue();
    void setProblem(const QString &problem);

    const Connection *connection_ = nullptr;
    std::unique_ptr<QSocketNotifier> notifier_;
    int socket_ = -1;
    QTimer poll_;
    int waitMs_ = 0; // until the next try to connect again
    int waitedMs_ = 0;
    QString problem_;
};

// The program's one feed, watching the program's connection.
ChangeFeed &changeFeed();

} // namespace lw::store
