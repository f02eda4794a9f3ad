#pragma once

#include <QString>

#include <memory>

class QApplication;

namespace lw {

class FrmMain;

// The whole program: reads the command line, carries out what needs no window and otherwise
// starts the windows.
int runProgram(int argc, char *argv[]);

namespace store {
struct FileCheckOutcome;
}

// Tells the user what the checks of the whole file found: damage, in a Stop message (the
// program cannot go on: returns false), or rows that break a rule, in a notice that names them.
// A sound file says nothing.
bool tellFileCheck(const store::FileCheckOutcome &outcome);

// Opens the library at the path or server URI, sets the fixed captions and shows the main window; the checks
// that read the whole file follow once the window has been painted. Without a usable database
// it says why and gives no window.
std::unique_ptr<FrmMain> startLendwise(const QString &databasePath);

// Starts with the library the program finds (beside it, else in the user's data folder, which
// an installed program may fill with an empty one), or with the one at databasePath (a file, or
// a server's postgresql:// URI), and runs
// until the main window closes; ends with a non-zero status when the library cannot be used.
int runLendwise(QApplication &app, const QString &databasePath = {});

} // namespace lw
