#pragma once

#include "gui/conventions/PictureButton.h"

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QToolButton;

namespace lw {

namespace store {
class DataControl;
}
class BoundFields;
class BoundGrid;
class FrmFind;
class PrintOptionPanel;
namespace reports {
struct PersonEntry;
}

// The people window: the borrowers, their names and four fields the user labels in the setup
// window. A person who still has titles out is not deleted.
class FrmPeo : public QWidget {
    Q_OBJECT
public:
    explicit FrmPeo(QWidget *parent = nullptr);
    ~FrmPeo() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    static constexpr int FieldCount = 6;

    void buildControls();
    QWidget *buildListPanel();
    QWidget *buildFieldPanel();
    QWidget *buildButtonRow();
    void connectHandlers();

    void onFrmPeoLoad();
    void onCmdPeoAddClicked();
    void onCmdPeoEditClicked();
    void onCmdPeoSaveClicked();
    void onCmdPeoDeleteClicked();
    void onCmdPeoCancelClicked();
    void onCmdPeoHistoryClicked();
    void onTxtPeoGotFocus(int index);
    void onTxtPeoLostFocus(int index);
    bool onTxtPeoKeyPress(int index, QKeyEvent *event);
    void onCmdPeoAddGotFocus();
    void onCmdPeoAddLostFocus();
    void onCmdPeoSaveGotFocus();

    void showFieldLabels();

    // Finding people by any part of their texts (FrmPeoFind.cpp).
    void onCmdPeoFindClicked();
    void onFrmFindChosen(qint64 peoId);
    bool hasTitlesOut(qint64 peoId);
    void leaveUpdateMode();

    // The people list report (FrmPeoPrint.cpp).
    void buildPrintOptions();
    void onCmdPeoPrintClicked();
    void onCmdPeoPreviewClicked();
    void onCmdPrintGoClicked();
    void onCmdPrintPreviewClicked();
    void printPeople(bool preview);
    reports::PersonEntry shownPerson() const;

    store::DataControl *DatPeo = nullptr;
    BoundFields *fields_ = nullptr;
    BoundGrid *dbgPeo = nullptr;
    QLineEdit *TxtPeoID = nullptr;
    std::array<QLineEdit *, FieldCount> TxtPeo{};
    std::array<QLabel *, FieldCount> LabPeo{};
    CaptionedButton CmdPeoAdd;
    CaptionedButton CmdPeoEdit;
    CaptionedButton CmdPeoSave;
    CaptionedButton CmdPeoDelete;
    CaptionedButton CmdPeoCancel;
    CaptionedButton CmdPeoPrint;
    CaptionedButton CmdPeoPreview;
    CaptionedButton CmdPeoHistory;
    PrintOptionPanel *PnlPrintOption = nullptr;
    QToolButton *CmdPeoFind = nullptr;
    FrmFind *FrmFind_ = nullptr;
};

} // namespace lw
