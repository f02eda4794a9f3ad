#pragma once

#include "benchmarks/Harness.h"

#include <QStringList>
#include <QTextStream>

#include <optional>
#include <vector>

namespace lw::bench {

struct SizeResults {
    int titles = 0;
    std::vector<Figure> figures;
    QStringList notes;
    std::optional<qint64> usedBytes; // the library's pages in use, with every key made
    // On a server: each list of the windows and whether an index gives its order.
    std::vector<std::pair<QString, bool>> listOrders;
};

// The titles window's peak in a process of its own: before the window and once it is open.
struct WindowMemory {
    int titles = 0; // 0: the empty database
    long peakBeforeKb = 0;
    long peakAfterKb = 0;
};

// Writes the figures as Markdown tables, with each target judged, the growth from size to size
// and the titles window's memory over an empty database.
void printResults(QTextStream &out, const std::vector<SizeResults> &sizes, const std::vector<WindowMemory> &memory);
// The same for the libraries copied to a server, which no memory is measured of.
void printServerResults(QTextStream &out, const std::vector<SizeResults> &sizes);

// The line that tells the parent whether an index gives a list's order on a server.
QString encodeListOrder(const QString &list, bool indexed);
std::optional<std::pair<QString, bool>> decodeListOrder(const QString &line);

} // namespace lw::bench
