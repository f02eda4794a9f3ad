#pragma once

#include "store/Connection.h"

#include <QString>

// The rules of the borrowers: what a person needs to be stored, and the guard that keeps a
// person who still has titles from being deleted.
namespace lw::people {

// The notice that stops a save, or an empty text when the person may be stored.
QString refusalToSave(const QString &shownNumber, const QString &lastName);

// The number of titles that carry the person's number: lent to them and not yet back.
int titlesLentTo(const store::Connection &connection, qint64 peoId);
// The warning that stops the deletion of this person, or an empty text when nothing is lent to them.
QString refusalToDelete(const store::Connection &connection, qint64 peoId);

} // namespace lw::people
