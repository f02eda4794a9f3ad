/*
 * Builds the history window and fills its two tables, events above and reminders below, from the
 * library's database. The two static openers fetch the one window, note in ofTitle_ and subject_
 * whose history is wanted, read the rows and then set the caption and bring the window forward.
 * The change follower repeats the same read later from those two fields, so they must always
 * describe the history on show.
 */
#include "gui/loans/FrmHistory.h"

#include "gui/app/Globals.h"
#include "gui/conventions/ChangeFollower.h"
#include "gui/conventions/EditMode.h"
#include "gui/conventions/RecordTable.h"
#include "gui/conventions/WindowAccess.h"
#include "gui/conventions/WindowPlacement.h"
#include "gui/loans/HistoryModel.h"
#include "gui/loans/NoticeList.h"
#include "library/Holds.h"
#include "library/LoanLists.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTableView>
#include <QVBoxLayout>

namespace lw {

FrmHistory::FrmHistory()
{
    setUpWorkingWindow(this, QStringLiteral("FrmHistory"), tr("  History "));
    // The window has no parent to free it, so closing it does; window() learns of this through its
    // QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    LabHistory = new QLabel(this);
    LabHistory->setObjectName(QStringLiteral("LabHistory"));
    // Captions carry titles and names from the records; as plain text, a title such as "<b>" shows
    // literally instead of being taken as markup.
    LabHistory->setTextFormat(Qt::PlainText);
    events_ = new HistoryModel(this);
    dbgHistory = new QTableView(this);
    dbgHistory->setObjectName(QStringLiteral("dbgHistory"));
    showSortable(dbgHistory, events_);
    dbgHistory->setMinimumSize(QSize(520, 260));
    describeControl(dbgHistory, tr("Loans"));
    notices_ = new NoticeList(this);
    dbgHistoryNotices = new QTableView(this);
    dbgHistoryNotices->setObjectName(QStringLiteral("dbgHistoryNotices"));
    showSortable(dbgHistoryNotices, notices_);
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
    // The reservations' events are listed among the loans'.
    new ChangeFollower(this, {QStringLiteral("loan"), QStringLiteral("loanrenewal"), QStringLiteral("notice"), QStringLiteral("hold"),
                              QStringLiteral("tit"), QStringLiteral("peo")},
                       [this](const QStringList &) { readEvents(); });
}

// Loan events are read first and the holds of the same subject are then merged in. The Other value
// picks the opposite side of each loan: a title's history shows the person, a person's history the
// title.
void FrmHistory::readEvents()
{
    const store::Connection &library = globals().AppDatabase;
    events_->show(holds::withHoldEvents(
                      loans::loanEvents(library, ofTitle_ ? loans::titleHistory(library, subject_) : loans::personHistory(library, subject_)),
                      ofTitle_ ? holds::titleHolds(library, subject_) : holds::personHolds(library, subject_)),
                  ofTitle_ ? HistoryModel::Other::Person : HistoryModel::Other::Title);
    showNotices(ofTitle_ ? notices::ofTitle(library, subject_) : notices::ofPerson(library, subject_), ofTitle_);
}

FrmHistory &FrmHistory::window()
{
    // The pointer turns null when the closed window is destroyed, so the next request builds a new
    // window instead of reaching a dead one.
    static QPointer<FrmHistory> open;
    if (!open)
        open = new FrmHistory;
    return *open;
}

void FrmHistory::showCaption(const QString &subject)
{
    // The window may already be open behind others, where show() alone would not bring it forward.
    LabHistory->setText(subject);
    show();
    raise();
    activateWindow();
}

FrmHistory *FrmHistory::showTitleHistory(qint64 titId, const QString &titleName)
{
    FrmHistory &shown = window();
    // Both fields go in before readEvents(), which chooses its queries by them. A window already
    // open simply changes its subject.
    shown.ofTitle_ = true;
    shown.subject_ = titId;
    shown.readEvents();
    shown.showCaption(tr("Loans of the title: %1").arg(titleName));
    return &shown;
}

FrmHistory *FrmHistory::showPersonHistory(qint64 peoId, const QString &personName)
{
    FrmHistory &shown = window();
    shown.ofTitle_ = false;
    shown.subject_ = peoId;
    shown.readEvents();
    shown.showCaption(tr("Loans of %1").arg(personName));
    return &shown;
}

void FrmHistory::showNotices(const std::vector<notices::Notice> &notices, bool ofTitle)
{
    notices_->show(notices, ofTitle ? NoticeList::Other::Person : NoticeList::Other::Title);
}

void FrmHistory::onCmdHistoryCloseClicked()
{
    close();
}

} // namespace lw
