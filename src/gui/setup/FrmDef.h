#pragma once

#include <QWidget>

#include <array>

class QKeyEvent;
class QLabel;
class QLineEdit;

namespace lw {

class BoundFields;
class PictureButton;
namespace store {
class DataControl;
}

// The settings row: labels of the user-defined fields, the loan period and the company data.
class FrmDef : public QWidget {
    Q_OBJECT
public:
    explicit FrmDef(QWidget *parent = nullptr);
    ~FrmDef() override;

    // The loan period is kept as a 16-bit number by the titles window.
    static constexpr int LongestLoanPeriod = 32767;

private:
    void buildControls();
    void onFrmDefLoad();
    void onCmdLabEditClicked();
    void onCmdLabSaveClicked();
    void onCmdLabCancelClicked();
    void onFieldGotFocus(QLabel *label);
    void onFieldLostFocus(QLabel *label);
    bool onFieldKeyPress(QLineEdit *field, QKeyEvent *event);
    bool onTxtDefNumDaysKeyPress(QKeyEvent *event);

    store::DataControl *DatLab = nullptr;
    BoundFields *bound_ = nullptr;
    std::array<QLineEdit *, 4> TxtDefPeoLab{};
    std::array<QLineEdit *, 3> TxtDefTitLab{};
    QLineEdit *TxtDefNumDays = nullptr;
    std::array<QLineEdit *, 4> TxtCo{}; // TxtCo(1) to TxtCo(4)
    PictureButton *CmdLabEdit = nullptr;
    PictureButton *CmdLabSave = nullptr;
    PictureButton *CmdLabCancel = nullptr;
};

} // namespace lw
