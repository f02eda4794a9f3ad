#pragma once

#include "store/Connection.h"

#include <QString>
#include <QStringList>

namespace lw::store {

// Copies the open database to `target` through the engine's online backup, so the copy is whole
// even while the program holds the file. The copy is written under a passing name and checked
// in full before it takes the target's name; a failure leaves no file and the target as it was.
// Throws StoreError with a sentence naming the file.
void backupDatabase(const SqliteConnection &source, const QString &target);

// Everything the engine finds wrong with the file: damaged pages or indexes and titles whose
// category is not on file. Empty when the file is sound.
QStringList problemsOf(const SqliteConnection &connection);

// Checks a backup as restoreDatabase() does, without changing anything, so the user can be
// asked only about a backup that can be restored. Throws StoreError with a sentence naming it.
void checkBackup(const SqliteConnection &live, const QString &backupPath);

// Replaces the contents of the open database with those of a backup, after the backup has been
// checked as the program checks its own file at start (and brought up to the current data
// version, on a copy: the backup file itself is never changed). What is replaced is kept beside
// the database first, "<file>.before-restore-<date and time>"; its path is returned. The engine
// swaps the pages in one transaction, so a failure leaves the open database as it was.
QString restoreDatabase(const SqliteConnection &live, const QString &backupPath);

// The same for the program's library on either engine. A server's backup is a library file
// holding its rows, which opens on its own and can go back to a server with --copy-to; a
// restore onto a server replaces its rows in one transaction, and keeps what it held as such a
// file beside the backup ("<backup>.before-restore-<date and time>.mdb"), whose path it returns.
QStringList problemsOf(const Connection &connection);
void backupLibrary(const Connection &library, const QString &target);
void checkLibraryBackup(const Connection &library, const QString &backupPath);
QString restoreLibrary(const Connection &library, const QString &backupPath);

} // namespace lw::store
