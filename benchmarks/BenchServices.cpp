#include "benchmarks/BenchServices.h"

#include "gui/reports/RecordingPrinter.h"

namespace lw::bench {

AnsweringMessages::AnsweringMessages()
{
    setMessageService(this);
}

AnsweringMessages::~AnsweringMessages()
{
    setMessageService(nullptr);
}

qint16 AnsweringMessages::showMessage(MessageKind kind, const QString &, const QString &text, Qt::TextFormat)
{
    ++shown_;
    lastText_ = text;
    if (!answers_.isEmpty())
        return answers_.takeFirst();
    if (kind == MessageKind::StopQuestion)
        return AnswerNo;
    return kind == MessageKind::YesNo ? AnswerYes : AnswerOk;
}

std::optional<QString> AnsweringMessages::askText(const QString &, const QString &, Qt::TextFormat)
{
    if (typed_.isEmpty())
        return std::nullopt;
    return typed_.takeFirst();
}

std::optional<QString> AnsweringMessages::askSaveFileName(const QString &, const QString &, const QString &)
{
    return std::nullopt;
}

std::optional<QString> AnsweringMessages::askOpenFileName(const QString &, const QString &)
{
    return std::nullopt;
}

void AnsweringMessages::showAboutQt(const QString &) {}

namespace {

// A printer that takes each line as a printer's driver would, reading every character once, and
// tells the size of its job to its source when the job is over. It keeps no copy of the lines: a
// printer hands its pages on, and a copy of a million titles' lines would weigh gigabytes.
class ReportingRecorder final : public reports::ReportPrinter {
public:
    explicit ReportingRecorder(RecordingPrinters &source) : source_(source) {}
    ~ReportingRecorder() override { source_.jobDone(pages_, lines_); }

    void printLine(const QString &text) override
    {
        characters_ += std::size_t(text.size()) + (text.isEmpty() ? 0 : std::size_t(text.back().unicode()));
        ++lines_;
    }
    void printBlankLine() override { ++lines_; }
    void newPage() override { ++pages_; }
    void endDoc() override { ++pages_; }

private:
    RecordingPrinters &source_;
    int pages_ = 0;
    int lines_ = 0;
    std::size_t characters_ = 0;
};

} // namespace

RecordingPrinters::RecordingPrinters()
{
    reports::setPrinterSource(this);
}

RecordingPrinters::~RecordingPrinters()
{
    reports::setPrinterSource(nullptr);
}

std::unique_ptr<reports::ReportPrinter> RecordingPrinters::defaultPrinter()
{
    return std::make_unique<ReportingRecorder>(*this);
}

std::unique_ptr<reports::ReportPrinter> RecordingPrinters::pdfFile(const QString &)
{
    return std::make_unique<ReportingRecorder>(*this);
}

void RecordingPrinters::jobDone(int pages, int lines)
{
    lastPages_ = pages;
    lastLines_ = lines;
}

} // namespace lw::bench
