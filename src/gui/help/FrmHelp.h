#pragma once

#include "gui/help/HelpTexts.h"

#include <QWidget>

#include <array>

class QLabel;
class QListWidget;
class QPlainTextEdit;

namespace lw {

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
