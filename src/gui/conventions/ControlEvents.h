#pragma once

#include <QObject>

#include <functional>

class QKeyEvent;
class QWidget;

namespace lw {

// Hands a control's focus and key events to its window's handlers, so that a window can name
// them after the control and event (onTxtTitGotFocus(index), ...).
struct ControlHandlers {
    std::function<void()> gotFocus;
    std::function<void()> lostFocus;
    // Returns true when the key is swallowed.
    std::function<bool(QKeyEvent *)> keyPress;
};

// Which focus changes reach the handlers: every one, or only moves between the controls of the
// window, leaving out the focus that goes and comes back with the window's activation (another
// window, a message box) or with a popup. A field test that shows a message needs the latter, or
// the message's own focus change would run the test again.
enum class FocusMoves { All, WithinWindow };

void relayControlEvents(QWidget *control, ControlHandlers handlers, FocusMoves moves = FocusMoves::All);

// Inside a gotFocus handler: how the focus came (Tab, Shift+Tab, a click...), for a handler that
// treats the keyboard's walk differently from a click.
Qt::FocusReason relayedFocusReason();

// A window calls this from its destructor: tearing down its controls moves the focus, and no
// handler may run on a window that is half destroyed.
void stopRelayingControlEvents(QWidget *window);

} // namespace lw
