/*
 * Turns the figures gathered at each library size into Markdown tables and judges them against
 * fixed limits. Both entry points walk the sizes with printSize and then compare the last two in
 * printGrowth; the local run adds memory, file sizes and notes. The sizes must come in ascending
 * order, because the first supplies the launch time that others are held against and the last is
 * the one judged. A figure without a goal, or without the baseline its goal needs, gets an empty
 * cell rather than a verdict. The list-order functions at the end are apart from the tables and
 * form a small line format between processes.
 */
#include "benchmarks/ResultTable.h"

#include <QLocale>

#include <algorithm>
#include <map>

namespace lw::bench {

namespace {

// Most goal texts in verdict, printMemory and printFileSizes spell these limits out by hand, so a
// changed constant needs its text changed too.
constexpr double OpeningLimitMs = 1000.0;
constexpr double OpeningRatioLimit = 2.0;
constexpr double JumpLimitMs = 50.0;
constexpr double ReportRatioLimit = 1.5;
constexpr double BulkWriteRatioLimit = 3.0;
constexpr double WriteAllowanceMs = 1.0;
constexpr double LaunchRatioLimit = 1.5;
constexpr double WindowMemoryLimitMb = 100.0;
constexpr double BytesATitleLimit = 600.0;
// Compared for equality: a run without a library of exactly this many titles shows its bytes a
// title but no verdict on them.
constexpr int FileSizeJudgedAt = 100000;
// Growth from one size to the next, as a share of the growth of the list: a list operation should
// grow with the list (about 1), a single-title operation hardly at all. Small figures are left
// some room for noise.
constexpr double LinearGrowthLimit = 1.5;
constexpr double FlatGrowthLimit = 2.0;
// A step from 0.1 to 0.25 ms is 2.5 times, over the flat limit, yet still counts as flat because
// it adds just 0.15 ms.
constexpr double FlatNoiseMs = 0.2;

// Three decimals below 10 and one from there on: 0.1234 becomes 0.123 and 12.34 becomes 12.3.
QString ms(double value)
{
    return QString::number(value, 'f', value < 10 ? 3 : 1);
}

QString mb(long kb)
{
    return QString::number(double(kb) / 1024.0, 'f', 1);
}

// The locale is fixed so that the report reads the same on every machine: 100000 is written
// 100,000.
QString count(int number)
{
    return QLocale(QLocale::English).toString(number);
}

QString judged(bool met, const QString &target)
{
    return (met ? QStringLiteral("met") : QStringLiteral("**missed**")) + QStringLiteral(" (") + target + QLatin1Char(')');
}

// The launch is judged against the smallest library's, measured in the same run.
QString verdict(const Figure &figure, const Figure *smallestLaunch)
{
    switch (figure.kind) {
    case OperationKind::Opening:
        // Without a positive baseline the ratio half of the goal cannot be judged, so the cell
        // stays empty even if the time alone would pass.
        if (!figure.baselineMs || *figure.baselineMs <= 0)
            return {};
        // Both halves must hold. 600 ms over a baseline of 250 ms is within the second but 2.4
        // times the engine's pass, and so is missed.
        return judged(figure.medianMs <= OpeningLimitMs && figure.medianMs <= OpeningRatioLimit * *figure.baselineMs,
                      QStringLiteral("≤ 1 s and ≤ 2×"));
    case OperationKind::Jump:
        return judged(figure.medianMs <= JumpLimitMs, QStringLiteral("≤ 50 ms"));
    case OperationKind::Report:
        if (!figure.baselineMs || *figure.baselineMs <= 0)
            return {};
        return judged(figure.medianMs <= ReportRatioLimit * *figure.baselineMs, QStringLiteral("≤ 1.5×"));
    case OperationKind::BulkWrite:
        if (!figure.baselineMs || *figure.baselineMs <= 0)
            return {};
        return judged(figure.medianMs <= BulkWriteRatioLimit * *figure.baselineMs, QStringLiteral("≤ 3×"));
    case OperationKind::TitleWrite:
        // The allowance is added to the baseline instead of multiplying it, so a baseline of zero
        // is acceptable here, unlike in the ratio goals. With 0.4 ms for the bare commit the limit
        // is 1.4 ms, and the text shows that computed limit.
        if (!figure.baselineMs)
            return {};
        return judged(figure.medianMs <= *figure.baselineMs + WriteAllowanceMs,
                      QStringLiteral("≤ %1 ms").arg(ms(*figure.baselineMs + WriteAllowanceMs)));
    case OperationKind::Launch:
        // The server tables pass no smallest launch, which leaves this goal unjudged there.
        if (!smallestLaunch || smallestLaunch->medianMs <= 0)
            return {};
        return judged(figure.medianMs <= LaunchRatioLimit * smallestLaunch->medianMs,
                      QStringLiteral("≤ 1.5× the %1 ms of the smallest library").arg(ms(smallestLaunch->medianMs)));
    case OperationKind::Other:
        break;
    }
    return {};
}

const Figure *findFigure(const SizeResults &size, const QString &operation);

// The pointer leads into the figures of the given size, so it holds only while that vector is left
// unchanged.
const Figure *launchOf(const SizeResults &size)
{
    const auto found = std::find_if(size.figures.begin(), size.figures.end(),
                                    [](const Figure &f) { return f.kind == OperationKind::Launch; });
    return found == size.figures.end() ? nullptr : &*found;
}

void printSize(QTextStream &out, const SizeResults &size, bool judging, const Figure *smallestLaunch, const QString &where = {})
{
    // At least one person is named: 5 titles would otherwise give 0 by integer division.
    out << "\n### " << count(size.titles) << " titles, " << count(std::max(1, size.titles / 10)) << " people" << where << "\n\n";
    // When nothing is judged the eighth heading is left blank rather than dropped, so that the
    // heading, the rule and the rows keep the same number of cells.
    out << "| operation | time ms | baseline ms | ratio | peak MB | +peak MB | runs |" << (judging ? " goal |" : " |") << "\n";
    out << "|---|---:|---:|---:|---:|---:|---:|---|\n";
    for (const Figure &figure : size.figures) {
        // A baseline of zero is still printed, but its ratio is left blank to avoid dividing by
        // it.
        const bool hasBaseline = figure.baselineMs.has_value();
        out << "| " << figure.operation << " | " << ms(figure.medianMs) << " | "
            << (hasBaseline ? ms(*figure.baselineMs) : QString()) << " | "
            << (hasBaseline && *figure.baselineMs > 0 ? QString::number(figure.medianMs / *figure.baselineMs, 'f', 2)
                                                        : QString())
            << " | " << mb(figure.peakKb) << " | " << mb(figure.addedPeakKb) << " | " << figure.runs << " | "
            << (judging ? verdict(figure, smallestLaunch) : QString()) << " |\n";
    }
}

// A list operation passes when it grows no faster than its list, or no faster than the engine
// reading the same rows: past the engine's own page cache the engine slows down per row too.
QString growthVerdict(const Figure &figure, double from, double to, double sizeGrowth, std::optional<double> baselineGrowth)
{
    // A starting time of zero gives a growth of 0 instead of a division by zero, which then falls
    // within either limit.
    const double growth = from > 0 ? to / from : 0;
    switch (figure.kind) {
    case OperationKind::Opening:
    case OperationKind::Report:
    case OperationKind::Launch:
    case OperationKind::BulkWrite:
        // With ten times the titles, up to 15 times the time counts as linear. A step of 18 times
        // passes only if the engine's own pass grew at least 18 times as well.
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

// Figures of different sizes are matched by the exact text of the operation, so an operation must
// carry the same name at every size to appear in the growth table. Gives null when there is none.
const Figure *findFigure(const SizeResults &size, const QString &operation)
{
    const auto found = std::find_if(size.figures.begin(), size.figures.end(),
                                    [&](const Figure &f) { return f.operation == operation; });
    return found == size.figures.end() ? nullptr : &*found;
}

void printGrowth(QTextStream &out, const std::vector<SizeResults> &sizes)
{
    // One size has no step to compare, so the section is left out altogether.
    if (sizes.size() < 2)
        return;
    const SizeResults &smaller = sizes[sizes.size() - 2];
    const SizeResults &larger = sizes.back();
    // Divided as doubles, since sizes need not be whole multiples: 25,000 over 10,000 has to give
    // 2.5, not 2.
    const double sizeGrowth = double(larger.titles) / double(smaller.titles);
    out << "\n### Growth with the number of titles\n\n"
        << "The last step compares the two largest sizes, whose numbers of titles differ " << QString::number(sizeGrowth, 'g', 3)
        << " times; the baseline's step beside it.\n\n| operation |";
    for (const SizeResults &size : sizes)
        out << ' ' << count(size.titles) << " ms |";
    out << " last step × | baseline step × | growth |\n|---|";
    // One rule cell for each size, between the operation's and the three closing ones, to match
    // the heading built just above.
    for (std::size_t i = 0; i < sizes.size(); ++i)
        out << "---:|";
    out << "---:|---:|---|\n";
    for (const Figure &figure : larger.figures) {
        std::vector<double> times;
        for (const SizeResults &size : sizes) {
            if (const Figure *found = findFigure(size, figure.operation))
                times.push_back(found->medianMs);
        }
        // An operation missing at some size is skipped whole; its remaining times would otherwise
        // slide under the wrong size's heading.
        if (times.size() != sizes.size())
            continue;
        const double from = times[times.size() - 2];
        const double to = times.back();
        // Not null here: a time was found at every size, the smaller one included.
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
    // The list keeps the notes in the order they first came up, while the map, sorted by text,
    // only gathers the sizes of each.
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
        // With three sizes, a note made at the first two ends in "(at 1,000, 10,000 titles)"; one
        // made at all three has no ending.
        if (madeAt[note].size() != qsizetype(sizes.size()))
            out << " (at " << madeAt[note].join(QStringLiteral(", ")) << " titles)";
        out << '\n';
    }
}

void printMemory(QTextStream &out, const std::vector<WindowMemory> &memory)
{
    // Every other row is measured against the empty database, so without that entry there is
    // nothing to subtract and no table.
    const auto empty = std::find_if(memory.begin(), memory.end(), [](const WindowMemory &m) { return m.titles == 0; });
    if (empty == memory.end())
        return;
    out << "\n### Titles window, peak memory in a process of its own\n\n";
    out << "| database | peak before the window MB | peak with the window open MB | added over the empty database MB | target |\n";
    out << "|---|---:|---:|---:|---|\n";
    for (const WindowMemory &m : memory) {
        // Peaks with the window open are compared, so what the program and an empty window take
        // cancels out. 153,600 KB against 61,440 KB is 90.0 MB added, within the limit.
        const double added = double(m.peakAfterKb - empty->peakAfterKb) / 1024.0;
        out << "| " << (m.titles == 0 ? QStringLiteral("empty") : count(m.titles) + QStringLiteral(" titles")) << " | "
            << mb(m.peakBeforeKb) << " | " << mb(m.peakAfterKb) << " | "
            << (m.titles == 0 ? QString() : QString::number(added, 'f', 1)) << " | "
            << (m.titles == 0 ? QString()
                              : judged(added <= WindowMemoryLimitMb, QStringLiteral("≤ 100 MB")))
            << " |\n";
    }
}

void printFileSizes(QTextStream &out, const std::vector<SizeResults> &sizes)
{
    if (std::none_of(sizes.begin(), sizes.end(), [](const SizeResults &size) { return size.usedBytes.has_value(); }))
        return;
    out << "\n### File size, with every key made, free pages left out\n\n";
    out << "| titles | MB | bytes a title | goal |\n|---:|---:|---:|---|\n";
    for (const SizeResults &size : sizes) {
        // A size whose pages were not counted is passed over, as is one of zero titles, which
        // would be divided by below.
        if (!size.usedBytes || size.titles <= 0)
            continue;
        // 52,428,800 bytes for 100,000 titles are 524 bytes a title, shown beside 50.0 MB.
        const double perTitle = double(*size.usedBytes) / double(size.titles);
        out << "| " << count(size.titles) << " | " << mb(long(*size.usedBytes / 1024)) << " | " << QString::number(perTitle, 'f', 0) << " | "
            << (size.titles == FileSizeJudgedAt ? judged(perTitle <= BytesATitleLimit, QStringLiteral("≤ 600 at 100,000")) : QString())
            << " |\n";
    }
}

} // namespace

void printResults(QTextStream &out, const std::vector<SizeResults> &sizes, const std::vector<WindowMemory> &memory)
{
    out << "Times are medians in milliseconds of what the user waits for: from the click until the window is painted "
           "with the outcome (events handled through the real windows, offscreen), from starting the program until its "
           "main window is painted (a process of its own), from Print until the last page is handed to the recording "
           "printer. Each baseline does the same work straight through sqlite3 in the same process: for a list the pass "
           "over the keys it reads (and the names of every person for the titles window); for a printout a pass over the "
           "columns it prints, in the list's order, without the report's formatting; for a title write a bare one-row update "
           "and its commit. Peak MB is the process's peak resident size after the operation. Goals are judged at the "
           "largest size.\n";
    const Figure *smallestLaunch = sizes.empty() ? nullptr : launchOf(sizes.front());
    // The address tells the last size from the others, which is why the loop must run by
    // reference; a copy would never be judged.
    for (const SizeResults &size : sizes)
        printSize(out, size, &size == &sizes.back(), smallestLaunch);
    printGrowth(out, sizes);
    printMemory(out, memory);
    printFileSizes(out, sizes);
    printNotes(out, sizes);
    out.flush();
}

void printServerResults(QTextStream &out, const std::vector<SizeResults> &sizes)
{
    if (sizes.empty())
        return;
    out << "\n## On the server\n\nThe same windows on each library copied to the server (lendwise --copy-to, timed "
           "beside them), each baseline the server's own pass over what the window paints.\n";
    // Launches are not held against a smallest one here, and the heading's ending tells these
    // tables from the local ones.
    for (const SizeResults &size : sizes)
        printSize(out, size, &size == &sizes.back(), nullptr, QStringLiteral(", on the server"));
    printGrowth(out, sizes);
    out.flush();
}

// The list's name goes last and must hold no tab, because decodeListOrder accepts exactly three
// parts.
QString encodeListOrder(const QString &list, bool indexed)
{
    return QStringLiteral("ORDER\t%1\t%2").arg(indexed ? 1 : 0).arg(list);
}

std::optional<std::pair<QString, bool>> decodeListOrder(const QString &line)
{
    const QStringList parts = line.split(QLatin1Char('\t'));
    // Any other line gives nullopt, so the reader can try each line of mixed output without an
    // error.
    if (parts.size() != 3 || parts.at(0) != QLatin1String("ORDER"))
        return std::nullopt;
    // Only "1" means indexed; any other text in that place reads as not indexed.
    return std::pair{parts.at(2), parts.at(1) == QLatin1String("1")};
}

} // namespace lw::bench
