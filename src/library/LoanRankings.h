#pragma once

#include "store/Connection.h"

#include <QDate>
#include <QString>
#include <QVector>

// The titles and the people with the most loans begun in a stretch of days, read from the
// counts the store keeps of each one's loans by year (resources/migrations/016.sql), so that
// the time it takes follows the few rows ranked, not the loans of the stretch.
namespace lw::statistics {

enum class Ranked {
    Titles,
    People,
};

struct RankedLoans {
    qint64 id = 0; // the title's or the person's number
    QString name;
    int loans = 0;
};

// Those with loans begun from `from` up to, not including, `until`: most loans first, then by
// name as the store orders names, at most `count`.
QVector<RankedLoans> mostLoans(const store::Connection &connection, Ranked ranked, QDate from, QDate until, int count);

} // namespace lw::statistics
