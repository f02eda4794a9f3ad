/*
 * Declares the settings window, a widget that keeps plain pointers to its controls and to the
 * helpers that bind and guard them, together with the names those controls are found by. Editing
 * is driven by the Edit, Save and Cancel buttons, each with its own handler. The mail block and
 * the sort language block are built by separate methods that hand back a layout for the caller to
 * place. The pointers start as null, so a method that uses a control depends on the building
 * methods having run first.
 */
#pragma once

#include <QString>
#include <QWidget>

#include <array>

class QComboBox;
class QKeyEvent;
class QLabel;
class QLayout;
class QLineEdit;

namespace lw {

// The objectNames of the window and its controls: the window names them by these, and its
// tests and the accessibility checks find them by them.
namespace FrmDefNames {
// These constants are inline so that several source files can include the header and still share
// one object per name, without duplicate definitions at link time. A changed string also changes
// what a lookup by objectName has to ask for.
inline const QString Window = QStringLiteral("FrmDef");
inline const QString DatLab = QStringLiteral("DatLab");
inline const QString Label1 = QStringLiteral("Label1");
inline const QString Label2 = QStringLiteral("Label2");
inline const QString Label3 = QStringLiteral("Label3");
inline const QString TxtDefNumDays = QStringLiteral("TxtDefNumDays");
inline const QString LabDefNumDays = QStringLiteral("LabDefNumDays");
inline const QString TxtDefMaxLoans = QStringLiteral("TxtDefMaxLoans");
inline const QString LabDefMaxLoans = QStringLiteral("LabDefMaxLoans");
inline const QString TxtDefHoldDays = QStringLiteral("TxtDefHoldDays");
inline const QString LabDefHoldDays = QStringLiteral("LabDefHoldDays");
inline const QString Label5 = QStringLiteral("Label5");
inline const QString Line1 = QStringLiteral("Line1");
inline const QString Line2 = QStringLiteral("Line2");
inline const QString Label4 = QStringLiteral("Label4");
inline const QString Line3 = QStringLiteral("Line3");
inline const QString CmdLabEdit = QStringLiteral("CmdLabEdit");
inline const QString PnlLabEdit = QStringLiteral("PnlLabEdit");
inline const QString CmdLabSave = QStringLiteral("CmdLabSave");
inline const QString PnlLabSave = QStringLiteral("PnlLabSave");
inline const QString CmdLabCancel = QStringLiteral("CmdLabCancel");
inline const QString PnlLabCancel = QStringLiteral("PnlLabCancel");
inline const QString Label6 = QStringLiteral("Label6");
// The index goes into the name as given, with no range check: 2 yields "TxtDefPeoLab(2)". The
// parentheses are part of the name, so a lookup must include them.
inline QString TxtDefPeoLab(int index) { return QStringLiteral("TxtDefPeoLab(%1)").arg(index); }
inline QString LabDefPeoLab(int index) { return QStringLiteral("LabDefPeoLab(%1)").arg(index); }
inline QString TxtDefTitLab(int index) { return QStringLiteral("TxtDefTitLab(%1)").arg(index); }
inline QString LabDefTitLab(int index) { return QStringLiteral("LabDefTitLab(%1)").arg(index); }
inline QString TxtCo(int index) { return QStringLiteral("TxtCo(%1)").arg(index); }
inline QString LabCo(int index) { return QStringLiteral("LabCo(%1)").arg(index); }
// The mail settings.
inline const QString LabDefMail = QStringLiteral("LabDefMail");
inline const QString TxtDefSmtpHost = QStringLiteral("TxtDefSmtpHost");
inline const QString LabDefSmtpHost = QStringLiteral("LabDefSmtpHost");
inline const QString TxtDefSmtpPort = QStringLiteral("TxtDefSmtpPort");
inline const QString LabDefSmtpPort = QStringLiteral("LabDefSmtpPort");
inline const QString CmbDefSmtpSecurity = QStringLiteral("CmbDefSmtpSecurity");
inline const QString LabDefSmtpSecurity = QStringLiteral("LabDefSmtpSecurity");
inline const QString TxtDefSmtpUser = QStringLiteral("TxtDefSmtpUser");
inline const QString LabDefSmtpUser = QStringLiteral("LabDefSmtpUser");
inline const QString TxtDefSmtpPassword = QStringLiteral("TxtDefSmtpPassword");
inline const QString LabDefSmtpPassword = QStringLiteral("LabDefSmtpPassword");
inline const QString TxtDefMailFrom = QStringLiteral("TxtDefMailFrom");
inline const QString LabDefMailFrom = QStringLiteral("LabDefMailFrom");
inline const QString CmbDefMailField = QStringLiteral("CmbDefMailField");
inline const QString LabDefMailField = QStringLiteral("LabDefMailField");
inline const QString TxtDefRemindDays = QStringLiteral("TxtDefRemindDays");
inline const QString LabDefRemindDays = QStringLiteral("LabDefRemindDays");
// The language the server's lists sort in (FrmDefSortLanguage.cpp).
inline const QString CmbDefSortLanguage = QStringLiteral("CmbDefSortLanguage");
inline const QString LabDefSortLanguage = QStringLiteral("LabDefSortLanguage");
} // namespace FrmDefNames

// Forward declarations are enough here because the class holds only pointers to these types. A
// source file that calls their members has to include the full headers itself.
class BoundFields;
class RecordWindow;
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
    // The mail settings, bound like the rest; the password goes to the desktop's secret store.
    QLayout *buildMailBlock(QWidget *panel, QWidget *tabAfter, QWidget *tabBefore);
    QString refusalOfMailSettings() const;
    void saveMailPassword();
    void enableMailChoices(bool editing);
    // The server's sort language: chosen while editing by a desk that may manage, recorded at Save.
    QLayout *buildSortLanguageBlock(QWidget *panel);
    // Empties and refills the combo from the library's recorded language, so it can be called
    // again and drops a choice that was not saved. It needs the combo from buildSortLanguageBlock
    // to exist.
    void showSortLanguage();
    // Leaves the library untouched when this desk may not choose, when nothing is selected or when
    // the selection equals the recorded language.
    void saveSortLanguage();
    void onFrmDefLoad();
    void onCmdLabEditClicked();
    void onCmdLabSaveClicked();
    void onCmdLabCancelClicked();
    bool onTxtDefNumDaysKeyPress(QKeyEvent *event);

    // Must be set before buildSortLanguageBlock runs, which registers its combo with it through
    // guardField.
    RecordWindow *record_ = nullptr;
    store::DataControl *DatLab = nullptr;
    BoundFields *bound_ = nullptr;
    // The empty braces set the elements to null; without them the pointers would hold
    // indeterminate values until the controls are built.
    std::array<QLineEdit *, 4> TxtDefPeoLab{};
    std::array<QLineEdit *, 3> TxtDefTitLab{};
    QLineEdit *TxtDefNumDays = nullptr;
    QLineEdit *TxtDefMaxLoans = nullptr;
    QLineEdit *TxtDefHoldDays = nullptr;
    std::array<QLineEdit *, 4> TxtCo{}; // TxtCo(1) to TxtCo(4)
    QLineEdit *TxtDefSmtpHost = nullptr;
    QLineEdit *TxtDefSmtpPort = nullptr;
    QComboBox *CmbDefSmtpSecurity = nullptr;
    QLineEdit *TxtDefSmtpUser = nullptr;
    QLineEdit *TxtDefSmtpPassword = nullptr;
    QLineEdit *TxtDefMailFrom = nullptr;
    QComboBox *CmbDefMailField = nullptr;
    // Also an anchor for the tab order: the sort language combo is placed directly after it, so it
    // has to be created before that block is built.
    QLineEdit *TxtDefRemindDays = nullptr;
    // Each entry shows a readable language name and carries the language tag as its item data.
    // Saving reads the tag, never the shown text.
    QComboBox *CmbDefSortLanguage = nullptr;
    PictureButton *CmdLabEdit = nullptr;
    // The sort language block puts this button after its combo in the tab order, so the button
    // must exist by then.
    PictureButton *CmdLabSave = nullptr;
    PictureButton *CmdLabCancel = nullptr;
};

} // namespace lw
