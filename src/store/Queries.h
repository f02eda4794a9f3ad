#pragma once

#include "store/RecordSource.h"

// Every record source and criteria text the program uses, each with the words by which the
// program has always named it. Numbers written into a condition are the store's own keys; any
// text a user typed is a bound value instead. Lists sort by the collation keys the store keeps
// beside the names (TitSort, CatSort, PeoSort), and names are compared in their folded form, so
// that letter case counts for nothing in any script (store/TextKeys.h).
namespace lw::queries {

namespace detail {
inline QString number(qint64 key) { return QString::number(key); }
inline QString inCategory(qint64 catNumb) { return QStringLiteral("CatNumb = ") + number(catNumb); }
} // namespace detail

// The titles window.
inline store::RecordSource titlesAsStored()
{
    return {.table = QStringLiteral("Tit"), .wording = QStringLiteral("Tit")};
}
inline store::RecordSource allTitles()
{
    return {.table = QStringLiteral("Tit"), .order = QStringLiteral("TitSort"),
            .wording = QStringLiteral("Select * from Tit Order by titleName")};
}
inline store::RecordSource allTitlesIn()
{
    return {.table = QStringLiteral("Tit"), .condition = QStringLiteral("Status = 'In'"), .order = QStringLiteral("TitSort"),
            .wording = QStringLiteral("Select * From Tit Where Status = 'In'") + QStringLiteral(" Order by TitleName")};
}
inline store::RecordSource allTitlesOut()
{
    return {.table = QStringLiteral("Tit"), .condition = QStringLiteral("Status = 'Out'"), .order = QStringLiteral("TitSort"),
            .wording = QStringLiteral("Select * From tit Where Status = 'Out'") + QStringLiteral(" Order by TitleName")};
}
inline store::RecordSource titlesOfCategory(qint64 catNumb)
{
    return {.table = QStringLiteral("Tit"), .condition = detail::inCategory(catNumb), .order = QStringLiteral("TitSort"),
            .wording = QStringLiteral("Select * from Tit Where CatNumb = ") + detail::number(catNumb)
                + QStringLiteral(" Order by TitleName")};
}
inline store::RecordSource titlesOfCategoryIn(qint64 catNumb)
{
    return {.table = QStringLiteral("Tit"), .condition = detail::inCategory(catNumb) + QStringLiteral(" AND Status = 'In'"),
            .order = QStringLiteral("TitSort"),
            .wording = QStringLiteral("Select * From Tit Where CatNumb = ") + detail::number(catNumb)
                + QStringLiteral(" And Status = 'In'") + QStringLiteral(" Order by TitleName")};
}
inline store::RecordSource titlesOfCategoryOut(qint64 catNumb)
{
    return {.table = QStringLiteral("Tit"), .condition = detail::inCategory(catNumb) + QStringLiteral(" AND Status = 'Out'"),
            .order = QStringLiteral("TitSort"),
            .wording = QStringLiteral("Select * From Tit Where CatNumb = ") + detail::number(catNumb)
                + QStringLiteral(" And Status = 'Out'") + QStringLiteral(" Order by titleName")};
}
// The description chosen in the category list is a bound value.
inline store::RecordSource titlesByCategoryName(const QString &description)
{
    return {.table = QStringLiteral("Tit"), .condition = QStringLiteral("CatDesc = ?"), .values = {description},
            .wording = QStringLiteral("Select * From Tit Where CatDesc = ?")};
}
// Letter jumps and the title search: the key of the letter or of the typed text, made by
// textkeys::sortKeyAtOrAfter, is bound to the placeholder.
inline QString titlesAtOrAfter() { return QStringLiteral("TitSort >= ?"); }
// The title's own number is bound to the placeholder.
inline QString titleNumbered() { return QStringLiteral("TitID = ?"); }
inline store::RecordSource categoryList()
{
    return {.table = QStringLiteral("Cat"), .order = QStringLiteral("CatSort"), .wording = QStringLiteral("Select * from Cat Order by CatDesc")};
}
inline store::RecordSource titleSettings()
{
    return {.table = QStringLiteral("Lab"), .wording = QStringLiteral("Select * From Lab")};
}
// The people list of the titles window: each person's names as one text, and the number.
inline store::ListSource peopleByLastName()
{
    return {.from = QStringLiteral("Peo"),
            .key = QStringLiteral("PeoID"),
            .columns = {{QStringLiteral("PeoName"), QStringLiteral("coalesce(PeoFname, '') || ' ' || coalesce(PeoLname, '')")}},
            .order = QStringLiteral("PeoSort"),
            .wording = QStringLiteral("Select * from Peo Order by PeoLname")};
}
inline store::RecordSource allCategories()
{
    return {.table = QStringLiteral("Cat"), .wording = QStringLiteral("Select * From Cat")};
}
// The typed category, folded by textkeys::folded, is bound to the placeholder.
inline QString categoryNamed() { return QStringLiteral("CatFold = ?"); }
inline store::RecordSource personNumbered(qint64 peoId)
{
    return {.table = QStringLiteral("Peo"), .condition = QStringLiteral("PeoID = ") + detail::number(peoId),
            .wording = QStringLiteral("Select * From Peo Where PeoID = ") + detail::number(peoId)};
}
inline store::RecordSource categoryOfTitle(qint64 titId)
{
    return {.table = QStringLiteral("Tit"), .condition = QStringLiteral("TitID = ") + detail::number(titId),
            .wording = QStringLiteral("Select CatNumb From Tit Where TitID = ") + detail::number(titId)};
}

// The categories window.
inline store::RecordSource categoriesByDescription()
{
    return {.table = QStringLiteral("Cat"), .order = QStringLiteral("CatSort"), .wording = QStringLiteral("Select * From Cat Order by CatDesc")};
}

// The people window.
inline store::RecordSource peopleAsStored()
{
    return {.table = QStringLiteral("Peo"), .wording = QStringLiteral("Peo")};
}
inline store::RecordSource peopleByName()
{
    return {.table = QStringLiteral("Peo"), .order = QStringLiteral("PeoSort"),
            .wording = QStringLiteral("Select * From Peo Order by PeoLname, PeoFname")};
}
inline store::RecordSource peopleSettings()
{
    return {.table = QStringLiteral("Lab"), .wording = QStringLiteral("Select * from Lab")};
}
inline store::RecordSource titlesLentTo(qint64 peoId)
{
    return {.table = QStringLiteral("Tit"), .condition = QStringLiteral("PeoID = ") + detail::number(peoId),
            .wording = QStringLiteral("Select * From Tit Where PeoID = ") + detail::number(peoId)};
}

// The find window. What is bound first is said beside each query; the number of rows to show
// is bound last. The trigram index keeps which rows hold a run of three characters, not where:
// every run of what is typed is looked up (as phrases of one run each, so that nothing typed is
// read as a search operator) and the rows found are held against the whole folded search text
// (textkeys::searchText). A shorter text begins runs of three in the index: where those are
// rare, they are looked up; where they are common, the rows are read in order until enough are
// found. A title is also found by its category's description: the descriptions that hold the
// text are bound as a JSON array.
//   bound: the runs, the text
inline QString titlesContaining()
{
    return QStringLiteral("SELECT TitID, TitleName, CatDesc, Status, PeoName, DateDue FROM Tit "
                          "WHERE TitID IN (SELECT rowid FROM TitFts WHERE TitFts MATCH ?) AND instr(TitFind, ?) > 0 "
                          "ORDER BY TitSort LIMIT ?");
}
//   bound: the runs, the text, the categories
inline QString titlesContainingOrInCategories()
{
    return QStringLiteral("SELECT TitID, TitleName, CatDesc, Status, PeoName, DateDue FROM Tit "
                          "WHERE (TitID IN (SELECT rowid FROM TitFts WHERE TitFts MATCH ?) AND instr(TitFind, ?) > 0) "
                          "OR CatDesc IN (SELECT value FROM json_each(?)) ORDER BY TitSort LIMIT ?");
}
//   bound: the text
inline QString titlesContainingShort()
{
    return QStringLiteral("SELECT TitID, TitleName, CatDesc, Status, PeoName, DateDue FROM Tit "
                          "WHERE instr(TitFind, ?) > 0 ORDER BY TitSort LIMIT ?");
}
//   bound: the text, the categories
inline QString titlesContainingShortOrInCategories()
{
    return QStringLiteral("SELECT TitID, TitleName, CatDesc, Status, PeoName, DateDue FROM Tit "
                          "WHERE instr(TitFind, ?) > 0 OR CatDesc IN (SELECT value FROM json_each(?)) ORDER BY TitSort LIMIT ?");
}
// The runs of three of the index that begin with the bound text, with the number of rows each
// is in, read through a view of the index's terms on the connection (not in the file).
inline QString titleIndexTerms()
{
    return QStringLiteral("CREATE VIRTUAL TABLE IF NOT EXISTS temp.TitFtsTerms USING fts5vocab(main, 'TitFts', 'row')");
}
inline QString titleTermsStartingWith()
{
    return QStringLiteral("SELECT term, doc FROM temp.TitFtsTerms WHERE term >= ?1 AND term <= ?1 || char(1114111) LIMIT ?2");
}
// The descriptions of the categories, which a title's search is held against as well.
inline QString categoryDescriptions()
{
    return QStringLiteral("SELECT CatDesc FROM Cat");
}
//   bound: the runs, the text
inline QString peopleContaining()
{
    return QStringLiteral("SELECT PeoID, PeoFname, PeoLname, PeoT1, PeoT2, PeoT3, PeoT4 FROM Peo "
                          "WHERE PeoID IN (SELECT rowid FROM PeoFts WHERE PeoFts MATCH ?) AND instr(PeoFind, ?) > 0 "
                          "ORDER BY PeoSort LIMIT ?");
}
//   bound: the text
inline QString peopleContainingShort()
{
    return QStringLiteral("SELECT PeoID, PeoFname, PeoLname, PeoT1, PeoT2, PeoT3, PeoT4 FROM Peo "
                          "WHERE instr(PeoFind, ?) > 0 ORDER BY PeoSort LIMIT ?");
}
inline QString peopleIndexTerms()
{
    return QStringLiteral("CREATE VIRTUAL TABLE IF NOT EXISTS temp.PeoFtsTerms USING fts5vocab(main, 'PeoFts', 'row')");
}
inline QString peopleTermsStartingWith()
{
    return QStringLiteral("SELECT term, doc FROM temp.PeoFtsTerms WHERE term >= ?1 AND term <= ?1 || char(1114111) LIMIT ?2");
}
// On a server, the rows whose search text holds the bound LIKE pattern, through its trigram
// index (resources/postgres/migrations/011.sql).
//   bound: the pattern
inline QString titlesContainingOnServer()
{
    return QStringLiteral("SELECT TitID, TitleName, CatDesc, Status, PeoName, DateDue FROM Tit "
                          "WHERE TitFind LIKE ? ORDER BY TitSort, TitID LIMIT ?");
}
//   bound: the pattern, the categories
inline QString titlesContainingOrInCategoriesOnServer()
{
    return QStringLiteral("SELECT TitID, TitleName, CatDesc, Status, PeoName, DateDue FROM Tit "
                          "WHERE TitFind LIKE ? OR CatDesc IN (SELECT json_array_elements_text(?::json)) ORDER BY TitSort, TitID LIMIT ?");
}
inline QString peopleContainingOnServer()
{
    return QStringLiteral("SELECT PeoID, PeoFname, PeoLname, PeoT1, PeoT2, PeoT3, PeoT4 FROM Peo "
                          "WHERE PeoFind LIKE ? ORDER BY PeoSort, PeoID LIMIT ?");
}
// The title a find window chose, to learn its category when the list must show it.
inline store::RecordSource titleByNumber(qint64 titId)
{
    return {.table = QStringLiteral("Tit"), .condition = QStringLiteral("TitID = ") + detail::number(titId),
            .wording = QStringLiteral("Select * From Tit Where TitID = ") + detail::number(titId)};
}

// The setup window.
inline store::RecordSource settingsAsStored()
{
    return {.table = QStringLiteral("Lab"), .wording = QStringLiteral("Lab")};
}

} // namespace lw::queries
