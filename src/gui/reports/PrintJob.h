#pragma once

#include "gui/reports/ReportPrinter.h"

#include <QString>

#include <functional>
#include <memory>

namespace lw::reports {

// Where printouts go: the system's default printer, or a PDF file when the user asks for one.
// Tests install a destination of their own that records the lines.
class PrinterSource {
public:
    virtual ~PrinterSource() = default;
    virtual std::unique_ptr<ReportPrinter> defaultPrinter() = 0;
    virtual std::unique_ptr<ReportPrinter> pdfFile(const QString &fileName) = 0;
    // Shows the pages of a printout on the screen first, from where the user may send them to
    // any printer or save them as a PDF file; the printout may be run again for each. Qt's
    // print preview unless a destination shows them otherwise.
    virtual void preview(const std::function<void(ReportPrinter &)> &printout);
};

PrinterSource &printerSource();
// Installs a replacement (tests); nullptr goes back to the system's printer.
void setPrinterSource(PrinterSource *source);

// Runs a printout on the default printer. When there is no printer, or it fails, the user is
// told so and offered to save the same lines as a PDF file instead. Any other failure is left
// to the window's error trap. True when the report went to the printer or a file, false when
// the user let it go.
bool printReport(const QString &suggestedFileName, const std::function<void(ReportPrinter &)> &printout);

// Shows the pages of a printout in the print preview.
void previewReport(const std::function<void(ReportPrinter &)> &printout);

} // namespace lw::reports
