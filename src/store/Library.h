#pragma once

#include "store/Connection.h"

#include <QString>

namespace lw::store {

// Whether the library is named by a server's connection URI (postgresql://... or postgres://...)
// rather than by a file's path.
bool isServerAddress(const QString &place);

// The address without the password it may carry (postgresql://user:secret@host/... or
// ...?password=secret), fit to be remembered or shown; any other place is given back as it is.
QString withoutPassword(const QString &place);

// The sentence with every mention of the place shown without its password.
QString withoutPasswordIn(QString sentence, const QString &place);

// Opens the library at the place: a file's path, or a server's connection URI whose password,
// if any is needed, libpq finds in the user's ~/.pgpass or the environment. A server's tables
// are brought to this program's version first. Throws StoreError with a sentence naming the
// file or the server.
// A password asked of the user goes to the server only and is kept nowhere else.
Connection openLibrary(const QString &place, const QString &password = {});

// Whether opening the file will take long whatever the machine: it is of an older data version
// (the upgrade rewrites every row) or its sort keys were made for another language. Only looks,
// and says no for anything it cannot tell (the opening then says what is wrong).
bool openTakesLong(const QString &place);

// The connection URI of a database on a server; a host starting with / is a socket folder, an
// empty host or user the client library's defaults.
QString serverAddress(const QString &host, int port, const QString &database, const QString &user);

// The checks that read the whole library, made once the main window shows; a server keeps its
// own tables whole, so only a file is read through.
void checkOpenedLibrary(const Connection &connection, const QString &place);

// Before the sort keys of another language are written: the whole-file check, unless the file
// is stamped sound since nobody wrote to it (store/CheckStamp.h). A server needs none.
void checkBeforeNewKeys(const Connection &connection, const QString &place);

// The count of commits anyone made to the library as this connection sees it, to tell later
// whether another program wrote in between; -1 where the engine keeps none.
qint64 commitCount(const Connection &connection);

} // namespace lw::store
