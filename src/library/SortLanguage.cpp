/*
 * Reads and records the language a library's lists sort in, and prepares the choices shown for it.
 * Reading and recording are handed on to the store, with the right to manage asked for before a
 * write. The list of tags and their wording need no connection, only the tags passed in.
 */
#include "library/SortLanguage.h"

#include "library/Permissions.h"
#include "store/ServerCollation.h"

#include <QLocale>

#include <algorithm>

namespace lw::sorting {

bool mayChooseLanguage(const store::Connection &connection)
{
    return store::recordsSortLocale(connection) && permissions::mayDo(connection, permissions::Work::Managing);
}

QString libraryLanguage(const store::Connection &connection)
{
    return store::recordedSortLocale(connection);
}

void chooseLanguage(const store::Connection &connection, const QString &tag)
{
    permissions::require(connection, permissions::Work::Managing);
    store::recordSortLocale(connection, tag);
}

QStringList offeredLanguages(const QString &recorded, const QString &desksOwn)
{
    QStringList tags{QStringLiteral("cs-CZ"), QStringLiteral("da-DK"), QStringLiteral("de-DE"), QStringLiteral("en-GB"),
                     QStringLiteral("en-US"), QStringLiteral("es-ES"), QStringLiteral("fi-FI"), QStringLiteral("fr-FR"),
                     QStringLiteral("it-IT"), QStringLiteral("nb-NO"), QStringLiteral("nl-NL"), QStringLiteral("pl-PL"),
                     QStringLiteral("pt-PT"), QStringLiteral("ru-RU"), QStringLiteral("sv-SE"), QStringLiteral("tr-TR")};
    for (const QString &more : {recorded, desksOwn}) {
        // An empty tag adds nothing and a listed one is not repeated: "sv-SE" recorded and "is-IS"
        // as the desk's own make seventeen entries from the sixteen.
        if (!more.isEmpty() && !tags.contains(more))
            tags.append(more);
    }
    std::sort(tags.begin(), tags.end());
    return tags;
}

QString shownLanguage(const QString &tag)
{
    const QString name = QLocale(tag).nativeLanguageName();
    // A tag whose locale has no name for itself is shown bare.
    return name.isEmpty() ? tag : QStringLiteral("%1 (%2)").arg(name, tag);
}

} // namespace lw::sorting
