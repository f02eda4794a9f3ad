/*
 * Brings a library on a PostgreSQL server up to the version this program works with, by running
 * numbered SQL scripts from the program's resources. upgradeServerTables() first looks without a
 * lock, then opens a transaction, takes the lock, reads the version again and refuses what it
 * cannot upgrade. After that it adds the keys and change triggers where they are lacking, and
 * runServerSteps() runs the scripts above the version found. One commit at the end makes it all
 * valid together.
 */
#include "store/ServerMigrations.h"

#include "store/ServerSchema.h"
#include "store/StoreError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QCoreApplication>

#include <sqlite3.h>

#include <algorithm>

namespace lw::store {

namespace {

[[noreturn]] void refuse(int code, const QString &sentence)
{
    throw StoreError(code, code, sentence, sentence);
}

// Any number will do as long as no other program locks it on the same database.
constexpr qint64 MigrationLock = 0x4c656e6477697365;

} // namespace

// Reads the scripts at the first call and keeps them for the life of the program. The part of the
// file name before the first dot is the version, so "007.sql" is step 7.
const std::vector<ServerMigration> &serverMigrations()
{
    static const std::vector<ServerMigration> steps = [] {
        std::vector<ServerMigration> found;
        const QDir folder(QStringLiteral(":/postgres/migrations"));
        for (const QString &name : folder.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
            QFile file(folder.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                found.push_back({name.section(QLatin1Char('.'), 0, 0).toInt(), QString::fromUtf8(file.readAll())});
        }
        // The folder lists names as text, where "10.sql" comes before "9.sql"; sorting by number
        // gives the order the steps must run in, and lets currentServerVersion() take the last as
        // the highest.
        std::sort(found.begin(), found.end(), [](const auto &a, const auto &b) { return a.version < b.version; });
        return found;
    }();
    return steps;
}

// The larger number wins: with tables made at version 5, a last step 13 gives 13, while a last
// step 4 still gives 5.
int currentServerVersion()
{
    return serverMigrations().empty() ? ServerSchemaVersion : std::max(ServerSchemaVersion, serverMigrations().back().version);
}

// The UPDATE needs no WHERE, as lendwise_schema holds a single row. From version 11, steps 12 and
// 13 run and the row ends at 13.
void runServerSteps(PgConnection &connection, int fromVersion)
{
    for (const ServerMigration &step : serverMigrations()) {
        if (step.version <= fromVersion)
            continue;
        connection.execute(step.script);
        connection.run(QStringLiteral("UPDATE lendwise_schema SET version = $1"), {step.version});
    }
}

// Waits while another session holds the lock. PostgreSQL releases it when the transaction ends, so
// it must be taken inside one; outside, it would be gone as soon as the statement finished.
void lockServerTables(PgConnection &connection)
{
    connection.query(QStringLiteral("SELECT pg_advisory_xact_lock($1)"), {MigrationLock});
}

void upgradeServerTables(PgConnection &connection)
{
    const QString server = connection.serverName();
    if (serverSchemaVersion(connection) == currentServerVersion() && hasServerKeys(connection) && hasChangeTriggers(connection))
        return;
    PgTransaction transaction(connection);
    // A step may take long on a large library; a second desk starting meanwhile waits for it,
    // but not for ever.
    connection.execute(QStringLiteral("SET LOCAL statement_timeout = 0; SET LOCAL lock_timeout = '60s'"));
    lockServerTables(connection);
    // Read again under the lock, since another desk may have upgraded the tables during the wait;
    // the steps it ran are then skipped.
    const int version = serverSchemaVersion(connection);
    // Version 0 stands for a missing lendwise_schema as well as for one without exactly one row.
    if (version == 0)
        refuse(SQLITE_CANTOPEN, isEmptyServerDatabase(connection)
                                    ? QCoreApplication::translate("lw::store", "The database server (%1) holds no library yet; copy one there with "
                                                     "lendwise --copy-to. Nothing was opened.").arg(server)
                                    : QCoreApplication::translate("lw::store", "The database server (%1) holds tables that are not a Lendwise library. "
                                                     "Nothing was opened.").arg(server));
    if (version > currentServerVersion())
        refuse(SQLITE_CANTOPEN, QCoreApplication::translate("lw::store", "The library on the database server (%1) was made by a newer Lendwise (version %2); "
                                               "this program reads up to version %3. Nothing was opened.")
                                    .arg(server).arg(version).arg(currentServerVersion()));
    try {
        // Tables copied by an earlier program lack them; the steps may build on them.
        if (!hasServerKeys(connection))
            connection.execute(serverKeysText());
        if (!hasChangeTriggers(connection))
            connection.execute(serverChangesText());
        runServerSteps(connection, version);
    } catch (const StoreError &e) {
        // The tables change shape only at their owner's hands, whatever role a desk's login has.
        if (e.code() != SQLITE_PERM)
            throw;
        refuse(SQLITE_PERM, QCoreApplication::translate("lw::store", "The library on the database server (%1) needs an upgrade "
                                                                     "that only the login owning its tables may make; open it once "
                                                                     "with that login. Nothing was opened.")
                                .arg(server));
    }
    transaction.commit();
}

} // namespace lw::store
