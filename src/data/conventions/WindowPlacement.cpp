/*
 * Centres windows and converts lengths in twips to pixels.
 */
#include "data/conventions/WindowPlacement.h"

#include <QScreen>
#include <QWidget>

namespace lw {

void centreOnScreen(QWidget *window)
{
    // The size must be settled before the frame is measured, or the window would be centred for
    // its old size.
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
    // Multiplying before dividing keeps the precision: 100 twips at 96 dots per inch are 9600 /
    // 1440, cut to 6.
    return twips * widget->logicalDpiX() / 1440;
}

} // namespace lw
