/*
 * Reserves the current title for a person, and opens the reservations window at that title.
 * Reserving takes the person from personForLoanAction, stores the reservation, reads the title
 * again and then tells the outcome. Both handlers run inside trapErrors and take the title from
 * the current record.
 */
#include "gui/titles/FrmTit.h"

#include "gui/app/Globals.h"
#include "gui/app/WindowLauncher.h"
#include "gui/conventions/BoundList.h"
#include "gui/conventions/BusyPointer.h"
#include "gui/conventions/EditMode.h"
#include "gui/conventions/ErrorTrap.h"
#include "gui/conventions/Messages.h"
#include "gui/holds/FrmHolds.h"
#include "library/Clock.h"
#include "library/Holds.h"
#include "store/DataControl.h"

namespace lw {

void FrmTit::onCmdTitReserveClicked()
{
    trapErrors([&] {
        ModuleGlobals &g = globals();
        const std::optional<qint64> person = personForLoanAction(FrmTit::tr("Can't reserve a title while adding or editing one. First save or cancel your "
                                  "changes, then you can reserve the title."));
        if (!person)
            return;
        holds::ReserveResult result;
        {
            // The inner block ends the busy pointer before a message waits for an answer; the
            // result is declared outside it to outlive it.
            BusyPointer busy;
            result = holds::reserve(g.AppDatabase, currentTitleId(), *person, g.DefaultDueDays, clock().today());
            DatTit->reloadCurrent();
        }
        if (result.outcome == holds::Reservation::PersonGone)
            showStop(result.sentence());
        else
            showNotice(result.sentence());
    });
}

void FrmTit::onCmdTitHoldsClicked()
{
    trapErrors([&] {
        if (!titleIsSelected()) {
            showNotice(FrmTit::tr("No Title Selected"));
            return;
        }
        WindowLauncher *launcher = programLauncher();
        if (!launcher)
            return;
        // The cast gives null when the launcher returns no window or one of another class, and the
        // click then does nothing more.
        if (auto *reservations = qobject_cast<FrmHolds *>(launcher->show(WorkingWindow::Holds)))
            reservations->showTitle(currentTitleId(), field(FieldTitle).trimmed());
    });
}

} // namespace lw
