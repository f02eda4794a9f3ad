#pragma once

#include "store/Connection.h"

#include <QString>
#include <QStringList>

// The language the library's lists sort in. A server records one for every desk and an
// administrator's desk may choose another; a file's desks each sort in their own.
namespace lw::sorting {

// Whether this desk may choose the library's language: a server's, by a role that may manage.
bool mayChooseLanguage(const store::Connection &connection);

// The recorded language as a BCP 47 tag ("sv-SE"); empty on a file and where none is recorded.
QString libraryLanguage(const store::Connection &connection);

// Sorts every list in the language for every desk; refused, before anything changes, with one
// sentence on a file or for a role that may not manage, and for a tag that names no language.
void chooseLanguage(const store::Connection &connection, const QString &tag);

// The languages offered to choose from, by tag: the common ones of the offices, the recorded one
// and this desk's own, each once, in the order of their tags.
QStringList offeredLanguages(const QString &recorded, const QString &desksOwn);

// How a language is shown: its own name for itself and its tag, "svenska (sv-SE)".
QString shownLanguage(const QString &tag);

} // namespace lw::sorting
