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

// Puts a window where the user last left it, by its objectName, as long as that place is still
// wholly on one of the screens. Otherwise it goes, by its frame, to the middle of its screen, the
// remainder of the halving dropped; a window not shown yet is put there again when it first
// shows, in the frame it was given. Where the window is hidden or closed is kept in the settings.
void centreOnScreen(QWidget *window);

// For a window that can be enlarged, its grids taking the room: it opens at the size its
// layout asks, and cannot be made smaller than that, since the rest would have to give way.
// Called once its controls have their captions, before it is placed.
void neverSmallerThanItOpens(QWidget *window);

// On unless turned off: the tests turn it off, so that each of them meets its windows centred.
void rememberWindowPlaces(bool remember);

// Twips are 1/1440 of an inch, converted at the screen's logical resolution.
int twipsToPixels(int twips, const QWidget *widget);

} // namespace lw
