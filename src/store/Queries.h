#pragma once

#include "store/RecordSource.h"

// Every record source and criteria text the program uses, each with the words by which the
// program has always named it. Numbers written into a condition are the store's own keys; any
// text a user typed is a bound value instead.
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
    return {.table = QStringLiteral("Tit"), .order = QStringLiteral("TitleName"),
            .wording = QStringLiteral("Select * from Tit Order by titleName")};
}
inline store::RecordSource allTitlesIn()
{
    return {.table = QStringLiteral("Tit"), .condition = QStringLiteral("Status = 'In'"), .order = QStringLiteral("TitleName"),
            .wording = QStringLiteral("Select * From Tit Where Status = 'In'") + QStringLiteral(" Order by TitleName")};
}
inline store::RecordSource allTitlesOut()
{
    return {.table = QStringLiteral("Tit"), .condition = QStringLiteral("Status = 'Out'"), .order = QStringLiteral("TitleName"),
            .wording = QStringLiteral("Select * From tit Where Status = 'Out'") + QStringLiteral(" Order by TitleName")};
}
inline store::RecordSource titlesOfCategory(qint64 catNumb)
{
    return {.table = QStringLiteral("Tit"), .condition = detail::inCategory(catNumb), .order = QStringLiteral("TitleName"),
            .wording = QStringLiteral("Select * from Tit Where CatNumb = ") + detail::number(catNumb)
                + QStringLiteral(" Order by TitleName")};
}
inline store::RecordSource titlesOfCategoryIn(qint64 catNumb)
{
    return {.table = QStringLiteral("Tit"), .condition = detail::inCategory(catNumb) + QStringLiteral(" AND Status = 'In'"),
            .order = QStringLiteral("TitleName"),
            .wording = QStringLiteral("Select * From Tit Where CatNumb = ") + detail::number(catNumb)
                + QStringLiteral(" And Status = 'In'") + QStringLiteral(" Order by TitleName")};
}
inline store::RecordSource titlesOfCategoryOut(qint64 catNumb)
{
    return {.table = QStringLiteral("Tit"), .condition = detail::inCategory(catNumb) + QStringLiteral(" AND Status = 'Out'"),
            .order = QStringLiteral("TitleName"),
            .wording = QStringLiteral("Select * From Tit Where CatNumb = ") + detail::number(catNumb)
                + QStringLiteral(" And Status = 'Out'") + QStringLiteral(" Order by titleName")};
}
// The description chosen in the category list is a bound value.
inline store::RecordSource titlesByCategoryName(const QString &description)
{
    return {.table = QStringLiteral("Tit"), .condition = QStringLiteral("CatDesc = ?"), .values = {description},
            .wording = QStringLiteral("Select * From Tit Where CatDesc = ?")};
}
inline QString letterJump(QChar letter) { return QStringLiteral("TitleName >= '") + letter + QStringLiteral("'"); }
// The typed search text is bound to the placeholder.
inline QString titleSearch() { return QStringLiteral("TitleName >= ?"); }
// The title's own number is bound to the placeholder.
inline QString titleNumbered() { return QStringLiteral("TitID = ?"); }
inline store::RecordSource categoryList()
{
    return {.table = QStringLiteral("Cat"), .order = QStringLiteral("CatDesc"), .wording = QStringLiteral("Select * from Cat Order by CatDesc")};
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
            .order = QStringLiteral("PeoLname"),
            .wording = QStringLiteral("Select * from Peo Order by PeoLname")};
}
inline store::RecordSource allCategories()
{
    return {.table = QStringLiteral("Cat"), .wording = QStringLiteral("Select * From Cat")};
}
// The typed category is bound to the placeholder.
inline QString categoryNamed() { return QStringLiteral("CatDesc = ?"); }
inline store::RecordSource personNumbered(qint64 peoId)
{
    return {.table = QStringLiteral("Peo"), .condition = QStringLiteral("PeoID = ") + detail::number(peoId),
            .wording = QStringLiteral("Select * From Peo Where PeoID = ") + detail::number(peoId)};
}

// The categories window.
inline store::RecordSource categoriesByDescription()
{
    return {.table = QStringLiteral("Cat"), .order = QStringLiteral("CatDesc"), .wording = QStringLiteral("Select * From Cat Order by CatDesc")};
}

// The people window.
inline store::RecordSource peopleAsStored()
{
    return {.table = QStringLiteral("Peo"), .wording = QStringLiteral("Peo")};
}
inline store::RecordSource peopleByName()
{
    return {.table = QStringLiteral("Peo"), .order = QStringLiteral("PeoLname, PeoFname"),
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

// The setup window.
inline store::RecordSource settingsAsStored()
{
    return {.table = QStringLiteral("Lab"), .wording = QStringLiteral("Lab")};
}

} // namespace lw::queries
