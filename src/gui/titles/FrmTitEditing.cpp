#include "gui/titles/FrmTit.h"

#include "gui/app/Globals.h"
#include "gui/conventions/BoundFields.h"
#include "gui/conventions/BoundGrid.h"
#include "gui/conventions/BoundList.h"
#include "gui/conventions/BusyPointer.h"
#include "library/Clock.h"
#include "gui/conventions/EditMode.h"
#include "gui/conventions/ErrorTrap.h"
#include "gui/conventions/GuardedField.h"
#include "gui/conventions/Messages.h"
#include "gui/conventions/Panel3D.h"
#include "store/DataControl.h"
#include "library/Holds.h"
#include "library/LoanDates.h"
#include "library/TitleLists.h"
#include "library/TitleTexts.h"
#include "library/Titles.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace lw {

QString FrmTit::field(int index) const
{
    return TxtTit[index]->text();
}

void FrmTit::setField(int index, const QString &text)
{
    TxtTit[index]->setText(text);
}

bool FrmTit::titleIsSelected() const
{
    return !field(FieldTitle).trimmed().isEmpty();
}

void FrmTit::storeCurrentTitle()
{
    // A pending addition is stored as the new title it is, never over the current one: it can
    // outlive adding mode when another window's load puts every window back to browsing.
    const bool adding = DatTit->editState() == store::DataControl::EditState::Adding;
    fields_->updateFromBoxes(!adding, adding ? titles::addedStamp(clock().today()) : QVariantMap());
}

void FrmTit::lockListFor(const CaptionedButton &operation)
{
    dbgTit->setEnabled(false);
    setBackColour(operation.caption, HighlightColour);
}

void FrmTit::leaveUpdateMode()
{
    globals().TitMode = EditModeBrowse;
    dbgTit->setEnabled(true);
    for (const CaptionedButton *operation : {&CmdTitAdd, &CmdTitEdit, &CmdTitSave})
        setBackColour(operation->caption, NormalColour);
}

void FrmTit::closeEvent(QCloseEvent *event)
{
    // Closing drops an unsaved addition or edit: nothing of it is written.
    if (isUpdating(globals().TitMode)) {
        fields_->showStored();
        leaveUpdateMode();
    }
    QWidget::closeEvent(event);
}

void FrmTit::onCmdTitAddClicked()
{
    trapErrors([&] {
        ModuleGlobals &g = globals();
        if (g.TitMode != EditModeBrowse) {
            showNotice(FrmTit::tr("You are already in update mode. You must save or cancel the current entry before "
                                      "you can add another title."));
            return;
        }
        const QString refusal = titles::refusalToAdd(CmbCat->count(), CmbCat->currentIndex() < 0 ? QString() : chosenCategory());
        if (!refusal.isEmpty()) {
            showNotice(refusal);
            return;
        }
        g.TitMode = EditModeAdding;
        DatTit->addNew();
        lockListFor(CmdTitAdd);
        setField(FieldCategory, chosenCategory().trimmed());
        setField(FieldCategoryNumber, QString::number(CmbCat->currentData().toLongLong()));
        setField(FieldStatus, titles::StatusIn);
        TxtTit[FieldTitle]->setFocus();
    });
}

void FrmTit::onCmdTitEditClicked()
{
    trapErrors([&] {
        ModuleGlobals &g = globals();
        if (g.TitMode != EditModeBrowse) {
            showNotice(FrmTit::tr("You are already adding or editing a title. You must save or cancel the current "
                                      "before you can use this command."));
            return;
        }
        if (!titleIsSelected()) {
            showNotice(FrmTit::tr("No record selected. To edit a pre-existing record, you must first click on it in "
                                      "the list to select it. Then you may edit it. If there are no titles records, you "
                                      "click ADD to create one."));
            return;
        }
        g.TitMode = EditModeEditing;
        lockListFor(CmdTitEdit);
        TxtTit[FieldTitle]->setFocus();
    });
}

void FrmTit::onCmdTitSaveClicked()
{
    trapErrors([&] {
        if (globals().TitMode == EditModeBrowse) {
            if (titleIsSelected())
                storeCurrentTitle();
            return;
        }
        const QString refusal = titles::refusalToSave(field(FieldCategory), field(FieldTitle));
        if (!refusal.isEmpty()) {
            showNotice(refusal);
            return;
        }
        BusyPointer busy;
        // The list stays locked until the title is stored: a refused save leaves the window
        // adding or editing, and a click in the list would drop what was typed.
        storeCurrentTitle();
        leaveUpdateMode();
        CmdTitAdd.button->setFocus();
    });
}

void FrmTit::onCmdTitCancelClicked()
{
    trapErrors([&] {
        ModuleGlobals &g = globals();
        if (g.TitMode == EditModeBrowse) {
            close();
            return;
        }
        leaveUpdateMode();
        DatTit->setRecordSource(titles::namingCategory(chosenCategory().trimmed()));
        DatTit->refresh();
    });
}

void FrmTit::onCmdTitDeleteClicked()
{
    trapErrors([&] {
        if (globals().TitMode != EditModeBrowse) {
            showNotice(FrmTit::tr("You are in the update mode. You cannot delete a record until you save or cancel "
                                      "the changes you are making on the current title record."));
            return;
        }
        if (!titleIsSelected() || DatTit->bof() || DatTit->eof() || !DatTit->hasCurrent()) {
            showNotice(FrmTit::tr("No Current Record"));
            return;
        }
        beep();
        if (askYesNo(FrmTit::tr("Are you sure you want to delete this title?")) != AnswerYes)
            return;
        BusyPointer busy;
        const qint64 deleted = currentTitleId();
        DatTit->deleteCurrent();
        // Nobody waits for a title that is gone.
        holds::titleDeleted(globals().AppDatabase, deleted, clock().today());
        if (DatTit->eof())
            DatTit->refresh();
        else
            DatTit->moveNext();
    });
}

void FrmTit::onTxtTitGotFocus(int index)
{
    if (refuseFocusWhileBrowsing(globals().TitMode, CmdTitEdit.button))
        return;
    // The borrower's name and the status are written only by lending; their focus moves on.
    if (index == FieldBorrowerName) {
        LstPeo->setFocus();
        return;
    }
    if (index == FieldStatus) {
        CmdTitSave.button->setFocus();
        return;
    }
    markFieldLabel(LabTit[index], true);
}

bool FrmTit::onTxtTitKeyPress(int index, QKeyEvent *event)
{
    return enterActsAsTab(globals().TitMode, event, TxtTit[index]);
}

void FrmTit::onTxtTitLostFocus(int index)
{
    markFieldLabel(LabTit[index], false);
    if (index == FieldDateOut || index == FieldDateDue)
        testDateField(index);
    else if (index == FieldCategory)
        trapErrors([&] { testCategoryField(); });
}

void FrmTit::onTxtTitBarcodeGotFocus()
{
    if (!refuseFocusWhileBrowsing(globals().TitMode, CmdTitEdit.button))
        markFieldLabel(LabTitBarcode, true);
}

bool FrmTit::onTxtTitBarcodeKeyPress(QKeyEvent *event)
{
    return enterActsAsTab(globals().TitMode, event, TxtTitBarcode);
}

void FrmTit::onTxtTitBarcodeLostFocus()
{
    markFieldLabel(LabTitBarcode, false);
}

// A box the user did not type into keeps what is stored, even a date the upgrade could not read.
void FrmTit::testDateField(int index)
{
    if (!TxtTit[index]->isModified() || loans::passesDateTest(field(index), QLocale(), clock().today()))
        return;
    showNotice(FrmTit::tr("Invalid Date Format !"));
    TxtTit[index]->clear();
    // Emptied by the test, the box stores nothing rather than the date it held before.
    TxtTit[index]->setModified(true);
    TxtTit[index]->setFocus();
}

// A typed category is looked up afresh each time, so one added in the categories window since
// this window loaded passes at once.
void FrmTit::testCategoryField()
{
    const QString typed = field(FieldCategory).trimmed();
    if (typed.isEmpty())
        return;
    if (titles::categoryIsOnFile(globals().AppDatabase, typed))
        return;
    beep();
    showPlain(FrmTit::tr("Invalid category. Perhaps you did not spell the category correctly. Either correct the "
                             "spelling or click on on one of the available categories in the categories drop-down list "
                             "control."));
    TxtTit[FieldCategory]->clear();
    TxtTit[FieldCategory]->setFocus();
}

} // namespace lw
