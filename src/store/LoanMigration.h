#pragma once

#include "store/Sqlite.h"

#include <QDate>
#include <QLocale>

namespace lw::store {

// The rows of data version 2: every date of a title read from the short date the locale wrote
// it in and stored as ISO, and an open loan for every title that is out. A date that cannot be
// read for certain stays as it was and is noted in UnreadDate for the user to correct; a title
// out whose date out is such a date gets its loan when it is next checked in or renewed.
void convertDatesAndOpenLoans(const SqliteConnection &connection, const QLocale &locale, QDate today);

} // namespace lw::store
