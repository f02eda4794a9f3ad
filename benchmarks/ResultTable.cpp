#include "benchmarks/ResultTable.h"

#include <QLocale>

#include <algorithm>
#include <map>

namespace lw::bench {

namespace {

constexpr double ListRatioLimit = 1.5;
constexpr double JumpLimitMs = 2.0;
constexpr double WriteAllowanceMs = 1.0;
constexpr double WindowMemoryLimitMb = 60.0;
// Growth from one size to the next, as a share of the growth of the list: a list operation should
// grow with the list (about 1), a single-title operation hardly at all. Small figures are left
// some room for noise.
constexpr double LinearGrowthLimit = 1.5;
constexpr double FlatGrowthLimit = 2.0;
constexpr double FlatNoiseMs = 0.2;

QString ms(double value)
{
    return QString::number(value, 'f', value < 10 ? 3 : 1);
}

QString mb(long kb)
{
    return QString::number(double(kb) / 1024.0, 'f', 1);
}

QString count(int number)
{
    return QLocale(QLocale::English).toString(number);
}

QString verdict(const Figure &figure)
{
    switch (figure.kind) {
    case OperationKind::List:
        if (!figure.baselineMs || *figure.baselineMs <= 0)
            return {};
        return figure.medianMs <= ListRatioLimit * *figure.baselineMs ? QStringLiteral("met (≤ 1.5×)")
                                                                      : QStringLiteral("**missed** (≤ 1.5×)");
    case OperationKind::Jump:
        return figure.medianMs <= JumpLimitMs ? QStringLiteral("met (≤ 2 ms)") : QStringLiteral("**missed** (≤ 2 ms)");
    case OperationKind::TitleWrite: {
        if (!figure.baselineMs)
            return {};
        const double limit = *figure.baselineMs + WriteAllowanceMs;
        return (figure.medianMs <= limit ? QStringLiteral("met") : QStringLiteral("**missed**"))
               + QStringLiteral(" (≤ %1 ms)").arg(ms(limit));
    }
    case OperationKind::Other:
        break;
    }
    return {};
}

void printSize(QTextStream &out, const SizeResults &size, bool judged)
{
    out << "\n### " << count(size.titles) << " titles, " << count(std::max(1, size.titles / 10)) << " people\n\n";
    out << "| operation | time ms | baseline ms | ratio | peak MB | +peak MB | runs |" << (judged ? " target |" : " |") << "\n";
    out << "|---|---:|---:|---:|---:|---:|---:|---|\n";
    for (const Figure &figure : size.figures) {
        const bool hasBaseline = figure.baselineMs.has_value();
        out << "| " << figure.operation << " | " << ms(figure.medianMs) << " | "
            << (hasBaseline ? ms(*figure.baselineMs) : QString()) << " | "
            << (hasBaseline && *figure.baselineMs > 0 ? QString::number(figure.medianMs / *figure.baselineMs, 'f', 2)
                                                        : QString())
            << " | " << mb(figure.peakKb) << " | " << mb(figure.addedPeakKb) << " | " << figure.runs << " | "
            << (judged ? verdict(figure) : QString()) << " |\n";
    }
}

// A list operation passes when it grows no faster than its list, or no faster than the engine
// reading the same rows: past the engine's own page cache the engine slows down per row too.
QString growthVerdict(const Figure &figure, double from, double to, double sizeGrowth, std::optional<double> baselineGrowth)
{
    const double growth = from > 0 ? to / from : 0;
    switch (figure.kind) {
    case OperationKind::List:
        return growth <= LinearGrowthLimit * sizeGrowth || (baselineGrowth && growth <= *baselineGrowth)
                   ? QStringLiteral("linear")
                   : QStringLiteral("**faster than linear**");
    case OperationKind::Jump:
    case OperationKind::TitleWrite:
        return growth <= FlatGrowthLimit || to - from <= FlatNoiseMs ? QStringLiteral("flat") : QStringLiteral("**grows**");
    case OperationKind::Other:
        break;
    }
    return {};
}

const Figure *findFigure(const SizeResults &size, const QString &operation)
{
    const auto found = std::find_if(size.figures.begin(), size.figures.end(),
                                    [&](const Figure &f) { return f.operation == operation; });
    return found == size.figures.end() ? nullptr : &*found;
}

void printGrowth(QTextStream &out, const std::vector<SizeResults> &sizes)
{
    if (sizes.size() < 2)
        return;
    const SizeResults &smaller = sizes[sizes.size() - 2];
    const SizeResults &larger = sizes.back();
    const double sizeGrowth = double(larger.titles) / double(smaller.titles);
    out << "\n### Growth with the number of titles\n\n"
        << "The last step compares the two largest sizes, whose numbers of titles differ " << QString::number(sizeGrowth, 'g', 3)
        << " times; the baseline's step beside it.\n\n| operation |";
    for (const SizeResults &size : sizes)
        out << ' ' << count(size.titles) << " ms |";
    out << " last step × | baseline step × | growth |\n|---|";
    for (std::size_t i = 0; i < sizes.size(); ++i)
        out << "---:|";
    out << "---:|---:|---|\n";
    for (const Figure &figure : larger.figures) {
        std::vector<double> times;
        for (const SizeResults &size : sizes) {
            if (const Figure *found = findFigure(size, figure.operation))
                times.push_back(found->medianMs);
        }
        if (times.size() != sizes.size())
            continue;
        const double from = times[times.size() - 2];
        const double to = times.back();
        const Figure *before = findFigure(smaller, figure.operation);
        std::optional<double> baselineGrowth;
        if (figure.baselineMs && before->baselineMs && *before->baselineMs > 0)
            baselineGrowth = *figure.baselineMs / *before->baselineMs;
        out << "| " << figure.operation << " |";
        for (double time : times)
            out << ' ' << ms(time) << " |";
        out << ' ' << (from > 0 ? QString::number(to / from, 'f', 1) : QString()) << " | "
            << (baselineGrowth ? QString::number(*baselineGrowth, 'f', 1) : QString()) << " | "
            << growthVerdict(figure, from, to, sizeGrowth, baselineGrowth) << " |\n";
    }
}

// Each note once, with the sizes it was made at when that is not every size.
void printNotes(QTextStream &out, const std::vector<SizeResults> &sizes)
{
    QStringList notes;
    std::map<QString, QStringList> madeAt;
    for (const SizeResults &size : sizes) {
        for (const QString &note : size.notes) {
            if (!madeAt.count(note))
                notes.append(note);
            madeAt[note].append(count(size.titles));
        }
    }
    if (notes.isEmpty())
        return;
    out << "\n### Notes\n\n";
    for (const QString &note : notes) {
        out << "- " << note;
        if (madeAt[note].size() != qsizetype(sizes.size()))
            out << " (at " << madeAt[note].join(QStringLiteral(", ")) << " titles)";
        out << '\n';
    }
}

void printMemory(QTextStream &out, const std::vector<WindowMemory> &memory)
{
    const auto empty = std::find_if(memory.begin(), memory.end(), [](const WindowMemory &m) { return m.titles == 0; });
    if (empty == memory.end())
        return;
    out << "\n### Titles window, peak memory in a process of its own\n\n";
    out << "| database | peak before the window MB | peak with the window open MB | added over the empty database MB | target |\n";
    out << "|---|---:|---:|---:|---|\n";
    for (const WindowMemory &m : memory) {
        const double added = double(m.peakAfterKb - empty->peakAfterKb) / 1024.0;
        out << "| " << (m.titles == 0 ? QStringLiteral("empty") : count(m.titles) + QStringLiteral(" titles")) << " | "
            << mb(m.peakBeforeKb) << " | " << mb(m.peakAfterKb) << " | "
            << (m.titles == 0 ? QString() : QString::number(added, 'f', 1)) << " | "
            << (m.titles == 0 ? QString()
                              : added <= WindowMemoryLimitMb ? QStringLiteral("met (≤ 60 MB)") : QStringLiteral("**missed** (≤ 60 MB)"))
            << " |\n";
    }
}

} // namespace

void printResults(QTextStream &out, const std::vector<SizeResults> &sizes, const std::vector<WindowMemory> &memory)
{
    out << "Times are medians in milliseconds of the work an operation does before it returns to the event loop "
           "(painting is left out). The baseline is the same query text stepped through sqlite3 in the same process, "
           "every column of every row read; for a title write it is a bare one-row update and its commit, measured "
           "beside it. Peak MB is the process's peak resident size after the operation; the printouts come last "
           "because the recording printer keeps every line they print. Targets are judged at the largest size.\n";
    for (const SizeResults &size : sizes)
        printSize(out, size, &size == &sizes.back());
    printGrowth(out, sizes);
    printMemory(out, memory);
    printNotes(out, sizes);
    out.flush();
}

} // namespace lw::bench
