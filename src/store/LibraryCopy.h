#pragma once

#include "store/Postgres.h"
#include "store/Sqlite.h"

#include <QList>
#include <QString>

namespace lw::store {

struct CopiedTable {
    QString table;
    qint64 rows = 0;
};

struct LibraryCopyReport {
    QString server;
    QList<CopiedTable> tables;
    // One line for the person who ran the copy: what went where, and that the counts agree.
    QString summary() const;
};

// Copies the library in the file to an empty database on a server: makes the tables there,
// copies every row with its keys, continues the keys after the highest the file ever gave,
// and compares the rows per table before anything is kept. All of it is one server
// transaction, so on any failure (a StoreError with one sentence) the database stays empty.
// The file is only read, in one read transaction, so desks may go on using it meanwhile. The rows
// go in large parts through the server's COPY; a part the server refuses goes again a row at
// a time, so that the refusal names the row.
// The tables copied are those of the file's schema that the server's schema has too.
LibraryCopyReport copyLibrary(const SqliteConnection &source, PgConnection &target);

// Replaces every row of the library on the server by the file's, in one server transaction
// under the lock the migrations take; the emptied tables tell every listening desk.
void restoreOntoServer(const SqliteConnection &source, PgConnection &target);

// Fills a new library file with the server's rows of one moment, in place of the rows it was
// delivered with, and makes its own keys for lists and searches.
void copyServerToFile(PgConnection &source, const SqliteConnection &target);

} // namespace lw::store
