#pragma once

#include "gui/conventions/PictureButton.h"
#include "gui/reports/ReportPrinter.h"
#include "library/Statistics.h"

#include <QString>
#include <QWidget>

class QChartView;
class QComboBox;
class QTableView;

namespace lw {

class RecordTable;
namespace stats {
class RankingList;
} // namespace stats

// The objectNames of the window and its controls: the window names them by these, and its
// tests and the accessibility checks find them by them.
namespace FrmStatsNames {
inline const QString Window = QStringLiteral("FrmStats");
inline const QString chtLoansByMonth = QStringLiteral("chtLoansByMonth");
inline const QString chtByCategory = QStringLiteral("chtByCategory");
inline const QString dbgTopTitles = QStringLiteral("dbgTopTitles");
inline const QString dbgTopPeople = QStringLiteral("dbgTopPeople");
inline const QString CmdStatsRefresh = QStringLiteral("CmdStatsRefresh");
inline const QString PnlStatsRefresh = QStringLiteral("PnlStatsRefresh");
inline const QString CmdStatsPrint = QStringLiteral("CmdStatsPrint");
inline const QString PnlStatsPrint = QStringLiteral("PnlStatsPrint");
inline const QString CmdStatsPreview = QStringLiteral("CmdStatsPreview");
inline const QString PnlStatsPreview = QStringLiteral("PnlStatsPreview");
inline const QString CmbStatsPeriod = QStringLiteral("CmbStatsPeriod");
inline const QString LabStatsPeriod = QStringLiteral("LabStatsPeriod");
inline const QString CmdStatsSave = QStringLiteral("CmdStatsSave");
inline const QString PnlStatsSave = QStringLiteral("PnlStatsSave");
} // namespace FrmStatsNames

// The library at a glance: loans per month, titles per category, the most lent titles and the
// most active borrowers. It reads the store when it opens and when asked to refresh.
class FrmStats : public QWidget {
    Q_OBJECT
public:
    explicit FrmStats(QWidget *parent = nullptr);

private:
    void buildControls();
    QTableView *makeGrid(const QString &name, RecordTable *model);

    void onFrmStatsLoad();
    void onCmdStatsRefreshClicked();
    void onCmdStatsPrintClicked();
    void onCmdStatsPreviewClicked();
    void onCmbStatsPeriodActivated();
    void onCmdStatsSaveClicked();
    void showFigures();
    statistics::Period chosenPeriod() const;
    void printStatistics(reports::ReportPrinter &printer) const;
    // Both charts one under the other, as they are saved.
    QImage chartsPicture() const;

    statistics::Figures figures_;
    QChartView *chtLoansByMonth = nullptr;
    QChartView *chtByCategory = nullptr;
    QTableView *dbgTopTitles = nullptr;
    QTableView *dbgTopPeople = nullptr;
    stats::RankingList *topTitles_ = nullptr;
    stats::RankingList *topPeople_ = nullptr;
    CaptionedButton CmdStatsRefresh;
    QComboBox *CmbStatsPeriod = nullptr;
    CaptionedButton CmdStatsPrint;
    CaptionedButton CmdStatsPreview;
    CaptionedButton CmdStatsSave;
};

} // namespace lw
