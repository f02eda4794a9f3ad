#pragma once

#include <QtGlobal>

class QKeyEvent;
class QLabel;
class QString;
class QWidget;

namespace lw {

// The data fields of a maintenance window take no typing while it browses: a field clicked goes
// on to the window's Edit button, and Tab and Shift+Tab pass over the fields to the next control
// in their direction, so that the keyboard reaches everything beyond them (from a gotFocus
// handler, which knows how the focus came). Returns true when the focus was handed on.
bool refuseFocusWhileBrowsing(qint16 mode, QWidget *editButton);

// The bordered label beside a data field, at rest in the normal colour.
QLabel *makeFieldLabel(const QString &objectName, const QString &caption, QWidget *parent);

// The label of the field being typed into is lit; it goes back to normal when the field is left.
void markFieldLabel(QWidget *label, bool typingInto);

// While adding or editing, Enter moves on to the next control as Tab does. Returns true when
// the key was swallowed.
bool enterActsAsTab(qint16 mode, QKeyEvent *event, QWidget *field);

} // namespace lw
