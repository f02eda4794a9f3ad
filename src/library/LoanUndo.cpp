#include "library/LoanUndo.h"

#include "library/Permissions.h"
#include "store/Transaction.h"

#include <functional>

namespace lw::loans {

namespace {

using store::Connection;
using store::Statement;
using store::run;

std::optional<TitleLoan> lockedTitleLoan(const Connection &connection, qint64 titId, bool locking)
{
    Statement statement(connection, QStringLiteral("SELECT Status, PeoID, PeoName, DateOut, DateDue FROM Tit WHERE TitID = ?")
                                        + (locking ? connection.lockingRead() : QString()));
    statement.bindAll({titId});
    if (!statement.step())
        return std::nullopt;
    return TitleLoan{statement.value(0), statement.value(1), statement.value(2), statement.value(3), statement.value(4)};
}

// Values read back from either engine compare by their text: a number may come back as text.
bool sameLoan(const TitleLoan &a, const TitleLoan &b)
{
    const auto same = [](const QVariant &x, const QVariant &y) { return x.isNull() == y.isNull() && x.toString() == y.toString(); };
    return same(a.status, b.status) && same(a.peoId, b.peoId) && same(a.peoName, b.peoName) && same(a.dateOut, b.dateOut)
        && same(a.dateDue, b.dateDue);
}

void restoreTitle(const Connection &connection, qint64 titId, const TitleLoan &before)
{
    run(connection, QStringLiteral("UPDATE Tit SET Status = ?, PeoID = ?, PeoName = ?, DateOut = ?, DateDue = ? WHERE TitID = ?"),
        {before.status, before.peoId, before.peoName, before.dateOut, before.dateDue, titId});
}

bool stillAsLeft(const Connection &connection, qint64 titId, const TitleLoan &after)
{
    const std::optional<TitleLoan> now = lockedTitleLoan(connection, titId, true);
    return now && sameLoan(*now, after);
}

// Takes back a step of the desk in one transaction: its loans by `undoLoans`, then the title as
// it was before. False, with nothing changed, when the title is no longer as the step left it.
bool undoStep(const Connection &connection, qint64 titId, const TitleLoan &before, const TitleLoan &after,
              const std::function<void()> &undoLoans)
{
    permissions::require(connection, permissions::Work::Lending);
    store::Transaction transaction(connection);
    if (!stillAsLeft(connection, titId, after))
        return false;
    undoLoans();
    restoreTitle(connection, titId, before);
    transaction.commit();
    return true;
}

} // namespace

std::optional<TitleLoan> readTitleLoan(const Connection &connection, qint64 titId)
{
    return lockedTitleLoan(connection, titId, false);
}

bool undoCheckOut(const Connection &connection, qint64 titId, const TitleLoan &before, const TitleLoan &after)
{
    return undoStep(connection, titId, before, after, [&] {
        run(connection, QStringLiteral("DELETE FROM Loan WHERE TitID = ? AND PeoID = ? AND DateOut = ? AND DateIn IS NULL"),
            {titId, after.peoId, after.dateOut});
    });
}

bool undoCheckIn(const Connection &connection, qint64 titId, const TitleLoan &before, const TitleLoan &after)
{
    return undoStep(connection, titId, before, after, [&] {
        // The newest loan of the title is the one the check-in closed; a loan opened since would
        // have changed the title.
        run(connection, QStringLiteral("UPDATE Loan SET DateIn = NULL WHERE LoanID = (SELECT max(LoanID) FROM Loan WHERE TitID = ?) "
                                       "AND DateIn IS NOT NULL"),
            {titId});
    });
}

bool undoRenewal(const Connection &connection, qint64 titId, const TitleLoan &before, const TitleLoan &after)
{
    return undoStep(connection, titId, before, after, [&] {
        // The renewal's own row goes with it, so the history no longer tells of it.
        run(connection, QStringLiteral("DELETE FROM LoanRenewal WHERE RenewalID = (SELECT max(RenewalID) FROM LoanRenewal WHERE LoanID = "
                                       "(SELECT LoanID FROM Loan WHERE TitID = ? AND DateIn IS NULL))"),
            {titId});
        run(connection, QStringLiteral("UPDATE Loan SET DateDue = ?, Renewals = CASE WHEN Renewals > 0 THEN Renewals - 1 ELSE 0 END "
                                       "WHERE TitID = ? AND DateIn IS NULL"),
            {before.dateDue, titId});
    });
}

} // namespace lw::loans
