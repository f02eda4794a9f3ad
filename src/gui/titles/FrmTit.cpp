#include "gui/titles/FrmTit.h"

#include "gui/conventions/ChangeFollower.h"
#include "gui/app/Globals.h"
#include "library/CategoryLists.h"
#include "library/PeopleLists.h"
#include "library/Settings.h"
#include "library/TitleLists.h"
#include "library/TitleTexts.h"
#include "gui/conventions/BoundFields.h"
#include "gui/conventions/BusyPointer.h"
#include "gui/conventions/ControlEvents.h"
#include "gui/conventions/EditMode.h"
#include "gui/conventions/ErrorTrap.h"
#include "gui/conventions/Panel3D.h"
#include "gui/conventions/WindowPlacement.h"
#include "store/DataControl.h"
#include "store/ReadOnlyList.h"
#include "store/StoreError.h"
#include "store/Snapshot.h"
#include "store/TextKeys.h"
#include "library/LoanDates.h"

#include <QComboBox>
#include <QLabel>

namespace lw {

namespace {

// Each entry of the category list keeps the name as stored beside the name it shows.
constexpr int StoredNameRole = Qt::UserRole + 1;

// The category list is sorted as the store sorts, in the user's language.
void addSorted(QComboBox *list, const QString &stored, const QVariant &data)
{
    const QString text = titles::shownValue(stored);
    const QByteArray key = store::textkeys::sortKey(text);
    int at = list->count();
    while (at > 0 && store::textkeys::sortKey(list->itemText(at - 1)) > key)
        --at;
    list->insertItem(at, text, data);
    list->setItemData(at, stored, StoredNameRole);
}

} // namespace

FrmTit::FrmTit(QWidget *parent) : QWidget(parent)
{
    setUpWorkingWindow(this, FrmTitNames::Window, FrmTit::tr("  Lendwise :  32 Bit Version"), &globals().TitMode);

    DatTit = new store::DataControl(globals().AppDatabase, this);
    DatTit->setObjectName(FrmTitNames::DatTit);
    // A library may hold a million titles; the window reads only those it shows.
    DatTit->readByScreen();
    people_ = new store::ReadOnlyList(globals().AppDatabase, this);
    fields_ = new BoundFields(*DatTit, this);
    buildControls();
    onFrmTitLoad();
    new ChangeFollower(this, {QStringLiteral("tit"), QStringLiteral("cat"), QStringLiteral("peo"), QStringLiteral("lab")},
                       [] { return globals().TitMode == EditModeBrowse; },
                       [this](const QStringList &changed) { followChanges(changed); });
}

void FrmTit::followChanges(const QStringList &changed)
{
    if (changed.contains(QStringLiteral("cat")) && followCategoryList())
        return;
    // A renamed or deleted category reaches its titles too.
    DatTit->followChanges();
    if (changed.contains(QStringLiteral("peo")))
        people_->refresh();
    if (changed.contains(QStringLiteral("lab")))
        readTitleSettings();
}

bool FrmTit::followCategoryList()
{
    const QVariant chosen = CmbCat->currentData();
    CmbCat->clear();
    fillCategoryList();
    const int entry = CmbCat->findData(chosen);
    if (entry >= 0) {
        CmbCat->setCurrentIndex(entry);
        return false;
    }
    // The category listed was deleted: the first one's titles are listed instead.
    CmbCat->setCurrentIndex(CmbCat->count() > 0 ? 0 : -1);
    RefreshTitleList();
    return true;
}

FrmTit::~FrmTit()
{
    stopRelayingControlEvents(this);
}

void FrmTit::onFrmTitLoad()
{
    trapErrors([&] {
        BusyPointer busy;
        DatTit->setRecordSource(titles::asStored());
        resetAllEditModes();
        fillCategoryList();
        readTitleSettings();
        fillPeopleList();
        // The first category's list replaces the stored one at once, so the titles are read
        // once: in the stored order only when there is no category to choose.
        if (CmbCat->count() > 0) {
            CmbCat->setCurrentIndex(0);
            onCmbCatClicked();
        } else {
            DatTit->refresh();
        }
    });
    neverSmallerThanItOpens(this);
    centreOnScreen(this);
}

void FrmTit::fillCategoryList()
{
    store::Snapshot categories(globals().AppDatabase, categories::list());
    for (; !categories.eof(); categories.moveNext())
        addSorted(CmbCat, categories.field(QStringLiteral("CatDesc")).toString(), categories.field(QStringLiteral("CatNumb")));
}

QString FrmTit::chosenCategory() const
{
    return CmbCat->currentData(StoredNameRole).toString();
}

int FrmTit::entryOfCategory(const QString &stored) const
{
    return CmbCat->findData(stored, StoredNameRole, Qt::MatchExactly);
}

void FrmTit::readTitleSettings()
{
    const settings::Settings stored = settings::read(globals().AppDatabase);
    LabTit[FieldUser1]->setText(stored.titleLabels[0]);
    LabTit[FieldUser2]->setText(stored.titleLabels[1]);
    LabTit[FieldUser3]->setText(stored.titleLabels[2]);
    globals().DefaultDueDays = stored.loanDays;
}

void FrmTit::fillPeopleList()
{
    // Each person's names as one text and the number: only what the list shows, and only for the
    // entries on screen.
    people_->setSource(people::borrowers());
    people_->refresh();
}

} // namespace lw
