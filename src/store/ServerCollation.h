#pragma once

#include "store/Connection.h"
#include "store/Postgres.h"

#include <QString>

namespace lw::store {

// The language a server's lists sort in, as a BCP 47 tag ("sv-SE"); empty when none is recorded.
QString serverSortLocale(PgConnection &connection);

// Sorts every list of the library on the server by the ICU collation of the language, for every
// desk, and records it: one transaction under the lock of the migrations. A tag that is not of
// the BCP 47 form is refused with a sentence naming it, and nothing changes.
void setServerSortLocale(PgConnection &connection, const QString &locale);

// Whether the library records the language its lists sort in, for every desk (a server), rather
// than each desk sorting in its own (a file), and which it is: empty on a file and where none is.
bool recordsSortLocale(const Connection &connection);
QString recordedSortLocale(const Connection &connection);
// As setServerSortLocale(); refused with a sentence on a file, whose desks each sort in their own.
void recordSortLocale(const Connection &connection, const QString &locale);

// A library without a recorded language takes the opening desk's.
void adoptSortLocale(PgConnection &connection, const QString &deskLocale);

} // namespace lw::store
