#include "gui/loans/FrmOverdue.h"

#include "gui/app/Globals.h"
#include "gui/app/WindowLauncher.h"
#include "gui/conventions/BusyPointer.h"
#include "gui/conventions/ErrorTrap.h"
#include "gui/conventions/Messages.h"
#include "gui/conventions/WindowAccess.h"
#include "gui/conventions/WindowPlacement.h"
#include "gui/conventions/ChangeFollower.h"
#include "gui/loans/LoanTable.h"
#include "gui/reports/OverdueReport.h"
#include "gui/reports/PrintJob.h"
#include "gui/titles/FrmTit.h"
#include "library/Clock.h"
#include "store/Queries.h"
#include "store/Snapshot.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace lw {

FrmOverdue::FrmOverdue(QWidget *parent) : QWidget(parent)
{
    setUpWorkingWindow(this, FrmOverdueNames::Window, tr("  Overdue "));
    dbgOverdue = new LoanTable(FrmOverdueNames::dbgOverdue,
                               {tr("Person"), tr("Title"), tr("Due"), tr("Days overdue")}, this);
    dbgOverdue->setMinimumSize(QSize(560, 300));
    describeControl(dbgOverdue, tr("Overdue titles"), tr("A double click opens the title in the titles window."));
    connect(dbgOverdue, &LoanTable::rowDoubleClicked, this, &FrmOverdue::onDbgOverdueDoubleClicked);

    const auto captioned = [this](const char *role, const char *caption, const char *pictureName) {
        return makeCaptionedButton(QStringLiteral("CmdOverdue") + QLatin1String(role), QStringLiteral("PnlOverdue") + QLatin1String(role),
                                   tr(caption), QLatin1String(pictureName), this);
    };
    CmdOverduePrint = captioned("Print", QT_TRANSLATE_NOOP("lw::FrmOverdue", "Print"), "print");
    CmdOverdueReminders = captioned("Reminders", QT_TRANSLATE_NOOP("lw::FrmOverdue", "Reminders"), "overdue");
    CmdOverdueMail = captioned("Mail", QT_TRANSLATE_NOOP("lw::FrmOverdue", "E-mail"), "overdue");
    connect(CmdOverdueMail.button, &QToolButton::clicked, this, &FrmOverdue::onCmdOverdueMailClicked);
    CmdOverdueClose = captioned("Close", QT_TRANSLATE_NOOP("lw::FrmOverdue", "Close"), "close");
    connect(CmdOverduePrint.button, &QToolButton::clicked, this, &FrmOverdue::onCmdOverduePrintClicked);
    connect(CmdOverdueReminders.button, &QToolButton::clicked, this, &FrmOverdue::onCmdOverdueRemindersClicked);
    connect(CmdOverdueClose.button, &QToolButton::clicked, this, &FrmOverdue::onCmdOverdueCloseClicked);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(CmdOverduePrint.block);
    buttons->addWidget(CmdOverdueReminders.block);
    buttons->addWidget(CmdOverdueMail.block);
    buttons->addStretch(1);
    buttons->addWidget(CmdOverdueClose.block);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(dbgOverdue, 1);
    layout->addLayout(buttons);
    centreOnScreen(this);
    new ChangeFollower(this, {QStringLiteral("tit"), QStringLiteral("peo"), QStringLiteral("loan")}, [this] { return isVisible(); },
                       [this](const QStringList &) { readOverdueList(); });
}

void FrmOverdue::showEvent(QShowEvent *event)
{
    fillOverdueList();
    QWidget::showEvent(event);
}

void FrmOverdue::fillOverdueList()
{
    trapErrors([&] {
        BusyPointer busy;
        readOverdueList();
    });
}

void FrmOverdue::readOverdueList()
{
    listedOn_ = clock().today();
    overdue_ = loans::overdueTitles(globals().AppDatabase, listedOn_);
    const qint64 current = dbgOverdue->currentKey();
    dbgOverdue->clearRows();
    for (const loans::OverdueTitle &title : overdue_)
        dbgOverdue->addRow({title.person, title.title, loans::listedDate(title.due), QString::number(title.daysOverdue)},
                           title.titId);
    dbgOverdue->makeCurrent(current);
}

void FrmOverdue::onDbgOverdueDoubleClicked(int row)
{
    trapErrors([&] {
        WindowLauncher *launcher = programLauncher();
        if (!launcher)
            return;
        if (auto *titles = qobject_cast<FrmTit *>(launcher->show(WorkingWindow::Titles)))
            titles->showTitle(dbgOverdue->keyAt(row));
    });
}

bool FrmOverdue::refuseEmptyList()
{
    if (!overdue_.empty())
        return false;
    showNotice(tr("No titles are overdue, so there is nothing to print."));
    return true;
}

void FrmOverdue::onCmdOverduePrintClicked()
{
    trapErrors([&] {
        if (refuseEmptyList())
            return;
        BusyPointer busy;
        reports::printReport(QStringLiteral("Lendwise overdue.pdf"),
                             [&](reports::ReportPrinter &printer) { reports::printOverdueList(printer, overdue_, listedOn_); });
    });
}

void FrmOverdue::onCmdOverdueRemindersClicked()
{
    trapErrors([&] {
        if (refuseEmptyList())
            return;
        BusyPointer busy;
        const store::Snapshot settings(globals().AppDatabase, queries::titleSettings());
        const reports::Sender sender{settings.field(QStringLiteral("CompanyName")).toString(),
                                     {settings.field(QStringLiteral("Address-1")).toString(),
                                      settings.field(QStringLiteral("Address-2")).toString(),
                                      settings.field(QStringLiteral("Address-3")).toString()}};
        const std::vector<loans::Reminder> reminders = loans::remindersOf(globals().AppDatabase, overdue_);
        reports::printReport(QStringLiteral("Lendwise reminders.pdf"), [&](reports::ReportPrinter &printer) {
            reports::printReminders(printer, sender, reminders, listedOn_);
        });
    });
}

void FrmOverdue::onCmdOverdueCloseClicked()
{
    close();
}

} // namespace lw
