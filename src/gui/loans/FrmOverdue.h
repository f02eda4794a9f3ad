#pragma once

#include "gui/conventions/PictureButton.h"
#include "library/LoanLists.h"

#include <QString>
#include <QWidget>

#include <vector>

class QComboBox;
class QLabel;
class QTableView;

namespace lw {

// The objectNames of the window and its controls: the window names them by these, and its
// tests and the accessibility checks find them by them.
namespace FrmOverdueNames {
inline const QString Window = QStringLiteral("FrmOverdue");
inline const QString dbgOverdue = QStringLiteral("dbgOverdue");
inline const QString CmbOverdueShow = QStringLiteral("CmbOverdueShow");
inline const QString LabOverdueShow = QStringLiteral("LabOverdueShow");
inline const QString CmdOverduePreview = QStringLiteral("CmdOverduePreview");
inline const QString PnlOverduePreview = QStringLiteral("PnlOverduePreview");
inline const QString CmdOverduePrint = QStringLiteral("CmdOverduePrint");
inline const QString PnlOverduePrint = QStringLiteral("PnlOverduePrint");
inline const QString CmdOverdueReminders = QStringLiteral("CmdOverdueReminders");
inline const QString PnlOverdueReminders = QStringLiteral("PnlOverdueReminders");
inline const QString CmdRemindersPreview = QStringLiteral("CmdRemindersPreview");
inline const QString PnlRemindersPreview = QStringLiteral("PnlRemindersPreview");
inline const QString CmdOverdueMail = QStringLiteral("CmdOverdueMail");
inline const QString PnlOverdueMail = QStringLiteral("PnlOverdueMail");
inline const QString CmdOverdueClose = QStringLiteral("CmdOverdueClose");
inline const QString PnlOverdueClose = QStringLiteral("PnlOverdueClose");
} // namespace FrmOverdueNames

class OutListModel;

// Who has what: the titles overdue (the default), due within a week or all that are out, by
// person and due date or sorted by any heading; printed as a table or as one reminder per
// borrower, as chosen; a double click opens the title in the titles window.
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
    void onCmbOverdueShowActivated();
    void onDbgOverdueDoubleClicked(const QModelIndex &index);
    void onCmdOverduePrintClicked();
    void onCmdOverduePreviewClicked();
    void printList(bool preview);
    loans::OutList shownList() const;
    void onCmdOverdueRemindersClicked();
    void onCmdRemindersPreviewClicked();
    void printReminders(bool preview);
    // E-mails the listed borrowers the reminders that fit them (FrmOverdueMail.cpp).
    void onCmdOverdueMailClicked();
    void onCmdOverdueCloseClicked();
    bool refuseEmptyList();

    QDate listedOn_;
    OutListModel *model_ = nullptr;
    QComboBox *CmbOverdueShow = nullptr;
    QTableView *dbgOverdue = nullptr;
    CaptionedButton CmdOverduePrint;
    CaptionedButton CmdOverduePreview;
    CaptionedButton CmdOverdueReminders;
    CaptionedButton CmdRemindersPreview;
    CaptionedButton CmdOverdueMail;
    CaptionedButton CmdOverdueClose;
};

} // namespace lw
