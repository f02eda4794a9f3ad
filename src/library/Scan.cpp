#include "library/Scan.h"

#include "library/Codes.h"

#include <QRegularExpression>

#include <optional>

namespace lw::scan {

namespace {

using store::Connection;
using store::Statement;

using Row = std::optional<std::pair<qint64, QString>>;

Row firstRow(const Connection &connection, const QString &sql, const QVariantList &values)
{
    Statement statement(connection, sql);
    statement.bindAll(values);
    if (!statement.step())
        return std::nullopt;
    return std::make_pair(statement.int64(0), statement.value(1).toString().trimmed());
}

// A code is looked up by its text without blanks, through the index of that form; the condition
// on the empty text repeats the index's, so that the engine uses it. Should another tool have
// left a second row with the code and blanks around it, the row holding it exactly comes first.
QString byCode(const QString &column, const QString &key)
{
    return QStringLiteral(" WHERE %1 = ? AND %2 <> '' ORDER BY %2 <> ?, %3 LIMIT 1").arg(codes::withoutBlanksSql(column), column, key);
}

const QString TitleRow = QStringLiteral("SELECT TitID, TitleName FROM Tit");
const QString PersonRow = QStringLiteral("SELECT PeoID, trim(coalesce(PeoFname, '') || ' ' || coalesce(PeoLname, '')) FROM Peo");

Target titleTarget(const Row &row)
{
    return row ? Target{Found::Title, row->first, 0, row->second, {}} : Target{};
}

Target personTarget(const Row &row)
{
    return row ? Target{Found::Person, 0, row->first, {}, row->second} : Target{};
}

} // namespace

Target resolve(const Connection &connection, const QString &scanned, bool borrowerChosen)
{
    const QString code = codes::withoutBlanks(scanned);
    if (code.isEmpty())
        return {};
    const Row title = firstRow(connection, TitleRow + byCode(QStringLiteral("Barcode"), QStringLiteral("TitID")), {code, code});
    const Row person = firstRow(connection, PersonRow + byCode(QStringLiteral("CardCode"), QStringLiteral("PeoID")), {code, code});
    if (title && person)
        return {Found::Both, title->first, person->first, title->second, person->second};
    if (title)
        return titleTarget(title);
    if (person)
        return personTarget(person);

    static const QRegularExpression numbered(QStringLiteral("^([TtPp]?)([0-9]{1,18})$"));
    const auto match = numbered.match(code);
    if (!match.hasMatch())
        return {};
    const qint64 number = match.captured(2).toLongLong();
    const QString prefix = match.captured(1).toUpper();
    const bool asTitle = prefix == QLatin1String("T") || (prefix.isEmpty() && borrowerChosen);
    if (asTitle)
        return titleTarget(firstRow(connection, TitleRow + QStringLiteral(" WHERE TitID = ?"), {number}));
    return personTarget(firstRow(connection, PersonRow + QStringLiteral(" WHERE PeoID = ?"), {number}));
}

QString titleCode(qint64 titId)
{
    return QStringLiteral("T%1").arg(titId);
}

QString personCode(qint64 peoId)
{
    return QStringLiteral("P%1").arg(peoId);
}

} // namespace lw::scan
