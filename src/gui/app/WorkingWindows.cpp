/*
 * Ties each WorkingWindow value to a factory, so that the launcher can build windows without
 * knowing their classes. Registering builds nothing: a lambda runs when WindowLauncher::show finds
 * no open window of its kind. The factories pass no parent, so deleting the windows falls to the
 * launcher. A value without a line here makes show return null.
 */
#include "gui/app/WindowLauncher.h"

#include "gui/categories/FrmCat.h"
#include "gui/desk/FrmDesk.h"
#include "gui/help/FrmHelp.h"
#include "gui/labels/FrmLabels.h"
#include "gui/holds/FrmHolds.h"
#include "gui/loans/FrmOverdue.h"
#include "gui/people/FrmPeo.h"
#include "gui/setup/FrmDef.h"
#include "gui/stats/FrmStats.h"
#include "gui/titles/FrmTit.h"

namespace lw {

void registerWorkingWindows(WindowLauncher &launcher)
{
    launcher.registerWindow(WorkingWindow::Titles, [] { return new FrmTit; });
    launcher.registerWindow(WorkingWindow::Categories, [] { return new FrmCat; });
    launcher.registerWindow(WorkingWindow::People, [] { return new FrmPeo; });
    launcher.registerWindow(WorkingWindow::Setup, [] { return new FrmDef; });
    launcher.registerWindow(WorkingWindow::Help, [] { return new FrmHelp; });
    launcher.registerWindow(WorkingWindow::Statistics, [] { return new FrmStats; });
    launcher.registerWindow(WorkingWindow::Overdue, [] { return new FrmOverdue; });
    launcher.registerWindow(WorkingWindow::Labels, [] { return new FrmLabels; });
    launcher.registerWindow(WorkingWindow::Desk, [] { return new FrmDesk; });
    launcher.registerWindow(WorkingWindow::Holds, [] { return new FrmHolds; });
}

} // namespace lw
