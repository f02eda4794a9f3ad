#include "library/TitleLists.h"

#include "store/TextKeys.h"

namespace lw::titles {

namespace {

const QString Table = QStringLiteral("Tit");
const QString ByName = QStringLiteral("TitSort");

QString statusCondition(Status status)
{
    switch (status) {
    case Status::In:
        return QStringLiteral("Status = 'In'");
    case Status::Out:
        return QStringLiteral("Status = 'Out'");
    case Status::All:
        break;
    }
    return {};
}

// The words in which the program has always named each list: the query it stands for.
QString wordingOf(std::optional<qint64> category, Status status)
{
    if (!category) {
        switch (status) {
        case Status::In:
            return QStringLiteral("Select * From Tit Where Status = 'In' Order by TitleName");
        case Status::Out:
            return QStringLiteral("Select * From tit Where Status = 'Out' Order by TitleName");
        case Status::All:
            break;
        }
        return QStringLiteral("Select * from Tit Order by titleName");
    }
    const QString number = QString::number(*category);
    switch (status) {
    case Status::In:
        return QStringLiteral("Select * From Tit Where CatNumb = ") + number + QStringLiteral(" And Status = 'In' Order by TitleName");
    case Status::Out:
        return QStringLiteral("Select * From Tit Where CatNumb = ") + number + QStringLiteral(" And Status = 'Out' Order by titleName");
    case Status::All:
        break;
    }
    return QStringLiteral("Select * from Tit Where CatNumb = ") + number + QStringLiteral(" Order by TitleName");
}

// The titles of every category with a status are counted by the store as titles are written
// (resources/migrations/014.sql), by category description and status; those of one category
// by number are few enough to count.
QString keptCount(std::optional<qint64> category, Status status)
{
    if (category)
        return {};
    const QString condition = statusCondition(status);
    return QStringLiteral("SELECT coalesce(sum(Titles), 0) FROM TitTally") + (condition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condition);
}

// Every list by name counts the titles of the groups before a place from the counts a file
// keeps by the first byte of their sort keys, category and status (resources/migrations/018.sql).
QString keptCountBefore(std::optional<qint64> category, Status status)
{
    QString sql = QStringLiteral("SELECT coalesce(sum(Titles), 0), substr(?1, 1, 1) FROM TitGroup WHERE Grp < substr(?1, 1, 1)");
    if (category)
        sql += QStringLiteral(" AND CatNumb = ") + QString::number(*category);
    if (status != Status::All)
        sql += QStringLiteral(" AND ") + statusCondition(status);
    return sql;
}

} // namespace

store::RecordSource list(std::optional<qint64> category, Status status)
{
    QStringList conditions;
    if (category)
        conditions.append(QStringLiteral("CatNumb = ") + QString::number(*category));
    if (status != Status::All)
        conditions.append(statusCondition(status));
    return {.table = Table, .condition = conditions.join(QStringLiteral(" AND ")), .order = ByName,
            .wording = wordingOf(category, status), .counted = keptCount(category, status),
            .countedBefore = keptCountBefore(category, status)};
}

store::RecordSource asStored()
{
    return {.table = Table, .wording = Table};
}

store::RecordSource namingCategory(const QString &description)
{
    return {.table = Table, .condition = QStringLiteral("CatDesc = ?"), .values = {description},
            .wording = QStringLiteral("Select * From Tit Where CatDesc = ?")};
}

store::RecordSource numbered(qint64 titId)
{
    const QString number = QString::number(titId);
    return {.table = Table, .condition = QStringLiteral("TitID = ") + number,
            .wording = QStringLiteral("Select * From Tit Where TitID = ") + number};
}

RowLookup atOrAfter(const store::Connection &connection, const QString &typed)
{
    return {QStringLiteral("TitSort >= ?"), {store::textkeys::atOrAfter(connection, typed)}};
}

RowLookup titleNumbered(qint64 titId)
{
    return {QStringLiteral("TitID = ?"), {titId}};
}

} // namespace lw::titles
