#pragma once

#include "gui/conventions/PictureButton.h"
#include "library/Notices.h"

#include <QWidget>

class QLabel;

namespace lw {

class LoanTable;

// The loans of one title or of one person, newest first; opened from the titles window and the
// people window. One window shows one history at a time.
class FrmHistory : public QWidget {
    Q_OBJECT
public:
    static FrmHistory *showTitleHistory(qint64 titId, const QString &titleName);
    static FrmHistory *showPersonHistory(qint64 peoId, const QString &personName);

private:
    FrmHistory();
    static FrmHistory &window();
    void showCaption(const QString &subject);
    void onCmdHistoryCloseClicked();
    // The reminders sent or tried, below the loans.
    void showNotices(const std::vector<notices::Notice> &notices, bool ofTitle);

    QLabel *LabHistory = nullptr;
    LoanTable *dbgHistory = nullptr;
    LoanTable *dbgHistoryNotices = nullptr;
    CaptionedButton CmdHistoryClose;
};

} // namespace lw
