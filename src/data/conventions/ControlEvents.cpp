/*
 * Watches a control through an event filter, which sees focus and key events before the control
 * does, and calls the matching handler. Focus events go on to the control afterwards; a key press
 * ends here when its handler returns true.
 */
#include "data/conventions/ControlEvents.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace lw {

namespace {

class EventRelay final : public QObject {
public:
    // The control becomes the parent, so the relay and the handlers it holds are deleted with it.
    EventRelay(QWidget *control, ControlHandlers handlers) : QObject(control), handlers_(std::move(handlers))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn:
            // Calling an empty std::function throws, so a handler may be left unset only because
            // each is tested first.
            if (handlers_.gotFocus)
                handlers_.gotFocus();
            break;
        case QEvent::FocusOut:
            if (handlers_.lostFocus)
                handlers_.lostFocus();
            break;
        case QEvent::KeyPress:
            if (handlers_.keyPress && handlers_.keyPress(static_cast<QKeyEvent *>(event)))
                return true;
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    ControlHandlers handlers_;
};

} // namespace

void relayControlEvents(QWidget *control, ControlHandlers handlers)
{
    new EventRelay(control, std::move(handlers));
}

} // namespace lw
