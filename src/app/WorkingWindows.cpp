#include "app/WindowLauncher.h"

#include "setup/FrmDef.h"

namespace lw {

void registerWorkingWindows(WindowLauncher &launcher)
{
    launcher.registerWindow(WorkingWindow::Setup, [] { return new FrmDef; });
}

} // namespace lw
