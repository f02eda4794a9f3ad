#pragma once

#include "store/Connection.h"

#include <QString>

#include <vector>

namespace lw::loans {

// A loan whose dates the upgrade set to its title's: before it, the overdue list and the
// history could each tell a different due date.
struct RepairedLoan {
    QString titleName;
    QString dateOut; // ISO, as the title and the loan now both hold them
    QString dateDue;
    QString loanDateOut; // what the loan held before
    QString loanDateDue;
};

// The loans the upgrade repaired, taken out of the library's list so that they are told once.
std::vector<RepairedLoan> takeRepairedLoans(const store::Connection &connection);

// The sentence that lists them; empty when there are none.
QString repairedLoansNotice(const std::vector<RepairedLoan> &loans);

} // namespace lw::loans
