#include "gui/titles/FrmTit.h"

#include "gui/app/Globals.h"
#include "gui/conventions/BoundGrid.h"
#include "gui/conventions/BusyPointer.h"
#include "gui/conventions/EditMode.h"
#include "gui/conventions/ErrorTrap.h"
#include "gui/conventions/Messages.h"
#include "gui/find/FrmFind.h"
#include "store/DataControl.h"
#include "store/Snapshot.h"
#include "library/TitleLists.h"
#include "library/TitleTexts.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace lw {

bool FrmTit::listIsLocked() const
{
    // While a title is being added or edited the current title must not change under it: the
    // grid is disabled then, and the letter buttons and the search do nothing.
    return isUpdating(globals().TitMode);
}

void FrmTit::RefreshTitleList()
{
    // Without any category on file the list keeps every title as the load read it.
    if (CmbCat->currentIndex() < 0)
        return;
    BusyPointer busy;
    const bool everyCategory = chosenCategory().trimmed() == titles::AllCategories;
    const qint64 category = CmbCat->currentData().toLongLong();
    titles::Status status = titles::Status::All;
    if (OptIn->isChecked())
        status = titles::Status::In;
    else if (OptOut->isChecked())
        status = titles::Status::Out;
    DatTit->setRecordSource(titles::list(everyCategory ? std::nullopt : std::optional<qint64>(category), status));
    DatTit->refresh();
}

void FrmTit::onCmbCatClicked()
{
    trapErrors([&] {
        if (isUpdating(globals().TitMode))
            assignChosenCategory();
        else
            RefreshTitleList();
    });
}

// While adding or editing, the category list gives the title its category instead of filtering.
void FrmTit::assignChosenCategory()
{
    const QString chosen = chosenCategory().trimmed();
    if (chosen == titles::AllCategories || CmbCat->currentIndex() < 0)
        return;
    const QString number = QString::number(CmbCat->currentData().toLongLong());
    if (field(FieldCategory).trimmed().isEmpty()) {
        setField(FieldCategory, chosenCategory());
        setField(FieldCategoryNumber, number);
        return;
    }
    if (chosen == field(FieldCategory).trimmed())
        return;
    if (askOkCancel(FrmTit::tr("Change category to %1?").arg(chosen)) == AnswerOk) {
        setField(FieldCategory, chosen);
        setField(FieldCategoryNumber, number);
    }
}

// OptAll, OptIn and OptOut: while adding or editing only the option shown changes.
void FrmTit::onOptStatusClicked()
{
    if (!isUpdating(globals().TitMode))
        trapErrors([&] { RefreshTitleList(); });
}

void FrmTit::showTitle(qint64 titId)
{
    if (listIsLocked())
        return;
    trapErrors([&] {
        if (findTitleNumbered(titId))
            return;
        // Not in the list as it is filtered: list every title of its category, or of all of them.
        int entry = entryOfCategory(titles::AllCategories);
        if (entry < 0) {
            const store::Snapshot title(globals().AppDatabase, titles::numbered(titId));
            entry = CmbCat->findData(title.field(QStringLiteral("CatNumb")));
        }
        if (entry < 0)
            return;
        CmbCat->setCurrentIndex(entry);
        OptAll->setChecked(true);
        RefreshTitleList();
        findTitleNumbered(titId);
    });
}

void FrmTit::onCmdLtrClicked(int index)
{
    if (listIsLocked())
        return;
    trapErrors([&] {
        findTitle(titles::atOrAfter(globals().AppDatabase, CmdLtr[index]->text()));
        dbgTit->setFocus();
    });
}

void FrmTit::onCmdTitSearchClicked()
{
    if (listIsLocked())
        return;
    trapErrors([&] {
        const QString answer = inputBox(FrmTit::tr("Enter title <or portion> to search for in current category :"));
        if (answer.trimmed().isEmpty())
            return;
        if (answer.contains(QLatin1Char('\''))) {
            restoreNormalPointer();
            showStop(FrmTit::tr("Please do not include the apostrophe or quote marks in your search string."));
            return;
        }
        findTitle(titles::atOrAfter(globals().AppDatabase, answer));
    });
}

void FrmTit::findTitle(const RowLookup &title)
{
    // The found title heads the grid, so the titles shown are the ones that follow it.
    if (DatTit->findFirst(title.condition, title.values))
        dbgTit->scrollTo(dbgTit->model()->index(DatTit->position(), 0), QAbstractItemView::PositionAtTop);
}

bool FrmTit::findTitleNumbered(qint64 titId)
{
    const RowLookup title = titles::titleNumbered(titId);
    return DatTit->findFirst(title.condition, title.values);
}

void FrmTit::onCmdTitFindClicked()
{
    if (!FrmFind_) {
        FrmFind_ = new FrmFind(FrmFind::Subject::Titles,
                               {tr("Title"), tr("Category"), tr("Status"), tr("Borrower"), tr("Due")},
                               this);
        connect(FrmFind_, &FrmFind::chosen, this, &FrmTit::onFrmFindChosen);
    }
    FrmFind_->showForTyping();
}

// A title found outside the current list is shown among every title.
void FrmTit::onFrmFindChosen(qint64 titId)
{
    trapErrors([&] {
        if (listIsLocked()) {
            showNotice(tr("You are adding or editing a title. Save or cancel it before you go to another title."));
            return;
        }
        if (!DatTit->moveToKey(titId))
            showAllTitles(titId);
        if (!DatTit->moveToKey(titId)) {
            showNotice(tr("This title is no longer on file; it may have been deleted in the meantime."));
            return;
        }
        dbgTit->scrollTo(dbgTit->model()->index(DatTit->position(), 0), QAbstractItemView::PositionAtTop);
        raise();
        activateWindow();
        dbgTit->setFocus();
    });
}

void FrmTit::showAllTitles(qint64 titId)
{
    int entry = entryOfCategory(titles::AllCategories);
    // Without the special category the title's own category lists it.
    if (entry < 0) {
        const store::Snapshot title(globals().AppDatabase, titles::numbered(titId));
        entry = CmbCat->findData(title.field(QStringLiteral("CatNumb")));
    }
    if (entry < 0)
        return;
    CmbCat->setCurrentIndex(entry);
    OptAll->setChecked(true);
    RefreshTitleList();
}

} // namespace lw
