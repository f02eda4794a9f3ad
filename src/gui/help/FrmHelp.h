#pragma once

#include "gui/help/HelpTexts.h"

#include <QString>
#include <QWidget>

#include <array>

class QLabel;
class QListWidget;
class QPlainTextEdit;

namespace lw {

// The objectNames of the window and its controls: the window names them by these, and its
// tests and the accessibility checks find them by them.
namespace FrmHelpNames {
inline const QString Window = QStringLiteral("FrmHelp");
inline const QString Panel3D1 = QStringLiteral("Panel3D1");
inline const QString LstHelp = QStringLiteral("LstHelp");
inline const QString Panel3D2 = QStringLiteral("Panel3D2");
inline const QString ImgHelp = QStringLiteral("ImgHelp");
inline const QString LabTopic = QStringLiteral("LabTopic");
inline const QString TxtDiscuss = QStringLiteral("TxtDiscuss");
inline const QString CmdHelpExit = QStringLiteral("CmdHelpExit");
inline const QString PnlCatCancel = QStringLiteral("PnlCatCancel");
inline const QString CmdHelpPrint = QStringLiteral("CmdHelpPrint");
inline const QString PnlHelpPrint = QStringLiteral("PnlHelpPrint");
inline const QString CmdHelpPreview = QStringLiteral("CmdHelpPreview");
inline const QString PnlHelpPreview = QStringLiteral("PnlHelpPreview");
inline const QString Label1 = QStringLiteral("Label1");
inline QString ImgHold(int index) { return QStringLiteral("ImgHold(%1)").arg(index); }
} // namespace FrmHelpNames

class Panel3D;
class PictureButton;

// Six fixed help topics: the list on the left, the chosen topic's picture, name and text on
// the right. It reads and writes no table; Print prints the topic shown.
class FrmHelp : public QWidget {
    Q_OBJECT
public:
    explicit FrmHelp(QWidget *parent = nullptr);
    ~FrmHelp() override;

private:
    void buildControls();
    QWidget *buildTopicsPanel();
    QWidget *buildTopicPanel();
    QWidget *buildButtons();
    void buildPictureHolders();
    void connectHandlers();

    void onFrmHelpLoad();
    void onLstHelpClick();
    void onTxtDiscussGotFocus();
    void onCmdHelpExitClicked();
    void onCmdHelpPrintClicked();
    void onCmdHelpPreviewClicked();

    Panel3D *Panel3D1 = nullptr;
    QListWidget *LstHelp = nullptr;
    QLabel *ImgHelp = nullptr;
    QLabel *LabTopic = nullptr;
    QPlainTextEdit *TxtDiscuss = nullptr;
    PictureButton *CmdHelpExit = nullptr;
    PictureButton *CmdHelpPrint = nullptr;
    PictureButton *CmdHelpPreview = nullptr;
    QLabel *Label1 = nullptr;
    std::array<QLabel *, HelpTopicCount> ImgHold{};
};

} // namespace lw
