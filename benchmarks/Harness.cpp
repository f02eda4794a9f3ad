/*
 * Times operations for the benchmarks and carries the results to the parent process as
 * tab-separated lines on standard output. FigureSink::measure runs an operation through
 * measureMedians, reads the peak memory before and after, and hands the figure to record, which
 * prints it and keeps it. The encode functions write the lines, and the decode functions turn them
 * back into values or give nothing for a line of another sort. Each pair must agree on the order
 * of the fields.
 */
#include "benchmarks/Harness.h"

#include <QStringList>
#include <QTextStream>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace lw::bench {

namespace {

// Enough runs for a steady median without letting the slowest operations take minutes.
constexpr double TimeBudgetMs = 600;
// Both limits are odd, so forcing the run count to be odd cannot carry it past them.
constexpr int FewestRuns = 5;
constexpr int MostRuns = 41;
// An operation of seconds is steady enough; three runs keep the whole benchmark within minutes.
constexpr double SlowMs = 2000;
constexpr int SlowRuns = 3;

double timedMs(const std::function<void()> &operation)
{
    const auto start = std::chrono::steady_clock::now();
    operation();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Takes a copy because nth_element reorders it. The list must not be empty; measureMedians makes
// at least three runs.
double median(std::vector<double> times)
{
    const auto middle = times.begin() + std::ptrdiff_t(times.size() / 2);
    std::nth_element(times.begin(), middle, times.end());
    return *middle;
}

QTextStream &out()
{
    // One shared stream for all lines, so they come out in the order written.
    static QTextStream stream(stdout);
    return stream;
}

} // namespace

Medians measureMedians(const std::function<void()> &operation, const std::function<void()> &prepare,
                       const std::function<void()> &baseline)
{
    // A first run of each, not counted, warms the caches and sets the number of runs.
    if (prepare)
        prepare();
    double first = timedMs(operation);
    if (baseline)
        first += timedMs(baseline);
    // The first time includes the baseline, so the budget covers both, but not the preparation. A
    // first time of 50 ms gives 600 / 50 = 12, which | 1 makes 13, so the median is a run really
    // measured; above 2000 ms it is three runs.
    int count = first > 0 ? int(std::lround(TimeBudgetMs / first)) : MostRuns;
    count = first > SlowMs ? SlowRuns : std::clamp(count, FewestRuns, MostRuns) | 1;

    std::vector<double> operationTimes;
    std::vector<double> baselineTimes;
    for (int i = 0; i < count; ++i) {
        if (prepare)
            prepare();
        operationTimes.push_back(timedMs(operation));
        if (baseline)
            baselineTimes.push_back(timedMs(baseline));
    }
    Medians medians{median(operationTimes), std::nullopt, count};
    if (baseline)
        medians.baselineMs = median(baselineTimes);
    return medians;
}

long peakResidentKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this in kilobytes. It is a high-water mark that never falls, so an operation
    // that stays below an earlier peak adds 0.
    return usage.ru_maxrss;
}

void FigureSink::measure(const QString &operation, OperationKind kind, const std::function<void()> &run,
                         const std::function<void()> &prepare, const std::function<void()> &baseline)
{
    // Kept for check(), which would otherwise judge an operation that never ran.
    lastMeasured_ = operation.contains(filter_, Qt::CaseInsensitive);
    if (!lastMeasured_)
        return;
    Figure figure;
    figure.operation = operation;
    figure.kind = kind;
    // Read before the warm-up run, so the rise also takes in the preparation and the baseline.
    const long before = peakResidentKb();
    const Medians medians = measureMedians(run, prepare, baseline);
    figure.medianMs = medians.operationMs;
    figure.baselineMs = medians.baselineMs;
    figure.runs = medians.runs;
    figure.peakKb = peakResidentKb();
    figure.addedPeakKb = figure.peakKb - before;
    record(std::move(figure));
}

void FigureSink::record(Figure figure)
{
    // Encoded before the figure is moved away; Qt::endl flushes, so the parent gets the line at
    // once.
    out() << encodeFigure(titles_, figure) << Qt::endl;
    figures_.push_back(std::move(figure));
}

void FigureSink::note(const QString &text)
{
    out() << "NOTE\t" << titles_ << '\t' << text << Qt::endl;
}

void FigureSink::check(bool holds, const QString &what)
{
    if (lastMeasured_ && !holds)
        note(QStringLiteral("check failed: ") + what);
}

QString encodeFigure(int titles, const Figure &figure)
{
    // Nine fields, with "-" for a missing baseline to tell it from a time of 0. The name comes
    // last and must hold no tab, or decodeFigure counts too many fields and rejects the line.
    return QStringList{QStringLiteral("FIGURE"), QString::number(titles), QString::number(int(figure.kind)),
                       QString::number(figure.medianMs, 'g', 10),
                       figure.baselineMs ? QString::number(*figure.baselineMs, 'g', 10) : QStringLiteral("-"),
                       QString::number(figure.peakKb), QString::number(figure.addedPeakKb),
                       QString::number(figure.runs), figure.operation}
        .join(QLatin1Char('\t'));
}

std::optional<std::pair<int, Figure>> decodeFigure(const QString &line)
{
    const QStringList parts = line.split(QLatin1Char('\t'));
    if (parts.size() != 9 || parts.at(0) != QLatin1String("FIGURE"))
        return std::nullopt;
    Figure figure;
    figure.kind = OperationKind(parts.at(2).toInt());
    figure.medianMs = parts.at(3).toDouble();
    if (parts.at(4) != QLatin1String("-"))
        figure.baselineMs = parts.at(4).toDouble();
    figure.peakKb = parts.at(5).toLong();
    figure.addedPeakKb = parts.at(6).toLong();
    figure.runs = parts.at(7).toInt();
    figure.operation = parts.at(8);
    return std::make_pair(parts.at(1).toInt(), figure);
}

QString encodeFileSize(int titles, qint64 usedBytes)
{
    return QStringLiteral("SIZE\t%1\t%2").arg(titles).arg(usedBytes);
}

std::optional<qint64> decodeFileSize(const QString &line)
{
    const QStringList parts = line.split(QLatin1Char('\t'));
    if (parts.size() != 3 || parts.at(0) != QLatin1String("SIZE"))
        return std::nullopt;
    // The number of titles in the second field is not passed on.
    return parts.at(2).toLongLong();
}

QString encodeWindowMemory(long peakBeforeKb, long peakAfterKb)
{
    return QStringLiteral("MEMORY\t%1\t%2").arg(peakBeforeKb).arg(peakAfterKb);
}

} // namespace lw::bench
