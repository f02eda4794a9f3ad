/*
 * Gathers the figures for one period: loans by month or year, categories by what is in, out and
 * overdue, and the leading titles and borrowers. gather first turns the period into a Span, which
 * the loan counts and both rankings share so that they cover the same days; the categories depend
 * on today alone. largestCategories works apart from this, on a finished list and without the
 * store.
 */
#include "library/Statistics.h"

#include "library/LoanRankings.h"
#include "library/TitleTexts.h"
#include "store/TextKeys.h"

#include <QHash>

#include <algorithm>
#include <numeric>

namespace lw::statistics {

namespace {

QString iso(QDate day)
{
    return day.toString(Qt::ISODate);
}

QDate monthOf(QDate day)
{
    return QDate(day.year(), day.month(), 1);
}

// The days the loan figures count: from `from` up to, not including, `until`, both firsts of a month.
struct Span {
    QDate from;
    QDate until;
    // Set only for Period::Everything; from is then a 1 January.
    bool byYear = false;
};

QDate firstLoanDay(const store::Connection &connection)
{
    // With no dated loan, min still gives one row, holding null, which ends as an invalid date.
    store::Statement first(connection, QStringLiteral("SELECT min(DateOut) FROM Loan WHERE DateOut <> ''"));
    return first.step() ? QDate::fromString(first.value(0).toString(), Qt::ISODate) : QDate();
}

Span spanOf(const store::Connection &connection, QDate today, Period period)
{
    const QDate thisMonth = monthOf(today);
    const QDate thisYear(today.year(), 1, 1);
    switch (period) {
    case Period::ThisYear:
        return {thisYear, thisMonth.addMonths(1)};
    case Period::LastYear:
        return {thisYear.addYears(-1), thisYear};
    case Period::Everything: {
        const QDate first = firstLoanDay(connection);
        // No loan, or a first one in this month or later, leaves just the current month, so the
        // span is never empty or reversed.
        const QDate from = first.isValid() && first < thisMonth ? monthOf(first) : thisMonth;
        // The difference is one less than the months shown. In March 2024 a first loan in April
        // 2022 gives 23, so 24 months are shown singly; one in March 2022 gives 24, so years are
        // used.
        const bool byYear = (today.year() - from.year()) * 12 + today.month() - from.month() >= MostMonthsShown;
        return {byYear ? QDate(from.year(), 1, 1) : from, thisMonth.addMonths(1), byYear};
    }
    case Period::LastTwelveMonths:
        break;
    }
    // Both ends count the current month: in May 2024 the span runs from 1 June 2023 up to 1 June
    // 2024, twelve months.
    return {thisMonth.addMonths(-(MonthsShown - 1)), thisMonth.addMonths(1)};
}

QVector<Month> months(const store::Connection &connection, const Span &span)
{
    QVector<Month> shown;
    QHash<QString, int> at; // "yyyy-MM" or "yyyy" -> place in shown
    const QString key = span.byYear ? QStringLiteral("yyyy") : QStringLiteral("yyyy-MM");
    // Each month or year gets its place with zeros first, because the query gives no row for one
    // without counts.
    for (QDate month = span.from; month < span.until; month = span.byYear ? month.addYears(1) : month.addMonths(1)) {
        at.insert(month.toString(key), int(shown.size()));
        shown.append({month, 0, 0});
    }
    // The store keeps the counts by month (resources/migrations/014.sql); a year sums its months.
    const int keyLength = span.byYear ? 4 : 7;
    // The length cut from Month must match the format in key, since the result is looked up in at:
    // four characters make "2024" of "2024-05", seven leave it whole.
    store::Statement counted(connection, QStringLiteral("SELECT substr(Month, 1, %1), sum(Started), sum(ReturnedLate) FROM LoanMonth "
                                                          "WHERE Month >= ? AND Month < ? GROUP BY 1").arg(keyLength));
    // Texts of this form sort as their dates do, so the comparison leaves out the month that until
    // begins.
    counted.bindAll({span.from.toString(QStringLiteral("yyyy-MM")), span.until.toString(QStringLiteral("yyyy-MM"))});
    while (counted.step()) {
        if (const auto place = at.constFind(counted.value(0).toString()); place != at.constEnd()) {
            shown[*place].loansStarted = int(counted.int64(1));
            shown[*place].returnedLate = int(counted.int64(2));
        }
    }
    return shown;
}

QVector<Category> categories(const store::Connection &connection, QDate today)
{
    QVector<Category> shown;
    QHash<QString, int> at; // by the name folded as the store compares it
    store::Statement names(connection, QStringLiteral("SELECT CatDesc FROM Cat WHERE CatDesc <> ? COLLATE %1 ORDER BY CatDesc")
                                           .arg(connection.binaryCollation()));
    names.bind(1, titles::AllCategories);
    while (names.step()) {
        const QString name = names.value(0).toString();
        // The places are positions in this first order, so shown may be sorted only after the
        // counts are in; sooner, they would land on the wrong names.
        at.insert(name.toLower(), int(shown.size()));
        shown.append({name, 0, 0, 0});
    }
    // From the counts the store keeps by category, status and due date (resources/migrations/014.sql): the
    // due date of a title that is out is its current loan's.
    // Counted with CASE rather than by summing truth values, which only a file's engine adds up.
    store::Statement counts(connection, QStringLiteral(
        "SELECT CatDesc, sum(CASE WHEN Status = ?1 THEN Titles ELSE 0 END), sum(CASE WHEN Status = ?2 THEN Titles ELSE 0 END), "
        "sum(CASE WHEN Status = ?2 AND DateDue <> '' AND DateDue < ?3 THEN Titles ELSE 0 END) FROM TitTally GROUP BY CatDesc"));
    // ?2 serves both the out and the overdue sums. A title due today is not yet overdue, as its
    // date must come before ?3.
    counts.bindAll({titles::StatusIn, titles::StatusOut, iso(today)});
    while (counts.step()) {
        const int p = at.value(counts.value(0).toString().toLower(), -1);
        // A count whose category has no place in the list is left out.
        if (p < 0)
            continue;
        // Added rather than set, because descriptions that differ only in letter case can come as
        // separate rows and share one place.
        shown[p].in += int(counts.int64(1));
        // The second sum includes the overdue titles, so they are taken off: 10 out with 3 overdue
        // become 7 and 3, and titles() counts none twice.
        shown[p].out += int(counts.int64(2) - counts.int64(3));
        shown[p].overdue += int(counts.int64(3));
    }
    // In the order the lists show them, the user's language's, not the engine's.
    std::stable_sort(shown.begin(), shown.end(), [](const Category &a, const Category &b) {
        return store::textkeys::sortKey(a.name) < store::textkeys::sortKey(b.name);
    });
    return shown;
}

QVector<LentTitle> topTitles(const store::Connection &connection, const Span &span)
{
    QVector<LentTitle> shown;
    for (const RankedLoans &title : mostLoans(connection, Ranked::Titles, span.from, span.until, TopCount))
        shown.append({title.name, title.loans});
    return shown;
}

QVector<Borrower> topBorrowers(const store::Connection &connection, const Span &span)
{
    QVector<Borrower> shown;
    store::Statement outNow(connection, QStringLiteral("SELECT count(*) FROM Loan WHERE PeoID = ? AND DateIn IS NULL"));
    for (const RankedLoans &person : mostLoans(connection, Ranked::People, span.from, span.until, TopCount)) {
        // One statement serves every person, so it is reset before the next number is bound.
        outNow.reset();
        outNow.bind(1, person.id);
        // outNow counts the person's loans not yet returned, whatever the span; only the ranking
        // and its loans follow the period.
        shown.append({person.name.trimmed(), person.loans, outNow.step() ? int(outNow.int64(0)) : 0});
    }
    return shown;
}

} // namespace

Figures gather(const store::Connection &connection, QDate today, Period period)
{
    const Span span = spanOf(connection, today, period);
    return {period, span.byYear, months(connection, span), categories(connection, today), topTitles(connection, span),
            topBorrowers(connection, span)};
}

QVector<Category> largestCategories(const QVector<Category> &categories, int shown, const QString &otherName)
{
    if (categories.size() <= shown)
        return categories;
    QVector<int> bySize(categories.size());
    std::iota(bySize.begin(), bySize.end(), 0);
    // Sorts places, not categories, so the original order can be restored. Being stable, it lets
    // the earlier of two equally large categories win the last place.
    std::stable_sort(bySize.begin(), bySize.end(),
                     [&](int a, int b) { return categories[a].titles() > categories[b].titles(); });
    bySize.resize(shown);
    std::sort(bySize.begin(), bySize.end()); // back in the order they came, the language's
    QVector<Category> largest;
    Category other{otherName};
    for (int place = 0, next = 0; place < categories.size(); ++place) {
        const Category &category = categories[place];
        // bySize is ascending, so one forward pass with next finds each chosen place. Titles of 5,
        // 9, 1 and 7 with shown 2 choose places 1 and 3; the other two sum to 6.
        if (next < bySize.size() && bySize[next] == place) {
            largest.append(category);
            ++next;
        } else {
            other.in += category.in;
            other.out += category.out;
            other.overdue += category.overdue;
        }
    }
    largest.append(other);
    return largest;
}

} // namespace lw::statistics
