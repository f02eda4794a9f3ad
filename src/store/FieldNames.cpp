#include "store/FieldNames.h"

#include <QHash>

#include <algorithm>

namespace lw::store {

QString fieldNameForUser(const QString &table, const QString &column)
{
    static const QHash<QString, QString> names = {
        {QStringLiteral("Cat.CatDesc"), QStringLiteral("Category description")},
        {QStringLiteral("Tit.CatDesc"), QStringLiteral("Category")},
        {QStringLiteral("Tit.TitleName"), QStringLiteral("Title")},
        {QStringLiteral("Tit.TitleCost"), QStringLiteral("Cost")},
        {QStringLiteral("Tit.T1"), QStringLiteral("The first user-defined title field")},
        {QStringLiteral("Tit.T2"), QStringLiteral("The second user-defined title field")},
        {QStringLiteral("Tit.T3"), QStringLiteral("The third user-defined title field")},
        {QStringLiteral("Tit.Barcode"), QStringLiteral("Barcode")},
        {QStringLiteral("Peo.PeoFname"), QStringLiteral("First name")},
        {QStringLiteral("Peo.PeoLname"), QStringLiteral("Last name")},
        {QStringLiteral("Peo.PeoT1"), QStringLiteral("The first user-defined person field")},
        {QStringLiteral("Peo.PeoT2"), QStringLiteral("The second user-defined person field")},
        {QStringLiteral("Peo.PeoT3"), QStringLiteral("The third user-defined person field")},
        {QStringLiteral("Peo.PeoT4"), QStringLiteral("The fourth user-defined person field")},
        {QStringLiteral("Peo.CardCode"), QStringLiteral("Card code")},
        {QStringLiteral("Lab.L1"), QStringLiteral("People field label 1")},
        {QStringLiteral("Lab.L2"), QStringLiteral("People field label 2")},
        {QStringLiteral("Lab.L3"), QStringLiteral("People field label 3")},
        {QStringLiteral("Lab.L4"), QStringLiteral("People field label 4")},
        {QStringLiteral("Lab.L5"), QStringLiteral("Titles field label 1")},
        {QStringLiteral("Lab.L6"), QStringLiteral("Titles field label 2")},
        {QStringLiteral("Lab.L7"), QStringLiteral("Titles field label 3")},
        {QStringLiteral("Lab.DefDaysNum"), QStringLiteral("The number of days till due")},
        {QStringLiteral("Lab.CompanyName"), QStringLiteral("Company name")},
        {QStringLiteral("Lab.Address-1"), QStringLiteral("Address line 1")},
        {QStringLiteral("Lab.Address-2"), QStringLiteral("Address line 2")},
        {QStringLiteral("Lab.Address-3"), QStringLiteral("Address line 3")},
        {QStringLiteral("Lab.MaxLoans"), QStringLiteral("The number of titles a person may have out")},
        {QStringLiteral("Lab.HoldDays"), QStringLiteral("The number of days a reserved title waits")},
    };
    // A server gives plain names in small letters; the names are looked up whatever their case.
    static const QHash<QString, QString> byLowerName = [] {
        QHash<QString, QString> lowered;
        for (auto it = names.begin(); it != names.end(); ++it)
            lowered.insert(it.key().toLower(), it.value());
        return lowered;
    }();
    return byLowerName.value((table + QLatin1Char('.') + column).toLower(), column);
}

int storedLength(const QString &text)
{
    return int(text.toUcs4().size());
}

namespace {

bool isInvisibleFormatCharacter(char16_t c)
{
    // The same list as the store's triggers and the server's CHECKs (resources/migrations/010.sql).
    return c == 0x00AD || c == 0x061C || c == 0x180E || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E)
        || (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF || (c >= 0xFFF9 && c <= 0xFFFB);
}

} // namespace

int controlCharacters(const QString &text)
{
    // Every one of them is a single UTF-16 unit, so a walk over the units finds them all.
    return int(std::count_if(text.cbegin(), text.cend(), [](QChar c) {
        return (c.category() == QChar::Other_Control && c != QLatin1Char('\t')) || isInvisibleFormatCharacter(c.unicode());
    }));
}

} // namespace lw::store
