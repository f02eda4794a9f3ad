#include "gui/reports/PrintJob.h"

#include "gui/app/Globals.h"
#include "gui/conventions/BusyPointer.h"
#include "gui/conventions/ErrorTrap.h"
#include "gui/conventions/Messages.h"
#include "gui/reports/PrintProgress.h"
#include "gui/reports/PrinterError.h"
#include "gui/reports/QtReportPrinter.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>

namespace lw::reports {

namespace {

class SystemPrinterSource final : public PrinterSource {
public:
    std::unique_ptr<ReportPrinter> defaultPrinter() override { return std::make_unique<QtReportPrinter>(); }
    std::unique_ptr<ReportPrinter> pdfFile(const QString &fileName) override
    {
        return std::make_unique<QtReportPrinter>(fileName);
    }
};

PrinterSource *installed = nullptr;

} // namespace

void PrinterSource::preview(const std::function<void(ReportPrinter &)> &printout)
{
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    QPrinter printer(QPrinter::HighResolution);
    if (!defaultPrinter.isNull())
        printer.setPrinterName(defaultPrinter.printerName());
    QPrintPreviewDialog dialog(&printer, QApplication::activeWindow());
    dialog.setObjectName(QStringLiteral("DlgPrintPreview"));
    dialog.setWindowTitle(globals().AppTitle);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter *pages) {
        // Drawn from inside the dialog's own event handling, so no failure may leave here.
        trapErrors([&] {
            try {
                QtReportPrinter onPages(*pages);
                printout(onPages);
            } catch (const PrintCancelled &) {
                // Pages cut short are not offered for printing.
                QTimer::singleShot(0, &dialog, &QDialog::reject);
            }
        });
    });
    restoreNormalPointer();
    dialog.exec();
}

PrinterSource &printerSource()
{
    static SystemPrinterSource system;
    return installed ? *installed : system;
}

void setPrinterSource(PrinterSource *source)
{
    installed = source;
}

namespace {

bool printOnDefaultPrinter(const QString &suggestedFileName, const std::function<void(ReportPrinter &)> &printout)
{
    try {
        printout(*printerSource().defaultPrinter());
        return true;
    } catch (const PrinterError &failure) {
        // The question and the file dialog are answered with the normal pointer, as the error
        // trap shows its message; the file is written under the hourglass again.
        restoreNormalPointer();
        const QString offer = QString::fromUtf8(failure.what())
            + QCoreApplication::translate("lw::Reports", " Do you want to save the report as a PDF file instead?");
        if (askAfterFailure(offer) != AnswerYes)
            return false;
        const QString fileName = saveFileName(QDir::home().filePath(suggestedFileName));
        if (fileName.isEmpty())
            return false;
        {
            BusyPointer busy;
            printout(*printerSource().pdfFile(fileName));
        }
        showNotice(QCoreApplication::translate("lw::Reports", "The report was not printed; it was saved as the PDF file %1.")
                       .arg(QDir::toNativeSeparators(fileName)));
        return true;
    }
}

} // namespace

bool printReport(const QString &suggestedFileName, const std::function<void(ReportPrinter &)> &printout)
{
    try {
        return printOnDefaultPrinter(suggestedFileName, printout);
    } catch (const PrintCancelled &) {
        // The printer's job, or the half-written file, went with the unwinding.
        return false;
    }
}

void previewReport(const std::function<void(ReportPrinter &)> &printout)
{
    try {
        printerSource().preview(printout);
    } catch (const PrintCancelled &) {
        // Nothing is left to show.
    }
}

} // namespace lw::reports
