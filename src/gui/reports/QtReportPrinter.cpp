/*
 * Draws report lines, pictures and label pages on a QPrinter through one painter. The first
 * operation starts the job: it picks the device, opens the painter and measures the font, and
 * later ones find it running. From then on nextLineTop_ holds the position down the page, and a
 * line or picture that doesn't fit moves to a new page. endDoc() completes the job and gives a PDF
 * its final name; destroying the object while the painter is still active abandons the job
 * instead.
 */
#include "gui/reports/QtReportPrinter.h"

#include "gui/reports/LabelPage.h"
#include "gui/reports/PrinterError.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPrinter>
#include <QPrinterInfo>

#include <filesystem>
#include <stdexcept>

namespace lw::reports {

namespace {

constexpr int ReportFontPointSize = 10;

// The reports count their columns in characters, which only holds in a fixed-pitch font.
QFont reportFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // QFontInfo describes the font actually matched rather than the one requested, so this notices
    // a system font that isn't fixed-pitch after all.
    if (!QFontInfo(font).fixedPitch()) {
        font.setFamily(QStringLiteral("monospace"));
        font.setStyleHint(QFont::TypeWriter);
        font.setFixedPitch(true);
    }
    font.setPointSize(ReportFontPointSize);
    return font;
}

PrinterError noDefaultPrinter()
{
    return {PrinterError::Reason::NoDefaultPrinter,
            QCoreApplication::translate("lw::Reports", "No default printer is set up on this computer, so nothing was printed.")};
}

PrinterError jobNotStarted(const QString &pdfFileName)
{
    if (pdfFileName.isEmpty())
        return {PrinterError::Reason::JobNotStarted,
                QCoreApplication::translate("lw::Reports", "The printer could not start the job, so nothing was printed.")};
    return {PrinterError::Reason::JobNotStarted,
            QCoreApplication::translate("lw::Reports", "The PDF file \"%1\" could not be written, so nothing was saved.").arg(pdfFileName)};
}

PrinterError jobBroken()
{
    return {PrinterError::Reason::JobBroken,
            QCoreApplication::translate("lw::Reports", "The printer stopped in the middle of the job, so the printout is not complete.")};
}

} // namespace

QtReportPrinter::QtReportPrinter() = default;

QtReportPrinter::QtReportPrinter(QString pdfFileName)
    : pdfFileName_(std::move(pdfFileName))
{
}

QtReportPrinter::QtReportPrinter(QPrinter &printer)
    : printer_(&printer)
{
}

// A job that a failure or a cancel interrupted is abandoned rather than handed over half done; a
// PDF file cannot be taken back from the engine, so the half-written file is removed, and the
// file of the chosen name, if there was one, is left as it was.
QtReportPrinter::~QtReportPrinter()
{
    // Inactive when the job never started or endDoc() has ended it; printer_ may still be null
    // then, so this has to come before abort().
    if (!painter_.isActive())
        return;
    printer_->abort();
    painter_.end();
    if (!pdfFileName_.isEmpty())
        QFile::remove(partFileName());
}

void QtReportPrinter::printLine(const QString &text)
{
    makeRoomForLine();
    // drawText() takes the baseline, not the top: a line whose top is at 40 with an ascent of 12
    // is drawn at 52.
    painter_.drawText(QPointF(0, nextLineTop_ + ascent_), text);
    nextLineTop_ += lineHeight_;
}

void QtReportPrinter::printBlankLine()
{
    makeRoomForLine();
    nextLineTop_ += lineHeight_;
}

void QtReportPrinter::printPicture(const QImage &picture, const QStringList &textAlternative, qreal heightShare)
{
    Q_UNUSED(textAlternative);
    startJob();
    // The picture is scaled to fit both limits with its proportions kept: 400 by 200 in a room of
    // 1000 by 300 becomes 600 by 300. At the top of a page no break is made, which would leave an
    // empty page behind.
    const QSizeF room(printer_->width(), pageHeight_ * heightShare);
    const QSizeF size = QSizeF(picture.size()).scaled(room, Qt::KeepAspectRatio);
    if (nextLineTop_ > 0 && nextLineTop_ + size.height() > pageHeight_)
        breakPage();
    painter_.drawImage(QRectF(QPointF(0, nextLineTop_), size), picture);
    nextLineTop_ += size.height() + lineHeight_;
}

void QtReportPrinter::printLabelPage(const LabelPage &page)
{
    // The paper takes effect only if this call starts the job; on a running job startJob() returns
    // before looking at it.
    startJob(&page.sheet->paper);
    // Dots per inch divided by 25.4 gives dots per millimetre, about 23.6 at 600 dpi.
    drawLabelPage(painter_, page, printer_->resolution() / 25.4);
}

void QtReportPrinter::newPage()
{
    startJob();
    breakPage();
}

void QtReportPrinter::endDoc()
{
    // Starts the job even if nothing was drawn, so a missing printer is reported for an empty
    // printout too.
    startJob();
    ended_ = true;
    if (!painter_.end())
        throw jobBroken();
    if (!pdfFileName_.isEmpty()) {
        std::error_code failure;
        // Done after the painter has ended, when the file is complete. The error code keeps
        // rename() from throwing its own exception, so the failure reaches the caller as a
        // PrinterError.
        std::filesystem::rename(QFile::encodeName(partFileName()).toStdString(),
                                QFile::encodeName(pdfFileName_).toStdString(), failure);
        if (failure) {
            QFile::remove(partFileName());
            throw jobNotStarted(pdfFileName_);
        }
    }
}

QString QtReportPrinter::partFileName() const
{
    // "list.pdf" is written as "list.pdf.part" in the same folder, so the rename needs no copy to
    // another disk.
    return pdfFileName_ + QStringLiteral(".part");
}

void QtReportPrinter::startJob(const QPageSize *paper)
{
    if (ended_)
        throw std::logic_error("the print job was used after its end");
    if (painter_.isActive())
        return;
    // The same painting serves every output; only the device differs.
    if (printer_) {
        // Set up by its owner.
    } else if (pdfFileName_.isEmpty()) {
        const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
        if (defaultPrinter.isNull())
            throw noDefaultPrinter();
        ownPrinter_ = std::make_unique<QPrinter>(defaultPrinter, QPrinter::HighResolution);
        printer_ = ownPrinter_.get();
    } else {
        ownPrinter_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        ownPrinter_->setOutputFormat(QPrinter::PdfFormat);
        ownPrinter_->setOutputFileName(partFileName());
        printer_ = ownPrinter_.get();
    }
    // Set before the painter begins, so that the first page already has this paper and no margins.
    if (paper) {
        printer_->setFullPage(true);
        printer_->setPageLayout(QPageLayout(*paper, QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter));
    }
    if (!painter_.begin(printer_))
        throw jobNotStarted(pdfFileName_);

    const QFont font = reportFont();
    painter_.setFont(font);
    // Measured for the printer, not the screen, so that heights are in the same units as the page
    // height.
    const QFontMetricsF metrics(font, printer_);
    lineHeight_ = metrics.lineSpacing();
    ascent_ = metrics.ascent();
    pageHeight_ = printer_->height();
    nextLineTop_ = 0;
}

void QtReportPrinter::makeRoomForLine()
{
    startJob();
    // With a page height of 1000 and lines of 30, a line at 970 still fits and one at 971 goes to
    // the next page. The test for 0 lets a line taller than the page print without a blank page
    // before it.
    if (nextLineTop_ > 0 && nextLineTop_ + lineHeight_ > pageHeight_)
        breakPage();
}

void QtReportPrinter::breakPage()
{
    if (!printer_->newPage())
        throw jobBroken();
    nextLineTop_ = 0;
}

} // namespace lw::reports
