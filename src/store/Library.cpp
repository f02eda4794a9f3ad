#include "store/Library.h"

#include "store/DatabaseFile.h"
#include "store/ServerMigrations.h"

namespace lw::store {

bool isServerAddress(const QString &place)
{
    return place.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive)
        || place.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive);
}

Connection openLibrary(const QString &place)
{
    if (!isServerAddress(place))
        return openLendwiseDatabase(place);
    PgConnection server = PgConnection::open(place);
    upgradeServerTables(server);
    return server;
}

void checkOpenedLibrary(const Connection &connection, const QString &place)
{
    if (!connection.isServer())
        checkOpenedDatabase(connection.file(), place);
}

} // namespace lw::store
