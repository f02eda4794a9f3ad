#pragma once

#include "gui/conventions/PictureButton.h"
#include "library/LoanLists.h"

#include <QString>
#include <QWidget>

#include <vector>

class QLabel;

namespace lw {

// The objectNames of the window and its controls: the window names them by these, and its
// tests and the accessibility checks find them by them.
namespace FrmOverdueNames {
inline const QString Window = QStringLiteral("FrmOverdue");
inline const QString dbgOverdue = QStringLiteral("dbgOverdue");
inline const QString CmdOverduePrint = QStringLiteral("CmdOverduePrint");
inline const QString PnlOverduePrint = QStringLiteral("PnlOverduePrint");
inline const QString CmdOverdueReminders = QStringLiteral("CmdOverdueReminders");
inline const QString PnlOverdueReminders = QStringLiteral("PnlOverdueReminders");
inline const QString CmdOverdueMail = QStringLiteral("CmdOverdueMail");
inline const QString PnlOverdueMail = QStringLiteral("PnlOverdueMail");
inline const QString CmdOverdueClose = QStringLiteral("CmdOverdueClose");
inline const QString PnlOverdueClose = QStringLiteral("PnlOverdueClose");
} // namespace FrmOverdueNames

class LoanTable;

// The titles out past their due date, by person and due date: printed as a list or as one
// reminder per borrower; a double click opens the title in the titles window.
class FrmOverdue : public QWidget {
    Q_OBJECT
public:
    explicit FrmOverdue(QWidget *parent = nullptr);

protected:
    // The list is read afresh each time the window is shown: what is overdue changes with
    // every check-in and with the day.
    void showEvent(QShowEvent *event) override;

private:
    void fillOverdueList();
    void readOverdueList();
    void onDbgOverdueDoubleClicked(int row);
    void onCmdOverduePrintClicked();
    void onCmdOverdueRemindersClicked();
    // E-mails the listed borrowers the reminders that fit them (FrmOverdueMail.cpp).
    void onCmdOverdueMailClicked();
    void onCmdOverdueCloseClicked();
    bool refuseEmptyList();

    std::vector<loans::OverdueTitle> overdue_;
    QDate listedOn_;
    LoanTable *dbgOverdue = nullptr;
    CaptionedButton CmdOverduePrint;
    CaptionedButton CmdOverdueReminders;
    CaptionedButton CmdOverdueMail;
    CaptionedButton CmdOverdueClose;
};

} // namespace lw
