#include "store/Library.h"

#include "store/DatabaseFile.h"
#include "store/DeskRole.h"
#include "store/ServerCollation.h"
#include "store/ServerMigrations.h"

#include <QLocale>
#include <QStringList>
#include <QUrl>

namespace lw::store {

bool isServerAddress(const QString &place)
{
    return place.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive)
        || place.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive);
}

QString withoutPassword(const QString &place)
{
    if (!isServerAddress(place))
        return place;
    const qsizetype schemeEnd = place.indexOf(QLatin1String("://")) + 3;
    const qsizetype queryStart = place.indexOf(QLatin1Char('?'), schemeEnd);
    QString address = queryStart < 0 ? place : place.left(queryStart);
    // The user information ends at the last @ before the path; the password follows its first colon.
    const qsizetype pathStart = address.indexOf(QLatin1Char('/'), schemeEnd);
    const qsizetype at = address.left(pathStart < 0 ? address.size() : pathStart).lastIndexOf(QLatin1Char('@'));
    if (at >= schemeEnd) {
        const qsizetype colon = address.indexOf(QLatin1Char(':'), schemeEnd);
        if (colon >= 0 && colon < at)
            address.remove(colon, at - colon);
    }
    if (queryStart < 0)
        return address;
    QStringList kept;
    for (const QString &parameter : place.mid(queryStart + 1).split(QLatin1Char('&'))) {
        const QString key = QUrl::fromPercentEncoding(parameter.section(QLatin1Char('='), 0, 0).toUtf8()).trimmed();
        if (key != QLatin1String("password"))
            kept.append(parameter);
    }
    return kept.isEmpty() ? address : address + QLatin1Char('?') + kept.join(QLatin1Char('&'));
}

QString withoutPasswordIn(QString sentence, const QString &place)
{
    return place.isEmpty() ? sentence : sentence.replace(place, withoutPassword(place));
}

Connection openLibrary(const QString &place, const QString &password)
{
    if (!isServerAddress(place))
        return openLendwiseDatabase(place);
    PgConnection server = PgConnection::open(place, password);
    upgradeServerTables(server);
    grantServerRoles(server);
    // Learnt once: the windows enable what the role may do, and the rules refuse the rest.
    deskRole(server);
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

void checkOpenedLibrary(const Connection &connection, const QString &place)
{
    if (connection.capabilities().wholeFileCheck)
        checkOpenedDatabase(connection.file(), place);
}

} // namespace lw::store
