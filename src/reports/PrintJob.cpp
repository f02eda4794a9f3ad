/*
 * Draws a report on the default printer and, when that fails and the user agrees, draws it again
 * into a PDF file. Both printers come from printerSource(), where a substitute source can take the
 * system's place.
 */
#include "reports/PrintJob.h"

#include "data/conventions/Messages.h"
#include "reports/PrinterError.h"
#include "reports/QtReportPrinter.h"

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

// The source is not owned: it must outlive its use here, and null brings the system's back.
void setPrinterSource(PrinterSource *source)
{
    installed = source;
}

void printReport(const QString &suggestedFileName, const std::function<void(ReportPrinter &)> &printout)
{
    try {
        printout(*printerSource().defaultPrinter());
    } catch (const PrinterError &failure) {
        const QString offer = QString::fromUtf8(failure.what())
            + QStringLiteral(" Do you want to save the report as a PDF file instead?");
        if (askAfterFailure(offer) != AnswerYes)
            return;
        const QString fileName = saveFileName(QDir::home().filePath(suggestedFileName));
        if (fileName.isEmpty())
            return;
        // Draws from the start again, so printout must bear a second run; a failure here goes to
        // the caller.
        printout(*printerSource().pdfFile(fileName));
    }
}

} // namespace lw::reports
