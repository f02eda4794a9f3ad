#pragma once

class QCoreApplication;

namespace lw {

// Installs the translation of the system's language into the application, for Qt's own
// dialogs and for the program's texts, when there is one; English needs none.
void installTranslations(QCoreApplication &app);

} // namespace lw
