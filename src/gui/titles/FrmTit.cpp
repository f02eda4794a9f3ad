#include "gui/titles/FrmTit.h"

#include "gui/app/ChangeFeed.h"
#include "gui/app/Globals.h"
#include "library/Settings.h"
#include "gui/conventions/BoundFields.h"
#include "gui/conventions/BusyPointer.h"
#include "gui/conventions/ControlEvents.h"
#include "gui/conventions/EditMode.h"
#include "gui/conventions/ErrorTrap.h"
#include "gui/conventions/Panel3D.h"
#include "gui/conventions/WindowPlacement.h"
#include "store/DataControl.h"
#include "store/ReadOnlyList.h"
#include "store/Queries.h"
#include "store/StoreError.h"
#include "store/Snapshot.h"
#include "store/TextKeys.h"
#include "library/LoanDates.h"

#include <QComboBox>
#include <QLabel>

namespace lw {

namespace {

// The category list is sorted as the store sorts, in the user's language.
void addSorted(QComboBox *list, const QString &text, const QVariant &data)
{
    const QByteArray key = store::textkeys::sortKey(text);
    int at = list->count();
    while (at > 0 && store::textkeys::sortKey(list->itemText(at - 1)) > key)
        --at;
    list->insertItem(at, text, data);
}

} // namespace

FrmTit::FrmTit(QWidget *parent) : QWidget(parent)
{
    setUpWorkingWindow(this, FrmTitNames::Window, FrmTit::tr("  Lendwise :  32 Bit Version"), &globals().TitMode);

    DatTit = new store::DataControl(globals().AppDatabase, this);
    DatTit->setObjectName(FrmTitNames::DatTit);
    people_ = new store::ReadOnlyList(globals().AppDatabase, this);
    fields_ = new BoundFields(*DatTit, this);
    buildControls();
    onFrmTitLoad();
    connect(&changeFeed(), &ChangeFeed::tablesChanged, this, &FrmTit::onChangeFeedTablesChanged);
}

void FrmTit::onChangeFeedTablesChanged(const QStringList &tables)
{
    // A list that cannot be read now stays as it was; the user's next action meets the fault
    // and is told of it, rather than a box appearing unasked.
    try {
        if (globals().TitMode != EditModeBrowse)
            return;
        // A renamed or deleted category reaches its titles too.
        if (tables.contains(QStringLiteral("tit")) || tables.contains(QStringLiteral("cat")))
            DatTit->followChanges();
        if (tables.contains(QStringLiteral("peo")))
            people_->refresh();
    } catch (const store::StoreError &) {
    }
}

FrmTit::~FrmTit()
{
    stopRelayingControlEvents(this);
}

void FrmTit::onFrmTitLoad()
{
    trapErrors([&] {
        BusyPointer busy;
        DatTit->setRecordSource(queries::titlesAsStored());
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
    centreOnScreen(this);
}

void FrmTit::fillCategoryList()
{
    store::Snapshot categories(globals().AppDatabase, queries::categoryList());
    for (; !categories.eof(); categories.moveNext())
        addSorted(CmbCat, categories.field(QStringLiteral("CatDesc")).toString(), categories.field(QStringLiteral("CatNumb")));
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
    people_->setSource(queries::peopleByLastName());
    people_->refresh();
}

} // namespace lw
