#pragma once

#include "benchmarks/BenchServices.h"
#include "benchmarks/Harness.h"
#include "store/Connection.h"
#include "store/RecordSource.h"
#include "store/Sqlite.h"

#include <functional>
#include <memory>
#include <vector>

namespace lw {
class FrmFind;
}

namespace lw::bench {

// What the benchmark needs to know of a generated library, read from the file itself.
struct LibraryFacts {
    qint64 sampleCategory = 0; // an ordinary category, about a fiftieth of the titles
    QString sampleCategoryName;
    qint64 busiestCategory = 0; // a tenth of the titles
    QString busiestCategoryName;
    qint64 personWithoutTitles = 0;
    qint64 personWithTitles = 0;
};

LibraryFacts readLibraryFacts(const store::SqliteConnection &db);

// One of the six lists of the titles window: a category entry and a status option.
struct TitleList {
    QString label;
    bool allCategories = true;
    int status = 0; // 0 All, 1 In, 2 Out: the option buttons in their order
    store::RecordSource source;
};

std::vector<TitleList> titleLists(const LibraryFacts &facts);

// A description that differs from the given one, so that renames can go back and forth.
QString otherName(const QString &description);

struct BenchContext {
    FigureSink &sink;
    const store::SqliteConnection &db;
    LibraryFacts facts;
    AnsweringMessages &messages;
    RecordingPrinters &printers;
    // The engine's own cost of storing one title: a one-row update straight through sqlite3, in
    // a transaction of its own. Every title write is measured beside it.
    std::function<void()> bareCommit;
    // The run's own folder, where a measurement keeps the files it needs (the library's twin of
    // the first version, a file to import).
    QString folder;
};

std::function<void()> makeBareCommit(const store::SqliteConnection &db);

void measureTitlesWindow(BenchContext &context);

// The engine's own pass over a statement, through the connection's engine but none of the program.
using BarePass = std::function<void(const QString &sql, const QVariantList &values)>;
BarePass barePassOf(const store::Connection &connection);
// The titles and find windows beside the engine's pass over what they paint, on the library the
// program's globals hold, file or server (benchmarks/ScreenMeasurements.cpp).
void measureScreens(FigureSink &sink, const BarePass &bare);
void measurePeopleWindow(BenchContext &context);
void measureCategoriesWindow(BenchContext &context);
void measureFindWindow(BenchContext &context);
// The find window over titles with the titles window's headings, shown.
std::unique_ptr<FrmFind> shownTitleFind();
void measureStatisticsWindow(BenchContext &context);
void measureDesk(BenchContext &context);
// An import of titles from a file into the library, beside the engine's bare INSERT of the same rows.
void measureImport(BenchContext &context);

// The printouts come last: the recording printer holds every line of a report, which would
// stand in the peak memory of every operation measured after it. Each window's printout through
// its Print button.
void measureTitlesReport(BenchContext &context);
void measurePeopleReport(BenchContext &context);
void measureCategoryReport(BenchContext &context);

// Opens the titles window on the installed database in this process and writes the process's
// peak resident size before and after, for the parent to compare with an empty database.
void reportTitlesWindowMemory();

} // namespace lw::bench
