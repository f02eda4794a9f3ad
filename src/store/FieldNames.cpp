/*
 * Helps word and check values before they are stored: it finds the user's name for a column,
 * measures a text in code points and counts the invisible characters in it. The name lookup keeps
 * two static tables, filled on the first call, the second being the first with its keys in small
 * letters. They hold untranslated text, and each call translates the one it finds. The two
 * counting functions keep no state.
 */
#include "store/FieldNames.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>

namespace lw::store {

// The table is part of the key because a column name alone is ambiguous: CatDesc is "Category
// description" in Cat but "Category" in Tit. For example, "peo" and "peolname" join to
// "peo.peolname" and give "Last name".
QString fieldNameForUser(const QString &table, const QString &column)
{
    // Translated when asked, so that a change of language reaches them.
    static const QHash<QString, const char *> names = {
        {QStringLiteral("Cat.CatDesc"), QT_TRANSLATE_NOOP("lw::store", "Category description")},
        {QStringLiteral("Tit.CatDesc"), QT_TRANSLATE_NOOP("lw::store", "Category")},
        {QStringLiteral("Tit.TitleName"), QT_TRANSLATE_NOOP("lw::store", "Title")},
        {QStringLiteral("Tit.TitleCost"), QT_TRANSLATE_NOOP("lw::store", "Cost")},
        {QStringLiteral("Tit.T1"), QT_TRANSLATE_NOOP("lw::store", "The first user-defined title field")},
        {QStringLiteral("Tit.T2"), QT_TRANSLATE_NOOP("lw::store", "The second user-defined title field")},
        {QStringLiteral("Tit.T3"), QT_TRANSLATE_NOOP("lw::store", "The third user-defined title field")},
        {QStringLiteral("Tit.Barcode"), QT_TRANSLATE_NOOP("lw::store", "Barcode")},
        {QStringLiteral("Peo.PeoFname"), QT_TRANSLATE_NOOP("lw::store", "First name")},
        {QStringLiteral("Peo.PeoLname"), QT_TRANSLATE_NOOP("lw::store", "Last name")},
        {QStringLiteral("Peo.PeoT1"), QT_TRANSLATE_NOOP("lw::store", "The first user-defined person field")},
        {QStringLiteral("Peo.PeoT2"), QT_TRANSLATE_NOOP("lw::store", "The second user-defined person field")},
        {QStringLiteral("Peo.PeoT3"), QT_TRANSLATE_NOOP("lw::store", "The third user-defined person field")},
        {QStringLiteral("Peo.PeoT4"), QT_TRANSLATE_NOOP("lw::store", "The fourth user-defined person field")},
        {QStringLiteral("Peo.CardCode"), QT_TRANSLATE_NOOP("lw::store", "Card code")},
        {QStringLiteral("Lab.L1"), QT_TRANSLATE_NOOP("lw::store", "People field label 1")},
        {QStringLiteral("Lab.L2"), QT_TRANSLATE_NOOP("lw::store", "People field label 2")},
        {QStringLiteral("Lab.L3"), QT_TRANSLATE_NOOP("lw::store", "People field label 3")},
        {QStringLiteral("Lab.L4"), QT_TRANSLATE_NOOP("lw::store", "People field label 4")},
        {QStringLiteral("Lab.L5"), QT_TRANSLATE_NOOP("lw::store", "Titles field label 1")},
        {QStringLiteral("Lab.L6"), QT_TRANSLATE_NOOP("lw::store", "Titles field label 2")},
        {QStringLiteral("Lab.L7"), QT_TRANSLATE_NOOP("lw::store", "Titles field label 3")},
        {QStringLiteral("Lab.DefDaysNum"), QT_TRANSLATE_NOOP("lw::store", "The number of days till due")},
        {QStringLiteral("Lab.CompanyName"), QT_TRANSLATE_NOOP("lw::store", "Company name")},
        {QStringLiteral("Lab.Address-1"), QT_TRANSLATE_NOOP("lw::store", "Address line 1")},
        {QStringLiteral("Lab.Address-2"), QT_TRANSLATE_NOOP("lw::store", "Address line 2")},
        {QStringLiteral("Lab.Address-3"), QT_TRANSLATE_NOOP("lw::store", "Address line 3")},
        {QStringLiteral("Lab.MaxLoans"), QT_TRANSLATE_NOOP("lw::store", "The number of titles a person may have out")},
        {QStringLiteral("Lab.HoldDays"), QT_TRANSLATE_NOOP("lw::store", "The number of days a reserved title waits")},
    };
    // A server gives plain names in small letters; the names are looked up whatever their case.
    static const QHash<QString, const char *> byLowerName = [] {
        // Runs once, after `names` is filled, so it must stay below it. Two keys differing only in
        // letter case would fold into one entry, the later insert winning. The values are pointers
        // to string literals, so both tables can share them.
        QHash<QString, const char *> lowered;
        for (auto it = names.begin(); it != names.end(); ++it)
            lowered.insert(it.key().toLower(), it.value());
        return lowered;
    }();
    const char *name = byLowerName.value((table + QLatin1Char('.') + column).toLower(), nullptr);
    // An unlisted column comes back untranslated and in the caller's own spelling, not in small
    // letters.
    return name ? QCoreApplication::translate("lw::store", name) : column;
}

int storedLength(const QString &text)
{
    // A surrogate pair becomes one element: an emoji outside the basic plane has size() 2 but
    // counts as 1 here. A letter followed by a combining accent still counts as 2.
    return int(text.toUcs4().size());
}

namespace {

// The ranges include both ends: U+200D, a zero-width joiner, is caught by 200B to 200F, while
// U+2010, a visible hyphen, is not. An entry changed here alone would put this count at odds with
// the rules that refuse the text.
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
        // One test per unit, so a character counts once whichever half matches. "a\tb\r\n" gives
        // 2: the carriage return and the line feed, but not the tab. Halves of surrogate pairs
        // have a category of their own and are passed over.
        return (c.category() == QChar::Other_Control && c != QLatin1Char('\t')) || isInvisibleFormatCharacter(c.unicode());
    }));
}

} // namespace lw::store
