#pragma once

#include "gui/conventions/PictureButton.h"
#include "library/Statistics.h"

#include <QString>
#include <QWidget>

class QChartView;
class QStandardItemModel;
class QTableView;

namespace lw {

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
