#include "gui/setup/FrmDef.h"

#include "gui/app/Globals.h"
#include "gui/conventions/BoundFields.h"
#include "gui/conventions/BusyPointer.h"
#include "gui/conventions/CharacterLimit.h"
#include "gui/conventions/ControlEvents.h"
#include "gui/conventions/EditMode.h"
#include "gui/conventions/ErrorTrap.h"
#include "gui/conventions/GuardedField.h"
#include "gui/conventions/Messages.h"
#include "gui/conventions/Panel3D.h"
#include "gui/conventions/PictureButton.h"
#include "gui/conventions/WindowPlacement.h"
#include "library/Loans.h"
#include "store/DataControl.h"
#include "store/Queries.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <span>

namespace lw {

namespace {

QLabel *heading(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setStyleSheet(QStringLiteral("color: #000080;"));
    return label;
}

QLabel *fieldLabel(const QString &name, const QString &text, QWidget *parent)
{
    QLabel *label = makeFieldLabel(name, text, parent);
    label->setMinimumWidth(96);
    return label;
}

QLineEdit *field(const QString &name, int maxLength, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    limitCharacters(box, maxLength);
    return box;
}

QFrame *line(const QString &name, QFrame::Shape shape, QWidget *parent)
{
    auto *rule = new QFrame(parent);
    rule->setObjectName(name);
    rule->setFrameShape(shape);
    rule->setFrameShadow(QFrame::Sunken);
    return rule;
}

} // namespace

FrmDef::FrmDef(QWidget *parent) : QWidget(parent)
{
    setUpWorkingWindow(this, FrmDefNames::Window, FrmDef::tr("  Setup"), &globals().DefMode);

    DatLab = new store::DataControl(globals().AppDatabase, this);
    DatLab->setObjectName(FrmDefNames::DatLab);
    DatLab->setRecordSource(queries::settingsAsStored());
    bound_ = new BoundFields(*DatLab, this);
    buildControls();
    onFrmDefLoad();
}

FrmDef::~FrmDef()
{
    stopRelayingControlEvents(this);
}

void FrmDef::buildControls()
{
    QFrame *panel = makeGroupingPanel(this);
    auto *columns = new QGridLayout;

    auto addRow = [this](QGridLayout *grid, int row, int column, QLabel *label, QLineEdit *box, const QString &bindTo,
                         FieldConversion conversion = {}) {
        grid->addWidget(label, row, column);
        grid->addWidget(box, row, column + 1);
        bound_->bind(box, bindTo, std::move(conversion));
        relayControlEvents(box, {[this, label] { onFieldGotFocus(label); },
                                 [this, label] { onFieldLostFocus(label); },
                                 [this, box](QKeyEvent *event) {
                                     return box == TxtDefNumDays ? onTxtDefNumDaysKeyPress(event)
                                                                 : onFieldKeyPress(box, event);
                                 }});
    };

    // A column of field labels: its heading, then one label and box per field, bound to L<n>.
    auto labelColumn = [&](const QString &headingName, const QString &headingText, const QString &kind,
                           std::span<QLineEdit *> boxes, int firstLabelColumn) {
        auto *grid = new QGridLayout;
        grid->addWidget(heading(headingName, headingText, panel), 0, 0, 1, 2, Qt::AlignHCenter);
        for (int i = 0; i < int(boxes.size()); ++i) {
            boxes[size_t(i)] = field(QStringLiteral("TxtDef%1Lab(%2)").arg(kind).arg(i), 9, panel);
            addRow(grid, i + 1, 0,
                   fieldLabel(QStringLiteral("LabDef%1Lab(%2)").arg(kind).arg(i), FrmDef::tr(" Field-%1").arg(i + 1), panel),
                   boxes[size_t(i)], QStringLiteral("L%1").arg(firstLabelColumn + i));
        }
        grid->setRowStretch(int(boxes.size()) + 1, 1);
        return grid;
    };
    auto *people = labelColumn(FrmDefNames::Label1, FrmDef::tr("People (User-Defined Fields)"),
                               QStringLiteral("Peo"), TxtDefPeoLab, 1);
    auto *titles = labelColumn(FrmDefNames::Label2, FrmDef::tr("Titles (User-Defined Fields)"),
                               QStringLiteral("Tit"), TxtDefTitLab, 5);

    auto *days = new QGridLayout;
    days->addWidget(heading(FrmDefNames::Label3, FrmDef::tr("# Days Till Due"), panel), 0, 0, 1, 2, Qt::AlignHCenter);
    TxtDefNumDays = field(FrmDefNames::TxtDefNumDays, 5, panel);
    // Typing is filtered key by key; the validator also keeps pasted text to digits.
    TxtDefNumDays->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,5}")), TxtDefNumDays));
    limitCharacters(TxtDefNumDays, 5);
    TxtDefNumDays->setMaximumWidth(64);
    QLabel *daysLabel = fieldLabel(FrmDefNames::LabDefNumDays, FrmDef::tr(" # Days"), panel);
    daysLabel->setAlignment(Qt::AlignCenter);
    addRow(days, 1, 0, daysLabel, TxtDefNumDays, QStringLiteral("DefDaysNum"));
    auto *explanation = new QLabel(FrmDef::tr("The default due date on titles will  be set for the date checked out + the above number of days. "), panel);
    explanation->setObjectName(FrmDefNames::Label5);
    explanation->setWordWrap(true);
    explanation->setMaximumWidth(190);
    days->addWidget(explanation, 2, 0, 1, 2);
    TxtDefMaxLoans = field(FrmDefNames::TxtDefMaxLoans, 5, panel);
    TxtDefMaxLoans->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,5}")), TxtDefMaxLoans));
    TxtDefMaxLoans->setMaximumWidth(64);
    QLabel *limitLabel = fieldLabel(FrmDefNames::LabDefMaxLoans, FrmDef::tr(" Titles a person may have out"), panel);
    limitLabel->setWordWrap(true);
    limitLabel->setToolTip(FrmDef::tr("Blank: no limit."));
    addRow(days, 3, 0, limitLabel, TxtDefMaxLoans, QStringLiteral("MaxLoans"), storedAs(loans::storedLoanLimit));
    days->setRowStretch(4, 1);

    columns->addLayout(people, 0, 0);
    columns->addWidget(line(FrmDefNames::Line1, QFrame::VLine, panel), 0, 1);
    columns->addLayout(titles, 0, 2);
    columns->addWidget(line(FrmDefNames::Line2, QFrame::VLine, panel), 0, 3);
    columns->addLayout(days, 0, 4);

    auto *company = new QGridLayout;
    company->addWidget(heading(FrmDefNames::Label4, FrmDef::tr("Company Information"), panel), 0, 0, 1, 2);
    const QString companyLabels[4] = {FrmDef::tr(" Company Name"), FrmDef::tr(" Address-1"),
                                      FrmDef::tr(" Address-2"), FrmDef::tr(" Address-3")};
    const QString companyColumns[4] = {QStringLiteral("CompanyName"), QStringLiteral("Address-1"),
                                       QStringLiteral("Address-2"), QStringLiteral("Address-3")};
    for (int i = 0; i < 4; ++i) {
        TxtCo[i] = field(FrmDefNames::TxtCo(i + 1), 40, panel);
        addRow(company, i + 1, 0, fieldLabel(FrmDefNames::LabCo(i + 1), companyLabels[i], panel), TxtCo[i], companyColumns[i]);
    }
    company->setColumnStretch(1, 1);

    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->addLayout(columns);
    panelLayout->addWidget(line(FrmDefNames::Line3, QFrame::HLine, panel));
    panelLayout->addLayout(company);

    const CaptionedButton edit = makeCaptionedButton(FrmDefNames::CmdLabEdit, FrmDefNames::PnlLabEdit, FrmDef::tr("Edit"), QStringLiteral("edit"), this);
    const CaptionedButton save = makeCaptionedButton(FrmDefNames::CmdLabSave, FrmDefNames::PnlLabSave, FrmDef::tr("Save"), QStringLiteral("save"), this);
    const CaptionedButton cancel = makeCaptionedButton(FrmDefNames::CmdLabCancel, FrmDefNames::PnlLabCancel, FrmDef::tr("Cancel/Exit"), QStringLiteral("cancel"), this);
    CmdLabEdit = edit.button;
    CmdLabSave = save.button;
    CmdLabCancel = cancel.button;
    CmdLabEdit->setTabStop(true);
    CmdLabSave->setTabStop(true);
    connect(CmdLabEdit, &QToolButton::clicked, this, &FrmDef::onCmdLabEditClicked);
    connect(CmdLabSave, &QToolButton::clicked, this, &FrmDef::onCmdLabSaveClicked);
    connect(CmdLabCancel, &QToolButton::clicked, this, &FrmDef::onCmdLabCancelClicked);

    auto *help = new QLabel(FrmDef::tr("You must click on EDIT to enter information on this screen and SAVE to make sure the "
                                           "information is saved in the database. Click on CANCEL/EXIT to drop what you typed, "
                                           "or, when you are not editing, to leave this screen."),
                            this);
    help->setObjectName(FrmDefNames::Label6);
    help->setFrameStyle(QFrame::Box | QFrame::Plain);
    help->setWordWrap(true);
    help->setMargin(4);
    QFont plain = help->font();
    plain.setBold(false);
    help->setFont(plain);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(edit.block);
    buttons->addWidget(save.block);
    buttons->addWidget(cancel.block);
    buttons->addWidget(help, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(panel);
    layout->addLayout(buttons);

    QWidget *order[] = {CmdLabEdit, TxtDefPeoLab[0], TxtDefPeoLab[1], TxtDefPeoLab[2], TxtDefPeoLab[3],
                        TxtDefTitLab[0], TxtDefTitLab[1], TxtDefTitLab[2], TxtDefNumDays, TxtDefMaxLoans,
                        TxtCo[0], TxtCo[1], TxtCo[2], TxtCo[3], CmdLabSave};
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
}

void FrmDef::onFrmDefLoad()
{
    // A settings table that cannot be read is reported; the window still opens, empty.
    trapErrors([&] {
        BusyPointer busy;
        DatLab->refresh();
    });
    resetAllEditModes();
    centreOnScreen(this);
}

void FrmDef::onCmdLabEditClicked()
{
    trapErrors([&] {
        // Without the row there is nothing a save could write into.
        if (!DatLab->hasCurrent()) {
            showStop(FrmDef::tr("The database has no settings row, so the setup cannot be edited. Nothing was changed."));
            return;
        }
        globals().DefMode = EditModeEditing;
        TxtDefPeoLab[0]->setFocus();
    });
}

void FrmDef::onCmdLabSaveClicked()
{
    trapErrors([&] {
        if (globals().DefMode != EditModeEditing)
            return;
        const int days = TxtDefNumDays->text().toInt();
        if (days > LongestLoanPeriod) {
            showNotice(FrmDef::tr("The number of days till due can be at most %1; this one is %2. "
                                      "Please type a smaller number of days.")
                           .arg(LongestLoanPeriod)
                           .arg(days));
            return;
        }
        bound_->updateFromBoxes(true);
        globals().DefMode = EditModeBrowse;
    });
}

void FrmDef::onCmdLabCancelClicked()
{
    trapErrors([&] {
        if (globals().DefMode == EditModeEditing) {
            globals().DefMode = EditModeBrowse;
            DatLab->refresh();
        } else {
            close();
        }
    });
}

void FrmDef::onFieldGotFocus(QLabel *label)
{
    if (!refuseFocusWhileBrowsing(globals().DefMode, CmdLabEdit))
        markFieldLabel(label, true);
}

void FrmDef::onFieldLostFocus(QLabel *label)
{
    markFieldLabel(label, false);
}

bool FrmDef::onFieldKeyPress(QLineEdit *box, QKeyEvent *event)
{
    return enterActsAsTab(globals().DefMode, event, box);
}

bool FrmDef::onTxtDefNumDaysKeyPress(QKeyEvent *event)
{
    const qint16 mode = globals().DefMode;
    if (mode == EditModeBrowse)
        return false;
    if (enterActsAsTab(mode, event, TxtDefNumDays))
        return true;
    // Keys that type a character pass only as digits; Backspace counts as typing and is discarded.
    // X11 gives Delete, Tab and the Ctrl shortcuts control codes as their text, but they type
    // nothing, so they keep the effect they have in every other box.
    const QString typed = event->text();
    const bool typesCharacter = !typed.isEmpty() && (typed.at(0).isPrint() || typed.at(0) == QLatin1Char('\b'));
    if (!typesCharacter)
        return false;
    return !(typed.size() == 1 && typed.at(0) >= QLatin1Char('0') && typed.at(0) <= QLatin1Char('9'));
}

} // namespace lw
