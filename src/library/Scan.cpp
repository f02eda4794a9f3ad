#include "library/Scan.h"

#include <QRegularExpression>

#include <optional>

namespace lw::scan {

namespace {

using store::Connection;
using store::Statement;

std::optional<std::pair<qint64, QString>> firstRow(const Connection &connection, const QString &sql, const QVariant &value)
{
    Statement statement(connection, sql);
    statement.bindAll({value});
    if (!statement.step())
        return std::nullopt;
    return std::make_pair(statement.int64(0), statement.value(1).toString().trimmed());
}

// The condition on the empty text repeats the unique index's, so that the engine can use it.
std::optional<std::pair<qint64, QString>> titleWith(const Connection &connection, const QString &column, const QVariant &value)
{
    return firstRow(connection, QStringLiteral("SELECT TitID, TitleName FROM Tit WHERE %1 = ?%2").arg(column,
                    column == QLatin1String("Barcode") ? QStringLiteral(" AND Barcode <> ''") : QString()), value);
}

std::optional<std::pair<qint64, QString>> personWith(const Connection &connection, const QString &column, const QVariant &value)
{
    return firstRow(connection, QStringLiteral("SELECT PeoID, trim(coalesce(PeoFname, '') || ' ' || coalesce(PeoLname, '')) "
                                               "FROM Peo WHERE %1 = ?%2").arg(column,
                    column == QLatin1String("CardCode") ? QStringLiteral(" AND CardCode <> ''") : QString()), value);
}

Target titleTarget(const std::optional<std::pair<qint64, QString>> &row)
{
    return row ? Target{Found::Title, row->first, 0, row->second, {}} : Target{};
}

Target personTarget(const std::optional<std::pair<qint64, QString>> &row)
{
    return row ? Target{Found::Person, 0, row->first, {}, row->second} : Target{};
}

} // namespace

Target resolve(const Connection &connection, const QString &scanned, bool borrowerChosen)
{
    const QString code = scanned.trimmed();
    if (code.isEmpty())
        return {};
    const auto title = titleWith(connection, QStringLiteral("Barcode"), code);
    const auto person = personWith(connection, QStringLiteral("CardCode"), code);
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
        return titleTarget(titleWith(connection, QStringLiteral("TitID"), number));
    return personTarget(personWith(connection, QStringLiteral("PeoID"), number));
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
