#include "library/Statistics.h"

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
    bool byYear = false;
};

QDate firstLoanDay(const store::Connection &connection)
{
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
        const QDate from = first.isValid() && first < thisMonth ? monthOf(first) : thisMonth;
        const bool byYear = (today.year() - from.year()) * 12 + today.month() - from.month() >= MostMonthsShown;
        return {byYear ? QDate(from.year(), 1, 1) : from, thisMonth.addMonths(1), byYear};
    }
    case Period::LastTwelveMonths:
        break;
    }
    return {thisMonth.addMonths(-(MonthsShown - 1)), thisMonth.addMonths(1)};
}

QVector<Month> months(const store::Connection &connection, const Span &span)
{
    QVector<Month> shown;
    QHash<QString, int> at; // "yyyy-MM" or "yyyy" -> place in shown
    const QString key = span.byYear ? QStringLiteral("yyyy") : QStringLiteral("yyyy-MM");
    for (QDate month = span.from; month < span.until; month = span.byYear ? month.addYears(1) : month.addMonths(1)) {
        at.insert(month.toString(key), int(shown.size()));
        shown.append({month, 0, 0});
    }
    // The store keeps the counts by month (resources/migrations/014.sql); a year sums its months.
    const int keyLength = span.byYear ? 4 : 7;
    store::Statement counted(connection, QStringLiteral("SELECT substr(Month, 1, %1), sum(Started), sum(ReturnedLate) FROM LoanMonth "
                                                          "WHERE Month >= ? AND Month < ? GROUP BY 1").arg(keyLength));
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
        at.insert(name.toLower(), int(shown.size()));
        shown.append({name, 0, 0, 0});
    }
    // From the counts the store keeps by category, status and due date (resources/migrations/014.sql): the
    // due date of a title that is out is its current loan's.
    // Counted with CASE rather than by summing truth values, which only a file's engine adds up.
    store::Statement counts(connection, QStringLiteral(
        "SELECT CatDesc, sum(CASE WHEN Status = ?1 THEN Titles ELSE 0 END), sum(CASE WHEN Status = ?2 THEN Titles ELSE 0 END), "
        "sum(CASE WHEN Status = ?2 AND DateDue <> '' AND DateDue < ?3 THEN Titles ELSE 0 END) FROM TitTally GROUP BY CatDesc"));
    counts.bindAll({titles::StatusIn, titles::StatusOut, iso(today)});
    while (counts.step()) {
        const int p = at.value(counts.value(0).toString().toLower(), -1);
        if (p < 0)
            continue;
        shown[p].in += int(counts.int64(1));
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
    store::Statement statement(connection, QStringLiteral(
        "SELECT coalesce(t.TitleName, max(l.TitleName)) AS Name, count(*) AS Loans FROM Loan l "
        "LEFT JOIN Tit t ON t.TitID = l.TitID WHERE l.DateOut >= ? AND l.DateOut < ? GROUP BY l.TitID, t.TitleName "
        "ORDER BY Loans DESC, Name LIMIT ?"));
    statement.bindAll({iso(span.from), iso(span.until), TopCount});
    while (statement.step())
        shown.append({statement.value(0).toString(), int(statement.int64(1))});
    return shown;
}

QVector<Borrower> topBorrowers(const store::Connection &connection, const Span &span)
{
    QVector<Borrower> shown;
    // Names and what is out now are looked up only for the borrowers who can still be among the
    // first ten: those with at least as many loans as the tenth most active.
    store::Statement statement(connection, QStringLiteral(
        "WITH lent AS (SELECT PeoID, count(*) AS Loans FROM Loan WHERE DateOut >= ?1 AND DateOut < ?3 GROUP BY PeoID) "
        "SELECT coalesce(trim(p.PeoFname) || ' ' || trim(p.PeoLname), (SELECT max(PeoName) FROM Loan WHERE PeoID = lent.PeoID)) AS Name, "
        "lent.Loans, (SELECT count(*) FROM Loan o WHERE o.PeoID = lent.PeoID AND o.DateIn IS NULL) "
        "FROM lent LEFT JOIN Peo p ON p.PeoID = lent.PeoID "
        "WHERE lent.Loans >= coalesce((SELECT Loans FROM lent ORDER BY Loans DESC LIMIT 1 OFFSET ?2 - 1), 0) "
        "ORDER BY lent.Loans DESC, Name LIMIT ?2"));
    statement.bindAll({iso(span.from), TopCount, iso(span.until)});
    while (statement.step())
        shown.append({statement.value(0).toString().trimmed(), int(statement.int64(1)), int(statement.int64(2))});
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
    std::stable_sort(bySize.begin(), bySize.end(),
                     [&](int a, int b) { return categories[a].titles() > categories[b].titles(); });
    bySize.resize(shown);
    std::sort(bySize.begin(), bySize.end()); // back in the order they came, the language's
    QVector<Category> largest;
    Category other{otherName};
    for (int place = 0, next = 0; place < categories.size(); ++place) {
        const Category &category = categories[place];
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
