#include "library/Statistics.h"

#include "library/TitleTexts.h"

#include <QHash>

namespace lw::statistics {

namespace {

QString iso(QDate day)
{
    return day.toString(Qt::ISODate);
}

QDate firstShownMonth(QDate today)
{
    return QDate(today.year(), today.month(), 1).addMonths(-(MonthsShown - 1));
}

QVector<Month> months(const store::Connection &connection, QDate today)
{
    QVector<Month> shown;
    QHash<QString, int> at; // "yyyy-MM" -> place in shown
    for (QDate month = firstShownMonth(today); shown.size() < MonthsShown; month = month.addMonths(1)) {
        at.insert(month.toString(QStringLiteral("yyyy-MM")), int(shown.size()));
        shown.append({month, 0, 0});
    }
    const QString from = iso(firstShownMonth(today));
    store::Statement started(connection, QStringLiteral("SELECT substr(DateOut, 1, 7), count(*) FROM Loan "
                                                              "WHERE DateOut >= ? GROUP BY 1"));
    started.bind(1, from);
    while (started.step()) {
        if (const auto place = at.constFind(started.value(0).toString()); place != at.constEnd())
            shown[*place].loansStarted = int(started.int64(1));
    }
    store::Statement late(connection, QStringLiteral("SELECT substr(DateIn, 1, 7), count(*) FROM Loan "
                                                           "WHERE DateIn >= ? AND DateIn > DateDue GROUP BY 1"));
    late.bind(1, from);
    while (late.step()) {
        if (const auto place = at.constFind(late.value(0).toString()); place != at.constEnd())
            shown[*place].returnedLate = int(late.int64(1));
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
    // One pass over an index that holds the three columns, in category order: the due date of a
    // title that is out is its current loan's.
    // Counted with CASE rather than by summing truth values, which only a file's engine adds up.
    store::Statement counts(connection, QStringLiteral(
        "SELECT CatDesc, sum(CASE WHEN Status = ?1 THEN 1 ELSE 0 END), sum(CASE WHEN Status = ?2 THEN 1 ELSE 0 END), "
        "sum(CASE WHEN Status = ?2 AND DateDue <> '' AND DateDue < ?3 THEN 1 ELSE 0 END) FROM Tit GROUP BY CatDesc"));
    counts.bindAll({titles::StatusIn, titles::StatusOut, iso(today)});
    while (counts.step()) {
        const int p = at.value(counts.value(0).toString().toLower(), -1);
        if (p < 0)
            continue;
        shown[p].in += int(counts.int64(1));
        shown[p].out += int(counts.int64(2) - counts.int64(3));
        shown[p].overdue += int(counts.int64(3));
    }
    return shown;
}

QVector<LentTitle> topTitles(const store::Connection &connection, QDate today)
{
    QVector<LentTitle> shown;
    store::Statement statement(connection, QStringLiteral(
        "SELECT coalesce(t.TitleName, max(l.TitleName)) AS Name, count(*) AS Loans FROM Loan l "
        "LEFT JOIN Tit t ON t.TitID = l.TitID WHERE l.DateOut >= ? GROUP BY l.TitID, t.TitleName ORDER BY Loans DESC, Name LIMIT ?"));
    statement.bindAll({iso(firstShownMonth(today)), TopCount});
    while (statement.step())
        shown.append({statement.value(0).toString(), int(statement.int64(1))});
    return shown;
}

QVector<Borrower> topBorrowers(const store::Connection &connection, QDate today)
{
    QVector<Borrower> shown;
    // Names and what is out now are looked up only for the borrowers who can still be among the
    // first ten: those with at least as many loans as the tenth most active.
    store::Statement statement(connection, QStringLiteral(
        "WITH lent AS (SELECT PeoID, count(*) AS Loans FROM Loan WHERE DateOut >= ?1 GROUP BY PeoID) "
        "SELECT coalesce(trim(p.PeoFname) || ' ' || trim(p.PeoLname), (SELECT max(PeoName) FROM Loan WHERE PeoID = lent.PeoID)) AS Name, "
        "lent.Loans, (SELECT count(*) FROM Loan o WHERE o.PeoID = lent.PeoID AND o.DateIn IS NULL) "
        "FROM lent LEFT JOIN Peo p ON p.PeoID = lent.PeoID "
        "WHERE lent.Loans >= coalesce((SELECT Loans FROM lent ORDER BY Loans DESC LIMIT 1 OFFSET ?2 - 1), 0) "
        "ORDER BY lent.Loans DESC, Name LIMIT ?2"));
    statement.bindAll({iso(firstShownMonth(today)), TopCount});
    while (statement.step())
        shown.append({statement.value(0).toString().trimmed(), int(statement.int64(1)), int(statement.int64(2))});
    return shown;
}

} // namespace

Figures gather(const store::Connection &connection, QDate today)
{
    return {months(connection, today), categories(connection, today), topTitles(connection, today),
            topBorrowers(connection, today)};
}

} // namespace lw::statistics
