#pragma once

#include "gui/reports/ReportPrinter.h"

#include <QList>
#include <QStringList>

namespace lw::reports {

// Keeps a print job as pages of lines, a blank line as an empty text, so that a test can compare
// what a report printed with what it should have printed.
class RecordingPrinter final : public ReportPrinter {
public:
    void printLine(const QString &text) override;
    void printBlankLine() override;
    void newPage() override;
    void endDoc() override;

    // Always at least one page: a job starts on its first.
    const QList<QStringList> &pages() const { return pages_; }
    bool ended() const { return ended_; }

private:
    void refuseAfterEnd() const;

    QList<QStringList> pages_{QStringList{}};
    bool ended_ = false;
};

} // namespace lw::reports
