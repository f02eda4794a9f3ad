/*
 * Builds picture buttons and joins each to a caption panel beneath it. makeCaptionedButton() puts
 * both into one block widget that owns them, so hiding or deleting the block takes both along, and
 * the struct it returns holds plain pointers. The buddy link made there is what lets the panel's
 * mnemonic press the button.
 */
#include "gui/conventions/PictureButton.h"

#include <QKeyEvent>
#include <QVBoxLayout>

namespace lw {

QIcon picture(const QString &name)
{
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(name));
}

PictureButton::PictureButton(const QString &objectName, const QString &pictureName, QWidget *parent)
    : QToolButton(parent)
{
    setObjectName(objectName);
    setIcon(picture(pictureName));
    setIconSize(QSize(32, 32));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setMinimumSize(QSize(64, 42));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setTabStop(false);
}

void PictureButton::setTabStop(bool tabStop)
{
    // ClickFocus takes the button out of the Tab chain but still lets setFocus() reach it.
    setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

void PictureButton::keyPressEvent(QKeyEvent *event)
{
    // Enter on a button reached by Enter-as-Tab should press it, as Space does.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Returning without the base call leaves the event accepted, so Enter does not travel on
        // to the parent widget.
        click();
        return;
    }
    QToolButton::keyPressEvent(event);
}

CaptionedButton makeCaptionedButton(const QString &buttonName, const QString &panelName, const QString &caption,
                                    const QString &pictureName, QWidget *parent)
{
    CaptionedButton made;
    made.block = new QWidget(parent);
    made.button = new PictureButton(buttonName, pictureName, made.block);
    made.caption = new Panel3D(panelName, caption, made.block);
    made.caption->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The panel names its button, to the eye, to a screen reader and by its mnemonic.
    made.caption->setBuddy(made.button);
    // simplified() turns line breaks into single spaces: "Add" and "Title" on two lines are read
    // out as "Add Title".
    made.button->setAccessibleName(caption.simplified());
    auto *layout = new QVBoxLayout(made.block);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(made.button);
    layout->addWidget(made.caption);
    return made;
}

} // namespace lw
