/*
 * Shows the categories as a list with boxes for the current row's description and loan days, and
 * writes changes through the store. RecordWindow supplies the data control DatCat and the field
 * bindings, so it must exist before the controls are built. Add and Edit take globals().CatMode
 * out of browsing, Save or Cancel brings it back, and Delete works only while browsing. An edit
 * travels from Save through BoundFields and DatCat to saveWithProgress, whereas a deletion goes
 * straight to the library and needs the list read again.
 */
#include "gui/categories/FrmCat.h"

#include "gui/app/Globals.h"
#include "gui/conventions/RoleAccess.h"
#include "library/Categories.h"
#include "library/CategoryLists.h"
#include "library/TitleTexts.h"
#include "gui/conventions/BoundFields.h"
#include "gui/conventions/BoundGrid.h"
#include "gui/conventions/CharacterLimit.h"
#include "gui/conventions/ControlEvents.h"
#include "gui/conventions/EditMode.h"
#include "gui/conventions/ErrorTrap.h"
#include "gui/conventions/GuardedField.h"
#include "gui/conventions/JobProgress.h"
#include "gui/conventions/Messages.h"
#include "gui/conventions/RecordWindow.h"
#include "gui/conventions/WindowPlacement.h"
#include "gui/conventions/WindowAccess.h"
#include "store/DataControl.h"
#include "store/StoreError.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace lw {

namespace {

// Only marked for translation here: FrmCat::tr looks the text up when it is shown, under the
// context lw::FrmCat, so the context named in the macro must stay that of the class.
const char *const AddWhileUpdating = QT_TRANSLATE_NOOP("lw::FrmCat", "You are already in update mode. You must save or cancel the current entry before you can add another catetory.");
const char *const EditWhileUpdating = QT_TRANSLATE_NOOP("lw::FrmCat", "You are already adding or editing a category. You must save or cancel the current before you can use this command.");
const char *const EditWithoutRecord = QT_TRANSLATE_NOOP("lw::FrmCat", "No record selected. To edit a pre-existing record, you must first click on it in the list to select it. Then you "
    "may edit it. If there are no category records, you click ADD to create one.");
const char *const NothingToSave = QT_TRANSLATE_NOOP("lw::FrmCat", "Nothing to save. You are not in the add or edit mode in the categories table.");
const char *const DeleteWhileUpdating = QT_TRANSLATE_NOOP("lw::FrmCat", "You are in the update mode. You cannot delete a record until you save or cancel the changes you are making on "
    "the current category record.");
const char *const NoCurrentRecord = QT_TRANSLATE_NOOP("lw::FrmCat", "No Current Record");
const char *const HelpText = QT_TRANSLATE_NOOP("lw::FrmCat", "To add a category, click ADD, type the description and click SAVE. To edit, click on the category in the list, "
    "click EDIT, make the change and click SAVE. Changes in spelling, etc will automatically update the titles table. "
    "Warning. If you delete a category, all titles under that catgegory will also be automatically deleted. ");

// A job the user cancelled: nothing was written, and the window stays as it was.
struct JobCancelled {};

constexpr int DescriptionWidth = 25;
// The store's limit for a category's loan period.
constexpr int MaxLoanDays = 99999;

// The same variable whose address the constructor gives RecordWindow, so a change made through
// either is seen by both, and by the printing code, which picks its source by it.
qint16 &mode()
{
    return globals().CatMode;
}

} // namespace

FrmCat::FrmCat(QWidget *parent) : QWidget(parent)
{
    record_ = new RecordWindow(this, {FrmCatNames::Window, FrmCat::tr("  Categories "), &globals().CatMode, globals().AppDatabase,
                                      FrmCatNames::DatCat, categories::list()});
    DatCat = record_->control();
    // Save reaches saveWithProgress by this route: updateFromBoxes calls DatCat's update, which
    // hands the row's key and its changed columns to the writer.
    DatCat->setEditWriter([this](qint64 catNumb, const QVector<store::ColumnChange> &changes) { return saveWithProgress(catNumb, changes); });
    fields_ = record_->fields();
    // The panels use DatCat and fields_, and connectHandlers uses the buttons, so this order has
    // to stay; the rows are read last, when the boxes that show them are bound.
    buildControls();
    connectHandlers();
    onFrmCatLoad();
    record_->followChanges({QStringLiteral("cat")}, [this](const QStringList &) { DatCat->followChanges(); });
    record_->cancelOnClose([this] { leaveUpdateMode(); });
}

FrmCat::~FrmCat()
{
    // Called while the controls still exist: QWidget deletes its children only after this body has
    // run.
    stopRelayingControlEvents(this);
}

void FrmCat::buildControls()
{
    auto *outer = makeGroupingPanel(this);
    auto *outerLayout = new QHBoxLayout(outer);
    outerLayout->setContentsMargins(8, 8, 8, 8);
    outerLayout->setSpacing(10);
    outerLayout->addWidget(buildListPanel(), 1);
    outerLayout->addWidget(buildButtonPanel(), 0, Qt::AlignTop);

    Label1 = new QLabel(FrmCat::tr(HelpText), this);
    Label1->setObjectName(FrmCatNames::Label1);
    Label1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Label1->setWordWrap(true);
    Label1->setMargin(4);
    setBackColour(Label1, NormalColour);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    layout->addWidget(outer, 1);
    layout->addWidget(Label1);

    // Enter in the description walks on to Save; the other buttons are reached by the mouse.
    CmdCatAdd.button->setTabStop(true);
    CmdCatSave.button->setTabStop(true);
    // The chain runs Add, description, loan days, Save, list; it is set here because setTabOrder
    // needs both of its widgets made.
    setTabOrder(CmdCatAdd.button, TxtCat);
    setTabOrder(TxtCat, TxtCatDays);
    setTabOrder(TxtCatDays, CmdCatSave.button);
    setTabOrder(CmdCatSave.button, dbgCat);
}

QWidget *FrmCat::buildListPanel()
{
    auto *panel = makeGroupingPanel(this);
    // English heads the column with the field's own name, as the office has always seen it.
    //: The heading of the list of categories: a category's name.
    dbgCat = new BoundGrid(FrmCatNames::dbgCat, *DatCat, {{tr("CatDesc"), QStringLiteral("CatDesc"), {}, titles::shownValue}}, panel);
    dbgCat->setMinimumSize(QSize(230, 220));
    describeControl(dbgCat, tr("Categories"));

    TxtCat = new QLineEdit(panel);
    TxtCat->setObjectName(FrmCatNames::TxtCat);
    limitCharacters(TxtCat, DescriptionWidth);
    fields_->bind(TxtCat, QStringLiteral("CatDesc"));
    describeControl(TxtCat, FrmCat::tr("Category description"), FrmCat::tr(HelpText));

    // The loan period of the category's titles; blank leaves them the setup window's.
    LabCatDays = makeFieldLabel(FrmCatNames::LabCatDays, tr(" Loan days (blank: setup period)"), panel);
    TxtCatDays = new QLineEdit(panel);
    TxtCatDays->setObjectName(FrmCatNames::TxtCatDays);
    // Numbers from 0 to 99999 fit the five characters allowed below. An empty box is only
    // incomplete to QIntValidator, not refused, so the period can be cleared again.
    TxtCatDays->setValidator(new QIntValidator(0, MaxLoanDays, TxtCatDays));
    limitCharacters(TxtCatDays, 5);
    TxtCatDays->setMaximumWidth(64);
    // Bound without a conversion: a typed 14 goes to DatCat as the text 14, and a cleared box as
    // empty text.
    fields_->bind(TxtCatDays, QStringLiteral("CatDays"));

    auto *days = new QHBoxLayout;
    days->addWidget(LabCatDays, 1);
    days->addWidget(TxtCatDays);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    layout->addWidget(dbgCat, 1);
    layout->addWidget(TxtCat);
    layout->addLayout(days);
    return panel;
}

QWidget *FrmCat::buildButtonPanel()
{
    auto *panel = new QWidget(this);
    // The role makes both object names: Add gives CmdCatAdd and PnlCatAdd, which have to match
    // FrmCatNames, by which the controls are found.
    auto make = [panel](const char *role, const char *caption, const char *pictureName) {
        return makeCaptionedButton(QStringLiteral("CmdCat") + QLatin1String(role), QStringLiteral("PnlCat") + QLatin1String(role),
                                   FrmCat::tr(caption), QString::fromLatin1(pictureName), panel);
    };
    CmdCatAdd = make("Add", QT_TRANSLATE_NOOP("lw::FrmCat", "Add"), "add");
    CmdCatEdit = make("Edit", QT_TRANSLATE_NOOP("lw::FrmCat", "Edit"), "edit");
    CmdCatSave = make("Save", QT_TRANSLATE_NOOP("lw::FrmCat", "Save"), "save");
    CmdCatDelete = make("Delete", QT_TRANSLATE_NOOP("lw::FrmCat", "Delete"), "delete");
    CmdCatCancel = make("Cancel", QT_TRANSLATE_NOOP("lw::FrmCat", "Cancel/Exit"), "cancel");
    CmdCatPrint = make("Print", QT_TRANSLATE_NOOP("lw::FrmCat", "Print"), "print");
    CmdCatPreview = make("Preview", QT_TRANSLATE_NOOP("lw::FrmCat", "Preview"), "preview");

    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(10);
    const CaptionedButton *order[] = {&CmdCatAdd, &CmdCatEdit, &CmdCatSave, &CmdCatDelete, &CmdCatCancel, &CmdCatPrint};
    // Two to a row: i = 3, Delete, gives row 1, column 1, and i = 5, Print, gives row 2, column 1.
    // The 6 must match the length of order.
    for (int i = 0; i < 6; ++i) {
        order[i]->block->setFixedWidth(84);
        grid->addWidget(order[i]->block, i / 2, i % 2);
    }
    // Beneath Print, so that the rows above keep their places.
    CmdCatPreview.block->setFixedWidth(84);
    grid->addWidget(CmdCatPreview.block, 3, 1);
    return panel;
}

void FrmCat::connectHandlers()
{
    connect(CmdCatAdd.button, &QToolButton::clicked, this, &FrmCat::onCmdCatAddClicked);
    connect(CmdCatEdit.button, &QToolButton::clicked, this, &FrmCat::onCmdCatEditClicked);
    connect(CmdCatSave.button, &QToolButton::clicked, this, &FrmCat::onCmdCatSaveClicked);
    connect(CmdCatDelete.button, &QToolButton::clicked, this, &FrmCat::onCmdCatDeleteClicked);
    connect(CmdCatCancel.button, &QToolButton::clicked, this, &FrmCat::onCmdCatCancelClicked);
    connect(CmdCatPrint.button, &QToolButton::clicked, this, &FrmCat::onCmdCatPrintClicked);
    connect(CmdCatPreview.button, &QToolButton::clicked, this, &FrmCat::onCmdCatPreviewClicked);
    // What the desk's role may not do is not offered (library/Permissions.h).
    enableForWork(globals().AppDatabase, permissions::Work::Managing, {&CmdCatAdd, &CmdCatEdit, &CmdCatSave, &CmdCatDelete});
    record_->setEditButton(CmdCatEdit.button);
    for (QLineEdit *box : {TxtCat, TxtCatDays})
        record_->guardField(box, nullptr);
    record_->markCommandsOnFocus(CmdCatAdd, CmdCatSave, RecordWindow::AddFocus::Unmarked);
}

void FrmCat::onFrmCatLoad()
{
    record_->readRows();
    // CatMode is global and outlives the window, so a new window starts it at browsing and does
    // not inherit what an earlier one left.
    mode() = EditModeBrowse;
    neverSmallerThanItOpens(this);
    centreOnScreen(this);
}

void FrmCat::onCmdCatAddClicked()
{
    trapErrors([&] {
        if (record_->refuseUnlessBrowsing(FrmCat::tr(AddWhileUpdating)))
            return;
        // DatCat holds the new row from here on, but Save is what writes it, and for that reason
        // Save calls updateFromBoxes without beginning an edit.
        DatCat->addNew();
        record_->beginUpdate(EditModeAdding, dbgCat, CmdCatAdd.caption, TxtCat);
    });
}

void FrmCat::onCmdCatEditClicked()
{
    trapErrors([&] {
        if (record_->refuseUnlessBrowsing(FrmCat::tr(EditWhileUpdating)))
            return;
        // Text typed while browsing is dropped first, so the checks below judge the stored
        // description and not an unsaved one. A blank description is taken for no record.
        fields_->showStored();
        if (TxtCat->text().trimmed().isEmpty()) {
            showNotice(FrmCat::tr(EditWithoutRecord));
            return;
        }
        if (const QString refusal = categories::refusalToEdit(TxtCat->text()); !refusal.isEmpty()) {
            showNotice(refusal);
            return;
        }
        record_->beginUpdate(EditModeEditing, dbgCat, CmdCatEdit.caption, TxtCat);
    });
}

void FrmCat::onCmdCatSaveClicked()
{
    trapErrors([&] {
        if (record_->refuseWhileBrowsing(FrmCat::tr(NothingToSave)))
            return;
        if (const QString refusal = categories::refusalToSave(TxtCat->text(), mode() == EditModeAdding); !refusal.isEmpty()) {
            showNotice(refusal);
            return;
        }
        // No busy pointer: a rename of many titles shows its progress window, with its Cancel.
        // The list stays locked until the category is stored: a refused or cancelled save leaves
        // the window adding or editing, and a click in the list would drop what was typed.
        try {
            // Begins an edit only for an existing row; after Add the row was already begun by
            // addNew. JobCancelled comes up from saveWithProgress through this call, and any other
            // exception goes on to trapErrors, so in both cases setBrowsing below is skipped and
            // the mode stays.
            fields_->updateFromBoxes(mode() == EditModeEditing);
        } catch (const JobCancelled &) {
            showNotice(FrmCat::tr("The rename was cancelled; the category and its titles are as they were."));
            return;
        }
        setBrowsing();
        CmdCatAdd.button->setFocus(Qt::OtherFocusReason);
    });
}

void FrmCat::onCmdCatDeleteClicked()
{
    trapErrors([&] {
        if (record_->refuseUnlessBrowsing(FrmCat::tr(DeleteWhileUpdating)))
            return;
        // The description named in the question must be the stored one of the row whose key is
        // deleted, so unsaved typing is put back first.
        fields_->showStored();
        if (TxtCat->text().trimmed().isEmpty() || !DatCat->hasCurrent()) {
            showNotice(FrmCat::tr(NoCurrentRecord));
            return;
        }
        if (!confirmDeletion(TxtCat->text()))
            return;
        // Deletes by the key of the current row, not by its description, and goes past DatCat,
        // whose list is therefore out of date until the refresh.
        const categories::JobResult result = deleteWithProgress(DatCat->field(DatCat->keyColumn()).toLongLong());
        if (result.cancelled) {
            showNotice(FrmCat::tr("The deletion was cancelled; the category and its titles are as they were."));
            return;
        }
        // The bound box follows the list read again, so it is empty once no rows remain.
        DatCat->refresh();
        // Told after the refresh, so the list behind the notice has already been read again.
        if (result.outcome != store::WriteOutcome::Stored)
            showNotice(store::changedElsewhereSentence(QStringLiteral("Cat"), result.outcome));
    });
}

// Called by DatCat in the middle of its update. A cancelled job leaves as an exception, because
// the return value goes to DatCat while it is the Save handler that must learn of the cancelling;
// deleteWithProgress, called by its handler directly, can simply return the result.
store::WriteOutcome FrmCat::saveWithProgress(qint64 catNumb, const QVector<store::ColumnChange> &changes)
{
    categories::JobResult result;
    {
        JobProgress progress(FrmCat::tr("Giving the titles the new description..."), this);
        result = categories::saveCategory(globals().AppDatabase, catNumb, changes,
                                          [&progress](qint64 done, qint64 total) { return progress.step(done, total); });
    }
    if (result.cancelled)
        throw JobCancelled{};
    return result.outcome;
}

categories::JobResult FrmCat::deleteWithProgress(qint64 catNumb)
{
    JobProgress progress(FrmCat::tr("Deleting the category and its titles..."), this);
    return categories::deleteCategory(globals().AppDatabase, catNumb,
                                      [&progress](qint64 done, qint64 total) { return progress.step(done, total); });
}

bool FrmCat::confirmDeletion(const QString &description)
{
    // The library words the question and says whether it deserves a beep; only an answer of Yes
    // deletes.
    const categories::DeletionQuestion question = categories::deletionQuestion(description);
    if (question.warn)
        beep();
    return askYesNo(question.text) == AnswerYes;
}

// One button for both: record_ decides between cancelling and closing, and leaveUpdateMode is what
// it runs to give an entry up.
void FrmCat::onCmdCatCancelClicked()
{
    trapErrors([&] { record_->cancelOrClose([this] { leaveUpdateMode(); }); });
}

void FrmCat::leaveUpdateMode()
{
    setBrowsing();
    DatCat->setRecordSource(categories::list());
    // Reading the list again is what throws away the new row or the typed changes.
    DatCat->refresh();
}

// Both the Add and the Edit caption are named, since either may have begun the update. Save comes
// here only after the write has returned, Cancel before the list is read again.
void FrmCat::setBrowsing()
{
    record_->endUpdate(dbgCat, {CmdCatAdd.caption, CmdCatEdit.caption, CmdCatSave.caption});
}

} // namespace lw
