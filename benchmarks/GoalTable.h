#pragma once

#include "benchmarks/ResultTable.h"

#include <QTextStream>

#include <vector>

namespace lw::bench {

// One table of every goal set for a library of a million titles, each judged met or missed at
// the largest size on the file and on the server, or told as not measured there.
void printGoals(QTextStream &out, const std::vector<SizeResults> &file, const std::vector<SizeResults> &server,
                const std::vector<WindowMemory> &memory);

} // namespace lw::bench
