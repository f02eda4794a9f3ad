#pragma once

#include "gui/conventions/PictureButton.h"
#include "library/LoanLists.h"

#include <QWidget>

#include <vector>

class QLabel;

namespace lw {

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
    void onDbgOverdueDoubleClicked(int row);
    void onCmdOverduePrintClicked();
    void onCmdOverdueRemindersClicked();
    void onCmdOverdueCloseClicked();
    bool refuseEmptyList();

    std::vector<loans::OverdueTitle> overdue_;
    QDate listedOn_;
    LoanTable *dbgOverdue = nullptr;
    CaptionedButton CmdOverduePrint;
    CaptionedButton CmdOverdueReminders;
    CaptionedButton CmdOverdueClose;
};

} // namespace lw
