#include "library/Finder.h"

#include "library/LoanDates.h"
#include "store/FieldNames.h"
#include "store/TextKeys.h"

namespace lw::find {

namespace {

// The trigram index finds runs of three characters; a shorter text has none to look up.
constexpr qsizetype IndexedLength = 3;
// A short text that begins more runs than this, or is in more rows, is common: reading the rows
// in order finds enough of them sooner than gathering and sorting every one.
constexpr int FewTerms = 16;
constexpr qint64 FewRows = 20000;

// The texts of one table's find. The folded search text (textkeys::searchText) and the number of
// rows to show are bound. Where the engine finds by pattern (a server's trigram index,
// resources/postgres/migrations/011.sql), the rows whose search text holds the bound LIKE
// pattern. Elsewhere, three characters or more are looked up in the full-text index of runs of
// three, as one phrase so that nothing typed is read as a search operator; a shorter text begins
// runs of three in the index: where those are rare, they are looked up; where they are common,
// the rows are read in order until enough are found. The runs that begin with a text, with the
// number of rows each is in, are read through a view of the index's terms on the connection
// (not in the file).
struct Queries {
    QString byPattern;
    QString containing;
    QString containingShort;
    QString indexTerms;
    QString termsStartingWith;
    // The rows of the index's matches read in the list's order, stopping at the last one shown,
    // rather than all of them looked up and sorted: for a text in many rows.
    QString containingInOrder;
    QString matchCount;
    QString rowsAbout; // about how many rows the table holds, at once
};

const Queries &titleQueries()
{
    static const Queries titles{
        QStringLiteral("SELECT TitID, TitleName, CatDesc, Status, PeoName, DateDue FROM Tit "
                       "WHERE TitFind LIKE ? ORDER BY TitSort, TitID LIMIT ?"),
        QStringLiteral("SELECT TitID, TitleName, CatDesc, Status, PeoName, DateDue FROM Tit "
                       "WHERE TitID IN (SELECT rowid FROM TitFts WHERE TitFts MATCH ?) ORDER BY TitSort LIMIT ?"),
        QStringLiteral("SELECT TitID, TitleName, CatDesc, Status, PeoName, DateDue FROM Tit "
                       "WHERE instr(TitFind, ?) > 0 ORDER BY TitSort LIMIT ?"),
        QStringLiteral("CREATE VIRTUAL TABLE IF NOT EXISTS temp.TitFtsTerms USING fts5vocab(main, 'TitFts', 'row')"),
        QStringLiteral("SELECT term, doc FROM temp.TitFtsTerms WHERE term >= ?1 AND term <= ?1 || char(1114111) LIMIT ?2"),
        QStringLiteral("SELECT TitID, TitleName, CatDesc, Status, PeoName, DateDue FROM Tit "
                       "WHERE +TitID IN (SELECT rowid FROM TitFts WHERE TitFts MATCH ?) ORDER BY TitSort LIMIT ?"),
        QStringLiteral("SELECT count(*) FROM TitFts WHERE TitFts MATCH ?"),
        QStringLiteral("SELECT max(TitID) FROM Tit")};
    return titles;
}

const Queries &peopleQueries()
{
    static const Queries people{
        QStringLiteral("SELECT PeoID, PeoFname, PeoLname, PeoT1, PeoT2, PeoT3, PeoT4 FROM Peo "
                       "WHERE PeoFind LIKE ? ORDER BY PeoSort, PeoID LIMIT ?"),
        QStringLiteral("SELECT PeoID, PeoFname, PeoLname, PeoT1, PeoT2, PeoT3, PeoT4 FROM Peo "
                       "WHERE PeoID IN (SELECT rowid FROM PeoFts WHERE PeoFts MATCH ?) ORDER BY PeoSort LIMIT ?"),
        QStringLiteral("SELECT PeoID, PeoFname, PeoLname, PeoT1, PeoT2, PeoT3, PeoT4 FROM Peo "
                       "WHERE instr(PeoFind, ?) > 0 ORDER BY PeoSort LIMIT ?"),
        QStringLiteral("CREATE VIRTUAL TABLE IF NOT EXISTS temp.PeoFtsTerms USING fts5vocab(main, 'PeoFts', 'row')"),
        QStringLiteral("SELECT term, doc FROM temp.PeoFtsTerms WHERE term >= ?1 AND term <= ?1 || char(1114111) LIMIT ?2"),
        QStringLiteral("SELECT PeoID, PeoFname, PeoLname, PeoT1, PeoT2, PeoT3, PeoT4 FROM Peo "
                       "WHERE +PeoID IN (SELECT rowid FROM PeoFts WHERE PeoFts MATCH ?) ORDER BY PeoSort LIMIT ?"),
        QStringLiteral("SELECT count(*) FROM PeoFts WHERE PeoFts MATCH ?"),
        QStringLiteral("SELECT max(PeoID) FROM Peo")};
    return people;
}

// One phrase of the index's query language, so that quotes, operators and wildcards typed by the
// user are looked for as they are.
QString phrase(const QString &text)
{
    return QLatin1Char('"') + QString(text).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

struct Plan {
    QString sql;
    QVariant text; // bound first; the number of rows follows
    bool nothing = false;
};

qint64 countOf(const store::Connection &connection, const QString &sql, const QVariantList &values = {})
{
    store::Statement statement(connection, sql);
    statement.bindAll(values);
    return statement.step() ? statement.int64(0) : 0;
}

// The matches in the index, looked up and sorted, cost a visit each; read in the list's order
// they cost a visit to each row of the list until the last one shown, about limit × rows /
// matches. The order wins where the matches are more than the root of limit × rows.
Plan planIndexed(const store::Connection &connection, const Queries &queries, const QString &match, int limit)
{
    const double matches = double(countOf(connection, queries.matchCount, {match}));
    const double rows = double(countOf(connection, queries.rowsAbout));
    return {matches * matches > double(limit) * rows ? queries.containingInOrder : queries.containing, match};
}

// Every character and pair of characters of a field begins a run of the index (the search text
// closes with two line breaks), so the runs that begin with a short text tell how common it is,
// and looking up all of them finds each row that holds it.
Plan planShort(const store::Connection &connection, const Queries &queries, const QString &wanted, int limit)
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
        return {{}, {}, true};
    if (phrases.size() > FewTerms || rows > FewRows)
        return {queries.containingShort, wanted};
    return planIndexed(connection, queries, phrases.join(QLatin1String(" OR ")), limit);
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
Plan planFor(const store::Connection &connection, const Queries &queries, const QString &wanted, int limit)
{
    if (connection.capabilities().trigramFind)
        return {queries.byPattern, anywhere(wanted)};
    if (wanted.toUcs4().size() >= IndexedLength)
        return planIndexed(connection, queries, phrase(wanted), limit);
    return planShort(connection, queries, wanted, limit);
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
    const Plan plan = planFor(connection, queries, wanted, limit);
    if (plan.nothing)
        return found;
    store::Statement statement(connection, plan.sql);
    statement.bindAll({plan.text, limit});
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
