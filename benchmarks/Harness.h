#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace lw::bench {

// What a figure is judged against.
enum class OperationKind {
    Opening,    // a click until a list is painted: at most 1 s and twice the engine's pass over its keys
    Jump,       // a letter jump or a search until painted: at most 50 ms, whatever the list's length
    Report,     // a printout: at most 1.5 times a bare pass over the columns it prints, without formatting
    TitleWrite, // stores one title: at most one commit plus 1 ms, whatever the list's length
    Launch,     // start until the main window is painted: at most 1.5 times that of the smallest library
    BulkWrite,  // a job over many rows (a category's rename, an import): at most 3 times the engine's bare statements
    Other,      // reported, with no target of its own
};

struct Figure {
    QString operation;
    OperationKind kind = OperationKind::Other;
    double medianMs = 0;
    std::optional<double> baselineMs;
    long peakKb = 0;      // the process's peak resident size after the operation
    long addedPeakKb = 0; // how much the operation raised it
    int runs = 0;
};

struct Medians {
    double operationMs = 0;
    std::optional<double> baselineMs;
    int runs = 0;
};

// Times the operation several times, each run after an untimed preparation, and gives the
// median in milliseconds; a baseline is timed right after each run, so that both see the same
// machine, disk and caches. The number of runs follows from the time of a first, untimed run,
// so that quick operations get many runs and slow ones a few.
Medians measureMedians(const std::function<void()> &operation, const std::function<void()> &prepare = {},
                       const std::function<void()> &baseline = {});

// The process's peak resident size so far, in kilobytes.
long peakResidentKb();

// Collects the figures of one library size and writes them as lines the parent process reads.
class FigureSink {
public:
    // With a filter, only the operations whose names contain it are measured (for profiling one).
    FigureSink(int titles, QString filter) : titles_(titles), filter_(std::move(filter)) {}

    // Measures the operation (and its baseline, when given) and records the figure.
    void measure(const QString &operation, OperationKind kind, const std::function<void()> &run,
                 const std::function<void()> &prepare = {}, const std::function<void()> &baseline = {});
    void record(Figure figure);
    // Whether an operation of this name is to be measured, for preparations that cost time.
    bool wants(const QString &operation) const { return operation.contains(filter_, Qt::CaseInsensitive); }
    void note(const QString &text);
    // Notes a check on what the operation just measured did, when it failed; an operation left
    // out by the filter is not checked.
    void check(bool holds, const QString &what);

    const std::vector<Figure> &figures() const { return figures_; }

private:
    int titles_;
    QString filter_;
    bool lastMeasured_ = false;
    std::vector<Figure> figures_;
};

// The line format between the measuring child process and the parent that prints the table.
QString encodeFigure(int titles, const Figure &figure);
std::optional<std::pair<int, Figure>> decodeFigure(const QString &line);
QString encodeWindowMemory(long peakBeforeKb, long peakAfterKb);
// The bytes the library's pages hold, free pages left out, as a line for the parent.
QString encodeFileSize(int titles, qint64 usedBytes);
std::optional<qint64> decodeFileSize(const QString &line);

} // namespace lw::bench
