#pragma once

#include "gui/conventions/PictureButton.h"
#include "library/Holds.h"

#include <QWidget>

#include <vector>

class QLabel;

namespace lw {

class LoanTable;

// The loans of one title or of one person, newest first, and beneath them the reservations;
// opened from the titles window and the people window. One window shows one history at a time.
class FrmHistory : public QWidget {
    Q_OBJECT
public:
    static FrmHistory *showTitleHistory(qint64 titId, const QString &titleName);
    static FrmHistory *showPersonHistory(qint64 peoId, const QString &personName);

private:
    FrmHistory();
    static FrmHistory &window();
    void showCaption(const QString &subject);
    void showHolds(const std::vector<holds::Hold> &list, const QString &otherHeader, bool byTitle);
    void onCmdHistoryCloseClicked();

    QLabel *LabHistory = nullptr;
    LoanTable *dbgHistory = nullptr;
    QLabel *LabHistoryHolds = nullptr;
    LoanTable *dbgHistoryHolds = nullptr;
    CaptionedButton CmdHistoryClose;
};

} // namespace lw
