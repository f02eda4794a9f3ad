/*
 * Shows the open reservations in a sortable grid, cancels a chosen one, and prints or previews the
 * list. fillHoldsList reads the rows from the database by the kind chosen in the box, narrows them
 * to one title after showTitle, and hands them to the HoldList model, from which cancelling and
 * printing take them. The list is refilled when the window is shown, when the user picks a kind,
 * after a cancellation and when the ChangeFollower calls back. A printout therefore covers the
 * rows last listed and does not read the reservations again.
 */
#include "gui/holds/FrmHolds.h"

#include "gui/app/Globals.h"
#include "gui/conventions/RoleAccess.h"
#include "gui/conventions/BusyPointer.h"
#include "gui/conventions/ChangeFollower.h"
#include "gui/conventions/ErrorTrap.h"
#include "gui/conventions/Messages.h"
#include "gui/conventions/RecordTable.h"
#include "gui/conventions/WindowAccess.h"
#include "gui/conventions/WindowPlacement.h"
#include "gui/holds/HoldList.h"
#include "gui/reports/HoldsReport.h"
#include "gui/reports/PrintJob.h"
#include "library/Clock.h"
#include "library/Holds.h"
#include "library/Settings.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

namespace lw {

FrmHolds::FrmHolds(QWidget *parent) : QWidget(parent)
{
    setUpWorkingWindow(this, FrmHoldsNames::Window, tr("  Reservations "));
    LabHolds = new QLabel(tr("Reservations of every title"), this);
    LabHolds->setObjectName(FrmHoldsNames::LabHolds);
    LabHolds->setTextFormat(Qt::PlainText);

    CmbHoldsShow = new QComboBox(this);
    CmbHoldsShow->setObjectName(FrmHoldsNames::CmbHoldsShow);
    // Each entry carries its holds::Shown value as an int, which fillHoldsList casts back, so the
    // query depends on this value and not on the caption or the position.
    CmbHoldsShow->addItem(tr("Waiting"), int(holds::Shown::Waiting));
    CmbHoldsShow->addItem(tr("Ready"), int(holds::Shown::Ready));
    CmbHoldsShow->addItem(tr("All open"), int(holds::Shown::AllOpen));
    // Index 2 is All open, so it has to follow any reordering of the entries above. The activated
    // signal comes only from a choice by the user, so setting the index here starts no read.
    CmbHoldsShow->setCurrentIndex(2);
    describeControl(CmbHoldsShow, tr("Show"));
    connect(CmbHoldsShow, &QComboBox::activated, this, &FrmHolds::onCmbHoldsShowActivated);

    holds_ = new HoldList(this);
    dbgHolds = new QTableView(this);
    dbgHolds->setObjectName(FrmHoldsNames::dbgHolds);
    showSortable(dbgHolds, holds_);
    dbgHolds->setMinimumSize(QSize(600, 280));
    describeControl(dbgHolds, tr("Reservations"));

    // role is the common tail of both objectNames: "Cancel" gives CmdHoldsCancel and
    // PnlHoldsCancel, which have to match the constants in FrmHoldsNames. QT_TRANSLATE_NOOP only
    // marks a caption for translation; tr looks it up here.
    const auto captioned = [this](const char *role, const char *caption, const char *pictureName) {
        return makeCaptionedButton(QStringLiteral("CmdHolds") + QLatin1String(role), QStringLiteral("PnlHolds") + QLatin1String(role),
                                   tr(caption), QLatin1String(pictureName), this);
    };
    CmdHoldsCancel = captioned("Cancel", QT_TRANSLATE_NOOP("lw::FrmHolds", "Cancel reservation"), "cancel");
    CmdHoldsPrint = captioned("Print", QT_TRANSLATE_NOOP("lw::FrmHolds", "Print"), "print");
    CmdHoldsPreview = captioned("Preview", QT_TRANSLATE_NOOP("lw::FrmHolds", "Preview"), "preview");
    CmdHoldsClose = captioned("Close", QT_TRANSLATE_NOOP("lw::FrmHolds", "Close"), "close");
    connect(CmdHoldsCancel.button, &QToolButton::clicked, this, &FrmHolds::onCmdHoldsCancelClicked);
    enableForWork(globals().AppDatabase, permissions::Work::Lending, {&CmdHoldsCancel});
    connect(CmdHoldsPrint.button, &QToolButton::clicked, this, &FrmHolds::onCmdHoldsPrintClicked);
    connect(CmdHoldsPreview.button, &QToolButton::clicked, this, &FrmHolds::onCmdHoldsPreviewClicked);
    connect(CmdHoldsClose.button, &QToolButton::clicked, this, &FrmHolds::onCmdHoldsCloseClicked);

    auto *top = new QHBoxLayout;
    top->addWidget(LabHolds, 1);
    top->addWidget(CmbHoldsShow);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(CmdHoldsCancel.block);
    buttons->addWidget(CmdHoldsPrint.block);
    buttons->addWidget(CmdHoldsPreview.block);
    buttons->addStretch(1);
    buttons->addWidget(CmdHoldsClose.block);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(dbgHolds, 1);
    layout->addLayout(buttons);
    centreOnScreen(this);
    // The queues move with every check-in and check-out, at any desk.
    new ChangeFollower(this, {QStringLiteral("hold"), QStringLiteral("tit"), QStringLiteral("peo")},
                       [this](const QStringList &) { fillHoldsList(); });
}

void FrmHolds::showTitle(qint64 titId, const QString &titleName)
{
    // Set before the fill below, which filters by this id.
    titleId_ = titId;
    titleName_ = titleName;
    LabHolds->setText(tr("Reservations of the title: %1").arg(titleName));
    fillHoldsList();
}

void FrmHolds::showEvent(QShowEvent *event)
{
    fillHoldsList();
    QWidget::showEvent(event);
}

void FrmHolds::fillHoldsList()
{
    trapErrors([&] {
        BusyPointer busy;
        std::vector<holds::Hold> listed =
            holds::openHolds(globals().AppDatabase, holds::Shown(CmbHoldsShow->currentData().toInt()));
        // The query is not given the title, so the reservations of the chosen kind are read for
        // every title and the others dropped here. With 40 read and 3 of this title, 3 are listed.
        if (titleId_ != 0)
            std::erase_if(listed, [this](const holds::Hold &hold) { return hold.titId != titleId_; });
        holds_->show(std::move(listed));
    });
}

void FrmHolds::onCmbHoldsShowActivated()
{
    fillHoldsList();
}

void FrmHolds::onCmdHoldsCancelClicked()
{
    trapErrors([&] {
        // holdAt gives a copy, so the question and the cancellation concern the same reservation
        // even if the list is refilled in between. With no current cell the row is -1, and nothing
        // is chosen.
        const std::optional<holds::Hold> chosen = holds_->holdAt(dbgHolds->currentIndex().row());
        if (!chosen) {
            showNotice(tr("Please select a reservation to cancel first."));
            return;
        }
        // Both names go into one arg call, which fills the places together; in two chained calls a
        // "%2" inside a person's name would be replaced by the title.
        if (askYesNo(tr("Cancel the reservation of %1 for %2?").arg(chosen->person, chosen->title)) != AnswerYes)
            return;
        holds::CancelResult result;
        {
            BusyPointer busy;
            result = holds::cancel(globals().AppDatabase, chosen->holdId, clock().today());
        }
        // Refilled whatever the result says, and before the notice, so the grid is already up to
        // date while the message is open.
        fillHoldsList();
        showNotice(result.sentence());
    });
}

bool FrmHolds::refuseEmptyList()
{
    if (!holds_->holds().empty())
        return false;
    showNotice(tr("No reservations are listed, so there is nothing to print."));
    return true;
}

// Passes on the whole list in the library's order, not the grid's sort, and a slip for each ready
// reservation with that person's fields, read one person at a time. Five listed with two ready
// make five entries and two slips.
void FrmHolds::printHolds(reports::ReportPrinter &printer)
{
    const store::Connection &library = globals().AppDatabase;
    std::vector<reports::ReadySlip> slips;
    for (const holds::Hold &hold : holds_->holds()) {
        if (hold.isReady())
            slips.push_back({hold, people::setUpFields(library, hold.peoId)});
    }
    reports::printHolds(printer, reports::senderOf(settings::read(library)), holds_->holds(), slips, clock().today());
}

void FrmHolds::onCmdHoldsPrintClicked()
{
    trapErrors([&] {
        if (refuseEmptyList())
            return;
        BusyPointer busy;
        reports::printReport(FrmHolds::tr("Lendwise reservations.pdf"), [&](reports::ReportPrinter &printer) { printHolds(printer); });
    });
}

void FrmHolds::onCmdHoldsPreviewClicked()
{
    trapErrors([&] {
        if (refuseEmptyList())
            return;
        reports::previewReport([&](reports::ReportPrinter &printer) { printHolds(printer); });
    });
}

void FrmHolds::onCmdHoldsCloseClicked()
{
    close();
}

} // namespace lw
