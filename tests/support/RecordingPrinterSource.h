#pragma once

#include "gui/reports/LabelPage.h"
#include "gui/reports/PrintJob.h"
#include "gui/reports/PrinterError.h"
#include "gui/reports/QtReportPrinter.h"
#include "gui/reports/RecordingPrinter.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace lw::test {

// Takes the place of the system's printer while it lives: every job, on the default printer or
// to a PDF file, is recorded page by page. The default printer can be made to fail as a missing
// or broken one does, and PDF files can be written for real besides.
class RecordingPrinterSource final : public reports::PrinterSource {
public:
    RecordingPrinterSource() { reports::setPrinterSource(this); }
    ~RecordingPrinterSource() override { reports::setPrinterSource(nullptr); }
    RecordingPrinterSource(const RecordingPrinterSource &) = delete;
    RecordingPrinterSource &operator=(const RecordingPrinterSource &) = delete;

    // The default printer refuses its first operation, as when none is set up.
    void withoutDefaultPrinter() { linesBeforeFailure_ = 0; }
    // The default printer breaks down once this many lines have reached it.
    void breakDefaultPrinterAfter(int lines) { linesBeforeFailure_ = lines; }
    void writePdfFiles() { writePdfFiles_ = true; }
    // Called at every line, blank ones included, while a job runs.
    std::function<void()> atEveryLine;

    // Every job in the order it began, a failed one with what it got before the failure; a
    // preview is a job of its own, counted in previews().
    int previews() const { return previews_; }

    // Every job in the order it began, a failed one with what it got before the failure.
    const std::vector<std::shared_ptr<reports::RecordingPrinter>> &jobs() const { return jobs_; }
    const QStringList &pdfFileNames() const { return pdfFileNames_; }

    std::unique_ptr<reports::ReportPrinter> defaultPrinter() override
    {
        return std::make_unique<Printer>(*this, newJob(), linesBeforeFailure_, nullptr);
    }

    std::unique_ptr<reports::ReportPrinter> pdfFile(const QString &fileName) override
    {
        pdfFileNames_.append(fileName);
        auto file = writePdfFiles_ ? std::make_unique<reports::QtReportPrinter>(fileName) : nullptr;
        return std::make_unique<Printer>(*this, newJob(), -1, std::move(file));
    }

    void preview(const std::function<void(reports::ReportPrinter &)> &printout) override
    {
        ++previews_;
        Printer onScreen(*this, newJob(), -1, nullptr);
        printout(onScreen);
    }

private:
    // Records the job and hands it on to a real printer, if there is one.
    class Printer final : public reports::ReportPrinter {
    public:
        Printer(RecordingPrinterSource &source, std::shared_ptr<reports::RecordingPrinter> job, int linesBeforeFailure,
                std::unique_ptr<reports::ReportPrinter> real)
            : source_(source), job_(std::move(job)), linesLeft_(linesBeforeFailure), real_(std::move(real))
        {
        }

        void printLine(const QString &text) override
        {
            countLine();
            job_->printLine(text);
            if (real_)
                real_->printLine(text);
        }
        void printBlankLine() override
        {
            countLine();
            job_->printBlankLine();
            if (real_)
                real_->printBlankLine();
        }
        void printPicture(const QImage &picture, const QStringList &textAlternative, qreal heightShare) override
        {
            for (const QString &line : textAlternative) {
                countLine();
                job_->printLine(line);
            }
            if (real_)
                real_->printPicture(picture, textAlternative, heightShare);
        }
        void printLabelPage(const reports::LabelPage &page) override
        {
            countLine();
            job_->printLabelPage(page);
            if (real_)
                real_->printLabelPage(page);
        }
        void newPage() override
        {
            job_->newPage();
            if (real_)
                real_->newPage();
        }
        void endDoc() override
        {
            job_->endDoc();
            if (real_)
                real_->endDoc();
        }

    private:
        void countLine()
        {
            if (linesLeft_ == 0 && !startedJob_)
                throw reports::PrinterError(
                    reports::PrinterError::Reason::NoDefaultPrinter,
                    QStringLiteral("No default printer is set up on this computer, so nothing was printed."));
            if (linesLeft_ == 0)
                throw reports::PrinterError(reports::PrinterError::Reason::JobBroken,
                                            QStringLiteral("The printer stopped in the middle of the job."));
            startedJob_ = true;
            if (linesLeft_ > 0)
                --linesLeft_;
            if (source_.atEveryLine)
                source_.atEveryLine();
        }

        RecordingPrinterSource &source_;
        std::shared_ptr<reports::RecordingPrinter> job_;
        int linesLeft_;
        bool startedJob_ = false;
        std::unique_ptr<reports::ReportPrinter> real_;
    };

    std::shared_ptr<reports::RecordingPrinter> newJob()
    {
        jobs_.push_back(std::make_shared<reports::RecordingPrinter>());
        return jobs_.back();
    }

    int linesBeforeFailure_ = -1;
    int previews_ = 0;
    bool writePdfFiles_ = false;
    std::vector<std::shared_ptr<reports::RecordingPrinter>> jobs_;
    QStringList pdfFileNames_;
};

// How many lines each page of a recorded job holds, blank lines included.
inline QList<int> linesPerPage(const QList<QStringList> &pages)
{
    QList<int> lines;
    for (const QStringList &page : pages)
        lines.append(int(page.size()));
    return lines;
}

} // namespace lw::test
