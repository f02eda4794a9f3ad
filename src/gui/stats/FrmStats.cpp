/*
 * Shows lending statistics as two charts and two ranking lists, and prints, previews or saves
 * them. A refresh gathers the figures for the chosen period into figures_, and everything shown or
 * put on paper is drawn from that copy. Output therefore matches the last successful refresh, even
 * if the store has changed since. The charts are built anew for each use: in the window's own
 * palette on screen, in fixed paper colours for output.
 */
#include "gui/stats/FrmStats.h"

#include "gui/app/Globals.h"
#include "gui/conventions/BusyPointer.h"
#include "gui/conventions/ErrorTrap.h"
#include "gui/conventions/Messages.h"
#include "gui/conventions/RecordTable.h"
#include "gui/conventions/WindowPlacement.h"
#include "gui/reports/PrintJob.h"
#include "gui/stats/StatsCharts.h"
#include "gui/stats/StatsRankings.h"
#include "gui/stats/StatsReport.h"
#include "library/Clock.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QDir>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTableView>
#include <QVBoxLayout>

namespace lw {

namespace {

// The macro only marks the text for translation; the lookup happens where tr(Caption) is called.
// Its context must stay equal to the class name, or the translation is not found.
const char *const Caption = QT_TRANSLATE_NOOP("lw::FrmStats", "Statistics");

// A chart as printed and saved: wide enough for a category's name in full beside its bar.
const QSize PaperChartSize(1200, 560);

// The order here is the order in the combo box. The first entry is also the period the window
// opens with, since a combo selects the first item added to it.
constexpr statistics::Period Periods[] = {statistics::Period::LastTwelveMonths, statistics::Period::ThisYear,
                                          statistics::Period::LastYear, statistics::Period::Everything};

QChartView *makeChartView(const QString &name, const QString &accessibleName, QWidget *parent)
{
    auto *view = new QChartView(parent);
    view->setObjectName(name);
    view->setAccessibleName(accessibleName);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(QSize(580, 300));
    return view;
}

// Takes over the new chart. QChartView::setChart hands the previous chart back to the caller, so
// it is deleted here, or each refresh would leak one. It is deleted only after the swap, so the
// view never points to a destroyed chart.
void replaceChart(QChartView *view, QChart *chart, const QStringList &numbers)
{
    QChart *previous = view->chart();
    view->setChart(chart);
    delete previous;
    view->setAccessibleDescription(numbers.join(QStringLiteral("; ")));
    // A tool tip reads its text as markup when it looks like some; the numbers carry category names.
    view->setToolTip(Qt::convertFromPlainText(numbers.join(QLatin1Char('\n')), Qt::WhiteSpaceNoWrap));
}

} // namespace

// The order matters: the controls must exist before their signals are connected, and loading comes
// last because it reads the period combo and fills the charts and lists.
FrmStats::FrmStats(QWidget *parent) : QWidget(parent)
{
    setUpWorkingWindow(this, FrmStatsNames::Window, FrmStats::tr(Caption));
    buildControls();
    connect(CmdStatsRefresh.button, &QToolButton::clicked, this, &FrmStats::onCmdStatsRefreshClicked);
    connect(CmdStatsPrint.button, &QToolButton::clicked, this, &FrmStats::onCmdStatsPrintClicked);
    connect(CmdStatsPreview.button, &QToolButton::clicked, this, &FrmStats::onCmdStatsPreviewClicked);
    // The activated signal comes only from a choice by the user, not from a change made in code,
    // and it comes even when the same period is picked again, which then gathers the figures anew.
    connect(CmbStatsPeriod, &QComboBox::activated, this, &FrmStats::onCmbStatsPeriodActivated);
    connect(CmdStatsSave.button, &QToolButton::clicked, this, &FrmStats::onCmdStatsSaveClicked);
    onFrmStatsLoad();
}

QTableView *FrmStats::makeGrid(const QString &name, RecordTable *model)
{
    auto *grid = new QTableView(this);
    grid->setObjectName(name);
    showSortable(grid, model);
    grid->setMinimumHeight(220);
    return grid;
}

void FrmStats::buildControls()
{
    chtLoansByMonth = makeChartView(FrmStatsNames::chtLoansByMonth, FrmStats::tr("Loans per month"), this);
    chtByCategory = makeChartView(FrmStatsNames::chtByCategory, FrmStats::tr("Titles per category"), this);
    // Each list model is created before its grid, because makeGrid attaches it straight away. The
    // window is its parent and so deletes it.
    topTitles_ = new stats::RankingList(stats::RankingList::Of::Titles, this);
    dbgTopTitles = makeGrid(FrmStatsNames::dbgTopTitles, topTitles_);
    dbgTopTitles->setAccessibleName(FrmStats::tr("The most lent titles"));
    topPeople_ = new stats::RankingList(stats::RankingList::Of::People, this);
    dbgTopPeople = makeGrid(FrmStatsNames::dbgTopPeople, topPeople_);
    dbgTopPeople->setAccessibleName(FrmStats::tr("The most active borrowers"));

    CmdStatsRefresh = makeCaptionedButton(FrmStatsNames::CmdStatsRefresh, FrmStatsNames::PnlStatsRefresh,
                                          FrmStats::tr("Refresh"), QStringLiteral("search"), this);
    CmdStatsPrint = makeCaptionedButton(FrmStatsNames::CmdStatsPrint, FrmStatsNames::PnlStatsPrint,
                                        FrmStats::tr("Print"), QStringLiteral("print"), this);
    CmdStatsPreview = makeCaptionedButton(FrmStatsNames::CmdStatsPreview, FrmStatsNames::PnlStatsPreview,
                                          FrmStats::tr("Preview"), QStringLiteral("preview"), this);
    CmbStatsPeriod = new QComboBox(this);
    CmbStatsPeriod->setObjectName(FrmStatsNames::CmbStatsPeriod);
    // The enum value travels as item data, so chosenPeriod does not depend on the translated text
    // or on the position in the list.
    for (const statistics::Period period : Periods)
        CmbStatsPeriod->addItem(stats::periodName(period), int(period));
    auto *periodLabel = new QLabel(FrmStats::tr("Period:"), this);
    periodLabel->setObjectName(FrmStatsNames::LabStatsPeriod);
    CmdStatsSave = makeCaptionedButton(FrmStatsNames::CmdStatsSave, FrmStatsNames::PnlStatsSave,
                                       FrmStats::tr("Save"), QStringLiteral("save"), this);

    auto *grid = new QGridLayout;
    grid->addWidget(chtLoansByMonth, 0, 0);
    grid->addWidget(chtByCategory, 0, 1);
    grid->addWidget(dbgTopTitles, 1, 0);
    grid->addWidget(dbgTopPeople, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(periodLabel);
    buttons->addWidget(CmbStatsPeriod);
    buttons->addStretch(1);
    // Iterates over pointers so that the members themselves are used, not copies. The shared fixed
    // width keeps the buttons equal however long their translated captions are.
    for (const CaptionedButton *command : {&CmdStatsRefresh, &CmdStatsPrint, &CmdStatsPreview, &CmdStatsSave}) {
        command->button->setTabStop(true);
        command->block->setFixedWidth(84);
        buttons->addWidget(command->block);
    }
    auto *layout = new QVBoxLayout(this);
    // The stretch of 1 gives spare height to the charts and lists, while the button row keeps its
    // own height.
    layout->addLayout(grid, 1);
    layout->addLayout(buttons);
}

void FrmStats::onFrmStatsLoad()
{
    onCmdStatsRefreshClicked();
    centreOnScreen(this);
}

// If gathering throws, the assignment does not take place and showFigures is not reached, so
// figures_ and the display both keep the earlier figures.
void FrmStats::onCmdStatsRefreshClicked()
{
    trapErrors([&] {
        BusyPointer busy;
        figures_ = statistics::gather(globals().AppDatabase, clock().today(), chosenPeriod());
        showFigures();
    });
}

void FrmStats::onCmbStatsPeriodActivated()
{
    onCmdStatsRefreshClicked();
}

// Without a current item toInt would give 0, whatever period that is. This does not arise, because
// buildControls fills the combo before the first refresh.
statistics::Period FrmStats::chosenPeriod() const
{
    return statistics::Period(CmbStatsPeriod->currentData().toInt());
}

// Draws both charts and both lists from the same figures_, so they agree with one another. The
// category text has a line for each category, while the chart sums the smaller ones into one bar
// when there are many.
void FrmStats::showFigures()
{
    replaceChart(chtLoansByMonth, stats::loansByMonthChart(figures_, palette()), stats::loansByMonthText(figures_));
    replaceChart(chtByCategory, stats::byCategoryChart(figures_, palette()), stats::byCategoryText(figures_));
    topTitles_->show(figures_.topTitles);
    topPeople_->show(figures_.topBorrowers);
}

// Builds fresh charts instead of using those on screen, because chartPicture deletes the chart it
// is given and the paper colours differ from the window's.
QImage FrmStats::chartsPicture() const
{
    const QImage months = stats::chartPicture(stats::loansByMonthChart(figures_, stats::paperPalette()), PaperChartSize);
    const QImage categories = stats::chartPicture(stats::byCategoryChart(figures_, stats::paperPalette()), PaperChartSize);
    // The picture is as wide as the wider chart and as high as both together: two of 1200 by 560
    // give 1200 by 1120.
    QImage both(std::max(months.width(), categories.width()), months.height() + categories.height(), QImage::Format_RGB32);
    // A new QImage has undefined contents, so the area beside a narrower chart would otherwise
    // show stray pixels.
    both.fill(Qt::white);
    QPainter painter(&both);
    painter.drawImage(0, 0, months);
    painter.drawImage(0, months.height(), categories);
    return both;
}

// Shared by Print and Preview, so both give the same pages. It reads figures_ without gathering
// again and changes nothing in the window, so it can run repeatedly.
void FrmStats::printStatistics(reports::ReportPrinter &printer) const
{
    stats::printStatistics(printer, figures_,
                           stats::chartPicture(stats::loansByMonthChart(figures_, stats::paperPalette()), PaperChartSize),
                           stats::chartPicture(stats::byCategoryChart(figures_, stats::paperPalette()), PaperChartSize),
                           clock().today());
}

void FrmStats::onCmdStatsPrintClicked()
{
    trapErrors([&] {
        BusyPointer busy;
        reports::printReport(FrmStats::tr("Lendwise statistics.pdf"),
                             [&](reports::ReportPrinter &printer) { printStatistics(printer); });
    });
}

void FrmStats::onCmdStatsPreviewClicked()
{
    // The inner lambda holds only the window's pointer, so the window must outlive the drawing of
    // the preview.
    trapErrors([&] { reports::previewReport([&](reports::ReportPrinter &printer) { printStatistics(printer); }); });
}

// The ending of the file name decides the format, not the filter picked in the dialog:
// "charts.PDF" becomes a PDF, and a name with another ending or none is written as PNG.
void FrmStats::onCmdStatsSaveClicked()
{
    trapErrors([&] {
        const std::optional<QString> chosen = messageService().askSaveFileName(
            FrmStats::tr(Caption), QStringLiteral("Lendwise statistics.png"), FrmStats::tr("PNG image (*.png);;PDF document (*.pdf)"));
        if (!chosen || chosen->isEmpty())
            return;
        BusyPointer busy;
        const QImage picture = chartsPicture();
        // Written under a temporary name and put in place whole, so a failed save leaves no half file.
        QSaveFile file(*chosen);
        // Carries success through the steps below. If opening fails, both branches are skipped and
        // commit is not called.
        bool written = file.open(QIODevice::WriteOnly);
        if (written && chosen->endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
            QPdfWriter pdf(&file);
            pdf.setTitle(FrmStats::tr(Caption));
            QPainter painter(&pdf);
            const QRect page = painter.viewport();
            // Scales the picture to the largest size that fits the page without distortion, from
            // the top left corner. A picture of 1200 by 1120 on a page of 9000 by 13000 is limited
            // by the width, at 7.5 times, and becomes 9000 by 8400.
            painter.drawImage(QRectF(QPointF(0, 0), QSizeF(picture.size()).scaled(page.size(), Qt::KeepAspectRatio)), picture);
            // Ending the painter completes the PDF, so it must come before commit puts the file in
            // place.
            written = painter.end();
        } else if (written) {
            // The format is named because a save to a device has no file name to derive it from.
            written = picture.save(&file, "PNG");
        }
        if (!written || !file.commit()) {
            showStop(FrmStats::tr("The charts could not be saved to %1: %2").arg(*chosen, file.errorString()));
            return;
        }
        // The busy object lives until the lambda ends, so the pointer is restored by hand before
        // the notice appears.
        restoreNormalPointer();
        showNotice(FrmStats::tr("The charts were saved to %1.").arg(QDir::toNativeSeparators(*chosen)));
    });
}

} // namespace lw
