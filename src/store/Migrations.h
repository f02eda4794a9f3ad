#pragma once

#include "store/Sqlite.h"

#include <QString>

#include <functional>
#include <vector>

namespace lw::store {

// The schema version this program writes and reads (PRAGMA user_version). Version 1 is the
// schema of resources/schema.sql; each later version is one migration on top of it.
int currentSchemaVersion();

// One step from version - 1 to version: a script under resources/migrations and, where rows
// must be rewritten in ways SQL cannot say, a step of code that runs after the script, in the
// same transaction. A step that brings the columns derived from the texts (store/TextKeys.h)
// has them made once all steps have run, in the form the last one gives them.
struct Migration {
    int version;
    QString script;
    std::function<void(const SqliteConnection &)> rewriteRows;
    bool bringsDerivedColumns = false;
};
const std::vector<Migration> &migrations();

// The version a file holds. A file without one that has the four tables was written before
// versions were kept, and is taken as version 1.
int schemaVersionOf(const SqliteConnection &connection);

// The version a file holds; a file of a newer version than this program's is refused with a
// sentence naming both. Throws StoreError.
int checkedVersionOf(const SqliteConnection &connection);

// Brings an older file up to the current version. The steps run on a copy beside it, which then
// takes its place in one rename (store/RebuiltFile.h), and the old file stays, byte for byte, as
// "<file>.before-v<N>", N the version being moved to; an existing copy is never overwritten. The
// connection is then one to the upgraded file. Where the file cannot be replaced so, the steps run
// in the file itself in one transaction, once its copy is kept. A file of a newer version is
// refused and left untouched; a failed step leaves the file as it was, with nothing beside it
// (should the engine be unable to finish undoing what it wrote in place, the sentence says that
// its journal must stay with the file). Throws StoreError with a sentence naming the file.
// Returns the path of the copy, or an empty text when the file was already current.
// `beforeSteps` runs on the connection the steps write, before the first step.
// `checkOld`, when given, reads the old file (its path, or its copy's, is handed over) through on
// a thread of its own while the steps run: the steps are committed only once it has returned,
// and a StoreError it throws (damage found) is what the upgrade refuses with, the file left as it was.
QString upgradeDatabase(SqliteConnection &connection, const std::function<void(const SqliteConnection &)> &beforeSteps = {},
                        const std::function<void(const QString &oldPath)> &checkOld = {});

// An upgrade cut off between its commit and the naming of its copy leaves "<file>.before-v<N>.partial":
// the copy is given its name when the file did reach version N, and removed otherwise. A copy
// being rebuilt that a killed program left beside the file is removed.
void settleUnfinishedCopies(const SqliteConnection &connection);

// Runs every migration on a file just made from the version-1 schema; no copy is kept.
void migrateNewDatabase(const SqliteConnection &connection);

} // namespace lw::store
