#pragma once

#include "store/IntegrityCheck.h"
#include "store/Sqlite.h"

#include <QString>

namespace lw::store {

// The file name of the database; it lies in the program's own folder.
inline constexpr char DatabaseFileName[] = "lndw32.mdb";

// Opens an existing Lendwise database for reading and writing and checks that it is one: the
// file is there, is an SQLite database, holds the four tables, can be written, is not held by
// another program, is of a data version this program reads and holds the program's own schema of
// that version (store/SchemaCheck.h). Throws StoreError with a sentence that names the problem
// and the path; a refused file is left as it was, byte for byte. Never creates the file. Only
// checks that cost the same whatever the file's size are made here, before the first window; the
// rest wait for checkOpenedDatabase(), unless the file needs a write first (an upgrade, a part of
// the schema made again, a write-ahead log put back to one file, every sort key made for another
// language), which is made only once they have passed. An upgrade and new sort keys are written
// to a copy beside the file that then takes its place (store/RebuiltFile.h); the connection
// returned is one to that file.
SqliteConnection openLendwiseDatabase(const QString &path);

// The checks that read the whole file: every page, every index against its table and every
// link between the tables. Start-up makes them once the main window shows, on a connection of
// their own on a worker thread (store/IntegrityCheck.h), while every write waits. Throws
// StoreError with a sentence naming the damage and the path; otherwise returns what was found,
// the rows that break a rule of the store among it.
IntegrityReport checkOpenedDatabase(const SqliteConnection &connection, const QString &path);

// Writes a new database with the tables and the rows it is delivered with. An existing file is
// left alone; returns whether a file was written.
bool createEmptyDatabase(const QString &path);

// The statements that make the tables and the delivered rows.
QString schemaText();
QString firstStartText();

} // namespace lw::store
