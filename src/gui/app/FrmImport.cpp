/*
 * Shows what an import plan holds and lets the user accept or refuse it before the import runs.
 * The constructor builds the whole dialog from the plan, which it only reads; confirm runs the
 * dialog and writes one answer, whether to skip the rows already on file, back into the plan. The
 * caller then runs the import with that same plan.
 */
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
    const int rows = int(plan.rowCount);
    // The text is put together from the plan: with 120 rows of titles and 5 on file it names the
    // path, tells of the 120 rows, then of the 5; with none on file that second sentence is left
    // out.
    QString told = plan.kind == transfer::Kind::Titles ? tr("%1\nholds %n row(s) of titles.", nullptr, rows).arg(plan.path)
                                                       : tr("%1\nholds %n row(s) of people.", nullptr, rows).arg(plan.path);
    if (plan.rowsOnFile > 0)
        told += QLatin1Char(' ') + tr("%n of them the library already holds.", nullptr, int(plan.rowsOnFile));
    told += QLatin1Char(' ') + tr("Each column's heading says what it becomes; the rows below are the first of the file.");
    LabImportFile = new QLabel(told,
                               this);
    LabImportFile->setObjectName(QStringLiteral("LabImportFile"));
    // Plain text, so a path with angle brackets or an ampersand is shown as it is and not read as
    // markup.
    LabImportFile->setTextFormat(Qt::PlainText);
    LabImportFile->setWordWrap(true);

    dbgImport = new QTableView(this);
    dbgImport->setObjectName(QStringLiteral("dbgImport"));
    showSortable(dbgImport, new ImportPreviewList(plan, this));
    // The line numbers tell where in the file a row stands.
    dbgImport->verticalHeader()->show();
    describeControl(dbgImport, tr("The first rows of the file"));

    ChkImportSkip = new QCheckBox(tr("&Skip the %n row(s) already on file instead of refusing the whole file", nullptr, int(plan.rowsOnFile)),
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
    // With 5 rows on file the check mark decides; with 0 the hidden box is still checked, and the
    // first condition keeps the flag false.
    plan.skipRowsOnFile = plan.rowsOnFile > 0 && preview.ChkImportSkip->isChecked();
    return true;
}

} // namespace lw
