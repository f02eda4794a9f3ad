/*
 * Lends titles, takes them back and renews them, keeping the loan columns of a title's row in Tit
 * in step with its rows in Loan. The three operations share one path: check the permission, open a
 * transaction, read the title under a lock, compare it with what the desk was shown, then write
 * and commit. A refusal comes back as a LoanResult before any write of that transaction, while
 * store errors are thrown. Where a title is out but has no open loan, one is made from the title
 * first, so the later steps always have a row to close or extend.
 */
#include "library/Loans.h"

#include "library/Permissions.h"
#include "library/TitleTexts.h"
#include "store/GuardedWrite.h"
#include "store/StoreError.h"
#include "store/StoredDates.h"
#include "store/Transaction.h"

#include <QCoreApplication>
#include <QVariant>

#include <optional>

namespace lw::loans {

namespace {

using store::Connection;
using store::Statement;
using store::run;

// Dates stay as the stored text here, since they may not be readable as dates; isoOrEmpty converts
// them when a loan row is made from them.
struct StoredTitle {
    QString titleName;
    QString peoName;
    qint64 peoId = 0;
    QString status;
    QString dateOut;
    QString dateDue;
};

// Call this inside a transaction, so that the lock lasts from the comparison with the shown loan
// to the writes. No row gives nullopt. A null PeoID reads as 0, the same value a check-in writes,
// so both mean no borrower when compared.
std::optional<StoredTitle> readTitle(const Connection &connection, qint64 titId)
{
    Statement statement(connection, QStringLiteral("SELECT TitleName, PeoName, coalesce(PeoID, 0), coalesce(Status, ''), "
                                                         "DateOut, DateDue FROM Tit WHERE TitID = ?") + connection.lockingRead());
    statement.bindAll({titId});
    try {
        if (!statement.step())
            return std::nullopt;
    } catch (const store::StoreError &e) {
        // The read takes the row's lock, so here is where a desk waits for another that holds it.
        if (!e.heldTooLong())
            throw;
        // Only a wait for the lock that ran too long is reworded for the user; other store errors
        // pass through unchanged.
        throw e.toldAs(store::heldElsewhereSentence(QStringLiteral("Tit")));
    }
    return StoredTitle{statement.value(0).toString(), statement.value(1).toString(), statement.int64(2),
                       statement.value(3).toString(), statement.value(4).toString(), statement.value(5).toString()};
}

// The row holds what was shown: the status to the letter and the same borrower.
bool stillAsShown(const std::optional<StoredTitle> &title, const ShownLoan &shown)
{
    // A deleted title counts as changed. The dates are not compared, so a title merely renewed
    // elsewhere in the meantime still passes.
    return title && title->status == shown.status && title->peoId == shown.borrower;
}

// Text that cannot be read as a date gives a null, so it is never copied into a loan row as it
// stands.
QVariant isoOrEmpty(const QString &stored)
{
    const auto date = store::isoDateOf(stored);
    return date ? QVariant(store::isoDate(*date)) : QVariant();
}

// A title out without an open loan (set out by hand, or by a copy of the program that kept no
// loans) gets its loan now, from what the title holds; a date out that cannot be read is taken
// as today's, the earliest day the loan is known to have run.
void openLoanFromTitle(const Connection &connection, qint64 titId, const StoredTitle &title, QDate today)
{
    const QVariant dateOut = isoOrEmpty(title.dateOut);
    // DateIn is left out and so stays null, which makes the row the open loan that the caller's
    // next statements find. A due date that cannot be read is stored as null, with no substitute.
    run(connection, QStringLiteral("INSERT INTO Loan (TitID, PeoID, TitleName, PeoName, DateOut, DateDue) VALUES (?, ?, ?, ?, ?, ?)"),
        {titId, title.peoId, title.titleName, title.peoName.trimmed(),
         dateOut.isNull() ? store::isoDate(today) : dateOut, isoOrEmpty(title.dateDue)});
}

// As the lists take it: "Out" in any letter case.
bool isOut(const StoredTitle &title)
{
    return title.status.compare(titles::StatusOut, Qt::CaseInsensitive) == 0;
}

bool hasOpenLoan(const Connection &connection, qint64 titId)
{
    Statement statement(connection, QStringLiteral("SELECT 1 FROM Loan WHERE TitID = ? AND DateIn IS NULL"));
    statement.bindAll({titId});
    return statement.step();
}

// Closes every open row of the title, and does nothing when there is none. It must run before a
// new loan is inserted, or that loan would be closed at once.
void closeOpenLoans(const Connection &connection, qint64 titId, QDate today)
{
    run(connection, QStringLiteral("UPDATE Loan SET DateIn = ? WHERE TitID = ? AND DateIn IS NULL"), {store::isoDate(today), titId});
}

LoanResult refused(LoanRefusal why)
{
    LoanResult result;
    result.refusal = why;
    return result;
}

// The title being lent is left out of the count, so lending it again to the person who already has
// it does not use up another place.
qint64 titlesOutTo(const Connection &connection, qint64 peoId, qint64 besidesTitId)
{
    Statement statement(connection, QStringLiteral("SELECT count(*) FROM Tit WHERE PeoID = ? AND Status = ? AND TitID <> ?"));
    statement.bindAll({peoId, titles::StatusOut, besidesTitId});
    return statement.step() ? statement.int64(0) : 0;
}

} // namespace

QString LoanResult::sentence() const
{
    switch (refusal) {
    case LoanRefusal::None:
        return {};
    case LoanRefusal::PersonGone:
        return QCoreApplication::translate("lw::loans", "Can't locate that person. They may have been deleted.");
    case LoanRefusal::ChangedElsewhere:
        return QCoreApplication::translate("lw::loans", "This title was changed at another desk or in another window since it "
                                                        "was shown, so nothing was written. It now shows as it is on file.");
    case LoanRefusal::NotOut:
        return QCoreApplication::translate("lw::loans", "Only a title that is out can be renewed; this one is in.");
    case LoanRefusal::OverLimit:
        return QCoreApplication::translate("lw::loans", "%1 has reached the limit of titles a person may have out (%2); "
                                                        "take one back before lending another.").arg(borrower).arg(limit);
    // Here the text is a question, since the desk may go ahead by calling checkOut again with that
    // hold's id.
    case LoanRefusal::HeldForAnother:
        return inTheWay ? holds::passQuestion(*inTheWay) : QString();
    }
    return {};
}

// The first Lab row by LabID that has a limit decides; nullopt means no limit.
std::optional<int> loanLimit(const Connection &connection)
{
    Statement statement(connection, QStringLiteral("SELECT MaxLoans FROM Lab WHERE MaxLoans IS NOT NULL ORDER BY LabID LIMIT 1"));
    return statement.step() ? std::optional<int>(int(statement.int64(0))) : std::nullopt;
}

// Text that is not a whole number, blank included, becomes a null, which loanLimit skips: " 5 "
// gives 5, "five" gives null.
QVariant storedLoanLimit(const QString &typed)
{
    bool number = false;
    const int limit = typed.trimmed().toInt(&number);
    return number ? QVariant(limit) : QVariant();
}

// The days of the title's category win over the setup's: with CatDays 7 and setupDays 14 the loan
// runs 7 days. A CatDays of 0 counts as set; only a null or an unmatched category falls back.
int loanPeriod(const Connection &connection, qint64 titId, int setupDays)
{
    Statement statement(connection, QStringLiteral("SELECT Cat.CatDays FROM Tit JOIN Cat ON Cat.CatDesc = Tit.CatDesc "
                                                         "WHERE Tit.TitID = ? AND Cat.CatDays IS NOT NULL"));
    statement.bindAll({titId});
    return statement.step() ? int(statement.int64(0)) : setupDays;
}

LoanResult checkOut(const Connection &connection, qint64 titId, qint64 peoId, const ShownLoan &shown, int setupDays,
                    QDate today, qint64 passingHold)
{
    permissions::require(connection, permissions::Work::Lending);
    store::Transaction transaction(connection);
    Statement person(connection, QStringLiteral("SELECT coalesce(PeoFname, ''), coalesce(PeoLname, '') FROM Peo WHERE PeoID = ?"));
    person.bindAll({peoId});
    if (!person.step())
        return refused(LoanRefusal::PersonGone);
    const QString peoName = person.value(0).toString().trimmed() + QLatin1Char(' ') + person.value(1).toString().trimmed();
    // With a limit of 3, a person with two other titles out may borrow, and one with three is
    // refused.
    if (const std::optional<int> limit = loanLimit(connection); limit && titlesOutTo(connection, peoId, titId) >= *limit) {
        LoanResult over = refused(LoanRefusal::OverLimit);
        // An empty first name leaves a leading space in peoName, which the sentence should not
        // show.
        over.borrower = peoName.trimmed();
        over.limit = *limit;
        return over;
    }

    const std::optional<StoredTitle> title = readTitle(connection, titId);
    if (!stillAsShown(title, shown))
        return refused(LoanRefusal::ChangedElsewhere);
    // Compared by id, so agreeing to pass over one hold does not pass over a different one that
    // now stands in the way.
    if (std::optional<holds::Hold> inTheWay = holds::holdInTheWay(connection, titId, peoId);
        inTheWay && inTheWay->holdId != passingHold) {
        LoanResult asking = refused(LoanRefusal::HeldForAnother);
        asking.inTheWay = std::move(inTheWay);
        return asking;
    }
    const QDate due = today.addDays(loanPeriod(connection, titId, setupDays));
    const QString out = store::isoDate(today);
    // A title lent on without a check-in keeps its earlier borrower in the history: that loan is
    // made here if missing, closed today by the next call, and only then is the new one inserted.
    if (isOut(*title) && !hasOpenLoan(connection, titId))
        openLoanFromTitle(connection, titId, *title, today);
    closeOpenLoans(connection, titId, today);
    run(connection, QStringLiteral("UPDATE Tit SET PeoID = ?, PeoName = ?, DateOut = ?, DateDue = ?, Status = ? WHERE TitID = ?"),
        {peoId, peoName, out, store::isoDate(due), titles::StatusOut, titId});
    run(connection, QStringLiteral("INSERT INTO Loan (TitID, PeoID, TitleName, PeoName, DateOut, DateDue) VALUES (?, ?, ?, ?, ?, ?)"),
        {titId, peoId, title->titleName, peoName, out, store::isoDate(due)});
    holds::titleLent(connection, titId, peoId, today);
    transaction.commit();
    return {LoanRefusal::None, due, {}, 0, {}, {}};
}

LoanResult checkIn(const Connection &connection, qint64 titId, const ShownLoan &shown, QDate today)
{
    permissions::require(connection, permissions::Work::Lending);
    // Titles set aside past their day anywhere are passed on first; this one is settled below.
    holds::expireReadyHolds(connection, today);
    store::Transaction transaction(connection);
    const std::optional<StoredTitle> title = readTitle(connection, titId);
    if (!stillAsShown(title, shown))
        return refused(LoanRefusal::ChangedElsewhere);
    const QString blank(QLatin1Char(' '));
    // The shown status equals the stored one by now, so it can stand for it. A title already in
    // has no loan closed; its name and dates are cleared and its holds are settled.
    if (shown.status.trimmed() == titles::StatusIn) {
        run(connection, QStringLiteral("UPDATE Tit SET Status = ?, PeoName = ?, DateOut = NULL, DateDue = NULL WHERE TitID = ?"),
            {titles::StatusIn, blank, titId});
        LoanResult tidied;
        tidied.putAside = holds::settleTitle(connection, titId, holds::holdDays(connection), today);
        transaction.commit();
        return tidied;
    }
    if (isOut(*title) && !hasOpenLoan(connection, titId))
        openLoanFromTitle(connection, titId, *title, today);
    closeOpenLoans(connection, titId, today);
    run(connection, QStringLiteral("UPDATE Tit SET PeoID = 0, Status = ?, PeoName = ?, DateOut = NULL, DateDue = NULL WHERE TitID = ?"),
        {titles::StatusIn, blank, titId});
    LoanResult back;
    // Settled only once the title is written as in, and within the same transaction, so the return
    // and any setting aside are committed together.
    back.putAside = holds::settleTitle(connection, titId, holds::holdDays(connection), today);
    transaction.commit();
    return back;
}

LoanResult renew(const Connection &connection, qint64 titId, const ShownLoan &shown, int setupDays, QDate today)
{
    permissions::require(connection, permissions::Work::Lending);
    if (shown.status.trimmed() != titles::StatusOut)
        return refused(LoanRefusal::NotOut);
    store::Transaction transaction(connection);
    const std::optional<StoredTitle> title = readTitle(connection, titId);
    if (!stillAsShown(title, shown))
        return refused(LoanRefusal::ChangedElsewhere);
    // Counted from today, not from the old due date: with 14 days, a title due 5 March and renewed
    // on 1 March becomes due 15 March.
    const QDate due = today.addDays(loanPeriod(connection, titId, setupDays));
    if (!hasOpenLoan(connection, titId))
        openLoanFromTitle(connection, titId, *title, today);
    // Must come before the update of Loan, because DueBefore is copied from the loan's DateDue
    // while that still holds the old date.
    run(connection, QStringLiteral("INSERT INTO LoanRenewal (LoanID, DateRenewed, DateDue, DueBefore) "
                                   "SELECT LoanID, ?, ?, DateDue FROM Loan WHERE TitID = ? AND DateIn IS NULL"),
        {store::isoDate(today), store::isoDate(due), titId});
    run(connection, QStringLiteral("UPDATE Loan SET DateDue = ?, Renewals = Renewals + 1 WHERE TitID = ? AND DateIn IS NULL"),
        {store::isoDate(due), titId});
    run(connection, QStringLiteral("UPDATE Tit SET DateDue = ? WHERE TitID = ?"), {store::isoDate(due), titId});
    transaction.commit();
    return {LoanRefusal::None, due, {}, 0, {}, {}};
}

} // namespace lw::loans
