/*
 * Steers the keyboard and the label colours of data fields according to the window's edit mode.
 * Refusing focus relies on the reason recorded by the control event relay, so it belongs inside a
 * gotFocus handler.
 */
#include "gui/conventions/GuardedField.h"

#include "gui/conventions/ControlEvents.h"
#include "gui/conventions/EditMode.h"
#include "gui/conventions/Panel3D.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QWidget>

namespace lw {

namespace {

bool takesTabFocus(const QWidget *widget, const QWidget *window)
{
    // Visibility and enabling are judged relative to the window, so a hidden or disabled parent
    // rules a control out as well.
    return (widget->focusPolicy() & Qt::TabFocus) && widget->window() == window && widget->isVisibleTo(window)
        && widget->isEnabledTo(window) && !widget->focusProxy();
}

// The control Tab (or Shift+Tab) reaches after `field`; a field that hands its focus on again
// passes it further, the same way.
QWidget *nextStop(QWidget *field, bool forward)
{
    const QWidget *window = field->window();
    // The focus chain is a ring, so the walk ends on coming back to the field; null means no other
    // control takes Tab.
    for (QWidget *widget = forward ? field->nextInFocusChain() : field->previousInFocusChain(); widget != field;
         widget = forward ? widget->nextInFocusChain() : widget->previousInFocusChain()) {
        if (takesTabFocus(widget, window))
            return widget;
    }
    return nullptr;
}

} // namespace

bool refuseFocusWhileBrowsing(qint16 mode, QWidget *editButton)
{
    if (mode != EditModeBrowse)
        return false;
    const Qt::FocusReason reason = relayedFocusReason();
    QWidget *field = QApplication::focusWidget();
    if (field && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)) {
        if (QWidget *next = nextStop(field, reason == Qt::TabFocusReason)) {
            // The same reason is passed on, so a further guarded field reached this way keeps
            // walking in the same direction.
            next->setFocus(reason);
            return true;
        }
    }
    // Reached after a click, or when Tab finds no other stop.
    editButton->setFocus(Qt::OtherFocusReason);
    return true;
}

QLabel *makeFieldLabel(const QString &objectName, const QString &caption, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(objectName);
    // The labels of the user-defined fields are the user's own words from the settings row.
    label->setTextFormat(Qt::PlainText);
    label->setText(caption);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    setBackColour(label, NormalColour);
    return label;
}

void markFieldLabel(QWidget *label, bool typingInto)
{
    if (label)
        setBackColour(label, typingInto ? HighlightColour : NormalColour);
}

bool enterActsAsTab(qint16 mode, QKeyEvent *event, QWidget *field)
{
    if (!isUpdating(mode) || (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter))
        return false;
    // The Tab goes through the field's own event handling, filters included. Being neither Return
    // nor Enter, it is not translated again if it comes back here.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(field, &tab);
    return true;
}

} // namespace lw
