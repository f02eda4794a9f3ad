#pragma once

#include <memory>

class QApplication;
class QString;

namespace lw {

class FrmMain;

// Opens the database at the path, sets the fixed captions and shows the main window; the checks
// that read the whole file follow once the window has been painted. Without a usable database
// it says why and gives no window.
std::unique_ptr<FrmMain> startLendwise(const QString &databasePath);

// Starts with the database beside the program and runs until the main window closes; ends with
// a non-zero status when the database cannot be used.
int runLendwise(QApplication &app);

} // namespace lw
