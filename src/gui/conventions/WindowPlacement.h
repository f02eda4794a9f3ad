#pragma once

#include <QtGlobal>

class QString;
class QWidget;

namespace lw {

// A working window as every one looks: a top-level window of its own with the program's icon, a
// close box and neither a minimise nor a maximise button, its objectName and caption, the light
// grey background and the bold font; reached from the keyboard and named for a screen reader
// (WindowAccess.h). Escape closes it while editMode, when given, is browsing.
void setUpWorkingWindow(QWidget *window, const QString &objectName, const QString &caption,
                        const qint16 *editMode = nullptr);

// Puts a window, by its frame, in the middle of its screen, the remainder of the halving dropped.
// A window not shown yet is put there again when it first shows, in the frame it was given.
void centreOnScreen(QWidget *window);

// Twips are 1/1440 of an inch, converted at the screen's logical resolution.
int twipsToPixels(int twips, const QWidget *widget);

} // namespace lw
