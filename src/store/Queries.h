#pragma once

#include <QString>

// Every query and criteria text the program issues, in the form in which it is issued.
// Numbers written into a text are the store's own keys; any text a user typed is passed
// as a bound value to a ? placeholder instead.
namespace lw::queries {

// The titles window.
inline QString titlesAsStored() { return QStringLiteral("Tit"); }
inline QString allTitles() { return QStringLiteral("Select * from Tit Order by titleName"); }
inline QString allTitlesIn() { return QStringLiteral("Select * From Tit Where Status = 'In'") + QStringLiteral(" Order by TitleName"); }
inline QString allTitlesOut() { return QStringLiteral("Select * From tit Where Status = 'Out'") + QStringLiteral(" Order by TitleName"); }
inline QString titlesOfCategory(qint64 catNumb)
{
    return QStringLiteral("Select * from Tit Where CatNumb = ") + QString::number(catNumb) + QStringLiteral(" Order by TitleName");
}
inline QString titlesOfCategoryIn(qint64 catNumb)
{
    return QStringLiteral("Select * From Tit Where CatNumb = ") + QString::number(catNumb)
        + QStringLiteral(" And Status = 'In'") + QStringLiteral(" Order by TitleName");
}
inline QString titlesOfCategoryOut(qint64 catNumb)
{
    return QStringLiteral("Select * From Tit Where CatNumb = ") + QString::number(catNumb)
        + QStringLiteral(" And Status = 'Out'") + QStringLiteral(" Order by titleName");
}
// The category description is bound to the placeholder.
inline QString titlesByCategoryName() { return QStringLiteral("Select * From Tit Where CatDesc = ?"); }
inline QString letterJump(QChar letter) { return QStringLiteral("TitleName >= '") + letter + QStringLiteral("'"); }
// The typed search text is bound to the placeholder.
inline QString titleSearch() { return QStringLiteral("TitleName >= ?"); }
// The title's own number is bound to the placeholder.
inline QString titleNumbered() { return QStringLiteral("TitID = ?"); }
inline QString categoryList() { return QStringLiteral("Select * from Cat Order by CatDesc"); }
inline QString titleSettings() { return QStringLiteral("Select * From Lab"); }
inline QString peopleByLastName() { return QStringLiteral("Select * from Peo Order by PeoLname"); }
inline QString allCategories() { return QStringLiteral("Select * From Cat"); }
// The typed category is bound to the placeholder.
inline QString categoryNamed() { return QStringLiteral("CatDesc = ?"); }
inline QString personNumbered(qint64 peoId) { return QStringLiteral("Select * From Peo Where PeoID = ") + QString::number(peoId); }

// The categories window.
inline QString categoriesByDescription() { return QStringLiteral("Select * From Cat Order by CatDesc"); }

// The people window.
inline QString peopleAsStored() { return QStringLiteral("Peo"); }
inline QString peopleByName() { return QStringLiteral("Select * From Peo Order by PeoLname, PeoFname"); }
inline QString peopleSettings() { return QStringLiteral("Select * from Lab"); }
inline QString titlesLentTo(qint64 peoId) { return QStringLiteral("Select * From Tit Where PeoID = ") + QString::number(peoId); }

// The setup window.
inline QString settingsAsStored() { return QStringLiteral("Lab"); }

} // namespace lw::queries
