#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace lw {

// What makes a window usable from the keyboard and by a screen reader. It is applied once every
// control of the window exists, when the window is first shown, and works from the conventions
// the windows are built by rather than control by control:
// - every picture button can be reached by Tab; those that are not the window's own tab stops
//   come after all the others, so Tab and Enter-as-Tab walk the window's stops as before;
// - a box is named by its field label (the label carrying the box's name with Lab for its kind
//   prefix, LabTit(3) for TxtTit(3)), which becomes its buddy; a picture button by its caption
//   panel, which gets the first free letter of its caption as mnemonic;
// - Tab leaves every grid and list; a picture button tells in a tool tip what it does; the main
//   window's menu items get the first free letter of a word as mnemonic;
// - Ctrl+P presses the window's print button.
void applyWindowAccess(QWidget *window);

// The working windows' own keys: F1 opens the help window, Escape closes the window while its
// edit mode (when it has one) is browsing.
void addWorkingWindowKeys(QWidget *window, const qint16 *editMode);

// The help window is the launcher's to open; the main window tells how.
void setHelpOpener(std::function<void()> open);
void openHelp();

// A control's name and the longer text that describes it, for a screen reader.
void describeControl(QWidget *control, const QString &name, const QString &description = {});

} // namespace lw
