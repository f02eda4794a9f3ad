#pragma once

#include "library/Holds.h"
#include "store/Connection.h"

#include <QDate>
#include <QString>

#include <optional>

// Lending a title, taking it back and renewing it. Each is one transaction that changes the
// title's loan columns and its row in Loan together, and only while the title still holds
// what the window showed: another desk or window may have lent or taken it back meanwhile.
namespace lw::loans {

// The title's loan as the window showed it when the user asked.
struct ShownLoan {
    QString status;
    qint64 borrower = 0; // PeoID; 0 when nobody
};

enum class LoanRefusal {
    None,
    PersonGone, // the borrower chosen is no longer on file
    ChangedElsewhere, // the title no longer holds what was shown
    NotOut, // only a title that is out can be renewed
    OverLimit, // the borrower has as many titles out as the setup window lets a person have
    HeldForAnother, // someone else is set aside or first in the queue: ask before lending past them
};

struct LoanResult {
    LoanRefusal refusal = LoanRefusal::None;
    QDate dateDue; // of a check-out or a renewal that was written
    QString borrower; // of a refusal over the limit, with the limit
    int limit = 0;
    std::optional<holds::Hold> inTheWay; // the hold a refused check-out would have passed by
    std::optional<holds::Hold> putAside; // after a check-in: the hold the title is now set aside for
    bool done() const { return refusal == LoanRefusal::None; }
    // The sentence the user is told for a refusal.
    QString sentence() const;
};

// How many titles a person may have out (Lab.MaxLoans); none when no limit is set.
std::optional<int> loanLimit(const store::Connection &connection);

// The title's category period when it has one, otherwise the setup window's.
int loanPeriod(const store::Connection &connection, qint64 titId, int setupDays);

// Lends the title to the person from today to today plus the loan period. A title shown out is
// lent anew: its open loan is closed today and a new one begins. A person who has as many other
// titles out as the settings row's limit (Lab.MaxLoans) is refused.
// lent anew: its open loan is closed today and a new one begins. A title set aside for someone
// else, or whose queue someone else heads, is refused as HeldForAnother naming that hold, unless
// it is the hold `passingHold` the user agreed to lend past; the person's own hold ends as lent.
LoanResult checkOut(const store::Connection &connection, qint64 titId, qint64 peoId, const ShownLoan &shown,
                    int setupDays, QDate today, qint64 passingHold = 0);
// Takes the title back today. A title shown in is only tidied: its name and dates cleared, its
// borrower's number and the loans left alone. Either way a title with a queue is then set aside
// for the first in it (putAside); reservations past their day are expired first, everywhere.
LoanResult checkIn(const store::Connection &connection, qint64 titId, const ShownLoan &shown, QDate today);
// Makes a title that is out due today plus the loan period, and counts the renewal.
LoanResult renew(const store::Connection &connection, qint64 titId, const ShownLoan &shown, int setupDays,
                 QDate today);

} // namespace lw::loans
