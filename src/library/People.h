#pragma once

#include "store/Connection.h"

#include <QString>

#include <vector>

// The rules of the borrowers: what a person needs to be stored, and the guard that keeps a
// person who still has titles from being deleted.
namespace lw::people {

// The notice that stops a save, or an empty text when the person may be stored.
QString refusalToSave(const QString &shownNumber, const QString &lastName);

// The number of titles that carry the person's number: lent to them and not yet back.
int titlesLentTo(const store::Connection &connection, qint64 peoId);
// The warning that stops the deletion of this person, or an empty text when nothing is lent to them.
QString refusalToDelete(const store::Connection &connection, qint64 peoId);

// A people field the office set up: its label from the setup, and the person's value.
struct PersonField {
    QString label;
    QString value;
};
// The person's fields whose label the setup names and that hold something, in the setup's order:
// what lets a colleague deliver a printout (department, room, e-mail, whatever the labels say).
std::vector<PersonField> setUpFields(const store::Connection &connection, qint64 peoId);

} // namespace lw::people
