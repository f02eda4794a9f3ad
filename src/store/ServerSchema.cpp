/*
 * Supplies the SQL texts that make a library's tables on a PostgreSQL server, and reads from the
 * server's catalogues how much of them a database already has. createServerTables() runs the texts
 * in a fixed order in its caller's transaction: tables, keys, change triggers, then the later
 * migrations. For tables that exist already, upgradeServerTables() uses the same texts and the
 * queries here to add what is lacking.
 */
#include "store/ServerSchema.h"

#include "store/DatabaseFile.h"
#include "store/ServerMigrations.h"
#include "store/StoreError.h"

#include <QFile>
#include <QCoreApplication>

#include <sqlite3.h>

namespace lw::store {

namespace {

// Throws instead of returning an empty text, which would run as a script that makes nothing and
// hide the failure until a table was needed.
QString resourceText(const QString &name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        const QString sentence = QCoreApplication::translate("lw::store", "The program is missing its built-in server tables.");
        throw StoreError(SQLITE_INTERNAL, SQLITE_INTERNAL, sentence, sentence);
    }
    return QString::fromUtf8(file.readAll());
}

} // namespace

QString serverSchemaText()
{
    return resourceText(QStringLiteral(":/postgres/schema.sql"));
}

QString serverKeysText()
{
    return resourceText(QStringLiteral(":/postgres/keys.sql"));
}

// Names are in lower case because PostgreSQL folds unquoted ones. If three of the four columns
// exist, the answer is still false and the whole keys text is run.
bool hasServerKeys(PgConnection &connection)
{
    const PgResult found = connection.query(QStringLiteral(
        "SELECT count(*) FROM information_schema.columns WHERE table_schema = current_schema() "
        "AND (table_name, column_name) IN (('tit', 'titsort'), ('cat', 'catsort'), ('cat', 'catfold'), ('peo', 'peosort'))"));
    return found.value(0, 0).toLongLong() == 4;
}

QString serverChangesText()
{
    return resourceText(QStringLiteral(":/postgres/changes.sql"));
}

// to_regclass() gives NULL for a table that does not exist, so the count falls short instead of
// the query failing. A trigger's name is unique within its table, so 3 means one on each.
bool hasChangeTriggers(PgConnection &connection)
{
    const PgResult found = connection.query(QStringLiteral(
        "SELECT count(*) FROM pg_catalog.pg_trigger WHERE tgname = 'lendwise_changes' "
        "AND tgrelid IN (to_regclass('tit'), to_regclass('peo'), to_regclass('cat'))"));
    return found.value(0, 0).toLongLong() == 3;
}

// Looks at the current schema alone; tables in other schemas of the database do not count.
bool isEmptyServerDatabase(PgConnection &connection)
{
    const PgResult result = connection.query(QStringLiteral(
        "SELECT count(*) FROM pg_catalog.pg_class c JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace "
        "WHERE n.nspname = current_schema() AND c.relkind IN ('r', 'v', 'm', 'S', 'p', 'f')"));
    return result.value(0, 0).toLongLong() == 0;
}

int serverSchemaVersion(PgConnection &connection)
{
    // Asked first because selecting from a missing table is an error, and an error inside a
    // transaction makes PostgreSQL refuse all that follows until it is rolled back.
    const PgResult exists = connection.query(QStringLiteral("SELECT to_regclass('lendwise_schema') IS NOT NULL"));
    if (!exists.value(0, 0).toBool())
        return 0;
    const PgResult version = connection.query(QStringLiteral("SELECT version FROM lendwise_schema"));
    return version.rowCount() == 1 ? version.value(0, 0).toInt() : 0;
}

void createServerTables(PgConnection &connection, bool withDeliveredRows)
{
    connection.execute(serverSchemaText());
    connection.execute(serverKeysText());
    connection.execute(serverChangesText());
    // schema.sql makes the tables of its own version; the later steps bring new ones there too,
    // and may build on the keys and the change triggers.
    runServerSteps(connection, ServerSchemaVersion);
    if (withDeliveredRows)
        connection.execute(firstStartText());
}

} // namespace lw::store
