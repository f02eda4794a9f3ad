#include "gui/people/FrmPeo.h"

#include "gui/app/Globals.h"
#include "gui/conventions/RoleAccess.h"
#include "library/Codes.h"
#include "library/People.h"
#include "library/PeopleLists.h"
#include "library/Settings.h"
#include "gui/conventions/BoundFields.h"
#include "gui/conventions/BoundGrid.h"
#include "gui/conventions/BusyPointer.h"
#include "gui/conventions/CharacterLimit.h"
#include "gui/conventions/ControlEvents.h"
#include "gui/conventions/EditMode.h"
#include "gui/conventions/ErrorTrap.h"
#include "gui/conventions/GuardedField.h"
#include "gui/conventions/Messages.h"
#include "gui/conventions/RecordWindow.h"
#include "gui/conventions/WindowPlacement.h"
#include "gui/conventions/WindowAccess.h"
#include "gui/find/FrmFind.h"
#include "gui/loans/FrmHistory.h"
#include "library/Clock.h"
#include "library/Holds.h"
#include "store/DataControl.h"
#include "store/StoreError.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace lw {

namespace {

const char *const EditWhileUpdating = QT_TRANSLATE_NOOP("lw::FrmPeo", "You are already adding or editing a person. You must save or cancel the current before you can use this command.");
const char *const EditWithoutRecord = QT_TRANSLATE_NOOP("lw::FrmPeo", "No record selected. To edit a pre-existing record, you must first click on it in the list to select it. Then you "
    "may edit it. If there are no personnel records, you click ADD to create one.");
const char *const NothingToSave = QT_TRANSLATE_NOOP("lw::FrmPeo", "Nothing to save. You are not in the add or edit mode in the personnel table.");
const char *const DeleteWhileUpdating = QT_TRANSLATE_NOOP("lw::FrmPeo", "You are in the update mode. You cannot delete a record until you save or cancel the changes you are making on "
    "the current personnel record.");
const char *const NoCurrentIdentifier = QT_TRANSLATE_NOOP("lw::FrmPeo", "No Current Record ...");
const char *const NoCurrentRow = QT_TRANSLATE_NOOP("lw::FrmPeo", "No Current Record .....");
const char *const ConfirmDeletion = QT_TRANSLATE_NOOP("lw::FrmPeo", "This person does not have any titles currently checked out. Are you sure you want to delete this person now ?");

// The columns behind TxtPeo(0) to TxtPeo(5); the labels of the last four come from L1 to L4.
const char *const FieldColumns[] = {"PeoFname", "PeoLname", "PeoT1", "PeoT2", "PeoT3", "PeoT4"};
const char *const FixedLabels[] = {QT_TRANSLATE_NOOP("lw::FrmPeo", " First name"), QT_TRANSLATE_NOOP("lw::FrmPeo", " Lst Name")};
constexpr int FixedLabelCount = int(std::size(FixedLabels));
constexpr int LastNameField = 1;

qint16 &mode()
{
    return globals().PeoMode;
}

} // namespace

FrmPeo::FrmPeo(QWidget *parent) : QWidget(parent)
{
    record_ = new RecordWindow(this, {FrmPeoNames::Window, FrmPeo::tr("  People "), &globals().PeoMode, globals().AppDatabase,
                                      FrmPeoNames::DatPeo, people::asStored()});
    DatPeo = record_->control();
    fields_ = record_->fields();
    buildControls();
    connectHandlers();
    buildPrintOptions();
    onFrmPeoLoad();
    record_->followChanges({QStringLiteral("peo"), QStringLiteral("lab")}, [this](const QStringList &changed) {
        if (changed.contains(QStringLiteral("peo")))
            DatPeo->followChanges();
        if (changed.contains(QStringLiteral("lab")))
            showFieldLabels();
    });
    record_->cancelOnClose([this] { leaveUpdateMode(); });
}

FrmPeo::~FrmPeo()
{
    stopRelayingControlEvents(this);
}

void FrmPeo::buildControls()
{
    // The list and the fields open in two panels of the same size; the list takes the room the
    // window is enlarged by, and the buttons keep the width they open at.
    QWidget *list = buildListPanel();
    QWidget *fields = buildFieldPanel();
    const int panelWidth = std::max(list->sizeHint().width(), fields->sizeHint().width());
    list->setMinimumWidth(panelWidth);
    fields->setFixedWidth(panelWidth);
    auto *panels = new QHBoxLayout;
    panels->setSpacing(6);
    panels->addWidget(list, 1);
    panels->addWidget(fields);
    QWidget *buttons = buildButtonRow();
    buttons->setMinimumWidth(2 * panelWidth + panels->spacing());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(8);
    layout->addLayout(panels, 1);
    layout->addWidget(buttons, 0, Qt::AlignLeft);

    // Enter walks down the six fields and the card code and lands on Save; the other buttons are reached by the mouse.
    CmdPeoAdd.button->setTabStop(true);
    CmdPeoSave.button->setTabStop(true);
    QWidget *previous = CmdPeoAdd.button;
    for (QLineEdit *field : TxtPeo) {
        setTabOrder(previous, field);
        previous = field;
    }
    setTabOrder(previous, TxtPeoCardCode);
    setTabOrder(TxtPeoCardCode, CmdPeoSave.button);
    setTabOrder(CmdPeoSave.button, dbgPeo);
}

QWidget *FrmPeo::buildListPanel()
{
    auto *panel = makeGroupingPanel(this);
    dbgPeo = new BoundGrid(FrmPeoNames::dbgPeo, *DatPeo,
                           {{FrmPeo::tr("First Name"), QStringLiteral("PeoFname")},
                            {FrmPeo::tr("Last Name"), QStringLiteral("PeoLname")}},
                           panel);
    dbgPeo->setMinimumSize(QSize(300, 200));
    describeControl(dbgPeo, tr("People"));
    dbgPeo->setColumnWidth(0, 140);

    // The person's number: never typed, shown nowhere, but what Save checks and the guard counts by.
    TxtPeoID = new QLineEdit(panel);
    TxtPeoID->setObjectName(FrmPeoNames::TxtPeoID);
    TxtPeoID->hide();
    fields_->bind(TxtPeoID, QStringLiteral("PeoID"));

    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(dbgPeo);
    return panel;
}

QWidget *FrmPeo::buildFieldPanel()
{
    auto *panel = makeGroupingPanel(this);
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(8);
    for (int i = 0; i < FieldCount; ++i) {
        const QString index = QStringLiteral("(%1)").arg(i);
        LabPeo[i] = makeFieldLabel(QStringLiteral("LabPeo") + index,
                                   i < FixedLabelCount ? tr(FixedLabels[i]) : QString(), panel);
        LabPeo[i]->setFixedWidth(96);

        // No length limit: a value too long for its column is refused at Save with a sentence
        // that names the field, rather than cut short while typing or pasting.
        TxtPeo[i] = new QLineEdit(panel);
        TxtPeo[i]->setObjectName(QStringLiteral("TxtPeo") + index);
        TxtPeo[i]->setMinimumWidth(220);
        refuseControlCharacters(TxtPeo[i]);
        fields_->bind(TxtPeo[i], QString::fromLatin1(FieldColumns[i]));

        grid->addWidget(LabPeo[i], i, 0);
        grid->addWidget(TxtPeo[i], i, 1);
    }
    LabPeoCardCode = makeFieldLabel(FrmPeoNames::LabPeoCardCode, tr(" Card code"), panel);
    LabPeoCardCode->setFixedWidth(96);
    TxtPeoCardCode = new QLineEdit(panel);
    TxtPeoCardCode->setObjectName(FrmPeoNames::TxtPeoCardCode);
    refuseControlCharacters(TxtPeoCardCode);
    fields_->bind(TxtPeoCardCode, QStringLiteral("CardCode"), storedAs(codes::storedCode));
    grid->addWidget(LabPeoCardCode, FieldCount, 0);
    grid->addWidget(TxtPeoCardCode, FieldCount, 1);

    grid->setRowStretch(FieldCount + 1, 1);
    // In the room the panel has below its fields, so nothing else moves.
    CmdPeoFind = makeFindButton(FrmPeoNames::CmdPeoFind, this, panel, [this] { onCmdPeoFindClicked(); });
    grid->addWidget(CmdPeoFind, FieldCount + 2, 1, Qt::AlignRight | Qt::AlignBottom);
    return panel;
}

QWidget *FrmPeo::buildButtonRow()
{
    auto *row = new QWidget(this);
    auto make = [row](const char *role, const char *caption, const char *pictureName) {
        return makeCaptionedButton(QStringLiteral("CmdPeo") + QLatin1String(role), QStringLiteral("PnlPeo") + QLatin1String(role),
                                   FrmPeo::tr(caption), QString::fromLatin1(pictureName), row);
    };
    CmdPeoAdd = make("Add", QT_TRANSLATE_NOOP("lw::FrmPeo", "Add"), "add");
    CmdPeoEdit = make("Edit", QT_TRANSLATE_NOOP("lw::FrmPeo", "Edit"), "edit");
    CmdPeoSave = make("Save", QT_TRANSLATE_NOOP("lw::FrmPeo", "Save"), "save");
    CmdPeoDelete = make("Delete", QT_TRANSLATE_NOOP("lw::FrmPeo", "Delete"), "delete");
    CmdPeoCancel = make("Cancel", QT_TRANSLATE_NOOP("lw::FrmPeo", "Cancel/Exit"), "cancel");
    CmdPeoPrint = make("Print", QT_TRANSLATE_NOOP("lw::FrmPeo", "Print"), "print");
    CmdPeoPreview = make("Preview", QT_TRANSLATE_NOOP("lw::FrmPeo", "Preview"), "preview");
    CmdPeoHistory = make("History", QT_TRANSLATE_NOOP("lw::FrmPeo", "History"), "history");

    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    for (const CaptionedButton *command : {&CmdPeoAdd, &CmdPeoEdit, &CmdPeoSave, &CmdPeoDelete, &CmdPeoCancel, &CmdPeoPrint, &CmdPeoPreview, &CmdPeoHistory})
        layout->addWidget(command->block, 1);
    return row;
}

void FrmPeo::connectHandlers()
{
    connect(CmdPeoAdd.button, &QToolButton::clicked, this, &FrmPeo::onCmdPeoAddClicked);
    connect(CmdPeoEdit.button, &QToolButton::clicked, this, &FrmPeo::onCmdPeoEditClicked);
    connect(CmdPeoSave.button, &QToolButton::clicked, this, &FrmPeo::onCmdPeoSaveClicked);
    connect(CmdPeoDelete.button, &QToolButton::clicked, this, &FrmPeo::onCmdPeoDeleteClicked);
    connect(CmdPeoCancel.button, &QToolButton::clicked, this, &FrmPeo::onCmdPeoCancelClicked);
    connect(CmdPeoHistory.button, &QToolButton::clicked, this, &FrmPeo::onCmdPeoHistoryClicked);
    // What the desk's role may not do is not offered (library/Permissions.h).
    enableForWork(globals().AppDatabase, permissions::Work::Managing, {&CmdPeoAdd, &CmdPeoEdit, &CmdPeoSave, &CmdPeoDelete});
    record_->setEditButton(CmdPeoEdit.button);
    for (int i = 0; i < FieldCount; ++i)
        record_->guardField(TxtPeo[i], LabPeo[i]);
    record_->guardField(TxtPeoCardCode, LabPeoCardCode);
    record_->markCommandsOnFocus(CmdPeoAdd, CmdPeoSave, RecordWindow::AddFocus::Marked);
}

void FrmPeo::onCmdPeoHistoryClicked()
{
    trapErrors([&] {
        // A person being added has no loans yet.
        if (!DatPeo->hasCurrent() || DatPeo->editState() == store::DataControl::EditState::Adding) {
            showNotice(tr("No Person Selected"));
            return;
        }
        const QString name = DatPeo->field(QStringLiteral("PeoFname")).toString().trimmed() + QLatin1Char(' ')
            + DatPeo->field(QStringLiteral("PeoLname")).toString().trimmed();
        FrmHistory::showPersonHistory(DatPeo->field(QStringLiteral("PeoID")).toLongLong(), name);
    });
}

void FrmPeo::onFrmPeoLoad()
{
    record_->readRows();
    resetAllEditModes();
    trapErrors([&] { showFieldLabels(); });
    neverSmallerThanItOpens(this);
    centreOnScreen(this);
}

void FrmPeo::showFieldLabels()
{
    // Without a settings row the labels stay empty, as labels stored empty do.
    const settings::Settings stored = settings::read(globals().AppDatabase);
    for (int i = FixedLabelCount; i < FieldCount; ++i)
        LabPeo[i]->setText(stored.personLabels[size_t(i - FixedLabelCount)]);
}

void FrmPeo::onCmdPeoAddClicked()
{
    trapErrors([&] {
        if (record_->refuseUnlessBrowsing({}))
            return;
        // The store gives the new row its number at once, so TxtPeoID shows it before Save.
        DatPeo->addNew();
        record_->beginUpdate(EditModeAdding, dbgPeo, CmdPeoAdd.caption, TxtPeo[0]);
    });
}

void FrmPeo::onCmdPeoEditClicked()
{
    trapErrors([&] {
        if (record_->refuseUnlessBrowsing(FrmPeo::tr(EditWhileUpdating)))
            return;
        fields_->showStored();
        if (TxtPeoID->text().trimmed().isEmpty()) {
            showNotice(FrmPeo::tr(EditWithoutRecord));
            return;
        }
        record_->beginUpdate(EditModeEditing, dbgPeo, CmdPeoEdit.caption, TxtPeo[0]);
    });
}

void FrmPeo::onCmdPeoSaveClicked()
{
    trapErrors([&] {
        if (record_->refuseWhileBrowsing(FrmPeo::tr(NothingToSave)))
            return;
        const QString refusal = people::refusalToSave(TxtPeoID->text(), TxtPeo[LastNameField]->text());
        if (!refusal.isEmpty()) {
            showNotice(refusal);
            return;
        }
        BusyPointer busy;
        // The list stays locked until the person is stored: a refused save leaves the window
        // adding or editing, and a click in the list would drop what was typed.
        fields_->updateFromBoxes(mode() == EditModeEditing);
        setBrowsing();
        CmdPeoAdd.button->setFocus(Qt::OtherFocusReason);
    });
}

void FrmPeo::onCmdPeoDeleteClicked()
{
    trapErrors([&] {
        if (record_->refuseUnlessBrowsing(FrmPeo::tr(DeleteWhileUpdating)))
            return;
        // The guard must count the titles of the row that is about to go, not of an addition
        // left pending when another window's load put this one back to browsing.
        fields_->showStored();
        if (TxtPeoID->text().trimmed().isEmpty()) {
            showNotice(FrmPeo::tr(NoCurrentIdentifier));
            return;
        }
        if (!DatPeo->hasCurrent()) {
            showNotice(FrmPeo::tr(NoCurrentRow));
            return;
        }
        const qint64 peoId = TxtPeoID->text().trimmed().toLongLong();
        if (hasTitlesOut(peoId))
            return;
        // Their reservations go with them, so the question says how many.
        const QString holdsQuestion = holds::deletePersonQuestion(holds::openHoldsOf(globals().AppDatabase, peoId));
        if (askYesNo(holdsQuestion.isEmpty() ? FrmPeo::tr(ConfirmDeletion) : holdsQuestion) != AnswerYes)
            return;
        // The bound boxes follow the list read again, the hidden number too: empty once no rows remain.
        BusyPointer busy;
        DatPeo->deleteCurrent();
        holds::personDeleted(globals().AppDatabase, peoId, clock().today());
        DatPeo->refresh();
    });
}

bool FrmPeo::hasTitlesOut(qint64 peoId)
{
    const QString refusal = people::refusalToDelete(globals().AppDatabase, peoId);
    if (refusal.isEmpty())
        return false;
    showStop(refusal);
    return true;
}

void FrmPeo::onCmdPeoCancelClicked()
{
    trapErrors([&] { record_->cancelOrClose([this] { leaveUpdateMode(); }); });
}

void FrmPeo::leaveUpdateMode()
{
    BusyPointer busy;
    // From the first Cancel on, the list is in name order for as long as the window is open.
    DatPeo->setRecordSource(people::byName());
    DatPeo->refresh();
    setBrowsing();
}

void FrmPeo::setBrowsing()
{
    record_->endUpdate(dbgPeo, {CmdPeoAdd.caption, CmdPeoEdit.caption, CmdPeoCancel.caption, CmdPeoSave.caption});
}

} // namespace lw
