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
        const auto printout = [&](reports::ReportPrinter &printer) {
            // Whoever is selected, the list is printed from its first person.
            DatPeo->refresh();
            reports::PrintProgress progress(DatPeo->recordCount(), this);
            reports::PeopleReport report(printer, options);
            report.begin();
            DatPeo->walkToEnd([&] {
                report.addEntry(shownPerson());
                progress.entryPrinted();
            });
            report.finish();
        };
        if (preview)
            reports::previewReport(printout);
        else if (reports::printReport(FrmPeo::tr("Lendwise people.pdf"), printout))
            PnlPrintOption->hide();
    });
}

reports::PersonEntry FrmPeo::shownPerson() const
{
    const auto shown = [this](int index) { return fields_->shownText(TxtPeo[size_t(index)]); };
    return {.first = shown(0),
            .last = shown(1),
            .field1 = shown(2),
            .field2 = shown(3),
            .field3 = shown(4),
            .field4 = shown(5)};
}

} // namespace lw
