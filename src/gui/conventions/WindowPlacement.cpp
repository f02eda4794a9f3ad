#include "gui/conventions/WindowPlacement.h"

#include "gui/conventions/EditMode.h"
#include "gui/conventions/Panel3D.h"
#include "gui/conventions/PictureButton.h"

#include <QString>

#include <QScreen>
#include <QWidget>

namespace lw {

void setUpWorkingWindow(QWidget *window, const QString &objectName, const QString &caption)
{
    // Clearing single button hints on a plain window leaves its buttons; naming the wanted ones does not.
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint);
    window->setWindowIcon(picture(QStringLiteral("lendwise")));
    window->setObjectName(objectName);
    window->setWindowTitle(caption);
    QFont bold = window->font();
    bold.setBold(true);
    window->setFont(bold);
    setBackColour(window, NormalColour);
}

void centreOnScreen(QWidget *window)
{
    window->adjustSize();
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize frame = window->frameGeometry().size();
    window->move(area.left() + (area.width() - frame.width()) / 2, area.top() + (area.height() - frame.height()) / 2);
}

int twipsToPixels(int twips, const QWidget *widget)
{
    return twips * widget->logicalDpiX() / 1440;
}

} // namespace lw
