/*
 * Builds the controls of the titles window: the list above the operation buttons on the left, the
 * title's boxes above the lending panel on the right. A table indexed by TitleField says how each
 * box is made, and makeField turns a row of it into a bound box with its focus and key handlers.
 * DatTit, people_ and fields_ must exist before buildControls runs, because the grid, the people
 * list and the boxes are tied to them as they are made. Handlers and tab order are set once the
 * controls stand.
 */
#include "gui/titles/FrmTit.h"

#include "gui/app/Globals.h"
#include "gui/conventions/BoundFields.h"
#include "gui/conventions/BoundGrid.h"
#include "gui/conventions/BoundList.h"
#include "store/ReadOnlyList.h"
#include "gui/conventions/CharacterLimit.h"
#include "gui/conventions/ControlEvents.h"
#include "gui/conventions/EditMode.h"
#include "gui/conventions/GuardedField.h"
#include "gui/conventions/Panel3D.h"
#include "gui/conventions/RoleAccess.h"
#include "gui/conventions/WindowAccess.h"
#include "gui/find/FrmFind.h"
#include "library/Clock.h"
#include "library/Codes.h"
#include "library/LoanDates.h"
#include "library/LoanLists.h"
#include "library/TitleTexts.h"
#include "store/DataControl.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <string_view>

namespace lw {

namespace {

// The letter each button of CmdLtr carries, by index. The buttons stand in alphabetical order
// on screen whatever their index; a click looks at the caption, never at the index.
constexpr char LetterOfButton[27] = "ABPDEFGHIJKLMNOCQRSTUVWXYZ";

// How one box of TxtTit is made. A box without a tab stop can still be clicked into, and one that
// is not shown is still bound to its column.
struct TitleFieldDescription {
    const char *column;
    int maxLength; // 0: as long as the column takes
    const char *caption; // nullptr: no label, or one captioned from the settings row at load
    bool tabStop;
    bool shown;
};

// The rows stand in the order of TitleField, since makeField and makeFieldLabel look them up by
// that index. A new field needs its row at the same place as its enum value; a row left out at the
// end would still compile, with a null column name.
constexpr TitleFieldDescription TitleFields[FrmTit::TitleFieldCount] = {
    {"CatDesc", 25, QT_TRANSLATE_NOOP("lw::FrmTit", " Category"), false, true},
    {"TitleName", 35, QT_TRANSLATE_NOOP("lw::FrmTit", " Title/Desc"), true, true},
    {"TitleCost", 10, QT_TRANSLATE_NOOP("lw::FrmTit", " Cost"), true, true},
    {"T1", 60, nullptr, true, true},
    {"T2", 60, nullptr, true, true},
    {"T3", 60, nullptr, true, true},
    {"CatNumb", 0, nullptr, false, false},
    {"PeoID", 0, nullptr, false, false},
    {"DateDue", 0, QT_TRANSLATE_NOOP("lw::FrmTit", " Date Due"), false, true},
    {"DateOut", 0, QT_TRANSLATE_NOOP("lw::FrmTit", " Date Out"), false, true},
    {"PeoName", 0, QT_TRANSLATE_NOOP("lw::FrmTit", " Name"), false, true},
    {"Status", 0, QT_TRANSLATE_NOOP("lw::FrmTit", "Status"), false, true},
};

// The dates are stored as ISO and shown in the user's short date; a box left as it was stores
// its column untouched.
FieldConversion dateConversion()
{
    // The first function turns the stored text into what the box shows, the second what was typed
    // into what is stored. Today is asked for at each call, so a window left open overnight works
    // with the new day.
    return {[](const QVariant &stored) { return loans::shownDate(stored.toString(), QLocale()); },
            [](const QString &typed) { return loans::storedDate(typed, QLocale(), clock().today()); }};
}

// The role gives both objectNames: "Add" makes CmdTitAdd and PnlTitAdd, which must agree with
// FrmTitNames. The caption comes in as source text and is translated here, so callers mark it with
// QT_TRANSLATE_NOOP for the translation tools to find.
CaptionedButton captioned(const char *role, const char *caption, const char *pictureName, QWidget *parent)
{
    return makeCaptionedButton(QStringLiteral("CmdTit%1").arg(QLatin1String(role)), QStringLiteral("PnlTit%1").arg(QLatin1String(role)),
                               FrmTit::tr(caption), QLatin1String(pictureName), parent);
}

} // namespace

void FrmTit::buildControls()
{
    // Enlarged, the window gives the titles grid the room across and down and the people list
    // the room down; the buttons open as wide as the list above them and keep that width.
    QWidget *list = buildListBlock();
    QWidget *buttons = buildButtonRows();
    buttons->setMinimumWidth(list->sizeHint().width());
    auto *left = new QVBoxLayout;
    left->addWidget(list, 1);
    left->addWidget(buttons, 0, Qt::AlignLeft);

    auto *right = new QVBoxLayout;
    right->addWidget(buildTitlePanel());
    right->addWidget(buildLoanPanel(), 1);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(left, 1);
    layout->addLayout(right);

    // These two steps use the buttons and boxes through their members, which are null until the
    // builders above have run.
    connectOperations();
    setTabOrderOfFields();
    buildPrintOptions();
}

void FrmTit::connectOperations()
{
    // Pairs a button with its handler; the handlers take no argument, so the checked flag of
    // clicked is dropped. A new operation needs an entry here, or its button does nothing. Print
    // and Preview are not in this table.
    const std::pair<const CaptionedButton *, void (FrmTit::*)()> clicks[] = {
        {&CmdTitAdd, &FrmTit::onCmdTitAddClicked},       {&CmdTitEdit, &FrmTit::onCmdTitEditClicked},
        {&CmdTitSave, &FrmTit::onCmdTitSaveClicked},     {&CmdTitDelete, &FrmTit::onCmdTitDeleteClicked},
        {&CmdTitCancel, &FrmTit::onCmdTitCancelClicked}, {&CmdTitCheckIn, &FrmTit::onCmdTitCheckInClicked},
        {&CmdTitSearch, &FrmTit::onCmdTitSearchClicked}, {&CmdTitCheckOut, &FrmTit::onCmdTitCheckOutClicked},
        {&CmdTitRenew, &FrmTit::onCmdTitRenewClicked},   {&CmdTitHistory, &FrmTit::onCmdTitHistoryClicked},
        {&CmdTitOverdue, &FrmTit::onCmdTitOverdueClicked}, {&CmdTitReserve, &FrmTit::onCmdTitReserveClicked},
        {&CmdTitHolds, &FrmTit::onCmdTitHoldsClicked},
    };
    for (const auto &[operation, handler] : clicks)
        connect(operation->button, &QToolButton::clicked, this, handler);
    // What the desk's role may not do is not offered (library/Permissions.h).
    enableForWork(globals().AppDatabase, permissions::Work::Managing, {&CmdTitAdd, &CmdTitEdit, &CmdTitSave, &CmdTitDelete});
    // Search, History, Overdue and Reservations stand in neither list, so the desk's role does not
    // limit them here.
    enableForWork(globals().AppDatabase, permissions::Work::Lending, {&CmdTitCheckOut, &CmdTitCheckIn, &CmdTitRenew, &CmdTitReserve});
}

QWidget *FrmTit::buildListBlock()
{
    // Made first, because the filters, the grid and the letter panel all take it as their parent.
    Panel3D1 = makeGroupingPanel(this, FrmTitNames::Panel3D1);

    CmbCat = new QComboBox(Panel3D1);
    CmbCat->setObjectName(FrmTitNames::CmbCat);
    CmbCat->setEditable(false);
    CmbCat->setMinimumContentsLength(16);
    describeControl(CmbCat, tr("Category"));
    // Sent when the user chooses an entry, not by setCurrentIndex. That is why onFrmTitLoad calls
    // the handler itself, and why followCategoryList can put the old choice back without reading
    // the titles again.
    connect(CmbCat, &QComboBox::activated, this, &FrmTit::onCmbCatClicked);

    OptAll = new QRadioButton(tr("All"), Panel3D1);
    OptAll->setObjectName(FrmTitNames::OptAll);
    OptIn = new QRadioButton(tr("In"), Panel3D1);
    OptIn->setObjectName(FrmTitNames::OptIn);
    OptOut = new QRadioButton(tr("Out"), Panel3D1);
    OptOut->setObjectName(FrmTitNames::OptOut);
    OptAll->setChecked(true);
    // A choice gives one clicked, from the button chosen. The toggled signal would also come from
    // the button going off, and the list would be read twice.
    for (QRadioButton *option : {OptAll, OptIn, OptOut})
        connect(option, &QRadioButton::clicked, this, &FrmTit::onOptStatusClicked);

    // A title out past its due date keeps its "Out" and shows it in red.
    const auto overdueInRed = [this](int row) -> QVariant {
        // Both values are read from the row being drawn, not from the current title, and in their
        // stored form, as the test does not work on the translated status.
        const bool overdue = loans::isOverdue(DatTit->valueAt(row, QStringLiteral("Status")).toString(),
                                              DatTit->valueAt(row, QStringLiteral("DateDue")).toString(), clock().today());
        // dbgTit is looked up when a row is coloured, not when the lambda is made, for the grid is
        // assigned only in the next statement. An empty QVariant asks for no special colour.
        return overdue ? QVariant(warningColour(dbgTit->palette().color(QPalette::Base))) : QVariant();
    };
    // Status must stay the first column: the fixed width set below is for column 0. Its words pass
    // through shownValue for display only.
    dbgTit = new BoundGrid(FrmTitNames::dbgTit, *DatTit, {{tr("Status"), QStringLiteral("Status"), overdueInRed, titles::shownValue},
                                                                {tr("Title"), QStringLiteral("TitleName")}},
                           Panel3D1);
    dbgTit->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    // Wide enough for the status in the user's language as well.
    const QFontMetrics metrics(dbgTit->font());
    const int statusWidth = std::max(metrics.horizontalAdvance(titles::shownValue(titles::StatusIn)),
                                     metrics.horizontalAdvance(titles::shownValue(titles::StatusOut)));
    // Two average characters of room are added to the wider word, and 56 is the least. With
    // 6-pixel characters, a 30-pixel word gives 42 and so 56, while a 60-pixel word gives 72.
    dbgTit->setColumnWidth(0, std::max(56, statusWidth + 2 * metrics.averageCharWidth()));
    dbgTit->setMinimumHeight(240);
    describeControl(dbgTit, tr("Titles"));

    // The find button takes its room from the category list, so nothing else moves: the list
    // no longer asks for a width of its own, and the button shows its picture only.
    CmdTitFind = makeFindButton(FrmTitNames::CmdTitFind, this, Panel3D1, [this] { onCmdTitFindClicked(); });
    CmdTitFind->setToolButtonStyle(Qt::ToolButtonIconOnly);
    CmbCat->setSizePolicy(QSizePolicy::Ignored, CmbCat->sizePolicy().verticalPolicy());

    auto *filters = new QHBoxLayout;
    // The one stretched item of the row, so the category list takes whatever width the options and
    // the find button leave.
    filters->addWidget(CmbCat, 1);
    filters->addSpacing(8);
    filters->addWidget(OptAll);
    filters->addWidget(OptIn);
    filters->addWidget(OptOut);
    filters->addWidget(CmdTitFind);

    auto *layout = new QVBoxLayout(Panel3D1);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(filters);
    layout->addWidget(dbgTit, 1);
    layout->addWidget(buildLetterPanel(), 0, Qt::AlignLeft);
    return Panel3D1;
}

QWidget *FrmTit::buildLetterPanel()
{
    PnlLetters = makeGroupingPanel(Panel3D1, FrmTitNames::PnlLetters);
    auto *layout = new QGridLayout(PnlLetters);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSpacing(2);
    // Made in the order of the alphabet, so that a screen reader reading the panel through meets
    // them as the eye does.
    for (char shown = 'A'; shown <= 'Z'; ++shown) {
        // The index follows the table, not the alphabet: C is made third but has index 15, and P
        // has index 2. Each capital must stand in the table exactly once, or find would fail and
        // the index would fall outside CmdLtr.
        const int index = int(std::string_view(LetterOfButton).find(shown));
        const QChar letter = QLatin1Char(shown);
        auto *button = new QPushButton(letter, PnlLetters);
        button->setObjectName(FrmTitNames::CmdLtr(index));
        button->setFixedSize(24, 22);
        // Keeps the 26 letters out of the Tab order; they are there for the mouse, and the
        // keyboard goes past them.
        button->setFocusPolicy(Qt::ClickFocus);
        const QString jump = FrmTit::tr("Go to the first title beginning with %1").arg(letter);
        button->setToolTip(jump);
        describeControl(button, FrmTit::tr("Letter %1").arg(letter), jump);
        setBackColour(button, NormalColour);
        connect(button, &QPushButton::clicked, this, [this, index] { onCmdLtrClicked(index); });
        const int place = shown - 'A';
        // Two rows of 13: C is place 2, in row 0 and column 2, and N is place 13, in row 1 and
        // column 0.
        layout->addWidget(button, place / 13, place % 13);
        CmdLtr[index] = button;
    }
    return PnlLetters;
}

QLineEdit *FrmTit::makeField(int index, QWidget *parent)
{
    const TitleFieldDescription &description = TitleFields[index];
    auto *box = new QLineEdit(parent);
    box->setObjectName(FrmTitNames::TxtTit(index));
    // A length of 0 sets no limit of characters here, but control characters are still refused.
    if (description.maxLength > 0)
        limitCharacters(box, description.maxLength);
    else
        refuseControlCharacters(box);
    // Without a tab stop the category, dates, borrower's name and status are skipped by Tab but
    // can be clicked; onTxtTitGotFocus then decides whether the focus may stay.
    box->setFocusPolicy(description.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    if (!description.shown)
        box->hide();
    // Only the two date boxes are converted; the others get a default FieldConversion.
    fields_->bind(box, QLatin1String(description.column), index == FieldDateOut || index == FieldDateDue ? dateConversion() : FieldConversion{});
    // The callbacks reach into this window, so ~FrmTit stops the relaying before the child boxes
    // are destroyed; a late loss of focus would otherwise call into a window already half gone.
    relayControlEvents(box,
                       {[this, index] { onTxtTitGotFocus(index); }, [this, index] { onTxtTitLostFocus(index); },
                        [this, index](QKeyEvent *event) { return onTxtTitKeyPress(index, event); }},
                       FocusMoves::WithinWindow);
    // field and setField use this pointer without a test, so every index of TitleField has to be
    // made once: 0 to 7 by buildTitlePanel and 8 to 11 by buildLoanPanel.
    TxtTit[index] = box;
    return box;
}

QLabel *FrmTit::makeFieldLabel(int index, QWidget *parent)
{
    const char *caption = TitleFields[index].caption;
    // The lw:: is needed: inside the class the plain name finds this method and not the free
    // function. The three user labels start empty and get their text from readTitleSettings.
    QLabel *label = lw::makeFieldLabel(FrmTitNames::LabTit(index), caption ? tr(caption) : QString(), parent);
    label->setMinimumWidth(78);
    LabTit[index] = label;
    return label;
}

QWidget *FrmTit::buildTitlePanel()
{
    PnlTit1 = makeGroupingPanel(this, FrmTitNames::PnlTit1);
    auto *layout = new QGridLayout(PnlTit1);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setHorizontalSpacing(4);
    // The field index doubles as the grid row, so Category to the third user field fill rows 0 to
    // 5 and the barcode follows in row 6.
    for (int index = FieldCategory; index <= FieldUser3; ++index) {
        layout->addWidget(makeFieldLabel(index, PnlTit1), index, 0);
        QLineEdit *box = makeField(index, PnlTit1);
        // An empty alignment lets the box fill its cell; the cost box has a fixed width and is
        // kept to the left.
        layout->addWidget(box, index, 1, index == FieldCost ? Qt::AlignLeft : Qt::Alignment());
    }
    makeBarcodeField(layout, FieldUser3 + 1);
    TxtTit[FieldCost]->setFixedWidth(96);
    TxtTit[FieldCategory]->setMinimumWidth(300);
    // The hidden boxes still hold their columns for the bound record.
    makeField(FieldCategoryNumber, PnlTit1);
    makeField(FieldBorrowerId, PnlTit1);
    layout->setColumnStretch(1, 1);
    return PnlTit1;
}

void FrmTit::makeBarcodeField(QGridLayout *layout, int row)
{
    // The barcode has no value in TitleField, so it is built apart from the table, with a label,
    // binding and handlers of its own.
    LabTitBarcode = lw::makeFieldLabel(FrmTitNames::LabTitBarcode, tr(" Barcode"), PnlTit1);
    LabTitBarcode->setMinimumWidth(78);
    TxtTitBarcode = new QLineEdit(PnlTit1);
    TxtTitBarcode->setObjectName(FrmTitNames::TxtTitBarcode);
    limitCharacters(TxtTitBarcode, codes::CodeWidth);
    // What is typed passes through storedCode on its way to the record, so the column may hold
    // another form than the one entered.
    fields_->bind(TxtTitBarcode, QStringLiteral("Barcode"), storedAs(codes::storedCode));
    relayControlEvents(TxtTitBarcode,
                       {[this] { onTxtTitBarcodeGotFocus(); }, [this] { onTxtTitBarcodeLostFocus(); },
                        [this](QKeyEvent *event) { return onTxtTitBarcodeKeyPress(event); }},
                       FocusMoves::WithinWindow);
    layout->addWidget(LabTitBarcode, row, 0);
    layout->addWidget(TxtTitBarcode, row, 1, Qt::AlignLeft);
    TxtTitBarcode->setFixedWidth(240);
}

QWidget *FrmTit::buildLoanPanel()
{
    PnlTit2 = makeGroupingPanel(this, FrmTitNames::PnlTit2);
    auto *layout = new QGridLayout(PnlTit2);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setHorizontalSpacing(4);

    layout->addWidget(makeFieldLabel(FieldBorrowerName, PnlTit2), 0, 0);
    // The name spans columns 1 and 2. The two rows below split them between the dates and the
    // status, which has its label in row 1 and its box in row 2.
    layout->addWidget(makeField(FieldBorrowerName, PnlTit2), 0, 1, 1, 2);
    layout->addWidget(makeFieldLabel(FieldDateOut, PnlTit2), 1, 0);
    layout->addWidget(makeField(FieldDateOut, PnlTit2), 1, 1);
    layout->addWidget(makeFieldLabel(FieldDateDue, PnlTit2), 2, 0);
    layout->addWidget(makeField(FieldDateDue, PnlTit2), 2, 1);
    TxtTit[FieldDateOut]->setFixedWidth(96);
    TxtTit[FieldDateDue]->setFixedWidth(96);

    QLabel *statusLabel = makeFieldLabel(FieldStatus, PnlTit2);
    statusLabel->setAlignment(Qt::AlignCenter);
    // Drops the 78 that makeFieldLabel asks for, since this label stands above its box and both
    // are held to 64.
    statusLabel->setMinimumWidth(0);
    QLineEdit *status = makeField(FieldStatus, PnlTit2);
    status->setAlignment(Qt::AlignCenter);
    status->setFixedWidth(64);
    statusLabel->setFixedWidth(64);
    layout->addWidget(statusLabel, 1, 2, Qt::AlignHCenter | Qt::AlignBottom);
    layout->addWidget(status, 2, 2, Qt::AlignHCenter);

    CmdTitCheckOut = captioned("CheckOut", QT_TRANSLATE_NOOP("lw::FrmTit", "Check-Out"), "checkout", PnlTit2);
    CmdTitCheckOut.block->setFixedWidth(84);
    // Spans the three rows of name and dates, aligned to the top, so the tall button does not push
    // those rows apart.
    layout->addWidget(CmdTitCheckOut.block, 0, 3, 3, 1, Qt::AlignTop);
    // Beside Check-Out: the same person is chosen for either.
    CmdTitReserve = captioned("Reserve", QT_TRANSLATE_NOOP("lw::FrmTit", "Reserve"), "reserve", PnlTit2);
    CmdTitReserve.block->setFixedWidth(84);
    layout->addWidget(CmdTitReserve.block, 0, 4, 3, 1, Qt::AlignTop);

    Label1 = new QLabel(FrmTit::tr("To Check Out:  Select Person, Then Click Check-Out Button"), PnlTit2);
    Label1->setObjectName(FrmTitNames::Label1);
    QPalette hint = Label1->palette();
    hint.setColor(QPalette::WindowText, QColor(0x80, 0x00, 0x00));
    Label1->setPalette(hint);
    layout->addWidget(Label1, 3, 0, 1, 4);

    // The list is tied to people_ while that has no source yet; fillPeopleList sets the source and
    // reads it during load.
    LstPeo = new BoundList(FrmTitNames::LstPeo, *people_, QStringLiteral("PeoName"), PnlTit2);
    describeControl(LstPeo, tr("People"), Label1->text());
    layout->addWidget(LstPeo, 4, 0, 1, 4);
    layout->setRowStretch(4, 1);
    layout->setColumnStretch(1, 1);
    return PnlTit2;
}

QWidget *FrmTit::buildButtonRows()
{
    auto *rows = new QWidget(this);
    CmdTitAdd = captioned("Add", QT_TRANSLATE_NOOP("lw::FrmTit", "Add"), "add", rows);
    CmdTitEdit = captioned("Edit", QT_TRANSLATE_NOOP("lw::FrmTit", "Edit"), "edit", rows);
    CmdTitSave = captioned("Save", QT_TRANSLATE_NOOP("lw::FrmTit", "Save"), "save", rows);
    CmdTitDelete = captioned("Delete", QT_TRANSLATE_NOOP("lw::FrmTit", "Delete"), "delete", rows);
    CmdTitCancel = captioned("Cancel", QT_TRANSLATE_NOOP("lw::FrmTit", "Cancel/Exit"), "cancel", rows);
    // Print is connected with the titles report, in FrmTitPrint.cpp.
    CmdTitPrint = captioned("Print", QT_TRANSLATE_NOOP("lw::FrmTit", "Print"), "print", rows);
    CmdTitPreview = captioned("Preview", QT_TRANSLATE_NOOP("lw::FrmTit", "Preview"), "preview", rows);
    CmdTitCheckIn = captioned("CheckIn", QT_TRANSLATE_NOOP("lw::FrmTit", "Check-In"), "checkin", rows);
    CmdTitSearch = captioned("Search", QT_TRANSLATE_NOOP("lw::FrmTit", "Search"), "search", rows);
    CmdTitRenew = captioned("Renew", QT_TRANSLATE_NOOP("lw::FrmTit", "Renew"), "renew", rows);
    CmdTitHistory = captioned("History", QT_TRANSLATE_NOOP("lw::FrmTit", "History"), "history", rows);
    CmdTitOverdue = captioned("Overdue", QT_TRANSLATE_NOOP("lw::FrmTit", "Overdue"), "overdue", rows);
    CmdTitHolds = captioned("Holds", QT_TRANSLATE_NOOP("lw::FrmTit", "Reservations"), "holds", rows);
    // Add and Save begin and end the round set in setTabOrderOfFields. The order alone does not
    // let a button take the focus, so both are made tab stops.
    CmdTitAdd.button->setTabStop(true);
    CmdTitSave.button->setTabStop(true);


    auto *layout = new QGridLayout(rows);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    // This array alone decides the places on screen, whatever the order of making above. Check-Out
    // and Reserve are absent because they sit in the lending panel.
    const CaptionedButton *order[] = {&CmdTitAdd,    &CmdTitEdit,  &CmdTitSave,    &CmdTitDelete,
                                      &CmdTitCancel, &CmdTitPrint, &CmdTitCheckIn, &CmdTitSearch,
                                      &CmdTitRenew,  &CmdTitHistory, &CmdTitOverdue, &CmdTitPreview,
                                      &CmdTitHolds};
    // Four to a row: Cancel/Exit, at 4, opens row 1, and Reservations, at 12, stands alone in row
    // 3.
    for (int i = 0; i < int(std::size(order)); ++i)
        layout->addWidget(order[i]->block, i / 4, i % 4);
    return rows;
}

void FrmTit::setTabOrderOfFields()
{
    // The round for entering a title, from Add through the boxes to Save. The category is left
    // out, as onCmdTitAddClicked fills it in and its box is no tab stop.
    QWidget *order[] = {CmdTitAdd.button,  TxtTit[FieldTitle], TxtTit[FieldCost], TxtTit[FieldUser1],
                        TxtTit[FieldUser2], TxtTit[FieldUser3], TxtTitBarcode, CmdTitSave.button};
    // Links each control to the next, so eight controls need seven calls; the condition stops
    // before the last one, which has no successor here.
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
    // A title is lent from the keyboard: from the list of titles to the people list (typing a
    // name's first letters there chooses it), then Check-Out. While browsing, the title's boxes
    // send the focus on to Edit, so these come before them.
    CmdTitCheckOut.button->setTabStop(true);
    // Each call moves its second control to just behind its first, so the chain is built from the
    // front. With these two swapped, the people list would move away and leave Check-Out behind.
    setTabOrder(dbgTit, LstPeo);
    setTabOrder(LstPeo, CmdTitCheckOut.button);
}

} // namespace lw
