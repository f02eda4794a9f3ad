#pragma once

#include "gui/conventions/PictureButton.h"
#include "library/Notices.h"

#include <QWidget>

class QLabel;
class QTableView;

namespace lw {

class HistoryModel;
class NoticeList;

// What happened to the loans of one title or of one person, newest first: each lending, renewal
// and return and each reservation's placing, setting aside and end, with the reminders below;
// opened from the titles window and the people window. One window shows one history at a time,
// and reads it again when the loans change.
class FrmHistory : public QWidget {
    Q_OBJECT
public:
    static FrmHistory *showTitleHistory(qint64 titId, const QString &titleName);
    static FrmHistory *showPersonHistory(qint64 peoId, const QString &personName);

private:
    FrmHistory();
    static FrmHistory &window();
    void showCaption(const QString &subject);
    void readEvents();
    void onCmdHistoryCloseClicked();
    // The reminders sent or tried, below the loans.
    void showNotices(const std::vector<notices::Notice> &notices, bool ofTitle);

    QLabel *LabHistory = nullptr;
    QTableView *dbgHistory = nullptr;
    QTableView *dbgHistoryNotices = nullptr;
    CaptionedButton CmdHistoryClose;
    HistoryModel *events_ = nullptr;
    NoticeList *notices_ = nullptr;
    bool ofTitle_ = true;
    qint64 subject_ = 0;
};

} // namespace lw
