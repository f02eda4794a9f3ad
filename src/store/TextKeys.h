#pragma once

#include "store/Connection.h"

#include <QByteArray>
#include <QString>
#include <QVariantMap>

// The one place where the program decides when two texts are the same name, how names sort and
// what a search looks at. The file keeps, beside the texts users type, columns derived from them
// (a folded form, a sort key, a search text), so that the stock sqlite3 shell needs nothing of
// ours to read or check the file. The store writes them with every row it writes; a row written
// by another tool has them emptied by a trigger and refilled here before the next list or search.
namespace lw::store::textkeys {

// What is stored of a typed text: canonical composition (NFC), zero-width characters removed,
// so that look-alikes are one text.
QString normalised(const QString &text);

// What a save writes of a text: its normalised form, but a text holding a control or invisible
// character as it is, so that the store's rules refuse it whole instead of dropping part of it
// unseen.
QString storedForm(const QString &text);
// The form two names are compared in: normalised, then case-folded for every script.
QString folded(const QString &text);
// The form a search compares in: folded, with accents and other marks taken off.
QString searchText(const QString &text);

// The collation key of a text for the user's language (the default locale), as Qt's collator
// orders: keys compare byte by byte in the order the texts sort.
QByteArray sortKey(const QString &text);
// The smallest key of every text that sorts at or after this one when letter case and accents
// are set aside: the bound of a letter jump or a search by the beginning of a name.
QByteArray sortKeyAtOrAfter(const QString &text);
// What a letter jump or a search by the beginning of a name binds to `*Sort >= ?` on this
// connection's engine: the key above on a file; the text itself on a server, whose sort
// columns hold the names under its own collation.
QVariant atOrAfter(const Connection &connection, const QString &text);
// The name of the locale whose order the keys follow.
QString sortLocale();

// The derived columns of one row of Cat, Tit or Peo, computed from its texts (`row` by the
// table's column names); empty for any other table. A write of the program's own that stores
// these with the row keeps the row whole in one statement.
QVariantMap derivedColumns(const QString &table, const QVariantMap &row);
// The derived columns a new row is written with on this engine: all of them in a file, only
// the search text on a server, which makes the others itself.
QVariantMap storedDerivedColumns(const Connection &connection, const QString &table, const QVariantMap &row);

bool hasDerivedColumns(const QString &table);
// Whether a column is one of those, which exports and copies leave out.
bool isDerivedColumn(const QString &table, const QString &column);
// The derived column that holds a row's search text, which a server keeps too.
bool isSearchTextColumn(const QString &table, const QString &column);

// The description a title stores for a typed category: the text as typed when the store's link
// to the category holds it, otherwise the category's own spelling when the two are the same
// name in another letter case ("écoles" for "Écoles"); the typed text when no category matches.
QString linkedCategoryDescription(const SqliteConnection &connection, const QString &typed);
// On a server the link compares names in any letter case of any script, so the typed text is kept there.
QString linkedCategoryDescription(const Connection &connection, const QString &typed);

// Refills the derived columns that are empty and, when the keys on file were made for another
// locale (or another version of its collation), makes every sort key again. Returns at once
// when there is nothing to do, so it runs before every list and search. A file that cannot be
// written just now keeps its keys for the next time: reading must not fail over this.
void bringUpToDate(const SqliteConnection &connection);
// A server compares and sorts by its own collation and keeps only the search texts, which the
// program writes where they are missing (resources/postgres/migrations/011.sql).
void bringUpToDate(const Connection &connection);
// Whether the sort keys on file were made for the user's language as this program's collation
// orders it (a file from before the keys were kept counts as following it); when not, the next
// bringUpToDate() makes every key again, which takes seconds on a large library.
bool followsLocale(const SqliteConnection &connection);
// Makes every sort key again for the user's language and stamps the file with it, in the
// caller's transaction or in one of its own; a failure is thrown, not passed over.
void remakeSortKeys(const SqliteConnection &connection);
// Makes every derived column and the search indexes from the texts on file, as the upgrade that
// brings them in does; a failure is thrown, not passed over.
void rebuildAll(const SqliteConnection &connection);

} // namespace lw::store::textkeys
