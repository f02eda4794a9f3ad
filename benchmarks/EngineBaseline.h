#pragma once

#include "store/RecordSource.h"
#include "store/Sqlite.h"

#include <QString>
#include <QVariantList>

#include <sqlite3.h>

namespace lw::bench {

// The engine's own speed for a query text, the figure every list operation is held against:
// prepare, step every row, read every column. Gives the number of rows.
int walkQueryDirectly(sqlite3 *db, const QString &sql, const QVariantList &values = {});
int walkQueryDirectly(sqlite3 *db, const store::RecordSource &source);

// What a list that reads its keys only asks of the engine: the source's keys in its order.
QString keysQuery(const store::RecordSource &source, const QString &key);
// The named columns of the source's rows, in its order with the key after it.
QString columnsQuery(const store::RecordSource &source, const QString &key, const QStringList &columns);

// One statement run to its end straight through the engine, in its own transaction: with a
// one-row update this is the least that storing a title can cost.
void runStatementDirectly(sqlite3 *db, const QString &sql, const QVariantList &values);

// The bytes of the file's pages in use, the free ones left out.
qint64 usedBytes(const store::SqliteConnection &db);

// A new file at `path` of the program's first version (its schema alone: no keys, no search
// index, no rules in triggers) holding the library's categories and titles: what a job over many
// titles is held against is the same work there, in the one statement that did it then.
store::SqliteConnection firstVersionTwin(const store::SqliteConnection &db, const QString &path);

// The engine's plan for a query, its steps joined by "; ".
QString queryPlan(sqlite3 *db, const QString &sql, const QVariantList &values = {});

} // namespace lw::bench
