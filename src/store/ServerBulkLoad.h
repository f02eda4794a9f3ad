#pragma once

#include "store/Postgres.h"

#include <QStringList>

namespace lw::store {

// Makes a large load into tables that no one else uses yet fast: while it lasts, the tables'
// own triggers are off and their indexes that guard nothing are gone, made again once the rows
// are in, as the server itself described them; one sort of every row each, instead of a step
// of every index and every trigger for every row. The keys, the unique indexes, the checks and
// the links to other tables keep guarding each row as it arrives, so a refusal still names it.
// The triggers that count stay off for the load: whoever loads the rows loads the counts too.
// Only the tables' owner may do this, in the caller's transaction: leaving the scope without
// finish() leaves the tables without their indexes, and the transaction is to be rolled back.
class ServerBulkLoad {
public:
    ServerBulkLoad(PgConnection &server, const QStringList &tables);
    ServerBulkLoad(const ServerBulkLoad &) = delete;
    ServerBulkLoad &operator=(const ServerBulkLoad &) = delete;

    // Makes the indexes again, turns the triggers back on and brings the planner's knowledge of
    // the tables up to date.
    void finish();

private:
    PgConnection &server_;
    QStringList tables_;
    QStringList indexes_; // CREATE INDEX statements
};

// Once the load is committed: marks the tables' pages as seen by every transaction, so that the
// lists' counts and jumps read their indexes alone from the first desk on, rather than only once
// the server's own vacuum came by. Never throws: that vacuum does it later all the same.
void markLoadedPagesVisible(PgConnection &server, const QStringList &tables);

} // namespace lw::store
