#pragma once

#include "store/Connection.h"

#include <QDate>
#include <QString>
#include <QVector>

// The library at a glance: what goes out, what comes back late, what is out now, and who
// borrows most, read from the loan records and the titles in one pass each.
namespace lw::statistics {

struct Month {
    QDate first; // the month's first day
    int loansStarted = 0;
    int returnedLate = 0; // loans that came back this month after their due date
};

struct Category {
    QString name;
    int in = 0;
    int out = 0; // out and not yet overdue
    int overdue = 0;
};

struct LentTitle {
    QString name;
    int loans = 0;
};

struct Borrower {
    QString name;
    int loans = 0;
    int outNow = 0;
};

struct Figures {
    QVector<Month> months; // the last twelve, oldest first, a month without loans included
    QVector<Category> categories; // every real category, by name
    QVector<LentTitle> topTitles; // the ten most lent over the twelve months, most first, then by name
    QVector<Borrower> topBorrowers;
};

inline constexpr int MonthsShown = 12;
inline constexpr int TopCount = 10;

// Titles and people deleted since keep their loans in the counts, under the names the loans
// were made with.
Figures gather(const store::Connection &connection, QDate today);

} // namespace lw::statistics
