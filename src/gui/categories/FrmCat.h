#pragma once

#include "gui/conventions/PictureButton.h"

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;

namespace lw {

// The objectNames of the window and its controls: the window names them by these, and its
// tests and the accessibility checks find them by them.
namespace FrmCatNames {
inline const QString Window = QStringLiteral("FrmCat");
inline const QString DatCat = QStringLiteral("DatCat");
inline const QString dbgCat = QStringLiteral("dbgCat");
inline const QString TxtCat = QStringLiteral("TxtCat");
inline const QString LabCatDays = QStringLiteral("LabCatDays");
inline const QString TxtCatDays = QStringLiteral("TxtCatDays");
inline const QString CmdCatAdd = QStringLiteral("CmdCatAdd");
inline const QString PnlCatAdd = QStringLiteral("PnlCatAdd");
inline const QString CmdCatEdit = QStringLiteral("CmdCatEdit");
inline const QString PnlCatEdit = QStringLiteral("PnlCatEdit");
inline const QString CmdCatSave = QStringLiteral("CmdCatSave");
inline const QString PnlCatSave = QStringLiteral("PnlCatSave");
inline const QString CmdCatDelete = QStringLiteral("CmdCatDelete");
inline const QString PnlCatDelete = QStringLiteral("PnlCatDelete");
inline const QString CmdCatCancel = QStringLiteral("CmdCatCancel");
inline const QString PnlCatCancel = QStringLiteral("PnlCatCancel");
inline const QString CmdCatPrint = QStringLiteral("CmdCatPrint");
inline const QString PnlCatPrint = QStringLiteral("PnlCatPrint");
inline const QString CmdCatPreview = QStringLiteral("CmdCatPreview");
inline const QString PnlCatPreview = QStringLiteral("PnlCatPreview");
inline const QString Label1 = QStringLiteral("Label1");
} // namespace FrmCatNames

namespace store {
class DataControl;
}
class BoundFields;
class BoundGrid;
class RecordWindow;
namespace reports {
class CategoryListReport;
class ReportPrinter;
}

// The categories window: adds, renames and deletes categories. The store carries a new
// description through to the titles that held the old one and deletes a category's titles
// with it; this window changes one Cat row and relies on the store for the rest.
class FrmCat : public QWidget {
    Q_OBJECT
public:
    explicit FrmCat(QWidget *parent = nullptr);
    ~FrmCat() override;

private:
    void buildControls();
    QWidget *buildListPanel();
    QWidget *buildButtonPanel();
    void connectHandlers();

    void onFrmCatLoad();
    // Another desk changed these tables: a browsing window shows them as they are now.
    void onCmdCatAddClicked();
    void onCmdCatEditClicked();
    void onCmdCatSaveClicked();
    void onCmdCatDeleteClicked();
    void onCmdCatCancelClicked();

    bool confirmDeletion(const QString &description);
    void leaveUpdateMode();
    void setBrowsing();

    // The category list report (FrmCatPrint.cpp).
    void onCmdCatPrintClicked();
    void onCmdCatPreviewClicked();
    void printCategories(reports::ReportPrinter &printer);
    void printListedCategories(reports::CategoryListReport &report);
    void printStoredCategories(reports::CategoryListReport &report);

    RecordWindow *record_ = nullptr;
    store::DataControl *DatCat = nullptr;
    BoundFields *fields_ = nullptr;
    BoundGrid *dbgCat = nullptr;
    QLineEdit *TxtCat = nullptr;
    QLabel *LabCatDays = nullptr;
    QLineEdit *TxtCatDays = nullptr;
    CaptionedButton CmdCatAdd;
    CaptionedButton CmdCatEdit;
    CaptionedButton CmdCatSave;
    CaptionedButton CmdCatDelete;
    CaptionedButton CmdCatCancel;
    CaptionedButton CmdCatPrint;
    CaptionedButton CmdCatPreview;
    QLabel *Label1 = nullptr;
};

} // namespace lw
