#include "library/Labels.h"

#include "library/Codes.h"
#include "library/LoanDates.h"
#include "library/Scan.h"
#include "store/StoredDates.h"

#include <QCoreApplication>

#include <limits>
#include <optional>

namespace lw::labels {

namespace {

using store::Statement;

// The server keeps its numbers as 32-bit integers and refuses to compare them with a larger one.
constexpr qint64 LargestNumber = std::numeric_limits<qint32>::max();

// A box of the range: a whole number a row can have, or nothing.
std::optional<qint64> numberIn(const QString &typed)
{
    bool read = false;
    const qint64 number = typed.trimmed().toLongLong(&read);
    if (!read || number < 1 || number > LargestNumber)
        return std::nullopt;
    return number;
}

// The rows' condition and the values bound to it.
struct Condition {
    QString sql;
    QVariantList values;
};

Condition conditionOf(const Choice &choice, const QString &key)
{
    switch (choice.rows) {
    case Rows::OfCategory:
        return {QStringLiteral(" WHERE CatNumb = ?"), {choice.category}};
    case Rows::AddedSince:
        // ISO dates sort as the days follow each other; a title of no known day is never chosen.
        return {QStringLiteral(" WHERE Added >= ?"), {store::isoDate(choice.since)}};
    case Rows::NumberRange:
        if (choice.last == OpenEnd)
            return {QStringLiteral(" WHERE ") + key + QStringLiteral(" >= ?"), {choice.first}};
        return {QStringLiteral(" WHERE ") + key + QStringLiteral(" BETWEEN ? AND ?"), {choice.first, choice.last}};
    case Rows::Every:
        break;
    }
    return {};
}

std::vector<Labelled> read(const store::Connection &connection, const QString &select, const QString &key,
                           const Choice &choice, QString (*codeOf)(qint64, const QString &))
{
    const Condition condition = conditionOf(choice, key);
    Statement statement(connection, select + condition.sql + QStringLiteral(" ORDER BY ") + key);
    statement.bindAll(condition.values);
    std::vector<Labelled> rows;
    while (statement.step()) {
        const qint64 number = statement.int64(0);
        rows.push_back({number, codeOf(number, statement.value(3).toString()), statement.value(1).toString().trimmed(),
                        statement.value(2).toString().trimmed()});
    }
    return rows;
}

// The numbered form is the one the desk's scan reads.
QString ownOr(const QString &code, QString numbered)
{
    const QString own = codes::withoutBlanks(code);
    return own.isEmpty() ? numbered : own;
}

} // namespace

QString titleCode(qint64 titId, const QString &barcode)
{
    return ownOr(barcode, scan::titleCode(titId));
}

QString personCode(qint64 peoId, const QString &cardCode)
{
    return ownOr(cardCode, scan::personCode(peoId));
}

RangeReading readRange(const QString &first, const QString &last)
{
    const std::optional<qint64> from = numberIn(first);
    if (!from)
        return {0, 0, QCoreApplication::translate("lw::labels", "The From box needs the first number of the range, a whole number from 1 to %1.").arg(LargestNumber),
                RangeReading::From};
    // A blank To box runs to the newest row.
    if (last.trimmed().isEmpty())
        return {*from, OpenEnd, {}, RangeReading::None};
    const std::optional<qint64> to = numberIn(last);
    if (!to)
        return {0, 0,
                QCoreApplication::translate("lw::labels", "The To box must hold a whole number from 1 to %1, or nothing for every number from the first.")
                    .arg(LargestNumber),
                RangeReading::To};
    if (*to < *from)
        return {0, 0, QCoreApplication::translate("lw::labels", "The To number (%1) is below the From number (%2).").arg(*to).arg(*from), RangeReading::To};
    return {*from, *to, {}, RangeReading::None};
}

SinceReading readSince(const QString &typed, const QLocale &locale, QDate today)
{
    if (const std::optional<QDate> day = loans::readDate(typed, locale, today))
        return {*day, {}};
    return {{}, QCoreApplication::translate("lw::labels", "The day the titles were added since must be a date, such as %1.")
                    .arg(loans::shortDate(today, locale))};
}

std::vector<Labelled> labelled(const store::Connection &connection, const Choice &choice)
{
    if (choice.subject == Subject::Titles)
        return read(connection,
                    QStringLiteral("SELECT TitID, coalesce(TitleName, ''), coalesce(CatDesc, ''), coalesce(Barcode, '') FROM Tit"),
                    QStringLiteral("TitID"), choice, titleCode);
    // A person has no category and no day of adding: the choices that need one find nobody.
    if (choice.rows == Rows::OfCategory || choice.rows == Rows::AddedSince)
        return {};
    return read(connection,
                QStringLiteral("SELECT PeoID, trim(coalesce(PeoFname, '') || ' ' || coalesce(PeoLname, '')), '', coalesce(CardCode, '') FROM Peo"),
                QStringLiteral("PeoID"), choice, personCode);
}

} // namespace lw::labels
