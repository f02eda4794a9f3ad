#pragma once

#include "gui/conventions/PictureButton.h"

#include <QString>
#include <QWidget>

class QComboBox;
class QLabel;
class QTableView;

namespace lw {

// The objectNames of the window and its controls: the window names them by these, and its
// tests and the accessibility checks find them by them.
namespace FrmHoldsNames {
inline const QString Window = QStringLiteral("FrmHolds");
inline const QString LabHolds = QStringLiteral("LabHolds");
inline const QString CmbHoldsShow = QStringLiteral("CmbHoldsShow");
inline const QString dbgHolds = QStringLiteral("dbgHolds");
inline const QString CmdHoldsCancel = QStringLiteral("CmdHoldsCancel");
inline const QString PnlHoldsCancel = QStringLiteral("PnlHoldsCancel");
inline const QString CmdHoldsPrint = QStringLiteral("CmdHoldsPrint");
inline const QString PnlHoldsPrint = QStringLiteral("PnlHoldsPrint");
inline const QString CmdHoldsPreview = QStringLiteral("CmdHoldsPreview");
inline const QString PnlHoldsPreview = QStringLiteral("PnlHoldsPreview");
inline const QString CmdHoldsClose = QStringLiteral("CmdHoldsClose");
inline const QString PnlHoldsClose = QStringLiteral("PnlHoldsClose");
} // namespace FrmHoldsNames

class HoldList;
namespace reports {
class ReportPrinter;
}

// The open reservations: those waiting, those set aside (ready) or both, of every title or of
// one; a reservation is cancelled here, and the list prints with a "ready to collect" slip for
// each title set aside.
class FrmHolds : public QWidget {
    Q_OBJECT
public:
    explicit FrmHolds(QWidget *parent = nullptr);

    // Lists the reservations of this title only (from the titles window).
    void showTitle(qint64 titId, const QString &titleName);

protected:
    // Read afresh each time the window is shown: the queues change at every desk.
    void showEvent(QShowEvent *event) override;

private:
    void fillHoldsList();
    void onCmbHoldsShowActivated();
    void onCmdHoldsCancelClicked();
    void onCmdHoldsPrintClicked();
    void onCmdHoldsPreviewClicked();
    void onCmdHoldsCloseClicked();
    void printHolds(reports::ReportPrinter &printer);
    bool refuseEmptyList();

    qint64 titleId_ = 0; // 0: every title
    QString titleName_;
    HoldList *holds_ = nullptr;
    QLabel *LabHolds = nullptr;
    QComboBox *CmbHoldsShow = nullptr;
    QTableView *dbgHolds = nullptr;
    CaptionedButton CmdHoldsCancel;
    CaptionedButton CmdHoldsPrint;
    CaptionedButton CmdHoldsPreview;
    CaptionedButton CmdHoldsClose;
};

} // namespace lw
