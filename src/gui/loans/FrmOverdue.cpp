/*
 * Lists the titles that are out in a sortable grid and prints them, as a list or as reminders to
 * the borrowers. The combo box decides which rows are read; readOverdueList() puts them in the
 * model and keeps the day of reading in listedOn_. Printing works from the model and that day
 * rather than from a new list query, so the paper agrees with the grid. Each print button shares
 * its routine with its preview button, and a flag tells the two apart.
 */
#include "gui/loans/FrmOverdue.h"

#include "gui/app/Globals.h"
#include "gui/conventions/RoleAccess.h"
#include "gui/app/WindowLauncher.h"
#include "gui/conventions/BusyPointer.h"
#include "gui/conventions/ErrorTrap.h"
#include "gui/conventions/Messages.h"
#include "gui/conventions/WindowAccess.h"
#include "gui/conventions/WindowPlacement.h"
#include "gui/conventions/ChangeFollower.h"
#include "gui/conventions/GuardedField.h"
#include "gui/conventions/RecordTable.h"
#include "gui/loans/OutListModel.h"
#include "gui/reports/OverdueReport.h"
#include "gui/reports/PrintJob.h"
#include "gui/titles/FrmTit.h"
#include "library/Clock.h"
#include "library/Settings.h"

#include <QComboBox>
#include <QLabel>
#include <QTableView>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace lw {

FrmOverdue::FrmOverdue(QWidget *parent) : QWidget(parent)
{
    setUpWorkingWindow(this, FrmOverdueNames::Window, tr("  Overdue "));
    QLabel *showLabel = makeFieldLabel(FrmOverdueNames::LabOverdueShow, tr(" Show"), this);
    CmbOverdueShow = new QComboBox(this);
    CmbOverdueShow->setObjectName(FrmOverdueNames::CmbOverdueShow);
    // Each item carries its OutList value as data, which shownList() casts back, so neither the
    // translated text nor the position of an item matters. The first item added becomes current,
    // which makes Overdue the starting choice.
    CmbOverdueShow->addItem(tr("Overdue"), int(loans::OutList::Overdue));
    CmbOverdueShow->addItem(tr("Due within 7 days"), int(loans::OutList::DueWithinWeek));
    CmbOverdueShow->addItem(tr("All out"), int(loans::OutList::AllOut));
    showLabel->setBuddy(CmbOverdueShow);
    connect(CmbOverdueShow, &QComboBox::activated, this, &FrmOverdue::onCmbOverdueShowActivated);

    model_ = new OutListModel(this);
    dbgOverdue = new QTableView(this);
    dbgOverdue->setObjectName(FrmOverdueNames::dbgOverdue);
    showSortable(dbgOverdue, model_);
    dbgOverdue->setMinimumSize(QSize(640, 300));
    describeControl(dbgOverdue, tr("Titles out"), tr("A click on a heading sorts by it; a double click opens the title in the titles window."));
    connect(dbgOverdue, &QTableView::doubleClicked, this, &FrmOverdue::onDbgOverdueDoubleClicked);

    // Derives both object names from one role: "Print" gives CmdOverduePrint and PnlOverduePrint,
    // which have to match the entries in FrmOverdueNames. The caption reaches tr() as a variable,
    // so callers mark the literal with QT_TRANSLATE_NOOP for the translation tools to find it.
    const auto captioned = [this](const char *role, const char *caption, const char *pictureName) {
        return makeCaptionedButton(QStringLiteral("CmdOverdue") + QLatin1String(role), QStringLiteral("PnlOverdue") + QLatin1String(role),
                                   tr(caption), QLatin1String(pictureName), this);
    };
    CmdOverduePrint = captioned("Print", QT_TRANSLATE_NOOP("lw::FrmOverdue", "Print"), "print");
    CmdOverduePreview = captioned("Preview", QT_TRANSLATE_NOOP("lw::FrmOverdue", "Preview"), "preview");
    CmdOverdueReminders = captioned("Reminders", QT_TRANSLATE_NOOP("lw::FrmOverdue", "Reminders"), "overdue");
    // These names have no "Overdue" after the prefix, so captioned() cannot form them.
    CmdRemindersPreview = makeCaptionedButton(FrmOverdueNames::CmdRemindersPreview, FrmOverdueNames::PnlRemindersPreview,
                                              tr("Preview reminders"), QStringLiteral("preview"), this);
    CmdOverdueMail = captioned("Mail", QT_TRANSLATE_NOOP("lw::FrmOverdue", "E-mail"), "overdue");
    connect(CmdOverdueMail.button, &QToolButton::clicked, this, &FrmOverdue::onCmdOverdueMailClicked);
    // Has to follow the creation of the mail button, which it is handed; the print and preview
    // buttons are not tied to the lending permission here.
    enableForWork(globals().AppDatabase, permissions::Work::Lending, {&CmdOverdueMail});
    CmdOverdueClose = captioned("Close", QT_TRANSLATE_NOOP("lw::FrmOverdue", "Close"), "close");
    connect(CmdOverduePrint.button, &QToolButton::clicked, this, &FrmOverdue::onCmdOverduePrintClicked);
    connect(CmdOverduePreview.button, &QToolButton::clicked, this, &FrmOverdue::onCmdOverduePreviewClicked);
    connect(CmdOverdueReminders.button, &QToolButton::clicked, this, &FrmOverdue::onCmdOverdueRemindersClicked);
    connect(CmdRemindersPreview.button, &QToolButton::clicked, this, &FrmOverdue::onCmdRemindersPreviewClicked);
    connect(CmdOverdueClose.button, &QToolButton::clicked, this, &FrmOverdue::onCmdOverdueCloseClicked);

    auto *choice = new QHBoxLayout;
    choice->addWidget(showLabel);
    choice->addWidget(CmbOverdueShow);
    choice->addStretch(1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(CmdOverduePrint.block);
    buttons->addWidget(CmdOverduePreview.block);
    buttons->addWidget(CmdOverdueReminders.block);
    buttons->addWidget(CmdRemindersPreview.block);
    buttons->addWidget(CmdOverdueMail.block);
    buttons->addStretch(1);
    buttons->addWidget(CmdOverdueClose.block);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(choice);
    layout->addWidget(dbgOverdue, 1);
    layout->addLayout(buttons);
    centreOnScreen(this);
    // A hidden window loses nothing by not following changes, since showEvent() reads the list
    // afresh.
    new ChangeFollower(this, {QStringLiteral("tit"), QStringLiteral("peo"), QStringLiteral("loan")}, [this] { return isVisible(); },
                       [this](const QStringList &) { readOverdueList(); });
}

void FrmOverdue::showEvent(QShowEvent *event)
{
    fillOverdueList();
    QWidget::showEvent(event);
}

loans::OutList FrmOverdue::shownList() const
{
    return loans::OutList(CmbOverdueShow->currentData().toInt());
}

// Used when the window is shown or the choice changes; the busy pointer lasts until the read is
// over, and errors end in the trap.
void FrmOverdue::fillOverdueList()
{
    trapErrors([&] {
        BusyPointer busy;
        readOverdueList();
    });
}

// Read again when shown, when the choice changes and when another desk or window changes a
// title, a person or a loan; the title that was current stays current when it is still listed.
void FrmOverdue::readOverdueList()
{
    // One date serves both the query and the printouts, so a list read just before midnight and
    // printed after it still bears the day it was read for.
    listedOn_ = clock().today();
    // Must be taken before setTitles() replaces the rows. With no current cell the row is -1; an
    // id of 0 means there is nothing to find again.
    const qint64 current = model_->titleAt(dbgOverdue->currentIndex().row());
    model_->setTitles(loans::titlesOut(globals().AppDatabase, listedOn_, shownList()));
    // The search goes by title id because rows shift: when three titles above row 5 come back, the
    // same title is found at row 2. If it has left the list, the loop ends without choosing
    // another.
    for (int row = 0; current != 0 && row < model_->rowCount(); ++row) {
        if (model_->titleAt(row) == current) {
            dbgOverdue->setCurrentIndex(model_->index(row, 0));
            break;
        }
    }
}

void FrmOverdue::onCmbOverdueShowActivated()
{
    fillOverdueList();
}

void FrmOverdue::onDbgOverdueDoubleClicked(const QModelIndex &index)
{
    trapErrors([&] {
        WindowLauncher *launcher = programLauncher();
        if (!launcher)
            return;
        // The cast gives null when no window came back or it is of another kind, and the double
        // click then does nothing.
        if (auto *titles = qobject_cast<FrmTit *>(launcher->show(WorkingWindow::Titles)))
            titles->showTitle(model_->titleAt(index.row()));
    });
}

// Returns true once the user has been told there is nothing to print, so the caller must stop.
// Emptiness is judged by the rows in the model, and the wording follows the current choice.
bool FrmOverdue::refuseEmptyList()
{
    if (!model_->titles().empty())
        return false;
    switch (shownList()) {
    case loans::OutList::Overdue:
        showNotice(tr("No titles are overdue, so there is nothing to print."));
        break;
    case loans::OutList::DueWithinWeek:
        showNotice(tr("No titles are due within 7 days, so there is nothing to print."));
        break;
    case loans::OutList::AllOut:
        showNotice(tr("No titles are out, so there is nothing to print."));
        break;
    }
    return true;
}

// The printout holds the list as the window shows it: the choice, in the order of the grid.
void FrmOverdue::printList(bool preview)
{
    trapErrors([&] {
        // Comes before the busy pointer, so the notice is not shown under a waiting cursor.
        if (refuseEmptyList())
            return;
        BusyPointer busy;
        // The same function draws the preview and the printout, so the two cannot differ in
        // content.
        const auto printout = [&](reports::ReportPrinter &printer) {
            reports::printOutList(printer, model_->titles(), shownList(), listedOn_);
        };
        if (preview)
            reports::previewReport(printout);
        else
            reports::printReport(FrmOverdue::tr("Lendwise overdue.pdf"), printout);
    });
}

void FrmOverdue::onCmdOverduePrintClicked()
{
    printList(false);
}

void FrmOverdue::onCmdOverduePreviewClicked()
{
    printList(true);
}

void FrmOverdue::onCmdOverdueRemindersClicked()
{
    printReminders(false);
}

void FrmOverdue::onCmdRemindersPreviewClicked()
{
    printReminders(true);
}

// One reminder per borrower of the list as the window shows it.
void FrmOverdue::printReminders(bool preview)
{
    trapErrors([&] {
        if (refuseEmptyList())
            return;
        BusyPointer busy;
        // The sender's details are read from the settings at each printing, so a change to them
        // shows in the next reminders without reopening the window.
        const reports::Sender sender = reports::senderOf(settings::read(globals().AppDatabase));
        // Starts from the titles in the grid, so with "Due within 7 days" chosen the reminders
        // cover those titles and not the overdue ones.
        const std::vector<loans::Reminder> reminders = loans::remindersOf(globals().AppDatabase, model_->titles());
        // Holds sender and reminders by reference, so it may run only while this block is still
        // active.
        const auto printout = [&](reports::ReportPrinter &printer) { reports::printReminders(printer, sender, reminders, listedOn_); };
        if (preview)
            reports::previewReport(printout);
        else
            reports::printReport(FrmOverdue::tr("Lendwise reminders.pdf"), printout);
    });
}

void FrmOverdue::onCmdOverdueCloseClicked()
{
    close();
}

} // namespace lw
