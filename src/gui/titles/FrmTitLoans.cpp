/*
 * Carries out the lending actions for the current title: check-out, check-in, renewal, its history
 * and the overdue window. Each handler runs inside trapErrors, and those that change a loan first
 * require a selected title and browse mode. They then pass the loan as the record set last read it
 * to the loans functions, reload the current row whether the action was done or refused, and only
 * then report the outcome. That order matters, because the reload replaces the values that
 * shownLoan() returns.
 */
#include "gui/titles/FrmTit.h"

#include "gui/app/Globals.h"
#include "gui/app/WindowLauncher.h"
#include "gui/conventions/BoundList.h"
#include "gui/conventions/BusyPointer.h"
#include "gui/conventions/EditMode.h"
#include "gui/conventions/ErrorTrap.h"
#include "gui/conventions/Messages.h"
#include "gui/conventions/Panel3D.h"
#include "gui/loans/FrmHistory.h"
#include "library/Clock.h"
#include "library/LoanLists.h"
#include "library/Loans.h"
#include "library/TitleTexts.h"
#include "store/DataControl.h"

namespace lw {

qint64 FrmTit::currentTitleId() const
{
    // A null or non-numeric value converts to 0, so the handlers here check titleIsSelected()
    // before they use this number.
    return DatTit->field(QStringLiteral("TitID")).toLongLong();
}

// The loan as the record set read it, which the boxes show while browsing.
loans::ShownLoan FrmTit::shownLoan() const
{
    // An empty PeoID becomes 0 here, so a title without a borrower is passed on with person 0.
    return {DatTit->field(QStringLiteral("Status")).toString(), DatTit->field(QStringLiteral("PeoID")).toLongLong()};
}

// Only a person who is gone gets the stop message; every other refusal is an ordinary notice. The
// wording comes from the result itself.
void FrmTit::tellRefusal(const loans::LoanResult &result)
{
    if (result.refusal == loans::LoanRefusal::PersonGone)
        showStop(result.sentence());
    else
        showNotice(result.sentence());
}

// The chosen person, when a person and a title are chosen and the window is browsing; otherwise
// the notice that says which is missing, or `whileEditing`.
std::optional<qint64> FrmTit::personForLoanAction(const QString &whileEditing)
{
    const std::optional<qint64> person = LstPeo->selectedKey();
    // The checks run in the order person, title, mode, and the first that fails returns, so the
    // user sees one notice at a time.
    if (!person) {
        showNotice(FrmTit::tr("No Person Selected"));
        return std::nullopt;
    }
    if (!titleIsSelected()) {
        showNotice(FrmTit::tr("No Title Selected"));
        return std::nullopt;
    }
    if (globals().TitMode != EditModeBrowse) {
        showNotice(whileEditing);
        return std::nullopt;
    }
    return person;
}

void FrmTit::onCmdTitCheckOutClicked()
{
    trapErrors([&] {
        ModuleGlobals &g = globals();
        const std::optional<qint64> person = personForLoanAction(FrmTit::tr("Can't perform this function while updating a title. First save or cancel your "
                                      "your changes, then you can check the title out."));
        if (!person)
            return;
        // Declared outside the block because the result outlives it: the busy pointer object is
        // destroyed at the closing brace, before a question or notice waits for the user.
        loans::LoanResult result;
        {
            BusyPointer busy;
            setBackColour(CmdTitCheckOut.caption, HighlightColour);
            result = loans::checkOut(g.AppDatabase, currentTitleId(), *person, shownLoan(),
                                     g.DefaultDueDays, clock().today());
        }
        // Lending past a reservation is the user's call, asked of that very hold: one that
        // another desk put in its place meanwhile is asked of again.
        while (result.refusal == loans::LoanRefusal::HeldForAnother && askYesNo(result.sentence()) == AnswerYes) {
            BusyPointer busy;
            // The hold number is taken from the refusal just answered, before the result is
            // overwritten. If hold 7 was in the way and the user says Yes, this call passes 7;
            // should it now be refused over hold 9, the loop asks again and passes 9.
            result = loans::checkOut(g.AppDatabase, currentTitleId(), *person, shownLoan(), g.DefaultDueDays,
                                     clock().today(), result.inTheWay->holdId);
        }
        // Reloading waits until the loop has ended, so every attempt compares against the same
        // loan the user was looking at.
        DatTit->reloadCurrent();
        if (result.done()) {
            // The next Check-Out asks for its own borrower rather than lending to this one again.
            LstPeo->clearChoice();
            showNotice(FrmTit::tr("Title is Now Checked Out"));
        } else if (result.refusal != loans::LoanRefusal::HeldForAnother) {
            // A result still refused for a hold means the user declined the question, so nothing
            // more is said.
            tellRefusal(result);
        }
        setBackColour(CmdTitCheckOut.caption, NormalColour);
    });
}

void FrmTit::onCmdTitCheckInClicked()
{
    trapErrors([&] {
        if (!titleIsSelected()) {
            showNotice(FrmTit::tr("No record selected."));
            return;
        }
        if (globals().TitMode != EditModeBrowse) {
            showNotice(FrmTit::tr("Can't perform this operation while in the update mode in the titles table. First "
                                      "save or cancel your changes to the title, then you can perform this function."));
            return;
        }
        // A title that is in is only tidied, without a question.
        const bool alreadyIn = field(FieldStatus).trimmed() == titles::StatusIn;
        // Only the highlight and the question are skipped for a title that is in; checkIn is still
        // called.
        if (!alreadyIn) {
            setBackColour(CmdTitCheckIn.caption, HighlightColour);
            if (askOkCancel(FrmTit::tr("Check in Title: %1 Are you sure ?").arg(field(FieldTitle).trimmed()))
                != AnswerOk) {
                // This early return bypasses the reset at the end, so the caption is restored
                // here.
                setBackColour(CmdTitCheckIn.caption, NormalColour);
                return;
            }
        }
        loans::LoanResult result;
        {
            BusyPointer busy;
            result = loans::checkIn(globals().AppDatabase, currentTitleId(), shownLoan(), clock().today());
            DatTit->reloadCurrent();
        }
        // An ordinary successful check-in shows no message; a notice follows only when the
        // returned title was put aside for a hold.
        if (!result.done())
            tellRefusal(result);
        else if (result.putAside)
            showNotice(holds::putAsideNotice(*result.putAside));
        setBackColour(CmdTitCheckIn.caption, NormalColour);
    });
}

void FrmTit::onCmdTitRenewClicked()
{
    trapErrors([&] {
        ModuleGlobals &g = globals();
        if (!titleIsSelected()) {
            showNotice(FrmTit::tr("No Title Selected"));
            return;
        }
        if (g.TitMode != EditModeBrowse) {
            showNotice(FrmTit::tr("Can't renew a title while adding or editing one. First save or cancel your "
                                  "changes, then you can renew the title."));
            return;
        }
        loans::LoanResult result;
        {
            BusyPointer busy;
            setBackColour(CmdTitRenew.caption, HighlightColour);
            result = loans::renew(g.AppDatabase, currentTitleId(), shownLoan(), g.DefaultDueDays, clock().today());
            DatTit->reloadCurrent();
        }
        // The date announced is the one renew returned, not one read back from the reloaded row.
        if (result.done())
            showNotice(FrmTit::tr("The title is now due back on %1.").arg(loans::listedDate(result.dateDue)));
        else
            tellRefusal(result);
        setBackColour(CmdTitRenew.caption, NormalColour);
    });
}

void FrmTit::onCmdTitHistoryClicked()
{
    trapErrors([&] {
        if (!titleIsSelected()) {
            showNotice(FrmTit::tr("No Title Selected"));
            return;
        }
        // There is no browse-mode check here, so the history also opens while a title is being
        // added or edited.
        FrmHistory::showTitleHistory(currentTitleId(), field(FieldTitle).trimmed());
    });
}

void FrmTit::onCmdTitOverdueClicked()
{
    trapErrors([&] {
        // Needs neither a title nor browse mode; without a launcher the click does nothing.
        if (WindowLauncher *launcher = programLauncher())
            launcher->show(WorkingWindow::Overdue);
    });
}

} // namespace lw
