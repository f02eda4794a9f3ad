#pragma once

#include "store/Postgres.h"

#include <QString>

#include <vector>

namespace lw::store {

// One step of the server's tables from version - 1 to version: resources/postgres/migrations/NNN.sql.
struct ServerMigration {
    int version;
    QString script;
};
const std::vector<ServerMigration> &serverMigrations();

// The version this program works with: that of schema.sql, or of its last migration.
int currentServerVersion();

// Runs the steps after `fromVersion` in the connection's current transaction, each noting its
// version; new tables take them all, straight after schema.sql.
void runServerSteps(PgConnection &connection, int fromVersion);

// Brings the server's tables to the current version, with the triggers that tell other desks of changes: every step in one transaction, under a
// lock that makes a second desk starting at the same moment wait and then find them current.
// Refuses, with a sentence naming the server, a database without the library's tables and one
// made by a newer program; a failed step leaves the tables as they were.
void upgradeServerTables(PgConnection &connection);

// Takes, in the connection's transaction, the lock under which the tables change shape or are
// replaced whole.
void lockServerTables(PgConnection &connection);

} // namespace lw::store
