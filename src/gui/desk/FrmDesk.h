#pragma once

#include "gui/conventions/PictureButton.h"
#include "library/Desk.h"

#include <QDateTime>
#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QRadioButton;
class QTableView;
class QTimer;

namespace lw {

// The objectNames of the window and its controls: the window names them by these, and its
// tests and the accessibility checks find them by them.
namespace FrmDeskNames {
inline const QString Window = QStringLiteral("FrmDesk");
inline const QString TxtDeskScan = QStringLiteral("TxtDeskScan");
inline const QString LabDeskScan = QStringLiteral("LabDeskScan");
inline const QString OptDeskLend = QStringLiteral("OptDeskLend");
inline const QString OptDeskReturn = QStringLiteral("OptDeskReturn");
inline const QString OptDeskRenew = QStringLiteral("OptDeskRenew");
inline const QString LabDeskPerson = QStringLiteral("LabDeskPerson");
inline const QString LabDeskStatus = QStringLiteral("LabDeskStatus");
inline const QString dbgDesk = QStringLiteral("dbgDesk");
inline const QString CmdDeskUndo = QStringLiteral("CmdDeskUndo");
inline const QString PnlDeskUndo = QStringLiteral("PnlDeskUndo");
inline const QString CmdDeskNext = QStringLiteral("CmdDeskNext");
inline const QString PnlDeskNext = QStringLiteral("PnlDeskNext");
inline const QString TmrDeskIdle = QStringLiteral("TmrDeskIdle");
} // namespace FrmDeskNames

class DeskModel;

// The circulation desk: one box takes every scan (a scanner is a keyboard that types a code and
// Enter); a person's code makes them the borrower, a title's code lends, takes back or renews it.
// What happened shows in the grid and the status line, never in a box that would stop the run.
class FrmDesk : public QWidget {
    Q_OBJECT
public:
    explicit FrmDesk(QWidget *parent = nullptr);

    // Without a scan for this long the borrower is cleared, so the next person does not borrow
    // on the last one's card.
    static constexpr int IdleSeconds = 120;

protected:
    bool event(QEvent *event) override;

private:
    void buildControls();
    void onTxtDeskScanReturnPressed();
    void onOptDeskModeToggled();
    void onCmdDeskUndoClicked();
    void onCmdDeskNextClicked();
    void onEscapePressed();
    void onTmrDeskIdleTimeout();
    void onChangeFeedTablesChanged(const QStringList &tables);
    desk::Mode mode() const;
    void tell(const desk::Outcome &outcome);
    void showBorrower();
    void clearBorrower(const QString &why);

    desk::Session session_;
    // Browsing while no borrower is chosen: Escape then closes the window; with one, it clears them.
    qint16 deskMode_ = 0;
    QDateTime lastScan_;
    DeskModel *model_ = nullptr;
    QLineEdit *TxtDeskScan = nullptr;
    QRadioButton *OptDeskLend = nullptr;
    QRadioButton *OptDeskReturn = nullptr;
    QRadioButton *OptDeskRenew = nullptr;
    QLabel *LabDeskPerson = nullptr;
    QLabel *LabDeskStatus = nullptr;
    QTableView *dbgDesk = nullptr;
    CaptionedButton CmdDeskUndo;
    CaptionedButton CmdDeskNext;
    QTimer *TmrDeskIdle = nullptr;
};

} // namespace lw
