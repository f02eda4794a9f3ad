#pragma once

#include "store/Sqlite.h"

#include <QList>
#include <QString>

namespace lw::store {

// The program's own schema at a data version, built in memory from the texts a new file is made
// from: resources/schema.sql and every migration up to that version.
SqliteConnection referenceSchema(int version);

// A trigger or index of the program's that a file lacks; it holds no data of its own and can be
// made again from its text.
struct SchemaPart {
    QString type;
    QString name;
    QString sql;
};

// Holds the schema of a file of the given data version against the program's own of that
// version, and only reads. A missing key, uniqueness or cascade, a column the program does not
// know that must always be filled in, a trigger, view or index the program does not make, or one
// of its own whose text was changed, makes the file refused with a sentence naming the file and
// the part: a trigger of another's would run behind every save. Returns the program's triggers
// and indexes the file lacks. Throws StoreError.
QList<SchemaPart> checkSchema(const SqliteConnection &connection, int version);

// Makes the parts again, in the caller's transaction. Throws StoreError naming the file and the part.
void makeSchemaParts(const SqliteConnection &connection, const QList<SchemaPart> &parts);

// Refuses a file that lacks a table of this version (a backup about to be restored): every
// operation on that table would fail once it replaced the library. Throws StoreError.
void requireEveryTable(const SqliteConnection &connection);

} // namespace lw::store
