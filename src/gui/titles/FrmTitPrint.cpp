#include "gui/titles/FrmTit.h"

#include "gui/app/Globals.h"
#include "gui/conventions/BoundFields.h"
#include "gui/conventions/BusyPointer.h"
#include "gui/conventions/EditMode.h"
#include "gui/conventions/ErrorTrap.h"
#include "store/DataControl.h"
#include "library/TitleLists.h"
#include "gui/reports/PrintJob.h"
#include "gui/reports/PrintOptionPanel.h"
#include "gui/reports/PrintProgress.h"
#include "gui/reports/TitlesReport.h"

#include <QComboBox>
#include <QLabel>
#include <QStringList>

namespace lw {

void FrmTit::buildPrintOptions()
{
    PnlPrintOption = new PrintOptionPanel(FrmTit::tr("Title"), FrmTit::tr("Status"), this);
    connect(CmdTitPrint.button, &QToolButton::clicked, this, &FrmTit::onCmdTitPrintClicked);
    connect(CmdTitPreview.button, &QToolButton::clicked, this, &FrmTit::onCmdTitPreviewClicked);
    connect(PnlPrintOption, &PrintOptionPanel::printClicked, this, &FrmTit::onCmdPrintGoClicked);
    connect(PnlPrintOption, &PrintOptionPanel::previewClicked, this, &FrmTit::onCmdPrintPreviewClicked);
}

void FrmTit::onCmdTitPrintClicked()
{
    trapErrors([&] {
        if (globals().TitMode != EditModeBrowse || DatTit->recordCount() == 0)
            return;
        // Read again for what changed since the list was built; the title the user stands on
        // stays current as long as the list still holds it.
        const QVariant current = DatTit->field(DatTit->keyColumn());
        DatTit->refresh();
        if (!current.isNull())
            findTitleNumbered(current.toLongLong());
        const QStringList labels{LabTit[FieldCost]->text(), LabTit[FieldUser1]->text(), LabTit[FieldUser2]->text(),
                                 LabTit[FieldUser3]->text()};
        PnlPrintOption->open(labels, PnlTit2->geometry(), Qt::AlignTop | Qt::AlignLeft, true);
    });
}

// The same options as Print, then the pages on the screen.
void FrmTit::onCmdTitPreviewClicked()
{
    onCmdTitPrintClicked();
    if (PnlPrintOption->isVisible())
        PnlPrintOption->focusPreview();
}

void FrmTit::onCmdPrintGoClicked()
{
    printTitles(false);
}

void FrmTit::onCmdPrintPreviewClicked()
{
    printTitles(true);
}

void FrmTit::printTitles(bool preview)
{
    // A walk would move the current title away from the one being added or edited and drop it.
    if (isUpdating(globals().TitMode))
        return;
    trapErrors([&] {
        BusyPointer busy;
        const reports::TitlesReportOptions options{PnlPrintOption->fields(), PnlPrintOption->lastChecked()};
        const QString category = CmbCat->currentText();
        // A PDF copy made after a failing printer starts again where the printout started.
        const int firstRow = DatTit->position();
        const auto printout = [&](reports::ReportPrinter &printer) {
            if (firstRow >= 0)
                DatTit->moveTo(firstRow);
            reports::PrintProgress progress(DatTit->recordCount() - std::max(firstRow, 0), this);
            reports::TitlesReport report(printer, options);
            report.begin(category);
            const ShownRow shown = fields_->shownRow(printedBoxes());
            DatTit->walkToEnd(shown.columns(), [&] {
                report.addEntry(shownTitle(shown));
                progress.entryPrinted();
            });
            report.finish();
        };
        if (preview)
            reports::previewReport(printout);
        else if (reports::printReport(FrmTit::tr("Lendwise titles.pdf"), printout))
            PnlPrintOption->hide();
    });
}

// In the order of the report's entry.
QList<const QLineEdit *> FrmTit::printedBoxes() const
{
    return {TxtTit[FieldTitle], TxtTit[FieldCost],   TxtTit[FieldUser1],        TxtTit[FieldUser2],
            TxtTit[FieldUser3], TxtTit[FieldStatus], TxtTit[FieldBorrowerName], TxtTit[FieldDateDue]};
}

reports::TitleEntry FrmTit::shownTitle(const ShownRow &shown)
{
    return {.title = shown.text(0),
            .cost = shown.text(1),
            .field1 = shown.text(2),
            .field2 = shown.text(3),
            .field3 = shown.text(4),
            .status = shown.text(5),
            .borrower = shown.text(6),
            .dateDue = shown.text(7)};
}

} // namespace lw
