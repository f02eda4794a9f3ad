#pragma once

#include "gui/conventions/PictureButton.h"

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

    QLabel *LabHistory = nullptr;
    LoanTable *dbgHistory = nullptr;
    CaptionedButton CmdHistoryClose;
};

} // namespace lw
