#pragma once

#include "store/Connection.h"

#include <QDate>
#include <QString>
#include <QVector>

// The library at a glance: what goes out, what comes back late, what is out now, and who
// borrows most, read from the counts the store keeps as loans and titles are written.
namespace lw::statistics {

// The stretch of time the loan figures cover; what is out now does not depend on it.
enum class Period {
    LastTwelveMonths,
    ThisYear,
    LastYear,
    Everything,
};

// A month, or a whole year when the figures cover more years than a chart can show by month.
struct Month {
    QDate first; // the month's (or year's) first day
    int loansStarted = 0;
    int returnedLate = 0; // loans that came back in it after their due date
};

struct Category {
    QString name;
    int in = 0;
    int out = 0; // out and not yet overdue
    int overdue = 0;

    int titles() const { return in + out + overdue; }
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
    Period period = Period::LastTwelveMonths;
    bool byYear = false; // months holds years
    QVector<Month> months; // every month of the period, oldest first, a month without loans included
    QVector<Category> categories; // every real category, in the order of the user's language
    QVector<LentTitle> topTitles; // the ten most lent in the period, most first, then by name
    QVector<Borrower> topBorrowers;
};

inline constexpr int MonthsShown = 12;
inline constexpr int TopCount = 10;
// Beyond this many months the loans are counted by year.
inline constexpr int MostMonthsShown = 24;

// Titles and people deleted since keep their loans in the counts, under the names they last had.
Figures gather(const store::Connection &connection, QDate today, Period period = Period::LastTwelveMonths);

// The categories a chart can name: the `shown` largest by their titles, in the order of the
// user's language, and one more that sums the rest under `otherName` when there are more.
QVector<Category> largestCategories(const QVector<Category> &categories, int shown, const QString &otherName);

} // namespace lw::statistics
