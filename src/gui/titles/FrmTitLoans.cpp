#include "gui/titles/FrmTit.h"

#include "gui/app/Globals.h"
#include "gui/conventions/BoundList.h"
#include "gui/conventions/BusyPointer.h"
#include "library/Clock.h"
#include "gui/conventions/EditMode.h"
#include "gui/conventions/ErrorTrap.h"
#include "gui/conventions/Messages.h"
#include "gui/conventions/Panel3D.h"
#include "store/Queries.h"
#include "store/Snapshot.h"
#include "library/LoanDates.h"
#include "library/TitleTexts.h"


namespace lw {

void FrmTit::onCmdTitCheckOutClicked()
{
    trapErrors([&] {
        ModuleGlobals &g = globals();
        const std::optional<qint64> person = LstPeo->selectedKey();
        if (!person) {
            showNotice(FrmTit::tr("No Person Selected"));
            return;
        }
        if (!titleIsSelected()) {
            showNotice(FrmTit::tr("No Title Selected"));
            return;
        }
        if (g.TitMode != EditModeBrowse) {
            showNotice(FrmTit::tr("Can't perform this function while updating a title. First save or cancel your "
                                      "your changes, then you can check the title out."));
            return;
        }
        const store::Snapshot found(g.AppDatabase, queries::personNumbered(*person));
        if (found.recordCount() == 0) {
            showStop(FrmTit::tr("Can't locate that person. They may have been deleted."));
            return;
        }
        {
            BusyPointer busy;
            setBackColour(CmdTitCheckOut.caption, HighlightColour);
            const QLocale locale;
            const QDate today = clock().today();
            setField(FieldBorrowerId, QString::number(found.field(QStringLiteral("PeoID")).toLongLong()));
            setField(FieldBorrowerName, found.field(QStringLiteral("PeoFname")).toString().trimmed() + QLatin1Char(' ')
                                            + found.field(QStringLiteral("PeoLname")).toString().trimmed());
            setField(FieldDateOut, loans::shortDate(today, locale));
            setField(FieldDateDue, loans::dueDate(field(FieldDateOut), g.DefaultDueDays, locale, today));
            setField(FieldStatus, titles::StatusOut);
            storeCurrentTitle();
        }
        showNotice(FrmTit::tr("Title is Now Checked Out"));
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
        const QString blank(QLatin1Char(' '));
        if (field(FieldStatus).trimmed() == titles::StatusIn) {
            // Already in: the loan fields are tidied without a question; the borrower's number stays.
            BusyPointer busy;
            setField(FieldStatus, titles::StatusIn);
            setField(FieldBorrowerName, blank);
            setField(FieldDateOut, QString());
            setField(FieldDateDue, QString());
            storeCurrentTitle();
            return;
        }
        setBackColour(CmdTitCheckIn.caption, HighlightColour);
        if (askOkCancel(FrmTit::tr("Check in Title: ") + field(FieldTitle).trimmed() + FrmTit::tr(" Are you sure ?"))
            != AnswerOk) {
            setBackColour(CmdTitCheckIn.caption, NormalColour);
            return;
        }
        {
            BusyPointer busy;
            setField(FieldBorrowerId, QStringLiteral("0"));
            setField(FieldStatus, titles::StatusIn);
            setField(FieldBorrowerName, blank);
            setField(FieldDateOut, blank);
            setField(FieldDateDue, blank);
            storeCurrentTitle();
        }
        setBackColour(CmdTitCheckIn.caption, NormalColour);
    });
}

} // namespace lw
