#pragma once

#include "gui/conventions/PictureButton.h"

#include <QString>
#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QToolButton;

namespace lw {

// The objectNames of the window and its controls: the window names them by these, and its
// tests and the accessibility checks find them by them.
namespace FrmPeoNames {
inline const QString Window = QStringLiteral("FrmPeo");
inline const QString DatPeo = QStringLiteral("DatPeo");
inline const QString dbgPeo = QStringLiteral("dbgPeo");
inline const QString TxtPeoID = QStringLiteral("TxtPeoID");
inline const QString CmdPeoFind = QStringLiteral("CmdPeoFind");
inline const QString CmdPeoAdd = QStringLiteral("CmdPeoAdd");
inline const QString PnlPeoAdd = QStringLiteral("PnlPeoAdd");
inline const QString CmdPeoEdit = QStringLiteral("CmdPeoEdit");
inline const QString PnlPeoEdit = QStringLiteral("PnlPeoEdit");
inline const QString CmdPeoSave = QStringLiteral("CmdPeoSave");
inline const QString PnlPeoSave = QStringLiteral("PnlPeoSave");
inline const QString CmdPeoDelete = QStringLiteral("CmdPeoDelete");
inline const QString PnlPeoDelete = QStringLiteral("PnlPeoDelete");
inline const QString CmdPeoCancel = QStringLiteral("CmdPeoCancel");
inline const QString PnlPeoCancel = QStringLiteral("PnlPeoCancel");
inline const QString CmdPeoPrint = QStringLiteral("CmdPeoPrint");
inline const QString PnlPeoPrint = QStringLiteral("PnlPeoPrint");
inline const QString CmdPeoPreview = QStringLiteral("CmdPeoPreview");
inline const QString PnlPeoPreview = QStringLiteral("PnlPeoPreview");
inline const QString CmdPeoHistory = QStringLiteral("CmdPeoHistory");
inline const QString PnlPeoHistory = QStringLiteral("PnlPeoHistory");
inline const QString TxtPeoCardCode = QStringLiteral("TxtPeoCardCode");
inline const QString LabPeoCardCode = QStringLiteral("LabPeoCardCode");
inline QString LabPeo(int index) { return QStringLiteral("LabPeo(%1)").arg(index); }
inline QString TxtPeo(int index) { return QStringLiteral("TxtPeo(%1)").arg(index); }
} // namespace FrmPeoNames

namespace store {
class DataControl;
}
class BoundFields;
class ShownRow;
class BoundGrid;
class RecordWindow;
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

private:
    static constexpr int FieldCount = 6;

    void buildControls();
    QWidget *buildListPanel();
    QWidget *buildFieldPanel();
    QWidget *buildButtonRow();
    void connectHandlers();

    void onFrmPeoLoad();
    // Another desk changed these tables: a browsing window shows them as they are now.
    void onCmdPeoAddClicked();
    void onCmdPeoEditClicked();
    void onCmdPeoSaveClicked();
    void onCmdPeoDeleteClicked();
    void onCmdPeoCancelClicked();
    void onCmdPeoHistoryClicked();

    void showFieldLabels();

    // Finding people by any part of their texts (FrmPeoFind.cpp).
    void onCmdPeoFindClicked();
    void onFrmFindChosen(qint64 peoId);
    bool hasTitlesOut(qint64 peoId);
    void leaveUpdateMode();
    void setBrowsing();

    // The people list report (FrmPeoPrint.cpp).
    void buildPrintOptions();
    void onCmdPeoPrintClicked();
    void onCmdPeoPreviewClicked();
    void onCmdPrintGoClicked();
    void onCmdPrintPreviewClicked();
    void printPeople(bool preview);
    static reports::PersonEntry shownPerson(const ShownRow &shown);

    RecordWindow *record_ = nullptr;
    store::DataControl *DatPeo = nullptr;
    BoundFields *fields_ = nullptr;
    BoundGrid *dbgPeo = nullptr;
    QLineEdit *TxtPeoID = nullptr;
    std::array<QLineEdit *, FieldCount> TxtPeo{};
    std::array<QLabel *, FieldCount> LabPeo{};
    QLineEdit *TxtPeoCardCode = nullptr;
    QLabel *LabPeoCardCode = nullptr;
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
