#include "gui/categories/FrmCat.h"

#include "gui/app/Globals.h"
#include "gui/conventions/BoundFields.h"
#include "gui/conventions/BusyPointer.h"
#include "gui/conventions/EditMode.h"
#include "gui/conventions/ErrorTrap.h"
#include "gui/conventions/Panel3D.h"
#include "library/TitleTexts.h"
#include "store/DataControl.h"
#include "store/Snapshot.h"
#include "gui/reports/CategoryListReport.h"
#include "gui/reports/PrintJob.h"
#include "gui/reports/PrintProgress.h"

namespace lw {

namespace {

// The Print panel is lit for as long as the job runs and goes back to rest however it ends.
class LitWhileRunning {
public:
    explicit LitWhileRunning(QWidget *panel) : panel_(panel)
    {
        setBackColour(panel_, HighlightColour);
        panel_->repaint();
    }
    ~LitWhileRunning() { setBackColour(panel_, NormalColour); }
    LitWhileRunning(const LitWhileRunning &) = delete;
    LitWhileRunning &operator=(const LitWhileRunning &) = delete;

private:
    QWidget *panel_;
};

} // namespace

void FrmCat::onCmdCatPrintClicked()
{
    trapErrors([&] {
        LitWhileRunning lit(CmdCatPrint.caption);
        BusyPointer busy;
        reports::printReport(FrmCat::tr("Lendwise categories.pdf"),
                             [&](reports::ReportPrinter &printer) { printCategories(printer); });
    });
}

void FrmCat::onCmdCatPreviewClicked()
{
    trapErrors([&] {
        BusyPointer busy;
        reports::previewReport([&](reports::ReportPrinter &printer) { printCategories(printer); });
    });
}

void FrmCat::printCategories(reports::ReportPrinter &printer)
{
    reports::CategoryListReport report(printer, globals().CompanyTitle);
    if (isUpdating(globals().CatMode))
        printStoredCategories(report);
    else
        printListedCategories(report);
}

void FrmCat::printListedCategories(reports::CategoryListReport &report)
{
    DatCat->refresh();
    report.begin();
    DatCat->refresh();
    reports::PrintProgress progress(DatCat->recordCount(), this);
    DatCat->walkToEnd(fields_->columnsOf({TxtCat}), [&] {
        report.addCategory(titles::shownValue(fields_->shownText(TxtCat)));
        progress.entryPrinted();
    });
    report.finish();
    DatCat->refresh();
}

// Re-querying the list would throw away the category being added or edited and leave Save
// aimed at whichever row came first; the same query is read beside the list instead.
void FrmCat::printStoredCategories(reports::CategoryListReport &report)
{
    store::Snapshot stored(globals().AppDatabase, DatCat->recordSource());
    report.begin();
    reports::PrintProgress progress(stored.recordCount(), this);
    for (; !stored.eof(); stored.moveNext()) {
        report.addCategory(titles::shownValue(stored.field(QStringLiteral("CatDesc")).toString()));
        progress.entryPrinted();
    }
    report.finish();
}

} // namespace lw
