#include "gui/loans/FrmHistory.h"

#include "gui/app/Globals.h"
#include "gui/conventions/EditMode.h"
#include "gui/conventions/WindowAccess.h"
#include "gui/conventions/WindowPlacement.h"
#include "gui/loans/LoanTable.h"
#include "library/LoanLists.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace lw {

namespace {

QStringList datesOf(const loans::PastLoan &loan)
{
    return {loans::listedDate(loan.out), loans::listedDate(loan.due), loans::listedDate(loan.returned)};
}

} // namespace

FrmHistory::FrmHistory()
{
    setUpWorkingWindow(this, QStringLiteral("FrmHistory"), tr("  History "));
    setAttribute(Qt::WA_DeleteOnClose);
    LabHistory = new QLabel(this);
    LabHistory->setObjectName(QStringLiteral("LabHistory"));
    LabHistory->setTextFormat(Qt::PlainText);
    dbgHistory = new LoanTable(QStringLiteral("dbgHistory"), {}, this);
    dbgHistory->setMinimumSize(QSize(520, 260));
    describeControl(dbgHistory, tr("Loans"));
    dbgHistoryNotices = new LoanTable(QStringLiteral("dbgHistoryNotices"), {}, this);
    dbgHistoryNotices->setMinimumSize(QSize(520, 100));
    describeControl(dbgHistoryNotices, tr("Reminders"));
    CmdHistoryClose = makeCaptionedButton(QStringLiteral("CmdHistoryClose"), QStringLiteral("PnlHistoryClose"), tr("Close"),
                                          QStringLiteral("close"), this);
    connect(CmdHistoryClose.button, &QToolButton::clicked, this, &FrmHistory::onCmdHistoryCloseClicked);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(CmdHistoryClose.block);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(LabHistory);
    layout->addWidget(dbgHistory, 1);
    layout->addWidget(dbgHistoryNotices);
    layout->addLayout(buttons);
    centreOnScreen(this);
}

FrmHistory &FrmHistory::window()
{
    static QPointer<FrmHistory> open;
    if (!open)
        open = new FrmHistory;
    return *open;
}

void FrmHistory::showCaption(const QString &subject)
{
    LabHistory->setText(subject);
    show();
    raise();
    activateWindow();
}

FrmHistory *FrmHistory::showTitleHistory(qint64 titId, const QString &titleName)
{
    FrmHistory &shown = window();
    shown.dbgHistory->clearRows();
    shown.dbgHistory->setHeaders({tr("Out"), tr("Due"), tr("Returned"), tr("Person")});
    for (const loans::PastLoan &loan : loans::titleHistory(globals().AppDatabase, titId))
        shown.dbgHistory->addRow(datesOf(loan) << loan.person, loan.peoId);
    shown.showNotices(notices::ofTitle(globals().AppDatabase, titId), true);
    shown.showCaption(tr("Loans of the title: %1").arg(titleName));
    return &shown;
}

FrmHistory *FrmHistory::showPersonHistory(qint64 peoId, const QString &personName)
{
    FrmHistory &shown = window();
    shown.dbgHistory->clearRows();
    shown.dbgHistory->setHeaders({tr("Out"), tr("Due"), tr("Returned"), tr("Title")});
    for (const loans::PastLoan &loan : loans::personHistory(globals().AppDatabase, peoId))
        shown.dbgHistory->addRow(datesOf(loan) << loan.title, loan.titId);
    shown.showNotices(notices::ofPerson(globals().AppDatabase, peoId), false);
    shown.showCaption(tr("Loans of %1").arg(personName));
    return &shown;
}

void FrmHistory::showNotices(const std::vector<notices::Notice> &notices, bool ofTitle)
{
    dbgHistoryNotices->clearRows();
    dbgHistoryNotices->setHeaders({tr("Reminded"), tr("Reminder"), ofTitle ? tr("Person") : tr("Title"), tr("How it went")});
    for (const notices::Notice &notice : notices)
        dbgHistoryNotices->addRow({loans::listedDate(notice.queued.date()), notices::shownKind(notice), ofTitle ? notice.person : notice.title,
                                   notices::describedState(notice)},
                                  ofTitle ? notice.peoId : notice.titId);
}

void FrmHistory::onCmdHistoryCloseClicked()
{
    close();
}

} // namespace lw
