#include "store/ServerCollation.h"

#include "store/DeskRole.h"
#include "store/ServerMigrations.h"
#include "store/StoreError.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QCoreApplication>

#include <sqlite3.h>

namespace lw::store {

namespace {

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
    // The tag becomes part of the statements' text, as a collation's name and locale cannot be
    // bound; its form keeps any quote out.
    if (!isLocaleTag(locale)) {
        const QString sentence = QCoreApplication::translate("lw::store", "\"%1\" is not a language the lists can sort by; give one such as de-DE or sv-SE. "
                                                "Nothing was changed.").arg(locale);
        throw StoreError(SQLITE_MISUSE, SQLITE_MISUSE, sentence, sentence);
    }
    PgTransaction transaction(connection);
    lockServerTables(connection);
    // Run as the tables' owner, for the logins of lendwise_admin too (migrations/013.sql).
    connection.query(QStringLiteral("SELECT lendwise_sort_in($1)"), {locale});
    transaction.commit();
}

bool recordsSortLocale(const Connection &connection)
{
    return connection.isServer();
}

QString recordedSortLocale(const Connection &connection)
{
    return connection.isServer() ? serverSortLocale(connection.server()) : QString();
}

void recordSortLocale(const Connection &connection, const QString &locale)
{
    if (!connection.isServer()) {
        const QString sentence = QCoreApplication::translate("lw::store", "A library file sorts its lists in the language of each "
                                                                          "desk; it records none. Nothing was changed.");
        throw StoreError(SQLITE_MISUSE, SQLITE_MISUSE, sentence, sentence);
    }
    setServerSortLocale(connection.server(), locale);
}

void adoptSortLocale(PgConnection &connection, const QString &deskLocale)
{
    // A desk whose role may not change the tables leaves it to one that may; until then the
    // lists sort in the language-neutral order.
    if (deskRole(connection) != DeskRole::Admin || !serverSortLocale(connection).isEmpty())
        return;
    try {
        setServerSortLocale(connection, deskLocale);
    } catch (const StoreError &) {
        // A login given its rights by hand may still lack these; the next desk that may records it.
    }
}

} // namespace lw::store
