#include "store/ServerBulkLoad.h"

#include "store/StoreError.h"

namespace lw::store {

namespace {

// The server sorts each index in this much memory; the desks' sessions keep the server's own.
constexpr char IndexMemory[] = "256MB";

} // namespace

ServerBulkLoad::ServerBulkLoad(PgConnection &server, const QStringList &tables) : server_(server), tables_(tables)
{
    for (const QString &table : tables_) {
        const PgResult indexes = server_.query(QStringLiteral("SELECT i.indexrelid::regclass::text, pg_get_indexdef(i.indexrelid) "
                                                              "FROM pg_catalog.pg_index i WHERE i.indrelid = to_regclass($1) "
                                                              "AND NOT i.indisunique AND NOT EXISTS "
                                                              "(SELECT FROM pg_catalog.pg_constraint c WHERE c.conindid = i.indexrelid)"),
                                               {table.toLower()});
        for (int row = 0; row < indexes.rowCount(); ++row) {
            server_.execute(QStringLiteral("DROP INDEX ") + indexes.value(row, 0).toString());
            indexes_.append(indexes.value(row, 1).toString());
        }
        server_.execute(QStringLiteral("ALTER TABLE %1 DISABLE TRIGGER USER").arg(table));
    }
}

void ServerBulkLoad::finish()
{
    server_.execute(QStringLiteral("SET LOCAL maintenance_work_mem = '%1'").arg(QLatin1String(IndexMemory)));
    for (const QString &index : std::as_const(indexes_))
        server_.execute(index);
    for (const QString &table : std::as_const(tables_)) {
        server_.execute(QStringLiteral("ALTER TABLE %1 ENABLE TRIGGER USER").arg(table));
        // A list's first reading must find the plan that uses its index, not one for empty tables.
        server_.execute(QStringLiteral("ANALYZE %1").arg(table));
    }
}

void markLoadedPagesVisible(PgConnection &server, const QStringList &tables)
{
    try {
        // A vacuum runs in no transaction, and past the desks' limit on a statement.
        server.execute(QStringLiteral("SET statement_timeout = 0"));
        server.execute(QStringLiteral("VACUUM ") + tables.join(QStringLiteral(", ")));
        server.execute(QStringLiteral("RESET statement_timeout"));
    } catch (const StoreError &) {
        // The copy stands; only its first readings are slower.
    }
}

} // namespace lw::store
