#pragma once

#include "library/Transfer.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableView;

namespace lw {

// The preview of a file to import: how many rows it holds, what each of its columns becomes and
// its first rows, with Import and Cancel. It only shows and asks; the import is the library's.
class FrmImport : public QDialog {
    Q_OBJECT
public:
    FrmImport(const transfer::ImportPlan &plan, QWidget *parent);

    // Shows the preview and waits; true when the user chose Import. The rows already on file are
    // offered to be skipped, and the plan takes the user's choice.
    static bool confirm(transfer::ImportPlan &plan, QWidget *parent);

private:
    QLabel *LabImportFile = nullptr;
    QTableView *dbgImport = nullptr;
    QCheckBox *ChkImportSkip = nullptr;
    QPushButton *CmdImportGo = nullptr;
    QPushButton *CmdImportCancel = nullptr;
};

} // namespace lw
