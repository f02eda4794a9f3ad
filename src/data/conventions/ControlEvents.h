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

void relayControlEvents(QWidget *control, ControlHandlers handlers);

} // namespace lw
