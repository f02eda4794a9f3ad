/*
 * Runs one sitting at the circulation desk, turning each scanned code into a chosen borrower or a
 * loan operation. scan() resolves the code; a person becomes the borrower, while a title goes to
 * lend(), takeBack() or renew() according to the mode. Each of these reads the title's loan
 * columns, checks them, calls the matching function in loans and, on success, has record() store
 * the state before and after. undo() hands both states of the newest transaction back to loans.
 * Lending needs a borrower chosen beforehand; returning and renewing take the person from the
 * title itself.
 */
#include "library/Desk.h"

#include "library/Holds.h"
#include "library/LoanLists.h"
#include "library/Loans.h"
#include "library/TitleTexts.h"
#include "store/StoredDates.h"

#include <QCoreApplication>

namespace lw::desk {

namespace {

using store::Statement;

Outcome refusal(const QString &sentence)
{
    return {true, sentence};
}

// Blanks around the stored status and its letter case do not matter here. A title with any other
// status counts as in.
bool isOut(const loans::TitleLoan &loan)
{
    return loan.status.toString().trimmed().compare(titles::StatusOut, Qt::CaseInsensitive) == 0;
}

// The state the desk has just read, passed to the loans functions along with the request. The
// status goes as stored, not trimmed as in isOut(), and a missing or non-numeric person becomes 0.
loans::ShownLoan shown(const loans::TitleLoan &loan)
{
    return {loan.status.toString(), loan.peoId.toLongLong()};
}

QString borrowerName(const loans::TitleLoan &loan)
{
    return loan.peoName.toString().trimmed();
}

// The column holds ISO text; text that is no such date reaches listedDate() as an invalid QDate.
QString dueDate(const loans::TitleLoan &loan)
{
    return loans::listedDate(QDate::fromString(loan.dateDue.toString(), Qt::ISODate));
}

} // namespace

// Both warnings can appear together: 5 titles out, 2 of them overdue and a limit of 5 give three
// lines. The limit is dereferenced only after atLimit() has found that there is one.
QString describe(const Borrower &borrower)
{
    QString text = QCoreApplication::translate("lw::desk", "%1: %2 out, %3 overdue").arg(borrower.name).arg(borrower.titlesOut).arg(borrower.overdue);
    if (borrower.overdue > 0)
        text += QLatin1Char('\n') + QCoreApplication::translate("lw::desk", "Warning: %1 has overdue titles.").arg(borrower.name);
    if (borrower.atLimit())
        text += QLatin1Char('\n') + QCoreApplication::translate("lw::desk", "Warning: %1 has reached the limit of %2 titles out.").arg(borrower.name).arg(*borrower.limit);
    return text;
}

void Session::refreshBorrower(QDate today)
{
    if (!borrower_)
        return;
    // A title due today is not overdue yet, because the comparison is strict; ISO dates compare
    // correctly as text. A title without a due date falls to the ELSE branch and counts 0. For a
    // borrower with nothing out the sum over no rows is null, which coalesce turns into 0.
    Statement figures(connection_, QStringLiteral("SELECT count(*), coalesce(sum(CASE WHEN DateDue < ? THEN 1 ELSE 0 END), 0) "
                                                  "FROM Tit WHERE PeoID = ? AND Status = ?"));
    figures.bindAll({today.toString(Qt::ISODate), borrower_->peoId, titles::StatusOut});
    if (figures.step()) {
        borrower_->titlesOut = figures.int64(0);
        borrower_->overdue = figures.int64(1);
    }
    // Read again each time, so a changed limit shows at the next refresh.
    borrower_->limit = loans::loanLimit(connection_);
}

// Codes that match nothing, or more than one thing, are refused before any loan is touched. A
// person's code chooses the borrower whatever the mode is.
Outcome Session::scan(const QString &code, Mode mode, int setupDays, const QDateTime &now)
{
    // The resolver is also told whether a borrower is already chosen.
    const scan::Target target = scan::resolve(connection_, code, borrower_.has_value());
    switch (target.found) {
    case scan::Found::Nothing:
        return refusal(QCoreApplication::translate("lw::desk", "The code \"%1\" is neither a title nor a person on file.").arg(code.trimmed()));
    case scan::Found::Both:
        return refusal(QCoreApplication::translate("lw::desk", "The code \"%1\" is both the barcode of the title \"%2\" and the card code of %3; "
                          "change one of them.").arg(code.trimmed(), target.titleName, target.personName));
    case scan::Found::TwoTitles:
        return refusal(QCoreApplication::translate("lw::desk", "The code \"%1\" is the barcode of both \"%2\" and \"%3\"; change one of them.")
                           .arg(code.trimmed(), target.titleName, target.secondName));
    case scan::Found::TwoPeople:
        return refusal(QCoreApplication::translate("lw::desk", "The code \"%1\" is the card code of both %2 and %3; change one of them.")
                           .arg(code.trimmed(), target.personName, target.secondName));
    case scan::Found::Person:
        return choosePerson(target, now.date());
    case scan::Found::Title:
        break;
    }
    Outcome outcome;
    switch (mode) {
    case Mode::Lend:
        outcome = lend(target, setupDays, now);
        break;
    case Mode::Return:
        outcome = takeBack(target, now);
        break;
    case Mode::Renew:
        outcome = renew(target, setupDays, now);
        break;
    }
    // Runs after a refused operation too, since the refusal may come from a change made elsewhere
    // that also altered the borrower's figures.
    refreshBorrower(now.date());
    return outcome;
}

// Replaces any earlier borrower. The zeros are placeholders until refreshBorrower(), which needs
// borrower_ to be set first.
Outcome Session::choosePerson(const scan::Target &target, QDate today)
{
    borrower_ = Borrower{target.peoId, target.personName, 0, 0, {}};
    refreshBorrower(today);
    return {false, QCoreApplication::translate("lw::desk", "%1 is the borrower.").arg(target.personName)};
}

Outcome Session::lend(const scan::Target &target, int setupDays, const QDateTime &now)
{
    if (!borrower_)
        return refusal(QCoreApplication::translate("lw::desk", "Scan the borrower's card first: no borrower is chosen for \"%1\".").arg(target.titleName));
    // The title is read again after the code was resolved, and may have been removed in between.
    const std::optional<loans::TitleLoan> before = loans::readTitleLoan(connection_, target.titId);
    if (!before)
        return refusal(QCoreApplication::translate("lw::desk", "The title \"%1\" is no longer on file.").arg(target.titleName));
    // A title that is out is never lent over. The two sentences tell a repeated scan for the same
    // borrower from a title that someone else still has.
    if (isOut(*before)) {
        if (before->peoId.toLongLong() == borrower_->peoId)
            return refusal(QCoreApplication::translate("lw::desk", "\"%1\" is already out to %2, due %3.").arg(target.titleName, borrower_->name, dueDate(*before)));
        return refusal(QCoreApplication::translate("lw::desk", "\"%1\" is out to %2, due %3; choose Return to take it back.")
                           .arg(target.titleName, borrowerName(*before), dueDate(*before)));
    }
    // Passes on the state read above, so the request carries what the desk's decision was based
    // on.
    const loans::LoanResult result = loans::checkOut(connection_, target.titId, borrower_->peoId, shown(*before), setupDays, now.date());
    // A scan cannot be asked whether to lend past a reservation; the titles window asks.
    if (result.refusal == loans::LoanRefusal::HeldForAnother)
        return refusal(holds::heldSentence(*result.inTheWay) + QLatin1Char(' ')
                       + QCoreApplication::translate("lw::desk", "\"%1\" was not lent; the titles window lends it past them after asking.").arg(target.titleName));
    if (!result.done())
        return refusal(result.sentence());
    // Recorded only once the check-out has succeeded, so refused scans leave nothing for undo() to
    // find.
    record(target, Done::Lent, result.dateDue, *before, now);
    return {false, QCoreApplication::translate("lw::desk", "\"%1\" is lent to %2, due %3.").arg(target.titleName, borrower_->name, loans::listedDate(result.dateDue))};
}

// Works without a chosen borrower and leaves borrower_ as it is, so titles of several people can
// be returned in a row.
Outcome Session::takeBack(const scan::Target &target, const QDateTime &now)
{
    const std::optional<loans::TitleLoan> before = loans::readTitleLoan(connection_, target.titId);
    if (!before)
        return refusal(QCoreApplication::translate("lw::desk", "The title \"%1\" is no longer on file.").arg(target.titleName));
    if (!isOut(*before))
        return refusal(QCoreApplication::translate("lw::desk", "\"%1\" is in already; there is nothing to take back.").arg(target.titleName));
    const loans::LoanResult result = loans::checkIn(connection_, target.titId, shown(*before), now.date());
    if (!result.done())
        return refusal(result.sentence());
    record(target, Done::Returned, {}, *before, now);
    // The name comes from the state before the check-in, which still says who had the title.
    const QString back = QCoreApplication::translate("lw::desk", "\"%1\" is back from %2.").arg(target.titleName, borrowerName(*before));
    // When the check-in put the title aside, that notice follows in the same outcome.
    return {false, result.putAside ? back + QLatin1Char(' ') + holds::putAsideNotice(*result.putAside) : back};
}

// The title stays with the person who has it, even when a different borrower is chosen at the
// desk.
Outcome Session::renew(const scan::Target &target, int setupDays, const QDateTime &now)
{
    const std::optional<loans::TitleLoan> before = loans::readTitleLoan(connection_, target.titId);
    if (!before)
        return refusal(QCoreApplication::translate("lw::desk", "The title \"%1\" is no longer on file.").arg(target.titleName));
    if (!isOut(*before))
        return refusal(QCoreApplication::translate("lw::desk", "\"%1\" is in; only a title that is out can be renewed.").arg(target.titleName));
    const loans::LoanResult result = loans::renew(connection_, target.titId, shown(*before), setupDays, now.date());
    if (!result.done())
        return refusal(result.sentence());
    record(target, Done::Renewed, result.dateDue, *before, now);
    return {false, QCoreApplication::translate("lw::desk", "\"%1\" is renewed for %2, now due %3.").arg(target.titleName, borrowerName(*before),
                                                                  loans::listedDate(result.dateDue))};
}

// Must follow a successful operation, while borrower_ is still the person lent to. It reads the
// title back so that undo() can pass on the columns as they were really stored.
void Session::record(const scan::Target &target, Done done, QDate due, const loans::TitleLoan &before, const QDateTime &now)
{
    loans::TitleLoan after = loans::readTitleLoan(connection_, target.titId).value_or(loans::TitleLoan{});
    // Read after the operation's own commit, the title may already hold another desk's change;
    // then Undo must not take that back, so the transaction keeps a state no title can hold.
    const bool asWritten = done == Done::Returned
        ? !isOut(after)
        : isOut(after) && after.dateDue.toString() == store::isoDate(due)
              && after.peoId.toLongLong() == (done == Done::Lent ? borrower_->peoId : before.peoId.toLongLong());
    // Say the title was lent to person 7 but reads back as out to person 9: asWritten is false,
    // and this status, a lone control character, replaces what was read. The due date is checked
    // in the same way for a loan or a renewal.
    if (!asWritten)
        after = loans::TitleLoan{QVariant(QStringLiteral("\u0001")), {}, {}, {}, {}};
    const QString person = done == Done::Lent ? borrowerName(after) : borrowerName(before);
    const qint64 peoId = done == Done::Lent ? after.peoId.toLongLong() : before.peoId.toLongLong();
    // Goes to the front, which keeps the list newest first, as undo() relies on.
    transactions_.insert(transactions_.begin(), Transaction{now, target.titId, target.titleName, peoId, person, done, due, before, after});
}

// Takes back one transaction per call, so repeated calls walk back through the sitting. The chosen
// borrower stays chosen; only the figures are read again.
Outcome Session::undo(QDate today)
{
    if (transactions_.empty())
        return refusal(QCoreApplication::translate("lw::desk", "There is nothing to undo at this desk yet."));
    const Transaction &newest = transactions_.front();
    bool undone = false;
    // Each kind of operation has its own reversal, and each gets the state to restore as well as
    // the state the desk left behind.
    switch (newest.done) {
    case Done::Lent:
        undone = loans::undoCheckOut(connection_, newest.titId, newest.before, newest.after);
        break;
    case Done::Returned:
        undone = loans::undoCheckIn(connection_, newest.titId, newest.before, newest.after);
        break;
    case Done::Renewed:
        undone = loans::undoRenewal(connection_, newest.titId, newest.before, newest.after);
        break;
    }
    // A refused undo keeps the transaction in the list and changes nothing at the desk.
    if (!undone)
        return refusal(QCoreApplication::translate("lw::desk", "\"%1\" was changed at another desk or in another window since, so it was left as it is now.")
                           .arg(newest.title));
    // Built before the erase, because newest refers to the element that the erase removes.
    const QString sentence = QCoreApplication::translate("lw::desk", "Undone: \"%1\" is as it was before.").arg(newest.title);
    transactions_.erase(transactions_.begin());
    refreshBorrower(today);
    return {false, sentence};
}

} // namespace lw::desk
