/*
 * Draws raised caption panels that can be clicked, and sets the colours that mark them.
 * setMnemonic() stores a letter's position and grabs Alt with that letter; event() then turns the
 * shortcut into a click on the buddy button, and paintEvent() underlines the letter. Colours are
 * kept in the widget's palette, which is how backColour() can read back what setBackColour()
 * stored.
 */
#include "gui/conventions/Panel3D.h"

#include "gui/conventions/EditMode.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcutEvent>
#include <QStyle>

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

void Panel3D::setMnemonic(qsizetype position)
{
    // The old shortcut goes first, or the former letter would stay grabbed with its id forgotten.
    if (shortcutId_)
        releaseShortcut(shortcutId_);
    shortcutId_ = 0;
    // In "Save" the positions 0 to 3 are valid; 4, or any position in an empty caption, means no
    // letter.
    mnemonicAt_ = position >= 0 && position < text().size() ? position : -1;
    if (mnemonicAt_ >= 0)
        shortcutId_ = grabShortcut(QKeySequence::mnemonic(QStringLiteral("&") + text().at(mnemonicAt_)));
    update();
}

QChar Panel3D::mnemonic() const
{
    // The range is checked again because setText() can shorten the caption without touching
    // mnemonicAt_.
    return mnemonicAt_ >= 0 && mnemonicAt_ < text().size() ? text().at(mnemonicAt_) : QChar();
}

bool Panel3D::event(QEvent *event)
{
    if (event->type() == QEvent::Shortcut && shortcutId_
        && static_cast<QShortcutEvent *>(event)->shortcutId() == shortcutId_) {
        if (auto *button = qobject_cast<QAbstractButton *>(buddy())) {
            // Focus moves first, so the field being left gets its focus-out before the button
            // acts. click() does nothing on a disabled button.
            button->setFocus(Qt::ShortcutFocusReason);
            button->click();
        }
        return true;
    }
    return QLabel::event(event);
}

void Panel3D::paintEvent(QPaintEvent *event)
{
    if (mnemonic().isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    // The frame as a label draws it, then the caption with its one letter marked.
    QFrame::paintEvent(event);
    // Literal ampersands are doubled so that they print. "A&B" with position 2 becomes "A&&&B",
    // drawn as A&B with the B underlined.
    QString marked;
    for (qsizetype i = 0; i < text().size(); ++i) {
        if (i == mnemonicAt_)
            marked.append(QLatin1Char('&'));
        else if (text().at(i) == QLatin1Char('&'))
            marked.append(QLatin1Char('&'));
        marked.append(text().at(i));
    }
    QPainter painter(this);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const int flags = int(alignment()) | Qt::TextShowMnemonic | (wordWrap() ? Qt::TextWordWrap : 0);
    style()->drawItemText(&painter, area, flags, palette(), isEnabled(), marked, foregroundRole());
}

void Panel3D::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    // Releasing the button outside the panel does not count, so a press can be called off by
    // dragging away.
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
    // Works on a copy of the palette, so the roles not named here keep their colours.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    setDarkText(palette, QPalette::WindowText);
    // A push button paints its face in the button colour, not the window's; a menu bar paints its
    // items' text in the button text colour.
    if (qobject_cast<QAbstractButton *>(widget) || qobject_cast<QMenuBar *>(widget)) {
        palette.setColor(QPalette::Button, colour);
        setDarkText(palette, QPalette::ButtonText);
    }
    widget->setPalette(palette);
    // Without this a child widget would leave its background to the parent, and the colour would
    // not show.
    widget->setAutoFillBackground(true);
}

QColor backColour(const QWidget *widget)
{
    return widget->palette().color(QPalette::Window);
}

QColor warningColour(const QColor &surface)
{
    // Lightness runs from 0 to 1: white gives 1 and takes the dark red, while a grey of 0x20 gives
    // about 0.13 and takes the light one.
    return surface.lightnessF() >= 0.5 ? QColor(0x99, 0x00, 0x00) : QColor(0xff, 0x80, 0x80);
}

} // namespace lw
