#include "library/Finder.h"

#include "library/LoanDates.h"
#include "store/FieldNames.h"
#include "store/TextKeys.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

namespace lw::find {

namespace {

// The trigram index finds runs of three characters; a shorter text has none to look up.
constexpr qsizetype IndexedLength = 3;
// A short text that begins more runs than this is common: reading the rows in order finds
// enough of them sooner than gathering and sorting every one.
constexpr int FewTerms = 16;

// One table's find. On a file the trigram index keeps which rows hold a run of three
// characters, not where: every run of what is typed is looked up (as phrases of one run each, so
// that nothing typed is read as a search operator) and the rows found are held against the whole
// folded search text (textkeys::searchText). A shorter text begins runs of three in the index:
// where those are rare, they are looked up; where they are common, the rows are read in order
// until enough are found. The runs that begin with a text, with the number of rows each is in,
// are read through a view of the index's terms on the connection (not in the file). On a server,
// the rows whose search text holds the bound LIKE pattern, through its trigram index
// (resources/postgres/migrations/011.sql). A title is also found by its category's description:
// the descriptions that hold the text are bound last but one, as a JSON array.
struct Table {
    QString name;
    QString columns; // those shown, the key first
    QString key;
    QString order;
    QString searchText;
    QString index;
    bool byCategory = false;
};

const Table &titleTable()
{
    static const Table titles{QStringLiteral("Tit"), QStringLiteral("TitID, TitleName, CatDesc, Status, PeoName, DateDue"),
                              QStringLiteral("TitID"), QStringLiteral("TitSort"), QStringLiteral("TitFind"),
                              QStringLiteral("TitFts"), true};
    return titles;
}

const Table &peopleTable()
{
    static const Table people{QStringLiteral("Peo"), QStringLiteral("PeoID, PeoFname, PeoLname, PeoT1, PeoT2, PeoT3, PeoT4"),
                              QStringLiteral("PeoID"), QStringLiteral("PeoSort"), QStringLiteral("PeoFind"),
                              QStringLiteral("PeoFts"), false};
    return people;
}

// One phrase of the index's query language, so that quotes, operators and wildcards typed by the
// user are looked for as they are.
QString phrase(const QString &text)
{
    return QLatin1Char('"') + QString(text).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

// Every run of three characters of the text, each a phrase: the index tells which rows hold all
// of them, and the rows' texts then tell which hold them in this order.
QString everyRun(const QString &text)
{
    const QList<uint> characters = text.toUcs4();
    QStringList runs;
    for (qsizetype at = 0; at + IndexedLength <= characters.size(); ++at) {
        const QString run = phrase(QString::fromUcs4(reinterpret_cast<const char32_t *>(characters.constData() + at), IndexedLength));
        if (!runs.contains(run))
            runs.append(run);
    }
    return runs.join(QLatin1Char(' '));
}

// How the rows are looked for: through a server's index; through the file's index of runs,
// the rows it names gathered and sorted or the list read in its order up to the last one shown
// with each row's place in the index looked up; by the keys the index gave; or by reading the
// file's rows in order.
enum class Way { ByPattern, Runs, RunsInOrder, Keys, InOrder };

struct Plan {
    Way way = Way::InOrder;
    QVariantList values; // bound first; the number of rows follows
    bool nothing = false;
};

// The statement of a plan; `+` keeps the engine from looking the rows up by their keys or their
// category, so that it reads them in the order of the list's index and stops at the last shown.
QString queryFor(const Table &table, Way way, bool withCategories)
{
    QString condition;
    QString inCategories = QStringLiteral("CatDesc IN (SELECT value FROM json_each(?))");
    QString order = table.order;
    const QString found = QStringLiteral("%1 IN (SELECT rowid FROM %2 WHERE %2 MATCH ?) AND instr(%3, ?) > 0");
    switch (way) {
    case Way::ByPattern:
        condition = table.searchText + QStringLiteral(" LIKE ?");
        inCategories = QStringLiteral("CatDesc IN (SELECT json_array_elements_text(?::json))");
        order += QStringLiteral(", ") + table.key;
        break;
    case Way::Runs:
        condition = found.arg(table.key, table.index, table.searchText);
        break;
    case Way::RunsInOrder:
        // A title of a category found is known by its key too, without reading its row.
        condition = found.arg(QLatin1Char('+') + table.key, table.index, table.searchText);
        inCategories = QStringLiteral("+%1 IN (SELECT %1 FROM %2 WHERE %3)").arg(table.key, table.name, inCategories);
        break;
    case Way::Keys:
        condition = QStringLiteral("%1 IN (SELECT value FROM json_each(?)) AND instr(%2, ?) > 0").arg(table.key, table.searchText);
        break;
    case Way::InOrder:
        condition = QStringLiteral("instr(%1, ?) > 0").arg(table.searchText);
        break;
    }
    if (withCategories)
        condition = QStringLiteral("(%1) OR %2").arg(condition, inCategories);
    return QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %4 LIMIT ?").arg(table.columns, table.name, condition, order);
}

QString asJson(const QJsonArray &array)
{
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

// Rows found through the index, looked up and sorted, cost a visit each; the list read in its
// order costs a step to each row it passes until the last one shown, about limit × rows / found.
// The order wins where the rows found outnumber the root of limit × rows (22,000 of a million
// titles for 500 shown): a text that common shows its first rows sooner than sorting them all.
qint64 commonFrom(const store::Connection &connection, const Table &table, int limit)
{
    // The highest key stands for the number of rows: it is read at once from the end of the table.
    store::Statement highest(connection, QStringLiteral("SELECT max(%1) FROM %2").arg(table.key, table.name));
    const double rows = highest.step() ? double(highest.int64(0)) : 0.0;
    return qint64(std::sqrt(double(limit) * rows)) + 1;
}

// The runs of a text of three characters or more, all of them in every row found. The index
// names the rows in the order of their keys, and only until the text shows to be common (with
// the rows found otherwise, `alsoFound`): a rare one's rows are then looked up by those keys,
// without asking the index again.
Plan planRuns(const store::Connection &connection, const Table &table, const QString &wanted, int limit, qint64 alsoFound)
{
    const QString runs = everyRun(wanted);
    const qint64 common = commonFrom(connection, table, limit) - alsoFound;
    store::Statement named(connection, QStringLiteral("SELECT rowid FROM %1 WHERE %1 MATCH ?").arg(table.index));
    named.bindAll({runs});
    QJsonArray keys;
    while (keys.size() < common && named.step())
        keys.append(named.int64(0));
    if (keys.size() >= common)
        return {Way::RunsInOrder, {runs, wanted}};
    return {Way::Keys, {asJson(keys), wanted}, keys.isEmpty()};
}

// Every character and pair of characters of a field begins a run of the index (the search text
// closes with two line breaks), so the runs that begin with a short text tell how common it is,
// and looking up all of them finds each row that holds it.
Plan planShort(const store::Connection &connection, const Table &table, const QString &wanted, int limit, qint64 alsoFound)
{
    connection.execute(QStringLiteral("CREATE VIRTUAL TABLE IF NOT EXISTS temp.%1Terms USING fts5vocab(main, '%1', 'row')").arg(table.index));
    store::Statement terms(connection, QStringLiteral("SELECT term, doc FROM temp.%1Terms WHERE term >= ?1 AND term <= ?1 || char(1114111) LIMIT ?2")
                                           .arg(table.index));
    terms.bindAll({wanted, FewTerms + 1});
    QStringList phrases;
    qint64 rows = 0;
    while (terms.step()) {
        phrases.append(phrase(terms.value(0).toString()));
        rows += terms.int64(1);
    }
    if (phrases.isEmpty())
        return {Way::InOrder, {wanted}, true};
    if (phrases.size() > FewTerms || rows + alsoFound >= commonFrom(connection, table, limit))
        return {Way::InOrder, {wanted}};
    return {Way::Runs, {phrases.join(QLatin1String(" OR ")), wanted}};
}

// A LIKE pattern that finds the text anywhere, its own % _ and \\ taken as they are.
QString anywhere(const QString &text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('%'), QLatin1String("\\%")).replace(QLatin1Char('_'), QLatin1String("\\_"));
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

// A trigram index over the search texts serves a LIKE pattern of any length; a full-text index
// of runs of three is planned by the length typed and how common the text is, with the rows
// found as titles of the categories whose descriptions hold the text (a JSON array, or none).
Plan planFor(const store::Connection &connection, const Table &table, const QString &wanted, int limit, const QString &inCategories)
{
    if (connection.capabilities().trigramFind)
        return {Way::ByPattern, {anywhere(wanted)}};
    // Counted only as far as it takes to tell that the text is common.
    qint64 alsoFound = 0;
    if (!inCategories.isEmpty()) {
        store::Statement titles(connection, QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM %1 WHERE CatDesc IN (SELECT value FROM json_each(?)) LIMIT ?)")
                                                .arg(table.name));
        titles.bindAll({inCategories, commonFrom(connection, table, limit)});
        alsoFound = titles.step() ? titles.int64(0) : 0;
    }
    if (wanted.toUcs4().size() >= IndexedLength)
        return planRuns(connection, table, wanted, limit, alsoFound);
    return planShort(connection, table, wanted, limit, alsoFound);
}

// The descriptions of the categories that hold the text, compared as a title's own fields are.
QStringList categoriesContaining(const store::Connection &connection, const QString &wanted)
{
    QStringList found;
    store::Statement categories(connection, QStringLiteral("SELECT CatDesc FROM Cat"));
    while (categories.step()) {
        const QString description = categories.value(0).toString();
        if (store::textkeys::searchText(description).contains(wanted))
            found.append(description);
    }
    return found;
}

std::vector<Found> rowsContaining(const store::Connection &connection, const QString &typed, int limit, const Table &table)
{
    // Line breaks keep the fields of a search text apart; a typed one is no part of any field.
    const QString wanted = store::textkeys::searchText(typed).remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    std::vector<Found> found;
    // No stored text holds a control character, and a NUL would end the index's query early.
    if (wanted.trimmed().isEmpty() || store::controlCharacters(wanted) > 0)
        return found;
    store::textkeys::bringUpToDate(connection);
    const QStringList categories = table.byCategory ? categoriesContaining(connection, wanted) : QStringList();
    const QString inCategories = asJson(QJsonArray::fromStringList(categories));
    Plan plan = planFor(connection, table, wanted, limit, categories.isEmpty() ? QString() : inCategories);
    if (!categories.isEmpty()) {
        // No row of its own holds the text, but the titles of these categories are found.
        plan.nothing = false;
        plan.values.append(inCategories);
    }
    if (plan.nothing)
        return found;
    store::Statement statement(connection, queryFor(table, plan.way, !categories.isEmpty()));
    statement.bindAll(plan.values + QVariantList{limit});
    while (statement.step()) {
        Found row{statement.int64(0), {}};
        for (int c = 1; c < statement.columnCount(); ++c)
            row.columns.append(statement.value(c).toString());
        found.push_back(std::move(row));
    }
    return found;
}

} // namespace

std::vector<Found> titlesContaining(const store::Connection &connection, const QString &typed, int limit)
{
    std::vector<Found> found = rowsContaining(connection, typed, limit, titleTable());
    // The due date as every other window shows it.
    constexpr int DueColumn = 4;
    for (Found &row : found)
        row.columns[DueColumn] = loans::shownDate(row.columns[DueColumn], QLocale());
    return found;
}

std::vector<Found> peopleContaining(const store::Connection &connection, const QString &typed, int limit)
{
    return rowsContaining(connection, typed, limit, peopleTable());
}

} // namespace lw::find
