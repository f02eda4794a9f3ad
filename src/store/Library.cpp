#include "store/Library.h"

#include "store/DatabaseFile.h"
#include "store/ServerCollation.h"
#include "store/ServerMigrations.h"

#include <QLocale>
#include <QUrl>
#include <QUrlQuery>

namespace lw::store {

bool isServerAddress(const QString &place)
{
    return place.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive)
        || place.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive);
}

Connection openLibrary(const QString &place, const QString &password)
{
    if (!isServerAddress(place))
        return openLendwiseDatabase(place);
    PgConnection server = PgConnection::open(place, password);
    upgradeServerTables(server);
    adoptSortLocale(server, QLocale().bcp47Name());
    return server;
}

QString serverAddress(const QString &host, int port, const QString &database, const QString &user)
{
    // Every part is a percent-encoded value of the query, so no name can break the URI's form.
    const auto part = [](const char *key, const QString &value) {
        return QStringLiteral("%1=%2").arg(QLatin1String(key), QString::fromLatin1(QUrl::toPercentEncoding(value)));
    };
    QStringList parts{part("dbname", database)};
    if (!host.isEmpty())
        parts.append(part("host", host));
    parts.append(part("port", QString::number(port)));
    if (!user.isEmpty())
        parts.append(part("user", user));
    return QStringLiteral("postgresql:///?") + parts.join(QLatin1Char('&'));
}

QString withoutPassword(const QString &place)
{
    if (!isServerAddress(place))
        return place;
    QUrl uri(place);
    QUrlQuery query(uri);
    if (uri.password().isEmpty() && !query.hasQueryItem(QStringLiteral("password")))
        return place;
    uri.setPassword({});
    query.removeAllQueryItems(QStringLiteral("password"));
    uri.setQuery(query);
    return uri.toString();
}

void checkOpenedLibrary(const Connection &connection, const QString &place)
{
    if (!connection.isServer())
        checkOpenedDatabase(connection.file(), place);
}

} // namespace lw::store
