#pragma once

#include "store/Connection.h"

#include <QDate>

// The library in three figures, for the line that names the open library.
namespace lw::summary {

struct Counts {
    qint64 titles = 0;
    qint64 out = 0;
    qint64 overdue = 0; // as the overdue list counts them
};

Counts countsOf(const store::Connection &connection, QDate today);

} // namespace lw::summary
