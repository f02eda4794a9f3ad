#pragma once

#include "benchmarks/Harness.h"
#include "benchmarks/Measurements.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace lw::bench {

// Runs a child of the benchmark with the arguments, handing each line it writes to the callback;
// false when it failed.
using ChildRunner = std::function<bool(const QStringList &, const std::function<void(const QString &)> &)>;

// The starts that carry a long job, each in a process of its own so that its peak memory is its
// own, measured from starting the process until the main window is painted: the first start on
// a library of the first data version (the upgrade), and a start after the language changed (the
// sort keys made again) on a file closed sound. Works on copies beside `path`; `only` filters by
// name as the benchmark's option does.
std::vector<Figure> measureStartupJobs(const QString &path, const QString &only, const ChildRunner &runChild);

// The child's side: starts the program on the file and tells when the main window is painted.
int runOpenChild(const QString &path, const QString &stampFolder);

// The check of the whole file behind the first window, beside the engine's own two passes, and a
// save made while it runs, beside a bare commit.
void measureWholeFileCheck(BenchContext &context);

} // namespace lw::bench
