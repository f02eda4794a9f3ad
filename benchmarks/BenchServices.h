#pragma once

#include "gui/conventions/Messages.h"
#include "gui/reports/PrintJob.h"

#include <QList>

namespace lw::bench {

// Answers every box without showing it: OK, Yes to a question, unless an answer was queued.
// Installed while it lives.
class AnsweringMessages final : public MessageService {
public:
    AnsweringMessages();
    ~AnsweringMessages() override;

    void answerNext(qint16 answer) { answers_.append(answer); }
    void typeNext(const QString &text) { typed_.append(text); }

    int shownCount() const { return shown_; }
    QString lastText() const { return lastText_; }

    qint16 showMessage(MessageKind kind, const QString &caption, const QString &text, Qt::TextFormat format) override;
    std::optional<QString> askText(const QString &caption, const QString &prompt, Qt::TextFormat format) override;
    std::optional<QString> askSaveFileName(const QString &caption, const QString &suggested, const QString &filter) override;
    std::optional<QString> askOpenFileName(const QString &caption, const QString &filter) override;
    void showAboutQt(const QString &caption) override;

private:
    QList<qint16> answers_;
    QList<QString> typed_;
    int shown_ = 0;
    QString lastText_;
};

// Sends every printout to a recording printer and keeps the size of the last one, so that a
// benchmark can tell that a report really printed. Installed while it lives.
class RecordingPrinters final : public reports::PrinterSource {
public:
    RecordingPrinters();
    ~RecordingPrinters() override;

    std::unique_ptr<reports::ReportPrinter> defaultPrinter() override;
    std::unique_ptr<reports::ReportPrinter> pdfFile(const QString &fileName) override;

    int lastPages() const { return lastPages_; }
    int lastLines() const { return lastLines_; }
    void jobDone(int pages, int lines);

private:
    int lastPages_ = 0;
    int lastLines_ = 0;
};

} // namespace lw::bench
