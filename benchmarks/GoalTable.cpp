/*
 * Judges the measured figures against fixed limits and prints the outcome as a Markdown table, one
 * row a goal and a pair of columns for each engine. Each goal pairs its text with a function that
 * picks figures out of the results, by kind or by a part of the operation's name, and returns a
 * verdict. Most goals look at the last size in the list, so the sizes must come in ascending
 * order. Where a figure is absent the verdict is "not measured", which is neither met nor missed.
 */
#include "benchmarks/GoalTable.h"

#include <QLocale>

#include <algorithm>
#include <functional>
#include <optional>

namespace lw::bench {

namespace {

constexpr double PaintedWithinMs = 100.0;
constexpr double KeystrokeMs = 50.0;
constexpr double JumpMs = 50.0;
constexpr double StatisticsMs = 100.0;
constexpr double CategoryJobRatio = 3.0;
constexpr double SaveDuringCheckMs = 100.0;
constexpr double LongJobMs = 15000.0;
// In KB like the peaks it is compared with: 204,800 KB is 200 MB.
constexpr long LongJobPeakKb = 200 * 1024;
constexpr double ReportRatio = 1.5;
constexpr double ImportRatio = 3.0;
constexpr double BytesATitle = 600.0;
// The size goal looks for a library of exactly this many titles, not for the largest one.
constexpr int BytesJudgedAt = 100000;
constexpr double WindowMemoryMb = 100.0;
constexpr double LaunchRatio = 1.5;
constexpr double FlatGrowth = 2.0;
constexpr double ServerToFileRatio = 2.0;

// What one engine's column says of a goal: the figure, and met or missed, or nothing measured.
struct Verdict {
    QString figure;
    // Empty when there is nothing to judge; cell then prints a dash in place of met or missed.
    std::optional<bool> met;
};

const Verdict NotMeasured{QStringLiteral("not measured"), std::nullopt};

// Holds references to the vectors given to printGoals, so it must not outlive that call.
struct Results {
    const std::vector<SizeResults> &sizes;
    const std::vector<SizeResults> &file; // the file's, for the goals that compare the engines
    const std::vector<WindowMemory> &memory;
    bool server = false;

    // Takes the last entry without comparing sizes, and gives null when nothing was run; figuresOf
    // accepts that null.
    const SizeResults *largest() const { return sizes.empty() ? nullptr : &sizes.back(); }
};

// One decimal below 10 and none from there on: 4.26 gives "4.3 ms" and 15000 gives "15,000 ms".
// The English locale is fixed so that the table reads the same on every machine.
QString ms(double value)
{
    return QLocale(QLocale::English).toString(value, 'f', value < 10 ? 1 : 0) + QStringLiteral(" ms");
}

QString ratio(double value)
{
    return QString::number(value, 'f', 2) + QStringLiteral("×");
}

// The pointers lead into the figures of the given size and hold only while that vector is
// unchanged. A null size gives an empty list, so callers need no test of their own.
std::vector<const Figure *> figuresOf(const SizeResults *size, const std::function<bool(const Figure &)> &which)
{
    std::vector<const Figure *> found;
    if (size) {
        for (const Figure &figure : size->figures) {
            if (which(figure))
                found.push_back(&figure);
        }
    }
    return found;
}

std::function<bool(const Figure &)> named(const QString &part)
{
    // The text is captured by copy because the test outlives this call. It matches anywhere in the
    // operation's name in either case, so "keystroke" picks one figure for each text typed into
    // the find window.
    return [part](const Figure &figure) { return figure.operation.contains(part, Qt::CaseInsensitive); };
}

// The slowest of the figures against a limit in milliseconds, named.
Verdict slowest(const std::vector<const Figure *> &figures, double limitMs)
{
    // On an empty list max_element returns the end, which must not be dereferenced.
    if (figures.empty())
        return NotMeasured;
    const Figure *worst = *std::max_element(figures.begin(), figures.end(),
                                            [](const Figure *a, const Figure *b) { return a->medianMs < b->medianMs; });
    // The limit is applied to the unrounded median, so 100.4 against 100 prints as "100 ms" and is
    // still missed.
    return {ms(worst->medianMs) + QStringLiteral(" (") + worst->operation + QLatin1Char(')'), worst->medianMs <= limitMs};
}

// The highest ratio of the figures to their baselines against a limit, named.
Verdict highestRatio(const std::vector<const Figure *> &figures, double limit)
{
    const Figure *worst = nullptr;
    for (const Figure *figure : figures) {
        // Figures with no baseline, or a baseline of zero, are passed over, which keeps the
        // division sound. The ratio decides and not the time: 30 ms beside 10 ms (3.00) outranks
        // 90 ms beside 45 ms (2.00).
        if (figure->baselineMs && *figure->baselineMs > 0
            && (!worst || figure->medianMs / *figure->baselineMs > worst->medianMs / *worst->baselineMs))
            worst = figure;
    }
    // Also reached when figures were found but none had a usable baseline.
    if (!worst)
        return NotMeasured;
    const double times = worst->medianMs / *worst->baselineMs;
    return {ratio(times) + QStringLiteral(" (") + ms(worst->medianMs) + QStringLiteral(" beside ") + ms(*worst->baselineMs) + QStringLiteral(", ")
                + worst->operation + QLatin1Char(')'),
            times <= limit};
}

Verdict longJob(const Results &r, const QString &part)
{
    const auto found = figuresOf(r.largest(), named(part));
    if (found.empty())
        return NotMeasured;
    // Only the first match is judged, so the part given must name one operation.
    const Figure &job = *found.front();
    // The time may equal its limit but the peak must stay below its own. A peak of 0 KB does not
    // count as met, however short the job was.
    return {ms(job.medianMs) + QStringLiteral(", peak ") + QString::number(double(job.peakKb) / 1024.0, 'f', 0) + QStringLiteral(" MB"),
            job.medianMs <= LongJobMs && job.peakKb > 0 && job.peakKb < LongJobPeakKb};
}

const Figure *titlesWindowOpen(const SizeResults *size)
{
    const auto found = figuresOf(size, named(QStringLiteral("titles window: open")));
    return found.empty() ? nullptr : found.front();
}

Verdict openFlat(const Results &r)
{
    // Growth needs two sizes, and the index size() - 2 below would wrap round with fewer.
    if (r.sizes.size() < 2)
        return NotMeasured;
    const Figure *before = titlesWindowOpen(&r.sizes[r.sizes.size() - 2]);
    const Figure *last = titlesWindowOpen(r.largest());
    if (!before || !last || before->medianMs <= 0)
        return NotMeasured;
    // From 40 ms to 60 ms is a growth of 1.50, which is met. The number of titles may have grown
    // tenfold between the two sizes; the limit stays the same and the text shows both ratios.
    const double growth = last->medianMs / before->medianMs;
    return {ms(before->medianMs) + QStringLiteral(" → ") + ms(last->medianMs) + QStringLiteral(" (") + ratio(growth) + QStringLiteral(" for ")
                + ratio(double(r.largest()->titles) / double(r.sizes[r.sizes.size() - 2].titles)) + QStringLiteral(" the titles)"),
            growth <= FlatGrowth};
}

Verdict fileSize(const Results &r)
{
    // An entry of the right size without usedBytes is passed over, so the value can be
    // dereferenced below.
    const auto at = std::find_if(r.sizes.begin(), r.sizes.end(), [](const SizeResults &s) { return s.titles == BytesJudgedAt && s.usedBytes; });
    if (at == r.sizes.end())
        return NotMeasured;
    // For example, 55,000,000 bytes at 100,000 titles is 550 bytes a title, within the limit.
    const double perTitle = double(*at->usedBytes) / double(at->titles);
    return {QString::number(perTitle, 'f', 0) + QStringLiteral(" bytes a title"), perTitle <= BytesATitle};
}

Verdict windowMemory(const Results &r)
{
    // The entry with no titles is the starting point: its peak is subtracted so that only what the
    // titles add is judged.
    const auto empty = std::find_if(r.memory.begin(), r.memory.end(), [](const WindowMemory &m) { return m.titles == 0; });
    if (empty == r.memory.end() || !r.largest())
        return NotMeasured;
    const auto largest = std::find_if(r.memory.begin(), r.memory.end(), [&](const WindowMemory &m) { return m.titles == r.largest()->titles; });
    if (largest == r.memory.end())
        return NotMeasured;
    // Peaks of 180,000 KB and 120,000 KB differ by 60,000 KB, shown as 58.6 MB.
    const double addedMb = double(largest->peakAfterKb - empty->peakAfterKb) / 1024.0;
    return {QString::number(addedMb, 'f', 1) + QStringLiteral(" MB"), addedMb <= WindowMemoryMb};
}

Verdict launch(const Results &r)
{
    const auto isLaunch = [](const Figure &f) { return f.kind == OperationKind::Launch; };
    const auto first = figuresOf(r.sizes.empty() ? nullptr : &r.sizes.front(), isLaunch);
    const auto last = figuresOf(r.largest(), isLaunch);
    // With a single size the first and last figures would be the same one and the goal would be
    // met by itself. The empty tests come first because front() may not be called on an empty
    // list.
    if (first.empty() || last.empty() || first.front()->medianMs <= 0 || r.sizes.size() < 2)
        return NotMeasured;
    return {ms(last.front()->medianMs) + QStringLiteral(" beside ") + ms(first.front()->medianMs) + QStringLiteral(" at ")
                + QLocale(QLocale::English).toString(r.sizes.front().titles) + QStringLiteral(" titles"),
            last.front()->medianMs <= LaunchRatio * first.front()->medianMs};
}

Verdict everyListIndexed(const Results &r)
{
    // Without this test an empty list of orders would pass as every list being indexed.
    if (!r.largest() || r.largest()->listOrders.empty())
        return NotMeasured;
    QStringList sorted;
    // One list without an index is enough to miss the goal, and each such list is named in the
    // figure.
    for (const auto &[list, indexed] : r.largest()->listOrders) {
        if (!indexed)
            sorted.append(list);
    }
    if (sorted.isEmpty())
        return {QStringLiteral("%1 lists, each read in its index's order").arg(r.largest()->listOrders.size()), true};
    return {QStringLiteral("sorted by the server: ") + sorted.join(QStringLiteral("; ")), false};
}

Verdict serverAgainstFile(const Results &r)
{
    const Figure *onServer = titlesWindowOpen(r.largest());
    const SizeResults *fileSize = nullptr;
    // The engines are compared at the same number of titles. If the file was not run at that size,
    // the pointer stays null, titlesWindowOpen finds nothing and the goal is not measured.
    for (const SizeResults &size : r.file) {
        if (r.largest() && size.titles == r.largest()->titles)
            fileSize = &size;
    }
    const Figure *onFile = titlesWindowOpen(fileSize);
    if (!onServer || !onFile || onFile->medianMs <= 0)
        return NotMeasured;
    const double times = onServer->medianMs / onFile->medianMs;
    return {ms(onServer->medianMs) + QStringLiteral(" beside ") + ms(onFile->medianMs) + QStringLiteral(" on the file (") + ratio(times)
                + QLatin1Char(')'),
            times <= ServerToFileRatio};
}

// The two flags choose the columns in which the goal is judged; an entry that leaves them out
// counts for both engines.
struct Goal {
    QString text;
    std::function<Verdict(const Results &)> judge;
    bool onFile = true;
    bool onServer = true;
};

std::vector<Goal> goals()
{
    // The returned test keeps the initializer_list but not its elements, which live until the end
    // of the full expression that calls kinds. It must therefore be used up in that expression, as
    // the goals below do, and not be stored.
    const auto kinds = [](std::initializer_list<OperationKind> wanted) {
        return [wanted](const Figure &f) { return std::find(wanted.begin(), wanted.end(), f.kind) != wanted.end(); };
    };
    // The table follows this order. The quoted parts must match the operation names given when
    // measuring: "rename the category" is found in the rename operation of the categories window,
    // and a changed name there would turn the goal into "not measured".
    return {
        {QStringLiteral("every click, key and scan painted within 100 ms (the slowest)"),
         [=](const Results &r) { return slowest(figuresOf(r.largest(), kinds({OperationKind::Opening, OperationKind::Jump})), PaintedWithinMs); }},
        {QStringLiteral("the titles window's open flat in the titles (at most 2× from the size before)"), openFlat},
        {QStringLiteral("find: a keystroke painted within 50 ms (the slowest)"),
         [](const Results &r) { return slowest(figuresOf(r.largest(), named(QStringLiteral("keystroke"))), KeystrokeMs); }},
        {QStringLiteral("letter jumps painted within 50 ms (the slowest)"),
         [](const Results &r) { return slowest(figuresOf(r.largest(), named(QStringLiteral("letter jump"))), JumpMs); }},
        {QStringLiteral("statistics painted within 100 ms"),
         [](const Results &r) { return slowest(figuresOf(r.largest(), named(QStringLiteral("statistics window"))), StatisticsMs); }},
        {QStringLiteral("a category's rename at most 3× the first version's cascade"),
         [](const Results &r) { return highestRatio(figuresOf(r.largest(), named(QStringLiteral("rename the category"))), CategoryJobRatio); }},
        {QStringLiteral("a category's deletion at most 3× the first version's cascade"),
         [](const Results &r) { return highestRatio(figuresOf(r.largest(), named(QStringLiteral("delete the category"))), CategoryJobRatio); }},
        {QStringLiteral("a save while the whole-file check runs painted within 100 ms"),
         [](const Results &r) { return slowest(figuresOf(r.largest(), named(QStringLiteral("while the whole-file check"))), SaveDuringCheckMs); },
         true, false},
        {QStringLiteral("the first start's upgrade within 15 s and under 200 MB"),
         [](const Results &r) { return longJob(r, QStringLiteral("first start on a first-version library")); }, true, false},
        {QStringLiteral("the sort keys for another language within 15 s and under 200 MB"),
         [](const Results &r) { return longJob(r, QStringLiteral("start after the language changed")); }, true, false},
        {QStringLiteral("printouts at most 1.5× the bare pass of their columns (the highest)"),
         [=](const Results &r) { return highestRatio(figuresOf(r.largest(), kinds({OperationKind::Report})), ReportRatio); }},
        {QStringLiteral("an import at most 3× the bare INSERT of its rows"),
         [](const Results &r) { return highestRatio(figuresOf(r.largest(), named(QStringLiteral("import"))), ImportRatio); }},
        {QStringLiteral("the file at most 600 bytes a title at 100,000"), fileSize, true, false},
        {QStringLiteral("the titles window's memory at most 100 MB over an empty library"), windowMemory, true, false},
        {QStringLiteral("the start until painted at most 1.5× that of the smallest library"), launch, true, false},
        {QStringLiteral("every list's order given by an index"), everyListIndexed, false, true},
        {QStringLiteral("the titles window's open at most 2× the same on the file"), serverAgainstFile, false, true},
    };
}

// Fills two columns, since the text carries the bar between the figure and its verdict.
QString cell(const Verdict &verdict)
{
    if (!verdict.met)
        return verdict.figure + QStringLiteral(" | —");
    return verdict.figure + (*verdict.met ? QStringLiteral(" | met") : QStringLiteral(" | **missed**"));
}

} // namespace

void printGoals(QTextStream &out, const std::vector<SizeResults> &file, const std::vector<SizeResults> &server,
                const std::vector<WindowMemory> &memory)
{
    // Both sets carry the file's sizes, because the server's open time is judged beside the
    // file's.
    const Results onFile{file, file, memory, false};
    const Results onServer{server, file, memory, true};
    const auto titlesOf = [](const Results &r) {
        return r.largest() ? QLocale(QLocale::English).toString(r.largest()->titles) + QStringLiteral(" titles") : QStringLiteral("none");
    };
    out << "\n## Every goal, at the largest size\n\n"
        << "| goal | file (" << titlesOf(onFile) << ") | verdict | server (" << (server.empty() ? QStringLiteral("not given") : titlesOf(onServer))
        << ") | verdict |\n|---|---|---|---|---|\n";
    // A goal is judged only in the columns its flags allow. With no server sizes, its column is
    // filled with "not measured" without calling the goal's function.
    for (const Goal &goal : goals()) {
        const Verdict notHere{QStringLiteral("not for this engine"), std::nullopt};
        out << "| " << goal.text << " | " << cell(goal.onFile ? goal.judge(onFile) : notHere) << " | "
            << cell(!goal.onServer ? notHere : server.empty() ? NotMeasured : goal.judge(onServer)) << " |\n";
    }
    // This row is fixed text that points to another program's measurement; its dashes stand where
    // a verdict would be.
    out << "| the desks on one file: no failure within a 10 s wait | measured by lendwise-desks (tests/load) | — | "
           "measured by lendwise-desks | — |\n";
    out.flush();
}

} // namespace lw::bench
