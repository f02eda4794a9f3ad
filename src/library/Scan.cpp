/*
 * Turns a scanned or typed code into the title or person it stands for. Stored codes are asked
 * first, titles before people, and a number is tried as a row's key when neither matches. Rows go
 * through titleTarget or personTarget, which turn their count into nothing, one or two found.
 */
#include "library/Scan.h"

#include "library/Codes.h"

#include <QRegularExpression>

#include <optional>
#include <vector>

namespace lw::scan {

namespace {

using store::Connection;
using store::Statement;

struct Row {
    qint64 key = 0;
    QString name;
};

// The SQL must have exactly one placeholder and select the key first and the name second.
std::vector<Row> rowsOf(const Connection &connection, const QString &sql, const QVariant &value)
{
    Statement statement(connection, sql);
    statement.bindAll({value});
    std::vector<Row> rows;
    while (statement.step())
        rows.push_back({statement.int64(0), statement.value(1).toString().trimmed()});
    return rows;
}

// A code is looked up by its text without blanks, through the index of that form; the condition
// on the empty text repeats the index's, so that the engine uses it. Two rows are enough to tell
// a code that another tool left on a second row with blanks around it.
QString byCode(const QString &column, const QString &key)
{
    // Ordering by the key makes the pair stable: the lower key is the one reported first, the
    // other gives only its name.
    return QStringLiteral(" WHERE %1 = ? AND %2 <> '' ORDER BY %3 LIMIT 2").arg(codes::withoutBlanksSql(column), column, key);
}

const QString TitleRow = QStringLiteral("SELECT TitID, TitleName FROM Tit");
const QString PersonRow = QStringLiteral("SELECT PeoID, trim(coalesce(PeoFname, '') || ' ' || coalesce(PeoLname, '')) FROM Peo");

Target titleTarget(const std::vector<Row> &rows)
{
    if (rows.empty())
        return {};
    if (rows.size() > 1)
        return {Found::TwoTitles, rows[0].key, 0, rows[0].name, {}, rows[1].name};
    return {Found::Title, rows[0].key, 0, rows[0].name, {}, {}};
}

Target personTarget(const std::vector<Row> &rows)
{
    if (rows.empty())
        return {};
    if (rows.size() > 1)
        return {Found::TwoPeople, 0, rows[0].key, {}, rows[0].name, rows[1].name};
    return {Found::Person, 0, rows[0].key, {}, rows[0].name, {}};
}

} // namespace

// A code that is empty without its blanks finds nothing, before the database is asked.
Target resolve(const Connection &connection, const QString &scanned, bool borrowerChosen)
{
    const QString code = codes::withoutBlanks(scanned);
    if (code.isEmpty())
        return {};
    const Target title = titleTarget(rowsOf(connection, TitleRow + byCode(QStringLiteral("Barcode"), QStringLiteral("TitID")), code));
    if (title.found == Found::TwoTitles)
        return title;
    // People are asked even when one title was found, since the code may be both. Two people with
    // the code outrank that one title.
    const Target person = personTarget(rowsOf(connection, PersonRow + byCode(QStringLiteral("CardCode"), QStringLiteral("PeoID")), code));
    if (person.found == Found::TwoPeople)
        return person;
    if (title.found == Found::Title && person.found == Found::Person)
        return {Found::Both, title.titId, person.peoId, title.titleName, person.personName, {}};
    if (title.found == Found::Title)
        return title;
    if (person.found == Found::Person)
        return person;

    // At most 18 digits, so the number fits qint64, whose largest value has 19, and toLongLong
    // cannot overflow.
    static const QRegularExpression numbered(QStringLiteral("^([TtPp]?)([0-9]{1,18})$"));
    const auto match = numbered.match(code);
    if (!match.hasMatch())
        return {};
    const qint64 number = match.captured(2).toLongLong();
    const QString prefix = match.captured(1).toUpper();
    // "t12" is title 12 and "P12" person 12 whether or not a borrower is chosen; a bare "12" is
    // title 12 with one chosen and person 12 without.
    const bool asTitle = prefix == QLatin1String("T") || (prefix.isEmpty() && borrowerChosen);
    if (asTitle)
        return titleTarget(rowsOf(connection, TitleRow + QStringLiteral(" WHERE TitID = ?"), number));
    return personTarget(rowsOf(connection, PersonRow + QStringLiteral(" WHERE PeoID = ?"), number));
}

// Must stay in the form the pattern in resolve reads: 57 gives "T57", which leads back to title 57
// unless a stored code matches it first.
QString titleCode(qint64 titId)
{
    return QStringLiteral("T%1").arg(titId);
}

QString personCode(qint64 peoId)
{
    return QStringLiteral("P%1").arg(peoId);
}

} // namespace lw::scan
