#pragma once

#include "gui/conventions/PictureButton.h"
#include "gui/reports/LabelSheet.h"
#include "library/Labels.h"

#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace lw {

namespace reports {
class ReportPrinter;
}

// The objectNames of the window and its controls: the window names them by these, and its
// tests and the accessibility checks find them by them.
namespace FrmLabelsNames {
inline const QString Window = QStringLiteral("FrmLabels");
inline const QString OptLabelsTitles = QStringLiteral("OptLabelsTitles");
inline const QString OptLabelsPeople = QStringLiteral("OptLabelsPeople");
inline const QString OptLabelsCategory = QStringLiteral("OptLabelsCategory");
inline const QString CmbLabelsCategory = QStringLiteral("CmbLabelsCategory");
inline const QString OptLabelsSince = QStringLiteral("OptLabelsSince");
inline const QString TxtLabelsSince = QStringLiteral("TxtLabelsSince");
inline const QString OptLabelsRange = QStringLiteral("OptLabelsRange");
inline const QString LabLabelsFrom = QStringLiteral("LabLabelsFrom");
inline const QString TxtLabelsFrom = QStringLiteral("TxtLabelsFrom");
inline const QString LabLabelsTo = QStringLiteral("LabLabelsTo");
inline const QString TxtLabelsTo = QStringLiteral("TxtLabelsTo");
inline const QString OptLabelsAll = QStringLiteral("OptLabelsAll");
inline const QString LabLabelsSheet = QStringLiteral("LabLabelsSheet");
inline const QString CmbLabelsSheet = QStringLiteral("CmbLabelsSheet");
inline const QString LabLabelsStart = QStringLiteral("LabLabelsStart");
inline const QString TxtLabelsStart = QStringLiteral("TxtLabelsStart");
inline const QString CmdLabelsPreview = QStringLiteral("CmdLabelsPreview");
inline const QString PnlLabelsPreview = QStringLiteral("PnlLabelsPreview");
inline const QString CmdLabelsPrint = QStringLiteral("CmdLabelsPrint");
inline const QString PnlLabelsPrint = QStringLiteral("PnlLabelsPrint");
inline const QString CmdLabelsClose = QStringLiteral("CmdLabelsClose");
inline const QString PnlLabelsClose = QStringLiteral("PnlLabelsClose");
} // namespace FrmLabelsNames

// Prints barcode labels for the titles and borrower cards for the people, on sheets of labels
// or a label printer's roll; the rows and their codes are the library's (library/Labels.h).
class FrmLabels : public QWidget {
    Q_OBJECT
public:
    explicit FrmLabels(QWidget *parent = nullptr);

protected:
    // The categories are read afresh each time the window is shown.
    void showEvent(QShowEvent *event) override;

private:
    // What a printout needs, read from the window and the library; nothing when a notice said
    // why there is nothing to print.
    struct Job {
        const reports::LabelSheet *sheet = nullptr;
        int firstFreeSlot = 0;
        QString company;
        std::vector<labels::Labelled> rows;
    };

    void buildControls();
    void fillCategoryList();
    void followChoices();
    std::optional<labels::Choice> choiceOfRows();
    std::optional<int> firstFreeSlot(const reports::LabelSheet &sheet);
    std::optional<Job> readJob();
    void printJob(reports::ReportPrinter &printer, const Job &job) const;

    void onOptLabelsToggled();
    void onCmbLabelsSheetActivated();
    void onCmdLabelsPreviewClicked();
    void onCmdLabelsPrintClicked();
    void onCmdLabelsCloseClicked();

    QRadioButton *OptLabelsTitles = nullptr;
    QRadioButton *OptLabelsPeople = nullptr;
    QRadioButton *OptLabelsCategory = nullptr;
    QComboBox *CmbLabelsCategory = nullptr;
    QRadioButton *OptLabelsSince = nullptr;
    QLineEdit *TxtLabelsSince = nullptr;
    QRadioButton *OptLabelsRange = nullptr;
    QLineEdit *TxtLabelsFrom = nullptr;
    QLineEdit *TxtLabelsTo = nullptr;
    QRadioButton *OptLabelsAll = nullptr;
    QComboBox *CmbLabelsSheet = nullptr;
    QLineEdit *TxtLabelsStart = nullptr;
    CaptionedButton CmdLabelsPreview;
    CaptionedButton CmdLabelsPrint;
    CaptionedButton CmdLabelsClose;
};

} // namespace lw
