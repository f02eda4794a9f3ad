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

QVector<Month> months(const store::SqliteConnection &connection, QDate today)
{
    QVector<Month> shown;
    QHash<QString, int> at; // "yyyy-MM" -> place in shown
    for (QDate month = firstShownMonth(today); shown.size() < MonthsShown; month = month.addMonths(1)) {
        at.insert(month.toString(QStringLiteral("yyyy-MM")), int(shown.size()));
        shown.append({month, 0, 0});
    }
    const QString from = iso(firstShownMonth(today));
    store::SqliteStatement started(connection, QStringLiteral("SELECT substr(DateOut, 1, 7), count(*) FROM Loan "
                                                              "WHERE DateOut >= ? GROUP BY 1"));
    started.bind(1, from);
    while (started.step()) {
        if (const auto place = at.constFind(started.value(0).toString()); place != at.constEnd())
            shown[*place].loansStarted = int(started.int64(1));
    }
    store::SqliteStatement late(connection, QStringLiteral("SELECT substr(DateIn, 1, 7), count(*) FROM Loan "
                                                           "WHERE DateIn >= ? AND DateIn > DateDue GROUP BY 1"));
    late.bind(1, from);
    while (late.step()) {
        if (const auto place = at.constFind(late.value(0).toString()); place != at.constEnd())
            shown[*place].returnedLate = int(late.int64(1));
    }
    return shown;
}

QVector<Category> categories(const store::SqliteConnection &connection, QDate today)
{
    QVector<Category> shown;
    QHash<QString, int> at; // by the name folded as the store compares it
    store::SqliteStatement names(connection, QStringLiteral("SELECT CatDesc FROM Cat WHERE CatDesc <> ? COLLATE BINARY "
                                                            "ORDER BY CatDesc"));
    names.bind(1, titles::AllCategories);
    while (names.step()) {
        const QString name = names.value(0).toString();
        at.insert(name.toLower(), int(shown.size()));
        shown.append({name, 0, 0, 0});
    }
    auto place = [&at](const QVariant &name) { return at.value(name.toString().toLower(), -1); };

    store::SqliteStatement byStatus(connection, QStringLiteral("SELECT CatDesc, Status = ?, count(*) FROM Tit "
                                                               "WHERE Status IN (?, ?) GROUP BY CatDesc, Status = ?"));
    byStatus.bindAll({titles::StatusOut, titles::StatusIn, titles::StatusOut, titles::StatusOut});
    while (byStatus.step()) {
        const int p = place(byStatus.value(0));
        if (p < 0)
            continue;
        (byStatus.int64(1) ? shown[p].out : shown[p].in) += int(byStatus.int64(2));
    }
    store::SqliteStatement overdue(connection, QStringLiteral("SELECT t.CatDesc, count(*) FROM Loan l JOIN Tit t ON t.TitID = l.TitID "
                                                              "WHERE l.DateIn IS NULL AND l.DateDue < ? AND t.Status = ? "
                                                              "GROUP BY t.CatDesc"));
    overdue.bindAll({iso(today), titles::StatusOut});
    while (overdue.step()) {
        const int p = place(overdue.value(0));
        if (p < 0)
            continue;
        const int count = std::min(int(overdue.int64(1)), shown[p].out);
        shown[p].overdue = count;
        shown[p].out -= count;
    }
    return shown;
}

QVector<LentTitle> topTitles(const store::SqliteConnection &connection, QDate today)
{
    QVector<LentTitle> shown;
    store::SqliteStatement statement(connection, QStringLiteral(
        "SELECT coalesce((SELECT TitleName FROM Tit WHERE TitID = l.TitID), max(l.TitleName)) AS Name, count(*) AS Loans "
        "FROM Loan l WHERE l.DateOut >= ? GROUP BY l.TitID ORDER BY Loans DESC, Name LIMIT ?"));
    statement.bindAll({iso(firstShownMonth(today)), TopCount});
    while (statement.step())
        shown.append({statement.value(0).toString(), int(statement.int64(1))});
    return shown;
}

QVector<Borrower> topBorrowers(const store::SqliteConnection &connection, QDate today)
{
    QVector<Borrower> shown;
    store::SqliteStatement statement(connection, QStringLiteral(
        "SELECT coalesce((SELECT trim(PeoFname) || ' ' || trim(PeoLname) FROM Peo WHERE PeoID = l.PeoID), max(l.PeoName)) AS Name, "
        "count(*) AS Loans, (SELECT count(*) FROM Loan o WHERE o.PeoID = l.PeoID AND o.DateIn IS NULL) "
        "FROM Loan l WHERE l.DateOut >= ? GROUP BY l.PeoID ORDER BY Loans DESC, Name LIMIT ?"));
    statement.bindAll({iso(firstShownMonth(today)), TopCount});
    while (statement.step())
        shown.append({statement.value(0).toString().trimmed(), int(statement.int64(1)), int(statement.int64(2))});
    return shown;
}

} // namespace

Figures gather(const store::SqliteConnection &connection, QDate today)
{
    return {months(connection, today), categories(connection, today), topTitles(connection, today),
            topBorrowers(connection, today)};
}

} // namespace lw::statistics
