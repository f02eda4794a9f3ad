#pragma once

#include "gui/conventions/PictureButton.h"

#include <QString>
#include <QWidget>

#include <array>

class QCloseEvent;
class QComboBox;
class QFrame;
class QGridLayout;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace lw {

// The objectNames of the window and its controls: the window names them by these, and its
// tests and the accessibility checks find them by them.
namespace FrmTitNames {
inline const QString Window = QStringLiteral("FrmTit");
inline const QString DatTit = QStringLiteral("DatTit");
inline const QString Panel3D1 = QStringLiteral("Panel3D1");
inline const QString CmbCat = QStringLiteral("CmbCat");
inline const QString OptAll = QStringLiteral("OptAll");
inline const QString OptIn = QStringLiteral("OptIn");
inline const QString OptOut = QStringLiteral("OptOut");
inline const QString dbgTit = QStringLiteral("dbgTit");
inline const QString CmdTitFind = QStringLiteral("CmdTitFind");
inline const QString PnlLetters = QStringLiteral("PnlLetters");
inline const QString CmdTitAdd = QStringLiteral("CmdTitAdd");
inline const QString PnlTitAdd = QStringLiteral("PnlTitAdd");
inline const QString CmdTitEdit = QStringLiteral("CmdTitEdit");
inline const QString PnlTitEdit = QStringLiteral("PnlTitEdit");
inline const QString CmdTitSave = QStringLiteral("CmdTitSave");
inline const QString PnlTitSave = QStringLiteral("PnlTitSave");
inline const QString CmdTitDelete = QStringLiteral("CmdTitDelete");
inline const QString PnlTitDelete = QStringLiteral("PnlTitDelete");
inline const QString CmdTitCancel = QStringLiteral("CmdTitCancel");
inline const QString PnlTitCancel = QStringLiteral("PnlTitCancel");
inline const QString CmdTitPrint = QStringLiteral("CmdTitPrint");
inline const QString PnlTitPrint = QStringLiteral("PnlTitPrint");
inline const QString CmdTitPreview = QStringLiteral("CmdTitPreview");
inline const QString PnlTitPreview = QStringLiteral("PnlTitPreview");
inline const QString CmdTitCheckIn = QStringLiteral("CmdTitCheckIn");
inline const QString PnlTitCheckIn = QStringLiteral("PnlTitCheckIn");
inline const QString CmdTitSearch = QStringLiteral("CmdTitSearch");
inline const QString PnlTitSearch = QStringLiteral("PnlTitSearch");
inline const QString CmdTitRenew = QStringLiteral("CmdTitRenew");
inline const QString PnlTitRenew = QStringLiteral("PnlTitRenew");
inline const QString CmdTitHistory = QStringLiteral("CmdTitHistory");
inline const QString PnlTitHistory = QStringLiteral("PnlTitHistory");
inline const QString CmdTitOverdue = QStringLiteral("CmdTitOverdue");
inline const QString PnlTitOverdue = QStringLiteral("PnlTitOverdue");
inline const QString CmdTitReserve = QStringLiteral("CmdTitReserve");
inline const QString PnlTitReserve = QStringLiteral("PnlTitReserve");
inline const QString CmdTitHolds = QStringLiteral("CmdTitHolds");
inline const QString PnlTitHolds = QStringLiteral("PnlTitHolds");
inline const QString PnlTit1 = QStringLiteral("PnlTit1");
inline const QString PnlTit2 = QStringLiteral("PnlTit2");
inline const QString CmdTitCheckOut = QStringLiteral("CmdTitCheckOut");
inline const QString PnlTitCheckOut = QStringLiteral("PnlTitCheckOut");
inline const QString Label1 = QStringLiteral("Label1");
inline const QString LstPeo = QStringLiteral("LstPeo");
inline const QString Check6 = QStringLiteral("Check6");
inline const QString TxtTitBarcode = QStringLiteral("TxtTitBarcode");
inline const QString LabTitBarcode = QStringLiteral("LabTitBarcode");
inline QString CmdLtr(int index) { return QStringLiteral("CmdLtr(%1)").arg(index); }
inline QString LabTit(int index) { return QStringLiteral("LabTit(%1)").arg(index); }
inline QString TxtTit(int index) { return QStringLiteral("TxtTit(%1)").arg(index); }
} // namespace FrmTitNames

namespace store {
class DataControl;
class ReadOnlyList;
}
class BoundFields;
class BoundGrid;
class BoundList;
class FrmFind;
class PrintOptionPanel;
struct RowLookup;
namespace reports {
struct TitleEntry;
}
namespace loans {
struct ShownLoan;
struct LoanResult;
}

// The titles window: the list of titles with its category and status filters, letter jumps and
// search; adding, editing and deleting titles; lending them to people and taking them back.
class FrmTit : public QWidget {
    Q_OBJECT
public:
    explicit FrmTit(QWidget *parent = nullptr);
    ~FrmTit() override;

    // The boxes of TxtTit by index, each bound to one column of the current title.
    enum TitleField : int {
        FieldCategory = 0,
        FieldTitle = 1,
        FieldCost = 2,
        FieldUser1 = 3,
        FieldUser2 = 4,
        FieldUser3 = 5,
        FieldCategoryNumber = 6,
        FieldBorrowerId = 7,
        FieldDateDue = 8,
        FieldDateOut = 9,
        FieldBorrowerName = 10,
        FieldStatus = 11,
        TitleFieldCount = 12,
    };

    // Makes the title current, listing every title when the list does not hold it; while a
    // title is being added or edited the list stays as it is.
    void showTitle(qint64 titId);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Building the window (FrmTitLayout.cpp).
    void buildControls();
    QWidget *buildListBlock();
    QWidget *buildLetterPanel();
    QWidget *buildTitlePanel();
    QWidget *buildLoanPanel();
    QWidget *buildButtonRows();
    QLineEdit *makeField(int index, QWidget *parent);
    void makeBarcodeField(QGridLayout *layout, int row);
    QLabel *makeFieldLabel(int index, QWidget *parent);
    void connectOperations();
    void setTabOrderOfFields();

    // Load and the list (FrmTit.cpp, FrmTitList.cpp).
    void onFrmTitLoad();
    // Another desk changed these tables: a browsing window shows them as they are now.
    void followChanges(const QStringList &changed);
    // Reads the categories again, keeping the one chosen; true when it was gone and the list
    // was read again for another.
    bool followCategoryList();
    void fillCategoryList();
    // The chosen category's name as stored; the list shows the special one in the user's language.
    QString chosenCategory() const;
    int entryOfCategory(const QString &stored) const;
    void readTitleSettings();
    void fillPeopleList();
    void RefreshTitleList();
    void onCmbCatClicked();
    void assignChosenCategory();
    void onOptStatusClicked();
    void onCmdLtrClicked(int index);
    void onCmdTitSearchClicked();
    void findTitle(const RowLookup &title);
    bool findTitleNumbered(qint64 titId);
    void onCmdTitFindClicked();
    void onFrmFindChosen(qint64 titId);
    void showAllTitles(qint64 titId);
    bool listIsLocked() const;

    // Title editing (FrmTitEditing.cpp).
    void onCmdTitAddClicked();
    void onCmdTitEditClicked();
    void onCmdTitSaveClicked();
    void onCmdTitDeleteClicked();
    void onCmdTitCancelClicked();
    void onTxtTitGotFocus(int index);
    bool onTxtTitKeyPress(int index, QKeyEvent *event);
    void onTxtTitLostFocus(int index);
    void onTxtTitBarcodeGotFocus();
    bool onTxtTitBarcodeKeyPress(QKeyEvent *event);
    void onTxtTitBarcodeLostFocus();
    void testDateField(int index);
    void testCategoryField();
    void lockListFor(const CaptionedButton &operation);
    void leaveUpdateMode();
    bool titleIsSelected() const;
    void storeCurrentTitle();
    QString field(int index) const;
    void setField(int index, const QString &text);

    // Lending (FrmTitLoans.cpp).
    void onCmdTitCheckOutClicked();
    std::optional<qint64> personForLoanAction(const QString &whileEditing);
    void onCmdTitCheckInClicked();
    void onCmdTitRenewClicked();
    void onCmdTitHistoryClicked();
    void onCmdTitOverdueClicked();
    void onCmdTitReserveClicked();
    void onCmdTitHoldsClicked();
    qint64 currentTitleId() const;
    loans::ShownLoan shownLoan() const;
    void tellRefusal(const loans::LoanResult &result);

    // The titles report (FrmTitPrint.cpp).
    void buildPrintOptions();
    void onCmdTitPrintClicked();
    void onCmdTitPreviewClicked();
    void onCmdPrintGoClicked();
    void onCmdPrintPreviewClicked();
    void printTitles(bool preview);
    reports::TitleEntry shownTitle() const;

    store::DataControl *DatTit = nullptr;
    store::ReadOnlyList *people_ = nullptr;
    BoundFields *fields_ = nullptr;
    QFrame *Panel3D1 = nullptr;
    QFrame *PnlTit1 = nullptr;
    QFrame *PnlTit2 = nullptr;
    QFrame *PnlLetters = nullptr;
    QComboBox *CmbCat = nullptr;
    QRadioButton *OptAll = nullptr;
    QRadioButton *OptIn = nullptr;
    QRadioButton *OptOut = nullptr;
    QToolButton *CmdTitFind = nullptr;
    FrmFind *FrmFind_ = nullptr;
    BoundGrid *dbgTit = nullptr;
    std::array<QPushButton *, 26> CmdLtr{};
    std::array<QLineEdit *, TitleFieldCount> TxtTit{};
    std::array<QLabel *, TitleFieldCount> LabTit{}; // none for the hidden boxes 6 and 7
    QLineEdit *TxtTitBarcode = nullptr;
    QLabel *LabTitBarcode = nullptr;
    QLabel *Label1 = nullptr;
    BoundList *LstPeo = nullptr;
    CaptionedButton CmdTitAdd;
    CaptionedButton CmdTitEdit;
    CaptionedButton CmdTitSave;
    CaptionedButton CmdTitDelete;
    CaptionedButton CmdTitCancel;
    CaptionedButton CmdTitPrint;
    CaptionedButton CmdTitPreview;
    CaptionedButton CmdTitCheckIn;
    CaptionedButton CmdTitSearch;
    CaptionedButton CmdTitCheckOut;
    CaptionedButton CmdTitRenew;
    CaptionedButton CmdTitHistory;
    CaptionedButton CmdTitOverdue;
    CaptionedButton CmdTitReserve;
    CaptionedButton CmdTitHolds;
    PrintOptionPanel *PnlPrintOption = nullptr;
};

} // namespace lw
