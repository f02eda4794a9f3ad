#include "gui/conventions/GuardedField.h"

#include "gui/conventions/EditMode.h"
#include "gui/conventions/Panel3D.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QWidget>

namespace lw {

bool refuseFocusWhileBrowsing(qint16 mode, QWidget *editButton)
{
    if (mode != EditModeBrowse)
        return false;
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
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(field, &tab);
    return true;
}

} // namespace lw
