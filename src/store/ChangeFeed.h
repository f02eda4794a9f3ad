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

    // How often a file is looked at, and how often a server's connection is looked at for a
    // reconnection.
    static constexpr int PollMs = 1000;

signals:
    // The tables changed, in small letters ("tit", "peo", "cat", "loan", "lab"), each named once.
    void tablesChanged(const QStringList &tables);

private:
    void onSocketActivated();
    void onPollTimeout();
    void watchSocket();
    void tell(const QStringList &tables);

    const Connection *connection_ = nullptr;
    std::unique_ptr<QSocketNotifier> notifier_;
    int socket_ = -1;
    QTimer poll_;
};

// The program's one feed, watching the program's connection.
ChangeFeed &changeFeed();

} // namespace lw::store
