/*
 * Runs the lending desk: a code entered in the scan box goes with the chosen option to the
 * session, whose outcome is shown in the status line, after which the grid and the borrower panel
 * are refreshed from the session. Undo takes the same path back. The borrower is cleared by the
 * Next button, by Escape or by a timer once scanning has paused. The session holds the borrower
 * and the transactions; deskMode_ mirrors whether there is a borrower and decides what Escape
 * does, so showBorrower has to follow each change of borrower.
 */
#include "gui/desk/FrmDesk.h"

#include "gui/app/Globals.h"
#include "gui/conventions/ChangeFollower.h"
#include "gui/conventions/EditMode.h"
#include "gui/conventions/ErrorTrap.h"
#include "gui/conventions/GuardedField.h"
#include "gui/conventions/Messages.h"
#include "gui/conventions/Panel3D.h"
#include "gui/conventions/RecordTable.h"
#include "gui/conventions/WindowAccess.h"
#include "gui/conventions/WindowPlacement.h"
#include "gui/desk/DeskModel.h"
#include "library/Clock.h"
#include "library/Settings.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QShortcut>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace lw {

namespace {

// A code is at most as long as the longest the store keeps, with room for what a scanner adds.
constexpr int ScanWidth = 64;

// Only the text colour of the label's own palette is replaced, and black is set explicitly, so an
// accepted scan takes away the red that a refused one left.
void paintStatus(QLabel *label, bool refused)
{
    QPalette palette = label->palette();
    // The warning's red is dark enough on the window's grey to be read, whatever the desktop's palette.
    palette.setColor(QPalette::WindowText, refused ? warningColour(backColour(label)) : QColor(Qt::black));
    label->setPalette(palette);
}

} // namespace

FrmDesk::FrmDesk(QWidget *parent) : QWidget(parent), session_(globals().AppDatabase)
{
    // The window's Escape shortcut keeps this pointer and reads deskMode_ at each press, so later
    // changes to the member take effect without connecting anything again.
    setUpWorkingWindow(this, FrmDeskNames::Window, tr("Desk"), &deskMode_);
    buildControls();
    // The window's Escape closes it only while no borrower is chosen; with one, it clears them.
    for (QShortcut *shortcut : findChildren<QShortcut *>()) {
        // The existing shortcut is reused because Qt reports two enabled shortcuts on one key in
        // the same window as ambiguous and activates neither normally. It is made by
        // setUpWorkingWindow, so this search must come after that call. Slots run in the order
        // they were connected: the closing check first, then onEscapePressed.
        if (shortcut->key() == QKeySequence(Qt::Key_Escape))
            connect(shortcut, &QShortcut::activated, this, &FrmDesk::onEscapePressed);
    }
    new ChangeFollower(this, {QStringLiteral("tit"), QStringLiteral("peo")},
                       [this](const QStringList &tables) { onChangeFeedTablesChanged(tables); });
    // Comes last because it measures the window by the layouts that buildControls has set up.
    centreOnScreen(this);
}

void FrmDesk::buildControls()
{
    QLabel *scanLabel = makeFieldLabel(FrmDeskNames::LabDeskScan, tr(" Scan"), this);
    TxtDeskScan = new QLineEdit(this);
    TxtDeskScan->setObjectName(FrmDeskNames::TxtDeskScan);
    TxtDeskScan->setMaxLength(ScanWidth);
    TxtDeskScan->setMinimumWidth(260);
    scanLabel->setBuddy(TxtDeskScan);
    describeControl(TxtDeskScan, tr("Scan"), tr("Scan or type a person's card or a title's code, then Enter."));
    connect(TxtDeskScan, &QLineEdit::returnPressed, this, &FrmDesk::onTxtDeskScanReturnPressed);

    OptDeskLend = new QRadioButton(tr("&Lend"), this);
    OptDeskLend->setObjectName(FrmDeskNames::OptDeskLend);
    OptDeskReturn = new QRadioButton(tr("&Return"), this);
    OptDeskReturn->setObjectName(FrmDeskNames::OptDeskReturn);
    OptDeskRenew = new QRadioButton(tr("Re&new"), this);
    OptDeskRenew->setObjectName(FrmDeskNames::OptDeskRenew);
    // Checked before the toggled signals are connected, so this first choice does not run
    // onOptDeskModeToggled.
    OptDeskLend->setChecked(true);
    for (QRadioButton *option : {OptDeskLend, OptDeskReturn, OptDeskRenew})
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            // Changing the choice toggles two buttons, one off and one on; answering only the one
            // going on runs the slot once per change.
            if (on)
                onOptDeskModeToggled();
        });

    LabDeskPerson = new QLabel(this);
    LabDeskPerson->setObjectName(FrmDeskNames::LabDeskPerson);
    // Plain text keeps a name holding characters such as "<" from being taken for markup.
    LabDeskPerson->setTextFormat(Qt::PlainText);
    LabDeskPerson->setMinimumHeight(54);
    LabDeskPerson->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabDeskStatus = new QLabel(this);
    LabDeskStatus->setObjectName(FrmDeskNames::LabDeskStatus);
    LabDeskStatus->setTextFormat(Qt::PlainText);
    LabDeskStatus->setWordWrap(true);
    LabDeskStatus->setMinimumHeight(36);
    describeControl(LabDeskPerson, tr("Borrower"));
    describeControl(LabDeskStatus, tr("What the last scan did"));

    model_ = new DeskModel(session_, this);
    dbgDesk = new QTableView(this);
    dbgDesk->setObjectName(FrmDeskNames::dbgDesk);
    showSortable(dbgDesk, model_);
    dbgDesk->setMinimumSize(QSize(560, 220));
    describeControl(dbgDesk, tr("This sitting's transactions"), tr("Newest first; a click on a heading sorts by it."));

    // The role builds both object names: "Undo" gives CmdDeskUndo and PnlDeskUndo. The caption
    // reaches tr() as a variable, which the translation tools cannot extract, so each caller marks
    // its literal with QT_TRANSLATE_NOOP under this class's context.
    const auto captioned = [this](const char *role, const char *caption, const char *pictureName) {
        return makeCaptionedButton(QStringLiteral("CmdDesk") + QLatin1String(role), QStringLiteral("PnlDesk") + QLatin1String(role),
                                   tr(caption), QLatin1String(pictureName), this);
    };
    CmdDeskUndo = captioned("Undo", QT_TRANSLATE_NOOP("lw::FrmDesk", "Undo"), "cancel");
    CmdDeskNext = captioned("Next", QT_TRANSLATE_NOOP("lw::FrmDesk", "Next person"), "launch-people");
    connect(CmdDeskUndo.button, &QToolButton::clicked, this, &FrmDesk::onCmdDeskUndoClicked);
    connect(CmdDeskNext.button, &QToolButton::clicked, this, &FrmDesk::onCmdDeskNextClicked);

    TmrDeskIdle = new QTimer(this);
    TmrDeskIdle->setObjectName(FrmDeskNames::TmrDeskIdle);
    // The timer ticks every second and only looks at the clock, so a borrower is cleared within
    // about a second of the limit being reached.
    TmrDeskIdle->setInterval(1000);
    connect(TmrDeskIdle, &QTimer::timeout, this, &FrmDesk::onTmrDeskIdleTimeout);
    TmrDeskIdle->start();

    auto *scanRow = new QHBoxLayout;
    scanRow->addWidget(scanLabel);
    scanRow->addWidget(TxtDeskScan, 1);
    scanRow->addSpacing(12);
    scanRow->addWidget(OptDeskLend);
    scanRow->addWidget(OptDeskReturn);
    scanRow->addWidget(OptDeskRenew);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(CmdDeskUndo.block);
    buttons->addWidget(CmdDeskNext.block);
    buttons->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(scanRow);
    layout->addWidget(LabDeskPerson);
    layout->addWidget(LabDeskStatus);
    layout->addWidget(dbgDesk, 1);
    layout->addLayout(buttons);
    setTabOrder(TxtDeskScan, OptDeskLend);
    // Fills the borrower panel and sets deskMode_ for the start; it needs LabDeskPerson to exist
    // already.
    showBorrower();
}

// The scan box has the focus whenever the window is active, so that no scan goes elsewhere.
bool FrmDesk::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate)
        TxtDeskScan->setFocus(Qt::ActiveWindowFocusReason);
    return handled;
}

// Lend is the answer whenever neither of the other two options is checked.
desk::Mode FrmDesk::mode() const
{
    if (OptDeskReturn->isChecked())
        return desk::Mode::Return;
    if (OptDeskRenew->isChecked())
        return desk::Mode::Renew;
    return desk::Mode::Lend;
}

void FrmDesk::onTxtDeskScanReturnPressed()
{
    const QString code = TxtDeskScan->text();
    // Cleared before any work is done, so the next scan starts in an empty box even when this one
    // is refused or fails.
    TxtDeskScan->clear();
    if (code.trimmed().isEmpty())
        return;
    trapErrors([&] {
        // Taken before anything that can throw, so a refused or failed scan also restarts the idle
        // wait. The same moment is passed to the session, so both work from one time.
        lastScan_ = clock().now();
        // Read at each scan, so that a period changed in the setup window counts at once.
        const int setupDays = settings::read(globals().AppDatabase).loanDays;
        tell(session_.scan(code, mode(), setupDays, lastScan_));
        model_->sessionChanged();
        showBorrower();
    });
}

void FrmDesk::onOptDeskModeToggled()
{
    TxtDeskScan->setFocus(Qt::OtherFocusReason);
}

void FrmDesk::onCmdDeskUndoClicked()
{
    trapErrors([&] {
        // If the undo throws, the two refreshes below are skipped and the grid and borrower stay
        // as they were shown.
        tell(session_.undo(clock().today()));
        model_->sessionChanged();
        showBorrower();
    });
    TxtDeskScan->setFocus(Qt::OtherFocusReason);
}

void FrmDesk::onCmdDeskNextClicked()
{
    clearBorrower(tr("Ready for the next person."));
    TxtDeskScan->setFocus(Qt::OtherFocusReason);
}

void FrmDesk::onEscapePressed()
{
    // The window has already closed itself when nobody was chosen.
    if (isVisible())
        clearBorrower(tr("Ready for the next person."));
}

void FrmDesk::onTmrDeskIdleTimeout()
{
    // Only a scan moves lastScan_; an undo or a change of option does not extend the wait. Without
    // a borrower there is nothing to clear, so the status line is left alone.
    if (session_.borrower() && lastScan_.secsTo(clock().now()) >= IdleSeconds)
        clearBorrower(tr("No scan for two minutes, so the borrower was cleared."));
}

// Either followed table leads to the same refresh of the borrower's figures, so the names are
// ignored. The grid is not reset here.
void FrmDesk::onChangeFeedTablesChanged(const QStringList &)
{
    // A figure that cannot be read now stays as it was; the next scan meets the fault.
    try {
        session_.refreshBorrower(clock().today());
        showBorrower();
    } catch (const std::exception &) {
    }
}

void FrmDesk::tell(const desk::Outcome &outcome)
{
    LabDeskStatus->setText(outcome.sentence);
    paintStatus(LabDeskStatus, outcome.refused);
    if (outcome.refused)
        beep();
}

void FrmDesk::showBorrower()
{
    const auto &borrower = session_.borrower();
    // The edit mode is borrowed as a switch for Escape: any value but EditModeBrowse stops the
    // shortcut from closing the window, so with a borrower Escape only clears.
    deskMode_ = borrower ? EditModeEditing : EditModeBrowse;
    LabDeskPerson->setText(borrower ? desk::describe(*borrower) : tr("No borrower: scan a person's card."));
    // One overdue loan is enough for the warning colour, and so is standing at the limit with none
    // overdue.
    const bool warning = borrower && (borrower->overdue > 0 || borrower->atLimit());
    paintStatus(LabDeskPerson, warning);
}

// The session drops the borrower first, because showBorrower reads the panel text and deskMode_
// from it. The reason is painted as not refused, which also removes the red of an earlier refusal.
void FrmDesk::clearBorrower(const QString &why)
{
    session_.nextPerson();
    showBorrower();
    LabDeskStatus->setText(why);
    paintStatus(LabDeskStatus, false);
}

} // namespace lw
