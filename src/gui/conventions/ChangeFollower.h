#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

namespace lw {

// How a window follows what is changed in the library, whoever changed it: while the window is
// browsing, `reread` is given the tables it named that changed, and reads its lists and choices
// again, keeping its current row, its chosen person and what is typed. A window that is adding
// or editing is left alone until it browses again, then it is told what it missed. A list that
// cannot be read now stays as it was: the user's next action meets the fault and is told of it,
// rather than a box appearing unasked.
class ChangeFollower : public QObject {
    Q_OBJECT
public:
    using Reread = std::function<void(const QStringList &changed)>;
    using Browsing = std::function<bool()>;

    // Follows the change feed for `window`'s lifetime.
    ChangeFollower(QObject *window, QStringList tables, Browsing browsing, Reread reread);
    // A window that is always browsing.
    ChangeFollower(QObject *window, QStringList tables, Reread reread);

private:
    void onFeedTablesChanged(const QStringList &tables);
    void onCatchUpTimeout();
    void deliver();

    QStringList tables_;
    Browsing browsing_;
    Reread reread_;
    QStringList missed_;
    QTimer catchUp_;
};

} // namespace lw
