#include "gui/reports/PrintJob.h"

#include "gui/conventions/BusyPointer.h"
#include "gui/conventions/Messages.h"
#include "gui/reports/PrinterError.h"
#include "gui/reports/QtReportPrinter.h"

#include <QCoreApplication>
#include <QDir>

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

PrinterSource &printerSource()
{
    static SystemPrinterSource system;
    return installed ? *installed : system;
}

void setPrinterSource(PrinterSource *source)
{
    installed = source;
}

bool printReport(const QString &suggestedFileName, const std::function<void(ReportPrinter &)> &printout)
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
        BusyPointer busy;
        printout(*printerSource().pdfFile(fileName));
        return true;
    }
}

} // namespace lw::reports
