/*
 * Installs an event filter on a control and calls the window's handlers from it. The filter is a
 * named child of the control, which ties its life to the control and lets a window find and delete
 * its filters together. The reason for a focus change is kept in one shared variable while a
 * gotFocus handler runs.
 */
#include "gui/conventions/ControlEvents.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>

namespace lw {

namespace {

const QString RelayName = QStringLiteral("ControlEventRelay");

// Handlers run one inside another when one moves the focus on, so each keeps the reason it
// was given and the outer one gets its own back.
Qt::FocusReason &currentReason()
{
    static Qt::FocusReason reason = Qt::OtherFocusReason;
    return reason;
}

class EventRelay final : public QObject {
public:
    EventRelay(QWidget *control, ControlHandlers handlers, FocusMoves moves)
        : QObject(control), handlers_(std::move(handlers)), moves_(moves)
    {
        setObjectName(RelayName);
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn:
            if (handlers_.gotFocus && relays(static_cast<QFocusEvent *>(event))) {
                // If a Tab handler moves the focus with another reason, the inner handler sees
                // that one, and the outer handler reads Tab again afterwards.
                const Qt::FocusReason outer = currentReason();
                currentReason() = static_cast<QFocusEvent *>(event)->reason();
                handlers_.gotFocus();
                currentReason() = outer;
            }
            break;
        case QEvent::FocusOut:
            if (handlers_.lostFocus && relays(static_cast<QFocusEvent *>(event)))
                handlers_.lostFocus();
            break;
        case QEvent::KeyPress:
            // Returning true ends the event here, so the control never sees the key; focus events
            // are passed on after their handlers have run.
            if (handlers_.keyPress && handlers_.keyPress(static_cast<QKeyEvent *>(event)))
                return true;
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool relays(const QFocusEvent *event) const
    {
        return moves_ == FocusMoves::All
            || (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason);
    }

    ControlHandlers handlers_;
    FocusMoves moves_;
};

} // namespace

void relayControlEvents(QWidget *control, ControlHandlers handlers, FocusMoves moves)
{
    new EventRelay(control, std::move(handlers), moves);
}

Qt::FocusReason relayedFocusReason()
{
    return currentReason();
}

void stopRelayingControlEvents(QWidget *window)
{
    // The search goes through all descendants, so relays on nested controls are found too.
    // Deleting a relay also removes its event filter.
    qDeleteAll(window->findChildren<QObject *>(RelayName));
}

} // namespace lw
