#pragma once

class QApplication;

namespace lw {

// Finds and opens the database beside the program, sets the fixed captions and shows the main
// window. Without a usable database it says why and ends with a non-zero status.
int runLendwise(QApplication &app);

} // namespace lw
