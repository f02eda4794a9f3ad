#include "gui/app/FrmImport.h"

#include "gui/app/Globals.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lw {

FrmImport::FrmImport(const transfer::ImportPlan &plan, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmImport"));
    setWindowTitle(globals().AppTitle);
    const int rows = int(plan.rowCount);
    QString told = plan.kind == transfer::Kind::Titles ? tr("%1\nholds %n row(s) of titles.", nullptr, rows).arg(plan.path)
                                                       : tr("%1\nholds %n row(s) of people.", nullptr, rows).arg(plan.path);
    if (plan.rowsOnFile > 0)
        told += QLatin1Char(' ') + tr("%n of them the library already holds.", nullptr, int(plan.rowsOnFile));
    told += QLatin1Char(' ') + tr("The first row below says what each column becomes; the rows under it are the first of the file.");
    LabImportFile = new QLabel(told,
                               this);
    LabImportFile->setObjectName(QStringLiteral("LabImportFile"));
    LabImportFile->setTextFormat(Qt::PlainText);
    LabImportFile->setWordWrap(true);

    dbgImport = new QTableWidget(this);
    dbgImport->setObjectName(QStringLiteral("dbgImport"));
    dbgImport->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgImport->setSelectionMode(QAbstractItemView::NoSelection);
    fillGrid(plan);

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

void FrmImport::fillGrid(const transfer::ImportPlan &plan)
{
    const int columns = int(plan.columns.size());
    const int shown = int(plan.preview.size());
    dbgImport->setColumnCount(columns);
    dbgImport->setRowCount(shown + 1);
    QStringList headings;
    for (const transfer::ColumnUse &use : plan.columns)
        headings.append(use.heading);
    dbgImport->setHorizontalHeaderLabels(headings);
    QStringList lines{tr("becomes")};
    for (int column = 0; column < columns; ++column) {
        const QString becomes = plan.columns[size_t(column)].becomes;
        auto *item = new QTableWidgetItem(becomes.isEmpty() ? tr("(not imported)") : becomes);
        QFont bold = item->font();
        bold.setBold(true);
        item->setFont(bold);
        dbgImport->setItem(0, column, item);
    }
    for (int row = 0; row < shown; ++row) {
        const csv::Record &record = plan.preview[size_t(row)];
        lines.append(tr("line %1").arg(record.line));
        for (int column = 0; column < columns && column < record.fields.size(); ++column)
            dbgImport->setItem(row + 1, column, new QTableWidgetItem(record.fields.at(column)));
    }
    dbgImport->setVerticalHeaderLabels(lines);
    dbgImport->resizeColumnsToContents();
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
