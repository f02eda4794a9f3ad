#pragma once

#include "gui/conventions/PictureButton.h"
#include "library/Statistics.h"

#include <QWidget>

class QChartView;
class QStandardItemModel;
class QTableView;

namespace lw {

// The library at a glance: loans per month, titles per category, the most lent titles and the
// most active borrowers. It reads the store when it opens and when asked to refresh.
class FrmStats : public QWidget {
    Q_OBJECT
public:
    explicit FrmStats(QWidget *parent = nullptr);

private:
    void buildControls();
    QTableView *makeGrid(const QString &name, const QStringList &headings, QStandardItemModel *&model);

    void onFrmStatsLoad();
    void onCmdStatsRefreshClicked();
    void onCmdStatsPrintClicked();
    void onCmdStatsSaveClicked();
    void showFigures();
    // Both charts one under the other, as they are printed and saved.
    QImage chartsPicture() const;

    statistics::Figures figures_;
    QChartView *chtLoansByMonth = nullptr;
    QChartView *chtByCategory = nullptr;
    QTableView *dbgTopTitles = nullptr;
    QTableView *dbgTopPeople = nullptr;
    QStandardItemModel *topTitles_ = nullptr;
    QStandardItemModel *topPeople_ = nullptr;
    CaptionedButton CmdStatsRefresh;
    CaptionedButton CmdStatsPrint;
    CaptionedButton CmdStatsSave;
};

} // namespace lw
