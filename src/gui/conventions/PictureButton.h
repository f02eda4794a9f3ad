#pragma once

#include "gui/conventions/Panel3D.h"

#include <QToolButton>

namespace lw {

// A command button that shows a picture and no text; its caption panel names it.
class PictureButton : public QToolButton {
    Q_OBJECT
public:
    PictureButton(const QString &objectName, const QString &picture, QWidget *parent = nullptr);
    // Tab stops are reached by Tab and Enter-as-Tab; the others take the focus only when clicked or set.
    void setTabStop(bool tabStop);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

// A picture button with its caption panel directly beneath, as every record operation has.
struct CaptionedButton {
    PictureButton *button = nullptr;
    Panel3D *caption = nullptr;
    QWidget *block = nullptr; // the two together, for layouts
};

CaptionedButton makeCaptionedButton(const QString &buttonName, const QString &panelName, const QString &caption,
                                    const QString &picture, QWidget *parent);

// The picture of the given name from the program's resources.
QIcon picture(const QString &name);

} // namespace lw
