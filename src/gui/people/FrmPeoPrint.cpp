/*
 * Prints or previews the people list after the user picks fields in an option panel. The Print and
 * Preview buttons both open the panel; its own two buttons lead to printPeople, which hands one
 * shared routine either to the preview or to the printer. Opening the panel refreshes DatPeo
 * first, and printing takes the length for its progress from the record count.
 */
#include "gui/people/FrmPeo.h"

#include "gui/app/Globals.h"
#include "gui/conventions/BoundFields.h"
#include "gui/conventions/BusyPointer.h"
#include "gui/conventions/EditMode.h"
#include "gui/conventions/ErrorTrap.h"
#include "store/DataControl.h"
#include "gui/reports/PeopleReport.h"
#include "gui/reports/PrintJob.h"
#include "gui/reports/PrintOptionPanel.h"
#include "gui/reports/PrintProgress.h"

#include <QLabel>
#include <QLayout>
#include <QStringList>

namespace lw {

void FrmPeo::buildPrintOptions()
{
    PnlPrintOption = new PrintOptionPanel(FrmPeo::tr("Name "), std::nullopt, this);
    connect(CmdPeoPrint.button, &QToolButton::clicked, this, &FrmPeo::onCmdPeoPrintClicked);
    connect(CmdPeoPreview.button, &QToolButton::clicked, this, &FrmPeo::onCmdPeoPreviewClicked);
    connect(PnlPrintOption, &PrintOptionPanel::printClicked, this, &FrmPeo::onCmdPrintGoClicked);
    connect(PnlPrintOption, &PrintOptionPanel::previewClicked, this, &FrmPeo::onCmdPrintPreviewClicked);
}

void FrmPeo::onCmdPeoPrintClicked()
{
    trapErrors([&] {
        if (globals().PeoMode != EditModeBrowse || DatPeo->recordCount() == 0)
            return;
        DatPeo->refresh();
        const QStringList labels{LabPeo[2]->text(), LabPeo[3]->text(), LabPeo[4]->text(), LabPeo[5]->text()};
        const QRect inside = rect().marginsRemoved(layout()->contentsMargins());
        PnlPrintOption->open(labels, inside, Qt::AlignBottom | Qt::AlignRight);
    });
}

// The same options as Print, then the pages on the screen.
void FrmPeo::onCmdPeoPreviewClicked()
{
    onCmdPeoPrintClicked();
    // Print may have returned before opening the panel, as with an empty list, so the focus moves
    // only when the panel shows.
    if (PnlPrintOption->isVisible())
        PnlPrintOption->focusPreview();
}

void FrmPeo::onCmdPrintGoClicked()
{
    printPeople(false);
}

void FrmPeo::onCmdPrintPreviewClicked()
{
    printPeople(true);
}

void FrmPeo::printPeople(bool preview)
{
    // The re-query would throw away the person being added or edited.
    if (isUpdating(globals().PeoMode))
        return;
    trapErrors([&] {
        BusyPointer busy;
        const reports::PeopleReportOptions options{PnlPrintOption->fields()};
        // Both branches below take this same routine and supply the printer, so preview and paper
        // are built from the same steps.
        const auto printout = [&](reports::ReportPrinter &printer) {
            // Whoever is selected, the list is read again and printed from its first person. Its
            // length as the panel opened tells the progress.
            reports::PrintProgress progress(DatPeo->recordCount(), this);
            reports::PeopleReport report(printer, options);
            report.begin();
            // Built once ahead of the walk and read again for each record; the order of the boxes
            // fixes the indexes 0 to 5 that shownPerson uses.
            const ShownRow shown = fields_->shownRow({TxtPeo[0], TxtPeo[1], TxtPeo[2], TxtPeo[3], TxtPeo[4], TxtPeo[5]});
            DatPeo->walkAfresh(shown.columns(), [&] {
                report.addEntry(shownPerson(shown));
                progress.entryPrinted();
            });
            report.finish();
        };
        // The panel stays open after a preview, and also when printReport returns false, so the
        // chosen fields are still there for another try.
        if (preview)
            reports::previewReport(printout);
        else if (reports::printReport(FrmPeo::tr("Lendwise people.pdf"), printout))
            PnlPrintOption->hide();
    });
}

// The boxes in the order of the report's entry.
reports::PersonEntry FrmPeo::shownPerson(const ShownRow &shown)
{
    return {.first = shown.text(0),
            .last = shown.text(1),
            .field1 = shown.text(2),
            .field2 = shown.text(3),
            .field3 = shown.text(4),
            .field4 = shown.text(5)};
}

} // namespace lw
