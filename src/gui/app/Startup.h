#pragma once

#include <memory>

class QApplication;
class QString;

namespace lw {

class FrmMain;

namespace store {
struct FileCheckOutcome;
}

// Tells the user what the checks of the whole file found: damage, in a Stop message (the
// program cannot go on: returns false), or rows that break a rule, in a notice that names them.
// A sound file says nothing.
bool tellFileCheck(const store::FileCheckOutcome &outcome);

// Opens the database at the path, sets the fixed captions and shows the main window; the checks
// that read the whole file follow once the window has been painted. Without a usable database
// it says why and gives no window.
std::unique_ptr<FrmMain> startLendwise(const QString &databasePath);

// Starts with the database beside the program and runs until the main window closes; ends with
// a non-zero status when the database cannot be used.
int runLendwise(QApplication &app);

} // namespace lw
