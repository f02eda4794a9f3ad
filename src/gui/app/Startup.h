#pragma once

#include <QString>

#include <memory>

class QApplication;
class QObject;

namespace lw {

class FrmMain;
struct LibraryChoice;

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

// Reads the whole of the program's library file through on a worker thread while every write
// waits, and tells under the window what it found; a server keeps its own tables whole.
void checkFileBehindWindow(QObject *window);

// Opens the library at the path or server URI, sets the fixed captions and shows the main window; the checks
// that read the whole file follow once the window has been painted. Without a usable database
// it says why and gives no window.
std::unique_ptr<FrmMain> startLendwise(const QString &databasePath);

// Starts with the library this start chooses (gui/app/LibraryLocation.h: the one named, else a
// portable copy's own, else the one last opened, else the user's data folder, which an
// installed program may fill with an empty one) and runs until the main window closes; ends
// with a non-zero status when the library cannot be used.
int runLendwise(QApplication &app, const LibraryChoice &choice);
// The choice of this start, with databasePath (a file, or a server's postgresql:// URI) named.
int runLendwise(QApplication &app, const QString &databasePath = {});

} // namespace lw
