#pragma once

#include "gui/reports/ReportPrinter.h"

#include <QPageSize>
#include <QPainter>

#include <memory>

class QPrinter;

namespace lw::reports {

// Prints through Qt Print Support, one text line under the other in a fixed-pitch font so that
// the columns of the reports line up, breaking the page itself when a page is full. The job is
// started at the first operation, so that a missing or failing printer is found before anything
// is drawn; such a failure is thrown as PrinterError.
class QtReportPrinter final : public ReportPrinter {
public:
    // The system's default printer.
    QtReportPrinter();
    // A PDF file, laid out exactly as the printer would get it.
    explicit QtReportPrinter(QString pdfFileName);
    // A printer someone else set up, such as the one a print preview draws its pages on.
    explicit QtReportPrinter(QPrinter &printer);
    ~QtReportPrinter() override;

    QtReportPrinter(const QtReportPrinter &) = delete;
    QtReportPrinter &operator=(const QtReportPrinter &) = delete;

    void printLine(const QString &text) override;
    void printBlankLine() override;
    void newPage() override;
    void endDoc() override;
    void printPicture(const QImage &picture, const QStringList &textAlternative, qreal heightShare) override;
    // Label pages take the whole paper of their sheet; a job holds label pages only.
    void printLabelPage(const LabelPage &page) override;

private:
    // `paper`, when given, is the paper the whole job is printed on from its very edge.
    void startJob(const QPageSize *paper = nullptr);
    void makeRoomForLine();
    void breakPage();
    // The PDF is written under this name and takes its own only once it is whole.
    QString partFileName() const;

    QString pdfFileName_; // empty for the default printer
    std::unique_ptr<QPrinter> ownPrinter_;
    QPrinter *printer_ = nullptr;
    QPainter painter_;
    bool ended_ = false;
    qreal lineHeight_ = 0;
    qreal ascent_ = 0;
    qreal pageHeight_ = 0;
    qreal nextLineTop_ = 0;
};

} // namespace lw::reports
