#pragma once

#include "store/Postgres.h"

#include <QString>

namespace lw::store {

// The shape of the tables that this program makes and reads on a server; lendwise_schema holds
// it. It counts as the file's user_version does: the same number, the same tables.
// Version 4 adds to the file only texts it derives from the names (store/TextKeys.h), which the
// server does without, so its tables are those of version 3.
inline constexpr int ServerSchemaVersion = 5;

// The statements that make the tables on a server; the delivered rows are the file's own.
QString serverSchemaText();

// Whether the connection's database holds no table, view or sequence of its own schema yet.
bool isEmptyServerDatabase(PgConnection &connection);

// The version the server's tables were made at, 0 when they were never made.
int serverSchemaVersion(PgConnection &connection);

// The columns the lists sort and compare by (resources/postgres/keys.sql), which the server
// makes from the names; made with the tables, and added to tables made without them.
QString serverKeysText();
bool hasServerKeys(PgConnection &connection);

// The triggers that tell listening desks of changes to the titles, people and categories
// (resources/postgres/changes.sql); made with the tables, and added to tables made without them.
QString serverChangesText();
bool hasChangeTriggers(PgConnection &connection);

// Makes the tables and their triggers in the connection's current transaction; with `withDeliveredRows` also the
// settings row and the special category that a new library starts with.
void createServerTables(PgConnection &connection, bool withDeliveredRows);

} // namespace lw::store
