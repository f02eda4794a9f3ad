#include "gui/conventions/Panel3D.h"

#include "gui/conventions/EditMode.h"

#include <QAbstractButton>
#include <QMouseEvent>

namespace lw {

Panel3D::Panel3D(const QString &objectName, const QString &caption, QWidget *parent) : QLabel(caption, parent)
{
    setObjectName(objectName);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setBackColour(this, NormalColour);
}

void Panel3D::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

QFrame *makeGroupingPanel(QWidget *parent, const QString &objectName)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(objectName);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    return panel;
}

namespace {

// The fixed light surfaces fix their text too: under a dark desktop palette the inherited light
// text would fade into the grey.
void setDarkText(QPalette &palette, QPalette::ColorRole role)
{
    palette.setColor(QPalette::Active, role, Qt::black);
    palette.setColor(QPalette::Inactive, role, Qt::black);
    palette.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
}

} // namespace

void setBackColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    setDarkText(palette, QPalette::WindowText);
    // A push button paints its face in the button colour, not the window's.
    if (qobject_cast<QAbstractButton *>(widget)) {
        palette.setColor(QPalette::Button, colour);
        setDarkText(palette, QPalette::ButtonText);
    }
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QColor backColour(const QWidget *widget)
{
    return widget->palette().color(QPalette::Window);
}

} // namespace lw
