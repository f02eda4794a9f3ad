/*
 * Builds the setup window over the library's settings row and carries it through editing, saving
 * and cancelling. Most boxes are bound to a column through bound_ and guarded by record_, so a
 * refresh of DatLab fills them and updateFromBoxes stores them. The password and the sort language
 * are not bound that way and have their own steps in Save and Cancel. The edit mode lives in the
 * global DefMode, which record_ is given by address and which the Save and key handlers read. Edit
 * has to come before Save, which otherwise does nothing.
 */
#include "gui/setup/FrmDef.h"

#include "gui/app/DesktopSecrets.h"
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
#include "gui/conventions/RecordWindow.h"
#include "gui/conventions/RoleAccess.h"
#include "gui/conventions/WindowPlacement.h"
#include "library/Loans.h"
#include "library/MailMessage.h"
#include "library/MailSettings.h"
#include "library/Settings.h"
#include "library/SmtpPassword.h"
#include "library/SortLanguage.h"
#include "store/DataControl.h"

#include <QComboBox>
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

// The minimum width gives a short text such as " Port" the same room as most longer ones, so boxes
// in one block do not start at scattered places.
QLabel *fieldLabel(const QString &name, const QString &text, QWidget *parent)
{
    QLabel *label = makeFieldLabel(name, text, parent);
    label->setMinimumWidth(96);
    return label;
}

// The box comes back neither bound nor guarded; the addRow helpers do that, and a box that skips
// them takes no part in loading or editing.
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

// The order matters: record_ supplies both DatLab and bound_, buildControls binds its boxes
// through them, and the load at the end needs those bindings in place to have somewhere to show
// the row.
FrmDef::FrmDef(QWidget *parent) : QWidget(parent)
{
    record_ = new RecordWindow(this, {FrmDefNames::Window, FrmDef::tr("  Setup"), &globals().DefMode, globals().AppDatabase,
                                      FrmDefNames::DatLab, settings::row()});
    DatLab = record_->control();
    bound_ = record_->fields();
    buildControls();
    onFrmDefLoad();
}

// The child controls are deleted by the base class after this body has run, so the relaying is
// ended while this window is still whole.
FrmDef::~FrmDef()
{
    stopRelayingControlEvents(this);
}

// Creates the controls from top to bottom, then the buttons, then the tab order, and adds the mail
// and sort language blocks last. The widgets belong to their Qt parents, so the members are plain
// pointers that are not deleted here.
void FrmDef::buildControls()
{
    QFrame *panel = makeGroupingPanel(this);
    auto *columns = new QGridLayout;

    // Puts the label in `column` and the box in the next one, then binds and guards the box. The
    // digit filter is attached by comparing with TxtDefNumDays, so that member has to be assigned
    // before its row is added.
    auto addRow = [this](QGridLayout *grid, int row, int column, QLabel *label, QLineEdit *box, const QString &bindTo,
                         FieldConversion conversion = {}) {
        grid->addWidget(label, row, column);
        grid->addWidget(box, row, column + 1);
        bound_->bind(box, bindTo, std::move(conversion));
        if (box == TxtDefNumDays)
            record_->guardField(box, label, [this](QKeyEvent *event) { return onTxtDefNumDaysKeyPress(event); });
        else
            record_->guardField(box, label);
    };

    // A column of field labels: its heading, then one label and box per field, bound to L<n>.
    // Both columns show " Field-1" and on; a screen reader hears which column's field it is.
    auto labelColumn = [&](const QString &headingName, const QString &headingText, const QString &kind,
                           std::span<QLineEdit *> boxes, int firstLabelColumn, const char *spokenField, const char *spokenBox) {
        auto *grid = new QGridLayout;
        grid->addWidget(heading(headingName, headingText, panel), 0, 0, 1, 2, Qt::AlignHCenter);
        // For the people column, i = 0 gives the box TxtDefPeoLab(0), the caption " Field-1" and
        // the column L1. The titles start at L5, so their third box, i = 2, is bound to L7.
        for (int i = 0; i < int(boxes.size()); ++i) {
            QLineEdit *box = field(QStringLiteral("TxtDef%1Lab(%2)").arg(kind).arg(i), 9, panel);
            QLabel *label = fieldLabel(QStringLiteral("LabDef%1Lab(%2)").arg(kind).arg(i), FrmDef::tr(" Field-%1").arg(i + 1), panel);
            label->setAccessibleName(FrmDef::tr(spokenField).arg(i + 1));
            box->setAccessibleName(FrmDef::tr(spokenBox).arg(i + 1));
            // `boxes` is a view of the member array, so this is what fills TxtDefPeoLab and
            // TxtDefTitLab for the tab order and the edit button.
            boxes[size_t(i)] = box;
            addRow(grid, i + 1, 0, label, box, QStringLiteral("L%1").arg(firstLabelColumn + i));
        }
        // The empty row below the last box takes the spare height, so a shorter column keeps its
        // rows together at the top.
        grid->setRowStretch(int(boxes.size()) + 1, 1);
        return grid;
    };
    // The spoken texts reach tr() as variables, where the translation tools cannot see them;
    // QT_TRANSLATE_NOOP marks them so that they are still collected. Its context has to match the
    // class, or the lookup finds nothing.
    auto *people = labelColumn(FrmDefNames::Label1, FrmDef::tr("People (User-Defined Fields)"),
                               QStringLiteral("Peo"), TxtDefPeoLab, 1, QT_TRANSLATE_NOOP("lw::FrmDef", "People field %1"),
                               QT_TRANSLATE_NOOP("lw::FrmDef", "People field %1 label"));
    auto *titles = labelColumn(FrmDefNames::Label2, FrmDef::tr("Titles (User-Defined Fields)"),
                               QStringLiteral("Tit"), TxtDefTitLab, 5, QT_TRANSLATE_NOOP("lw::FrmDef", "Title field %1"),
                               QT_TRANSLATE_NOOP("lw::FrmDef", "Title field %1 label"));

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
    // The pattern also accepts an empty box, which is an answer of its own here: no limit. The
    // value passes through storedLoanLimit on its way to the row instead of being bound plainly
    // like the number of days.
    TxtDefMaxLoans = field(FrmDefNames::TxtDefMaxLoans, 5, panel);
    TxtDefMaxLoans->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,5}")), TxtDefMaxLoans));
    TxtDefMaxLoans->setMaximumWidth(64);
    QLabel *limitLabel = fieldLabel(FrmDefNames::LabDefMaxLoans, FrmDef::tr(" Titles a person may have out"), panel);
    limitLabel->setWordWrap(true);
    limitLabel->setToolTip(FrmDef::tr("Blank: no limit."));
    addRow(days, 3, 0, limitLabel, TxtDefMaxLoans, QStringLiteral("MaxLoans"), storedAs(loans::storedLoanLimit));
    // Empty: a week. The store keeps it within 0 to 999 days.
    TxtDefHoldDays = field(FrmDefNames::TxtDefHoldDays, 3, panel);
    TxtDefHoldDays->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}")), TxtDefHoldDays));
    limitCharacters(TxtDefHoldDays, 3);
    TxtDefHoldDays->setMaximumWidth(64);
    QLabel *holdDaysLabel = fieldLabel(FrmDefNames::LabDefHoldDays, FrmDef::tr("Days a reserved title waits"), panel);
    holdDaysLabel->setWordWrap(true);
    addRow(days, 4, 0, holdDaysLabel, TxtDefHoldDays, QStringLiteral("HoldDays"));
    days->setRowStretch(5, 1);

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
    // The captions and the columns are paired by index, so both arrays must keep the same order.
    // Object names count from 1: i = 0 is TxtCo(1), bound to CompanyName.
    for (int i = 0; i < 4; ++i) {
        TxtCo[i] = field(FrmDefNames::TxtCo(i + 1), 40, panel);
        addRow(company, i + 1, 0, fieldLabel(FrmDefNames::LabCo(i + 1), companyLabels[i], panel), TxtCo[i], companyColumns[i]);
    }
    company->setColumnStretch(1, 1);

    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->addLayout(columns);
    panelLayout->addWidget(line(FrmDefNames::Line3, QFrame::HLine, panel));
    panelLayout->addLayout(company);

    // A captioned button has two parts that are used separately: `button` takes the clicks and the
    // focus, while `block` is what goes into the layout.
    const CaptionedButton edit = makeCaptionedButton(FrmDefNames::CmdLabEdit, FrmDefNames::PnlLabEdit, FrmDef::tr("Edit"), QStringLiteral("edit"), this);
    const CaptionedButton save = makeCaptionedButton(FrmDefNames::CmdLabSave, FrmDefNames::PnlLabSave, FrmDef::tr("Save"), QStringLiteral("save"), this);
    const CaptionedButton cancel = makeCaptionedButton(FrmDefNames::CmdLabCancel, FrmDefNames::PnlLabCancel, FrmDef::tr("Cancel/Exit"), QStringLiteral("cancel"), this);
    CmdLabEdit = edit.button;
    record_->setEditButton(CmdLabEdit);
    CmdLabSave = save.button;
    CmdLabCancel = cancel.button;
    CmdLabEdit->setTabStop(true);
    CmdLabSave->setTabStop(true);
    // Cancel/Exit is left out of the list, so someone who may not manage the library can still
    // leave the window.
    enableForWork(globals().AppDatabase, permissions::Work::Managing, {&edit, &save});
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
    // Clears any bold weight the label took over from the window, so the long explanation reads as
    // plain text.
    QFont plain = help->font();
    plain.setBold(false);
    help->setFont(plain);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(edit.block);
    buttons->addWidget(save.block);
    buttons->addWidget(cancel.block);
    buttons->addWidget(help, 1);

    auto *layout = new QVBoxLayout(this);
    // The window takes the size its layout asks for and cannot be resized by the user; it grows by
    // itself when blocks are added.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(panel);
    layout->addLayout(buttons);

    // Every control is linked to the one after it, and the loop stops one short because the last
    // has no successor. The end of the chain, TxtCo[3] to CmdLabSave, is where the mail controls
    // are put in afterwards.
    QWidget *order[] = {CmdLabEdit, TxtDefPeoLab[0], TxtDefPeoLab[1], TxtDefPeoLab[2], TxtDefPeoLab[3],
                        TxtDefTitLab[0], TxtDefTitLab[1], TxtDefTitLab[2], TxtDefNumDays, TxtDefMaxLoans, TxtDefHoldDays,
                        TxtCo[0], TxtCo[1], TxtCo[2], TxtCo[3], CmdLabSave};
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
    // Has to follow the loop above: linking TxtCo[3] to CmdLabSave after the mail controls were
    // put between them would pull Save in front of them again.
    panelLayout->addLayout(buildMailBlock(panel, TxtCo[3], CmdLabSave));
    panelLayout->addLayout(buildSortLanguageBlock(panel));
}

// The mode reset and the centring stand outside the trapped part, so they happen after a failed
// read as well. The busy pointer is local to the lambda and ends with it, also when the refresh
// throws.
void FrmDef::onFrmDefLoad()
{
    // A settings table that cannot be read is reported; the window still opens, empty.
    trapErrors([&] {
        BusyPointer busy;
        DatLab->refresh();
        showSortLanguage();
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
        // The combo boxes are disabled outside editing and are switched here; Save and Cancel
        // switch them back, so a new way out of editing has to do so too. The cursor then starts
        // in the first people label.
        enableMailChoices(true);
        record_->beginUpdate(EditModeEditing, nullptr, nullptr, TxtDefPeoLab[0]);
    });
}

// All checks come before the first write, so a refused save stores nothing and leaves the user in
// edit mode with the typed text still there.
void FrmDef::onCmdLabSaveClicked()
{
    trapErrors([&] {
        if (globals().DefMode != EditModeEditing)
            return;
        // An empty box counts as 0 and passes. The box holds at most five digits, so the largest
        // number, 99999, fits an int and reaches the comparison unharmed.
        const int days = TxtDefNumDays->text().toInt();
        if (days > LongestLoanPeriod) {
            showNotice(FrmDef::tr("The number of days till due can be at most %1; this one is %2. "
                                      "Please type a smaller number of days.")
                           .arg(LongestLoanPeriod)
                           .arg(days));
            return;
        }
        if (const QString refusal = refusalOfMailSettings(); !refusal.isEmpty()) {
            showNotice(refusal);
            return;
        }
        // The row goes first, then the password, then the sort language. An exception from one of
        // them skips the rest, including endUpdate and the locking of the choices, so the edit is
        // not closed as if it had succeeded.
        bound_->updateFromBoxes(true);
        saveMailPassword();
        saveSortLanguage();
        record_->endUpdate(nullptr, {});
        enableMailChoices(false);
        showNotice(FrmDef::tr("The settings were saved; the library that holds them is %1.").arg(globals().AppDatabase.place()));
    });
}

void FrmDef::onCmdLabCancelClicked()
{
    trapErrors([&] {
        // The lambda is the part that abandons an edit. The password box has no column, so the
        // refresh does not empty it and it is cleared by hand; the sort language is likewise shown
        // again by its own call.
        record_->cancelOrClose([this] {
            record_->endUpdate(nullptr, {});
            enableMailChoices(false);
            TxtDefSmtpPassword->clear();
            DatLab->refresh();
            showSortLanguage();
        });
    });
}

// Returns true when the key is used up here and must not reach the box. In edit mode "7" gives
// false and is typed, "a" gives true and vanishes, and a key that enterActsAsTab has handled gives
// true as well. In browse mode this filter leaves every key alone.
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
    // Compares with the characters 0 to 9 instead of asking for any digit, since digits of other
    // scripts would not match the validator's pattern either.
    return !(typed.size() == 1 && typed.at(0) >= QLatin1Char('0') && typed.at(0) <= QLatin1Char('9'));
}

// Builds the mail rows and links their controls into the Tab chain between tabAfter and tabBefore,
// which must both exist already. The order of the addRow calls is the Tab order, because each call
// appends its control to `order`.
QLayout *FrmDef::buildMailBlock(QWidget *panel, QWidget *tabAfter, QWidget *tabBefore)
{
    auto *grid = new QGridLayout;
    grid->addWidget(heading(FrmDefNames::LabDefMail, FrmDef::tr("Reminders by E-mail"), panel), 0, 0, 1, 4);
    std::vector<QWidget *> order;
    // `control` is what is shown and guarded, `bound` the line that carries the stored text. They
    // are the same for a plain box; a combo box passes its inner line, and the password passes
    // null and so gets no column.
    auto addRow = [&](int row, int column, const QString &labelName, const QString &text, QWidget *control, QLineEdit *bound,
                      const QString &column_, FieldConversion conversion = {}) {
        QLabel *label = fieldLabel(labelName, text, panel);
        label->setBuddy(control);
        grid->addWidget(label, row, column);
        grid->addWidget(control, row, column + 1);
        if (bound)
            bound_->bind(bound, column_, std::move(conversion));
        record_->guardField(control, label);
        order.push_back(control);
    };
    // The length limit and the pattern are made from the same number: 5 for the port gives
    // \d{0,5}, which lets the box stay empty.
    auto digits = [panel](const QString &name, int most) {
        QLineEdit *box = field(name, most, panel);
        box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,%1}").arg(most)), box));
        box->setMaximumWidth(64);
        return box;
    };
    // A choice is stored as text through its read-only line, like the boxes.
    auto choice = [panel](const QString &name, const QStringList &items) {
        // A combo box has a line edit only while it is editable, so setEditable has to come first;
        // the read-only line then leaves picking from the list as the one way to change it.
        auto *combo = new QComboBox(panel);
        combo->setObjectName(name);
        combo->setEditable(true);
        combo->lineEdit()->setReadOnly(true);
        // Filled before the signal is connected: the first item added to an empty combo box
        // becomes the current one, and that would otherwise count as a choice made by the user.
        combo->addItems(items);
        combo->setEnabled(false);
        // A choice counts as typed, so a conversion stores it.
        connect(combo, &QComboBox::currentIndexChanged, combo, [combo] { combo->lineEdit()->setModified(true); });
        return combo;
    };

    TxtDefSmtpHost = field(FrmDefNames::TxtDefSmtpHost, 100, panel);
    TxtDefSmtpPort = digits(FrmDefNames::TxtDefSmtpPort, 5);
    // The protocols go by their names; no security is said in the user's language, and stored as ever.
    const QStringList securityStored{mail::storedSecurity(mail::Security::StartTls), mail::storedSecurity(mail::Security::Tls),
                                     mail::storedSecurity(mail::Security::None)};
    // Paired by index with securityStored, so an entry added to one list needs its partner at the
    // same place in the other.
    const QStringList securityShown{securityStored[0], securityStored[1], FrmDef::tr("none")};
    CmbDefSmtpSecurity = choice(FrmDefNames::CmbDefSmtpSecurity, securityShown);
    // A text found in neither list passes through unchanged both ways, so an unknown stored value
    // is shown as it is instead of turning into one of the three. The lists are captured by value
    // because the conversion outlives this function.
    const FieldConversion security{[=](const QVariant &stored) {
                                       const qsizetype index = securityStored.indexOf(stored.toString());
                                       return index < 0 ? stored.toString() : securityShown[index];
                                   },
                                   [=](const QString &shown) {
                                       const qsizetype index = securityShown.indexOf(shown);
                                       return QVariant(index < 0 ? shown : securityStored[index]);
                                   }};
    TxtDefSmtpUser = field(FrmDefNames::TxtDefSmtpUser, 100, panel);
    TxtDefSmtpPassword = field(FrmDefNames::TxtDefSmtpPassword, 200, panel);
    TxtDefSmtpPassword->setEchoMode(QLineEdit::Password);
    TxtDefSmtpPassword->setPlaceholderText(FrmDef::tr("kept in the desktop's secret store"));
    TxtDefMailFrom = field(FrmDefNames::TxtDefMailFrom, 100, panel);
    // The people fields by the labels the office gave them; the row stores the field's number.
    QStringList fields{FrmDef::tr("(none)")};
    // "(none)" is already in the list, so a failed read of the settings still leaves one entry for
    // the conversion below to fall back on. A person label that is blank gets its number instead,
    // such as "Field-2".
    trapErrors([&] {
        const settings::Settings office = settings::read(globals().AppDatabase);
        for (size_t i = 0; i < office.personLabels.size(); ++i)
            fields.append(office.personLabels[i].trimmed().isEmpty() ? FrmDef::tr("Field-%1").arg(i + 1) : office.personLabels[i].trimmed());
    });
    CmbDefMailField = choice(FrmDefNames::CmbDefMailField, fields);
    // The place in the list is the field's number: a stored 2 shows the second people label, and
    // choosing that label stores "2". An empty or out-of-range number shows "(none)", which is
    // stored as an empty text.
    const FieldConversion fieldNumber{[fields](const QVariant &stored) { return fields.value(stored.toInt(), fields.first()); },
                                      [fields](const QString &shown) {
                                          const int index = int(fields.indexOf(shown));
                                          return QVariant(index > 0 ? QString::number(index) : QString());
                                      }};
    TxtDefRemindDays = digits(FrmDefNames::TxtDefRemindDays, 3);

    addRow(1, 0, FrmDefNames::LabDefSmtpHost, FrmDef::tr(" Mail server"), TxtDefSmtpHost, TxtDefSmtpHost, QStringLiteral("SmtpHost"));
    addRow(1, 2, FrmDefNames::LabDefSmtpPort, FrmDef::tr(" Port"), TxtDefSmtpPort, TxtDefSmtpPort, QStringLiteral("SmtpPort"));
    addRow(2, 0, FrmDefNames::LabDefSmtpSecurity, FrmDef::tr(" Security"), CmbDefSmtpSecurity, CmbDefSmtpSecurity->lineEdit(),
           QStringLiteral("SmtpSecurity"), security);
    addRow(2, 2, FrmDefNames::LabDefSmtpUser, FrmDef::tr(" User"), TxtDefSmtpUser, TxtDefSmtpUser, QStringLiteral("SmtpUser"));
    // Without a bound line the password never goes into the settings row; saveMailPassword hands
    // it to the desktop's secret store.
    addRow(3, 0, FrmDefNames::LabDefSmtpPassword, FrmDef::tr(" Password"), TxtDefSmtpPassword, nullptr, {});
    addRow(3, 2, FrmDefNames::LabDefMailFrom, FrmDef::tr(" Sender"), TxtDefMailFrom, TxtDefMailFrom, QStringLiteral("MailFrom"));
    addRow(4, 0, FrmDefNames::LabDefMailField, FrmDef::tr(" Address in"), CmbDefMailField, CmbDefMailField->lineEdit(),
           QStringLiteral("MailField"), fieldNumber);
    addRow(4, 2, FrmDefNames::LabDefRemindDays, FrmDef::tr(" Days before due"), TxtDefRemindDays, TxtDefRemindDays,
           QStringLiteral("RemindDays"));
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    // Walks from the last address box through the eight mail controls and ends at tabBefore, so
    // Save still follows the last field.
    QWidget *previous = tabAfter;
    for (QWidget *control : order) {
        setTabOrder(previous, control);
        previous = control;
    }
    setTabOrder(previous, tabBefore);
    return grid;
}

// An empty answer means that nothing is refused. Blank boxes pass: an empty port reads as 0, and
// the sender is checked only when something is typed. A port of 70000 fits the five digits of the
// box, so it has to be caught here.
QString FrmDef::refusalOfMailSettings() const
{
    const int port = TxtDefSmtpPort->text().toInt();
    if (port > 65535)
        return FrmDef::tr("The mail server's port can be at most 65535; this one is %1.").arg(port);
    const QString from = TxtDefMailFrom->text().trimmed();
    if (!from.isEmpty() && !mail::isMailAddress(from))
        return FrmDef::tr("The sender \"%1\" is not an e-mail address.").arg(from);
    return {};
}

// An empty box means that the stored password stays as it is, since the box does not show whether
// there is one. The box is cleared before the write, so the typed text does not linger there even
// when the store fails.
void FrmDef::saveMailPassword()
{
    const QString password = TxtDefSmtpPassword->text();
    TxtDefSmtpPassword->clear();
    if (password.isEmpty())
        return;
    // The account is made from the user and server as they stand in the boxes now, so a password
    // typed along with a new server is kept under the new one.
    const QString failure = desktopSecrets().writePassword(mail::secretAccount(TxtDefSmtpUser->text().trimmed(), TxtDefSmtpHost->text().trimmed()),
                                                           password);
    // A failure is told to the user and not thrown, so the rest of the save goes on and the other
    // settings are kept.
    if (!failure.isEmpty())
        showNotice(failure);
}

// The two mail choices follow the edit mode alone. The sort language also needs the library's
// consent, so it can stay disabled during an edit.
void FrmDef::enableMailChoices(bool editing)
{
    CmbDefSmtpSecurity->setEnabled(editing);
    CmbDefMailField->setEnabled(editing);
    CmbDefSortLanguage->setEnabled(editing && sorting::mayChooseLanguage(globals().AppDatabase));
}

} // namespace lw
