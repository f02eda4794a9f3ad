#include "app/WindowLauncher.h"

namespace lw {

void registerWorkingWindows(WindowLauncher &launcher)
{
    Q_UNUSED(launcher);
}

} // namespace lw
