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

// A recording printer that reports the size of its job to its source when the job is over.
class ReportingRecorder final : public reports::ReportPrinter {
public:
    explicit ReportingRecorder(RecordingPrinters &source) : source_(source) {}
    ~ReportingRecorder() override
    {
        qsizetype lines = 0;
        for (const QStringList &page : recorder_.pages())
            lines += page.size();
        source_.jobDone(int(recorder_.pages().size()), int(lines));
    }

    void printLine(const QString &text) override { recorder_.printLine(text); }
    void printBlankLine() override { recorder_.printBlankLine(); }
    void newPage() override { recorder_.newPage(); }
    void endDoc() override { recorder_.endDoc(); }

private:
    RecordingPrinters &source_;
    reports::RecordingPrinter recorder_;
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
