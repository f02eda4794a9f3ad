#pragma once

class QWidget;

namespace lw {

// Puts a window in the middle of its screen, the remainder of the halving dropped.
void centreOnScreen(QWidget *window);

// Twips are 1/1440 of an inch, converted at the screen's logical resolution.
int twipsToPixels(int twips, const QWidget *widget);

} // namespace lw
