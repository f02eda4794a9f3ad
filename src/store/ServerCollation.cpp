#include "store/ServerCollation.h"

#include "store/ServerMigrations.h"
#include "store/StoreError.h"

#include <QRegularExpression>
#include <QCoreApplication>

#include <sqlite3.h>

namespace lw::store {

namespace {

// The columns the lists sort by (resources/postgres/keys.sql).
constexpr const char *SortColumns[][2] = {{"Tit", "TitSort"}, {"Cat", "CatSort"}, {"Peo", "PeoSort"}};

bool isLocaleTag(const QString &locale)
{
    static const QRegularExpression form(QStringLiteral("^[A-Za-z]{2,3}(-[A-Za-z0-9]{1,8})*$"));
    return form.match(locale).hasMatch();
}

} // namespace

QString serverSortLocale(PgConnection &connection)
{
    const PgResult recorded = connection.query(QStringLiteral("SELECT SortLocale FROM Lab ORDER BY LabID LIMIT 1"));
    return recorded.rowCount() == 1 ? recorded.value(0, 0).toString() : QString();
}

void setServerSortLocale(PgConnection &connection, const QString &locale)
{
    // The tag goes into the statements' text, as a collation's name and locale cannot be bound;
    // its form keeps any quote out.
    if (!isLocaleTag(locale)) {
        const QString sentence = QCoreApplication::translate("lw::store", "\"%1\" is not a language the lists can sort by; give one such as de-DE or sv-SE. "
                                                "Nothing was changed.").arg(locale);
        throw StoreError(SQLITE_MISUSE, SQLITE_MISUSE, sentence, sentence);
    }
    PgTransaction transaction(connection);
    lockServerTables(connection);
    const QString collation = QStringLiteral("\"lendwise %1\"").arg(locale);
    connection.execute(QStringLiteral("CREATE COLLATION IF NOT EXISTS %1 (provider = icu, locale = '%2')").arg(collation, locale));
    for (const auto &[table, column] : SortColumns)
        connection.execute(QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TYPE text COLLATE %3")
                               .arg(QLatin1String(table), QLatin1String(column), collation));
    connection.run(QStringLiteral("UPDATE Lab SET SortLocale = $1"), {locale});
    transaction.commit();
}

void adoptSortLocale(PgConnection &connection, const QString &deskLocale)
{
    if (!serverSortLocale(connection).isEmpty())
        return;
    try {
        setServerSortLocale(connection, deskLocale);
    } catch (const StoreError &) {
        // A desk whose role may not change the tables leaves it to one that may; until then the
        // lists sort in the language-neutral order.
    }
}

} // namespace lw::store
