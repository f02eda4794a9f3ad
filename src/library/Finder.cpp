#include "library/Finder.h"

#include "library/LoanDates.h"
#include "store/FieldNames.h"
#include "store/TextKeys.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace lw::find {

namespace {

// The trigram index finds runs of three characters; a shorter text has none to look up.
constexpr qsizetype IndexedLength = 3;
// A short text that begins more runs than this, or is in more rows, is common: reading the rows
// in order finds enough of them sooner than gathering and sorting every one.
constexpr int FewTerms = 16;
constexpr qint64 FewRows = 20000;

// The texts of one table's find. What is bound first is said beside each text; the number of
// rows to show is bound last. On a file the trigram index keeps which rows hold a run of three
// characters, not where: every run of what is typed is looked up (as phrases of one run each, so
// that nothing typed is read as a search operator) and the rows found are held against the whole
// folded search text (textkeys::searchText). A shorter text begins runs of three in the index:
// where those are rare, they are looked up; where they are common, the rows are read in order
// until enough are found. The runs that begin with a text, with the number of rows each is in,
// are read through a view of the index's terms on the connection (not in the file). On a server,
// the rows whose search text holds the bound LIKE pattern, through its trigram index
// (resources/postgres/migrations/011.sql). A title is also found by its category's description:
// the descriptions that hold the text are bound last but one, as a JSON array.
struct Queries {
    QString byPattern;        // the pattern
    QString containing;      // the runs, the text
    QString containingShort; // the text
    QString indexTerms;
    QString termsStartingWith;
    // The same with the rows of the categories whose descriptions hold the text; none for people.
    QString byPatternOrInCategories;
    QString containingOrInCategories;
    QString containingShortOrInCategories;
};

const Queries &titleQueries()
{
    static const Queries titles{
        QStringLiteral("SELECT TitID, TitleName, CatDesc, Status, PeoName, DateDue FROM Tit "
                       "WHERE TitFind LIKE ? ORDER BY TitSort, TitID LIMIT ?"),
        QStringLiteral("SELECT TitID, TitleName, CatDesc, Status, PeoName, DateDue FROM Tit "
                       "WHERE TitID IN (SELECT rowid FROM TitFts WHERE TitFts MATCH ?) AND instr(TitFind, ?) > 0 "
                       "ORDER BY TitSort LIMIT ?"),
        QStringLiteral("SELECT TitID, TitleName, CatDesc, Status, PeoName, DateDue FROM Tit "
                       "WHERE instr(TitFind, ?) > 0 ORDER BY TitSort LIMIT ?"),
        QStringLiteral("CREATE VIRTUAL TABLE IF NOT EXISTS temp.TitFtsTerms USING fts5vocab(main, 'TitFts', 'row')"),
        QStringLiteral("SELECT term, doc FROM temp.TitFtsTerms WHERE term >= ?1 AND term <= ?1 || char(1114111) LIMIT ?2"),
        QStringLiteral("SELECT TitID, TitleName, CatDesc, Status, PeoName, DateDue FROM Tit "
                       "WHERE TitFind LIKE ? OR CatDesc IN (SELECT json_array_elements_text(?::json)) ORDER BY TitSort, TitID LIMIT ?"),
        QStringLiteral("SELECT TitID, TitleName, CatDesc, Status, PeoName, DateDue FROM Tit "
                       "WHERE (TitID IN (SELECT rowid FROM TitFts WHERE TitFts MATCH ?) AND instr(TitFind, ?) > 0) "
                       "OR CatDesc IN (SELECT value FROM json_each(?)) ORDER BY TitSort LIMIT ?"),
        QStringLiteral("SELECT TitID, TitleName, CatDesc, Status, PeoName, DateDue FROM Tit "
                       "WHERE instr(TitFind, ?) > 0 OR CatDesc IN (SELECT value FROM json_each(?)) ORDER BY TitSort LIMIT ?")};
    return titles;
}

const Queries &peopleQueries()
{
    static const Queries people{
        QStringLiteral("SELECT PeoID, PeoFname, PeoLname, PeoT1, PeoT2, PeoT3, PeoT4 FROM Peo "
                       "WHERE PeoFind LIKE ? ORDER BY PeoSort, PeoID LIMIT ?"),
        QStringLiteral("SELECT PeoID, PeoFname, PeoLname, PeoT1, PeoT2, PeoT3, PeoT4 FROM Peo "
                       "WHERE PeoID IN (SELECT rowid FROM PeoFts WHERE PeoFts MATCH ?) AND instr(PeoFind, ?) > 0 "
                       "ORDER BY PeoSort LIMIT ?"),
        QStringLiteral("SELECT PeoID, PeoFname, PeoLname, PeoT1, PeoT2, PeoT3, PeoT4 FROM Peo "
                       "WHERE instr(PeoFind, ?) > 0 ORDER BY PeoSort LIMIT ?"),
        QStringLiteral("CREATE VIRTUAL TABLE IF NOT EXISTS temp.PeoFtsTerms USING fts5vocab(main, 'PeoFts', 'row')"),
        QStringLiteral("SELECT term, doc FROM temp.PeoFtsTerms WHERE term >= ?1 AND term <= ?1 || char(1114111) LIMIT ?2"),
        {}, {}, {}};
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

// How the rows are looked for: through a server's index, through the file's index of runs, or
// by reading the file's rows in order.
enum class Way { ByPattern, Runs, InOrder };

struct Plan {
    Way way = Way::InOrder;
    QVariantList values; // bound first; the number of rows follows
    bool nothing = false;
};

QString queryFor(const Queries &queries, Way way, bool withCategories)
{
    switch (way) {
    case Way::ByPattern:
        return withCategories ? queries.byPatternOrInCategories : queries.byPattern;
    case Way::Runs:
        return withCategories ? queries.containingOrInCategories : queries.containing;
    case Way::InOrder:
        break;
    }
    return withCategories ? queries.containingShortOrInCategories : queries.containingShort;
}

// Every character and pair of characters of a field begins a run of the index (the search text
// closes with two line breaks), so the runs that begin with a short text tell how common it is,
// and looking up all of them finds each row that holds it.
Plan planShort(const store::Connection &connection, const Queries &queries, const QString &wanted)
{
    connection.execute(queries.indexTerms);
    store::Statement terms(connection, queries.termsStartingWith);
    terms.bindAll({wanted, FewTerms + 1});
    QStringList phrases;
    qint64 rows = 0;
    while (terms.step()) {
        phrases.append(phrase(terms.value(0).toString()));
        rows += terms.int64(1);
    }
    if (phrases.isEmpty())
        return {Way::InOrder, {wanted}, true};
    if (phrases.size() > FewTerms || rows > FewRows)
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
// of runs of three is planned by the length typed.
Plan planFor(const store::Connection &connection, const Queries &queries, const QString &wanted)
{
    if (connection.capabilities().trigramFind)
        return {Way::ByPattern, {anywhere(wanted)}};
    if (wanted.toUcs4().size() >= IndexedLength)
        return {Way::Runs, {everyRun(wanted), wanted}};
    return planShort(connection, queries, wanted);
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

std::vector<Found> rowsContaining(const store::Connection &connection, const QString &typed, int limit,
                                  const Queries &queries)
{
    // Line breaks keep the fields of a search text apart; a typed one is no part of any field.
    const QString wanted = store::textkeys::searchText(typed).remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    std::vector<Found> found;
    // No stored text holds a control character, and a NUL would end the index's query early.
    if (wanted.trimmed().isEmpty() || store::controlCharacters(wanted) > 0)
        return found;
    store::textkeys::bringUpToDate(connection);
    Plan plan = planFor(connection, queries, wanted);
    const QStringList categories = queries.containingOrInCategories.isEmpty() ? QStringList() : categoriesContaining(connection, wanted);
    if (!categories.isEmpty()) {
        // No row of its own holds the text, but the titles of these categories are found.
        plan.nothing = false;
        plan.values.append(QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(categories)).toJson(QJsonDocument::Compact)));
    }
    if (plan.nothing)
        return found;
    store::Statement statement(connection, queryFor(queries, plan.way, !categories.isEmpty()));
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
    std::vector<Found> found = rowsContaining(connection, typed, limit, titleQueries());
    // The due date as every other window shows it.
    constexpr int DueColumn = 4;
    for (Found &row : found)
        row.columns[DueColumn] = loans::shownDate(row.columns[DueColumn], QLocale());
    return found;
}

std::vector<Found> peopleContaining(const store::Connection &connection, const QString &typed, int limit)
{
    return rowsContaining(connection, typed, limit, peopleQueries());
}

} // namespace lw::find
