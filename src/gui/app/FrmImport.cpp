#include "gui/app/FrmImport.h"

#include "gui/app/ImportPreviewList.h"
#include "gui/conventions/WindowAccess.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace lw {

FrmImport::FrmImport(const transfer::ImportPlan &plan, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmImport"));
    setWindowTitle(plan.kind == transfer::Kind::Titles ? tr("Import titles") : tr("Import people"));
    const QString what = plan.kind == transfer::Kind::Titles ? tr("titles") : tr("people");
    QString onFile;
    if (plan.rowsOnFile > 0)
        onFile = tr(" %1 of them the library already holds.").arg(plan.rowsOnFile);
    LabImportFile = new QLabel(tr("%1\nholds %2 row(s) of %3.%4 Each column's heading "
                                   "says what it becomes; the rows below are the first of the file.")
                                   .arg(plan.path).arg(plan.rowCount).arg(what, onFile),
                               this);
    LabImportFile->setObjectName(QStringLiteral("LabImportFile"));
    LabImportFile->setTextFormat(Qt::PlainText);
    LabImportFile->setWordWrap(true);

    dbgImport = new QTableView(this);
    dbgImport->setObjectName(QStringLiteral("dbgImport"));
    showSortable(dbgImport, new ImportPreviewList(plan, this));
    // The line numbers tell where in the file a row stands.
    dbgImport->verticalHeader()->show();
    describeControl(dbgImport, tr("The first rows of the file"));

    ChkImportSkip = new QCheckBox(tr("&Skip the %1 row(s) already on file instead of refusing the whole file")
                                      .arg(plan.rowsOnFile),
                                  this);
    ChkImportSkip->setObjectName(QStringLiteral("ChkImportSkip"));
    ChkImportSkip->setChecked(true);
    ChkImportSkip->setVisible(plan.rowsOnFile > 0);

    CmdImportGo = new QPushButton(tr("Import"), this);
    CmdImportGo->setObjectName(QStringLiteral("CmdImportGo"));
    CmdImportGo->setDefault(true);
    CmdImportCancel = new QPushButton(tr("Cancel"), this);
    CmdImportCancel->setObjectName(QStringLiteral("CmdImportCancel"));
    connect(CmdImportGo, &QPushButton::clicked, this, &QDialog::accept);
    connect(CmdImportCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(CmdImportGo);
    buttons->addWidget(CmdImportCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(LabImportFile);
    layout->addWidget(dbgImport, 1);
    layout->addWidget(ChkImportSkip);
    layout->addLayout(buttons);
    resize(760, 420);
}

bool FrmImport::confirm(transfer::ImportPlan &plan, QWidget *parent)
{
    FrmImport preview(plan, parent);
    if (preview.exec() != QDialog::Accepted)
        return false;
    plan.skipRowsOnFile = plan.rowsOnFile > 0 && preview.ChkImportSkip->isChecked();
    return true;
}

} // namespace lw
