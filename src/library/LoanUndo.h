#pragma once

#include "store/Connection.h"

#include <QString>
#include <QVariant>

#include <optional>

// Taking back a check-out, check-in or renewal just made, as long as nothing changed the title
// since: each is one transaction that first finds the title's loan columns exactly as the
// operation left them.
namespace lw::loans {

// A title's loan columns as stored.
struct TitleLoan {
    QVariant status;
    QVariant peoId;
    QVariant peoName;
    QVariant dateOut;
    QVariant dateDue;
    bool operator==(const TitleLoan &) const = default;
};

std::optional<TitleLoan> readTitleLoan(const store::Connection &connection, qint64 titId);

// Each returns false, writing nothing, when the title no longer holds `after`.
// The loan row the check-out opened goes, and the title holds `before` again.
bool undoCheckOut(const store::Connection &connection, qint64 titId, const TitleLoan &before, const TitleLoan &after);
// The loan the check-in closed today is open again, and the title holds `before` again.
bool undoCheckIn(const store::Connection &connection, qint64 titId, const TitleLoan &before, const TitleLoan &after);
// The open loan and the title are due as before, one renewal fewer, its row in LoanRenewal gone.
bool undoRenewal(const store::Connection &connection, qint64 titId, const TitleLoan &before, const TitleLoan &after);

} // namespace lw::loans
