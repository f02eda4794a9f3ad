/*
 * Gives the launcher one factory function for each working window. Registering builds no window;
 * each call of a factory makes a new one, without a parent, and hands it over as a bare pointer.
 */
#include "app/WindowLauncher.h"

#include "categories/FrmCat.h"
#include "help/FrmHelp.h"
#include "people/FrmPeo.h"
#include "setup/FrmDef.h"
#include "titles/FrmTit.h"

namespace lw {

void registerWorkingWindows(WindowLauncher &launcher)
{
    launcher.registerWindow(WorkingWindow::Titles, [] { return new FrmTit; });
    launcher.registerWindow(WorkingWindow::Categories, [] { return new FrmCat; });
    launcher.registerWindow(WorkingWindow::People, [] { return new FrmPeo; });
    launcher.registerWindow(WorkingWindow::Setup, [] { return new FrmDef; });
    launcher.registerWindow(WorkingWindow::Help, [] { return new FrmHelp; });
}

} // namespace lw
