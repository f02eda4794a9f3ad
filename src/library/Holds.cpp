/*
 * Keeps a queue of reservations for each title as rows of the Hold table, which are marked as
 * ended and not deleted, so that the same rows serve as history. A hold is placed, set aside from
 * ReadySince to ReadyUntil once its title is on the shelf, and ended as lent, expired or
 * cancelled. The repairs to a queue meet in settleLocked, which cancelling, expiry and the
 * deletion of a title or person reach inside a transaction for each title. reserve either joins
 * the queue or passes the title to the loans' check-out. titleLent and settleTitle open no
 * transaction of their own and work in the caller's.
 */
#include "library/Holds.h"

#include "library/LoanLists.h"
#include "library/Loans.h"
#include "library/Permissions.h"
#include "library/TitleTexts.h"
#include "store/StoredDates.h"
#include "store/Transaction.h"

#include <QCoreApplication>

#include <algorithm>

namespace lw::holds {

namespace {

using store::Connection;
using store::Statement;
using store::run;

// holdsOf reads these columns by position, so a column added or moved here has to be moved there
// too. The coalesced names are the copies kept in the hold itself, which is why a hold can still
// be listed after its title or person is gone.
const QString HoldColumns = QStringLiteral(
    "SELECT HoldID, TitID, PeoID, coalesce(TitleName, ''), coalesce(PeoName, ''), Placed, ReadySince, ReadyUntil, Ended, "
    "EndedHow FROM Hold ");
// The ready hold first, then by the order the holds were placed in.
const QString QueueOrder = QStringLiteral(" ORDER BY ReadySince IS NULL, HoldID");

// A date that is missing or cannot be read becomes an invalid QDate, which the callers test with
// isValid().
QDate dateOf(const QVariant &stored)
{
    return store::isoDateOf(stored.toString()).value_or(QDate());
}

// Runs any statement that begins with HoldColumns. The last member, the place in the queue, is
// left at 0: only queueOf, openHolds and readyHolds fill it in.
std::vector<Hold> holdsOf(const Connection &connection, const QString &sql, const QVariantList &values)
{
    Statement statement(connection, sql);
    statement.bindAll(values);
    std::vector<Hold> found;
    while (statement.step())
        found.push_back({statement.int64(0), statement.int64(1), statement.int64(2), statement.value(3).toString().trimmed(),
                         statement.value(4).toString().trimmed(), dateOf(statement.value(5)), dateOf(statement.value(6)),
                         dateOf(statement.value(7)), dateOf(statement.value(8)), statement.value(9).toString(), 0});
    return found;
}

// Numbers the places of open holds listed title by title in queue order.
void numberPlaces(std::vector<Hold> &holds)
{
    // Counts on from the row before while the title stays the same, so rows of one title must
    // stand together: titles 5, 5, 9 get the places 1, 2, 1.
    for (size_t i = 0; i < holds.size(); ++i)
        holds[i].place = i > 0 && holds[i - 1].titId == holds[i].titId ? holds[i - 1].place + 1 : 1;
}

std::vector<Hold> queueOf(const Connection &connection, qint64 titId)
{
    std::vector<Hold> queue = holdsOf(connection, HoldColumns + QStringLiteral("WHERE TitID = ? AND Ended IS NULL") + QueueOrder, {titId});
    numberPlaces(queue);
    return queue;
}

struct LockedTitle {
    QString name;
    QString status;
    qint64 peoId = 0;
};

// Every write to a title's queue holds the title's row first: on a server the other desks
// wait for it, and a file's transaction holds the whole file anyway.
std::optional<LockedTitle> lockTitle(const Connection &connection, qint64 titId)
{
    Statement statement(connection, QStringLiteral("SELECT coalesce(TitleName, ''), coalesce(Status, ''), coalesce(PeoID, 0) "
                                                   "FROM Tit WHERE TitID = ?") + connection.lockingRead());
    statement.bindAll({titId});
    if (!statement.step())
        return std::nullopt;
    // The name is trimmed for showing, but the status stays as stored, because reserve hands it to
    // the check-out as the value that was read. No borrower reads as 0.
    return LockedTitle{statement.value(0).toString().trimmed(), statement.value(1).toString(), statement.int64(2)};
}

// As the lists take it: "Out" in any letter case; anything else is on the shelf.
bool isOut(const LockedTitle &title)
{
    return title.status.trimmed().compare(titles::StatusOut, Qt::CaseInsensitive) == 0;
}

std::optional<QString> personName(const Connection &connection, qint64 peoId)
{
    Statement person(connection, QStringLiteral("SELECT coalesce(PeoFname, ''), coalesce(PeoLname, '') FROM Peo WHERE PeoID = ?"));
    person.bindAll({peoId});
    if (!person.step())
        return std::nullopt;
    return person.value(0).toString().trimmed() + QLatin1Char(' ') + person.value(1).toString().trimmed();
}

// The condition on Ended keeps the first ending of a hold that has ended already. Only the rows
// change: the copies in `holds`, which then go into the log, still carry no end date.
void endHolds(const Connection &connection, const std::vector<Hold> &holds, const QString &how, QDate today)
{
    for (const Hold &hold : holds)
        run(connection, QStringLiteral("UPDATE Hold SET Ended = ?, EndedHow = ? WHERE HoldID = ? AND Ended IS NULL"),
            {store::isoDate(today), how, hold.holdId});
}

void append(std::vector<Hold> &to, const std::vector<Hold> &more)
{
    to.insert(to.end(), more.begin(), more.end());
}

// The title's queue put right, in the caller's transaction: holds of a title or person gone are
// cancelled, a ready hold past its day expires, and a title on the shelf with nothing ready is
// set aside for the first in the queue. What changed is added to `log`.
std::optional<Hold> settleLocked(const Connection &connection, qint64 titId, int days, QDate today, Settled &log)
{
    // The lock comes before any hold is read, so that what is read below still stands when it is
    // written.
    const std::optional<LockedTitle> title = lockTitle(connection, titId);
    const QString open = HoldColumns + QStringLiteral("WHERE TitID = ? AND Ended IS NULL");
    // With the title gone, every open hold on it is orphaned; with the title there, only those
    // whose person has no row any more.
    const std::vector<Hold> orphaned = title
        ? holdsOf(connection, open + QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM Peo WHERE Peo.PeoID = Hold.PeoID)"), {titId})
        : holdsOf(connection, open, {titId});
    endHolds(connection, orphaned, EndedCancelled, today);
    append(log.cancelled, orphaned);
    if (!title)
        return std::nullopt;

    // The last day still counts: a hold ready until 13 May is kept on the 13th and expires from
    // the 14th on.
    const std::vector<Hold> expired = holdsOf(
        connection, open + QStringLiteral(" AND ReadySince IS NOT NULL AND ReadyUntil < ?"), {titId, store::isoDate(today)});
    endHolds(connection, expired, EndedExpired, today);
    append(log.expired, expired);

    // Read again after the two endings above, so the next person in line moves up in the same call
    // that cancelled or expired the one before.
    std::vector<Hold> queue = queueOf(connection, titId);
    if (queue.empty())
        return std::nullopt;
    // The queue lists a ready hold first, so the front alone tells whether anything is set aside.
    // One that was ready already is returned but not logged, so `madeReady` names only holds set
    // aside by this call.
    Hold first = queue.front();
    if (first.isReady())
        return first;
    if (isOut(*title))
        return std::nullopt;
    // Set in the copy as well as in the row, so that the log and the caller get the dates as
    // stored. With 3 days, a hold made ready on 10 May runs until 13 May; with 0 days it runs
    // until the same day.
    first.readySince = today;
    first.readyUntil = today.addDays(days);
    run(connection, QStringLiteral("UPDATE Hold SET ReadySince = ?, ReadyUntil = ? WHERE HoldID = ? AND Ended IS NULL"),
        {store::isoDate(first.readySince), store::isoDate(first.readyUntil), first.holdId});
    log.madeReady.push_back(first);
    return first;
}

// Settles each title in a transaction of its own, so one busy title holds up no other.
Settled settleTitles(const Connection &connection, const QString &openHoldTitles, const QVariantList &values, QDate today)
{
    // The titles are gathered first and the statement closed at the end of the inner block, so
    // that no read of Hold is still under way while the transactions below write to it.
    std::vector<qint64> titles;
    {
        Statement statement(connection, openHoldTitles);
        statement.bindAll(values);
        while (statement.step())
            titles.push_back(statement.int64(0));
    }
    Settled log;
    const int days = holdDays(connection);
    for (const qint64 titId : titles) {
        store::Transaction transaction(connection);
        settleLocked(connection, titId, days, today, log);
        transaction.commit();
    }
    return log;
}

ReserveResult answer(Reservation outcome, const QString &person = {}, int place = 0, QDate dateDue = {})
{
    return {outcome, person, place, dateDue, {}};
}

bool exists(const Connection &connection, const QString &sql, qint64 key)
{
    Statement statement(connection, sql);
    statement.bindAll({key});
    return statement.step();
}

} // namespace

// The first row of Lab, by LabID, that has a value decides; without one the default holds. The
// value is clamped before it is narrowed to int, so 1500 gives 999 and -3 gives 0.
int holdDays(const Connection &connection)
{
    Statement statement(connection, QStringLiteral("SELECT HoldDays FROM Lab WHERE HoldDays IS NOT NULL ORDER BY LabID"));
    if (!statement.step())
        return DefaultHoldDays;
    return int(std::clamp<qint64>(statement.int64(0), 0, 999));
}

// Which members count depends on the outcome: `place` for the two queue answers, `dateDue` for a
// title lent instead, and `refusal`, already a whole sentence, for a lending that was refused.
QString ReserveResult::sentence() const
{
    switch (outcome) {
    case Reservation::Queued:
        return place == 1 ? QCoreApplication::translate("lw::holds", "%1 is now first in the queue for this title.").arg(person)
                          : QCoreApplication::translate("lw::holds", "%1 is now number %2 in the queue for this title.").arg(person).arg(place);
    case Reservation::LentInstead:
        return QCoreApplication::translate("lw::holds", "This title was in with nobody waiting for it, so it was checked out to %1 instead, due back on %2.")
            .arg(person, loans::listedDate(dateDue));
    case Reservation::AlreadyQueued:
        return QCoreApplication::translate("lw::holds", "%1 is already number %2 in the queue for this title; nothing was changed.").arg(person).arg(place);
    case Reservation::AlreadyLent:
        return QCoreApplication::translate("lw::holds", "%1 has this title out already; nothing was changed.").arg(person);
    case Reservation::TitleGone:
        return QCoreApplication::translate("lw::holds", "This title is no longer on file; it may have been deleted in the meantime.");
    case Reservation::PersonGone:
        return QCoreApplication::translate("lw::holds", "Can't locate that person. They may have been deleted.");
    case Reservation::ChangedElsewhere:
        return QCoreApplication::translate("lw::holds", "This title was changed at another desk since it was shown, so nothing was written. Please try again.");
    case Reservation::LendingRefused:
        return refusal;
    }
    return {};
}

// Works in two steps: under the title's lock it decides whether the person has to queue, and only
// when the title is in with an empty queue does it go on to lend. The early answers return before
// anything is written.
ReserveResult reserve(const Connection &connection, qint64 titId, qint64 peoId, int loanDays, QDate today)
{
    permissions::require(connection, permissions::Work::Lending);
    loans::ShownLoan onTheShelf;
    QString person;
    {
        store::Transaction transaction(connection);
        const std::optional<QString> name = personName(connection, peoId);
        if (!name)
            return answer(Reservation::PersonGone);
        person = *name;
        const std::optional<LockedTitle> title = lockTitle(connection, titId);
        if (!title)
            return answer(Reservation::TitleGone, person);
        // Tested before the queue, so that a borrower cannot queue for the title they have out.
        if (isOut(*title) && title->peoId == peoId)
            return answer(Reservation::AlreadyLent, person);
        const std::vector<Hold> queue = queueOf(connection, titId);
        const auto own = std::find_if(queue.begin(), queue.end(), [&](const Hold &hold) { return hold.peoId == peoId; });
        if (own != queue.end())
            return answer(Reservation::AlreadyQueued, person, own->place);
        // A title on the shelf is queued for as well when others wait: if it is set aside for one
        // person, the next to reserve it becomes number 2 and does not get it at once.
        if (isOut(*title) || !queue.empty()) {
            run(connection, QStringLiteral("INSERT INTO Hold (TitID, PeoID, TitleName, PeoName, Placed) VALUES (?, ?, ?, ?, ?)"),
                {titId, peoId, title->name, person, store::isoDate(today)});
            transaction.commit();
            // The new hold is not ready and, placed last, sorts behind all the others, so its
            // place is the length of the queue read before the insert, plus one.
            return answer(Reservation::Queued, person, int(queue.size()) + 1);
        }
        // Carried out of the block because the title's lock ends with this transaction, before the
        // check-out starts.
        onTheShelf = {title->status, title->peoId};
    }
    // Lent as the check-out would lend it, guarded by what was just read: a desk that lent or
    // reserved it meanwhile has the check-out refused.
    const loans::LoanResult lent = loans::checkOut(connection, titId, peoId, onTheShelf, loanDays, today);
    switch (lent.refusal) {
    case loans::LoanRefusal::None:
        break;
    case loans::LoanRefusal::PersonGone:
        return answer(Reservation::PersonGone, person);
    // The queue was empty when it was read, so a hold in the way now was placed in between; to the
    // user that is the same as any other change at another desk.
    case loans::LoanRefusal::ChangedElsewhere:
    case loans::LoanRefusal::HeldForAnother:
        return answer(Reservation::ChangedElsewhere, person);
    // Any other refusal keeps the check-out's own sentence, which ReserveResult::sentence() then
    // gives back unchanged.
    default: {
        ReserveResult refused = answer(Reservation::LendingRefused, person);
        refused.refusal = lent.sentence();
        return refused;
    }
    }
    return answer(Reservation::LentInstead, person, 0, lent.dateDue);
}

QString CancelResult::sentence() const
{
    if (!done)
        return QCoreApplication::translate("lw::holds", "This reservation had already ended at another desk; nothing was changed.");
    return madeReady ? putAsideNotice(*madeReady) : QCoreApplication::translate("lw::holds", "The reservation was cancelled.");
}

CancelResult cancel(const Connection &connection, qint64 holdId, QDate today)
{
    permissions::require(connection, permissions::Work::Lending);
    // Read outside the transaction only to learn which title to lock. Whether the hold is still
    // open is decided by the update below.
    const std::vector<Hold> found = holdsOf(connection, HoldColumns + QStringLiteral("WHERE HoldID = ?"), {holdId});
    if (found.empty())
        return {};
    store::Transaction transaction(connection);
    lockTitle(connection, found.front().titId);
    Statement end(connection, QStringLiteral("UPDATE Hold SET Ended = ?, EndedHow = ? WHERE HoldID = ? AND Ended IS NULL"));
    end.bindAll({store::isoDate(today), EndedCancelled, holdId});
    end.run();
    // No row changed means that the hold ended between the read and the lock, or before; the empty
    // result is then told as already ended.
    if (end.changes() == 0)
        return {};
    Settled log;
    settleLocked(connection, found.front().titId, holdDays(connection), today, log);
    transaction.commit();
    // A next person is named only when this cancellation set the title aside for them. Cancelling
    // a hold that waits behind a ready one gives the plain sentence.
    CancelResult result{true, {}};
    if (!log.madeReady.empty())
        result.madeReady = log.madeReady.front();
    return result;
}

// The first in the queue stands in the way even while only waiting, not just once the title is set
// aside. With Ann first and Bob second, lending to Bob returns Ann's hold and lending to Ann
// returns nothing. It only reads, without a lock.
std::optional<Hold> holdInTheWay(const Connection &connection, qint64 titId, qint64 peoId)
{
    const std::vector<Hold> queue = queueOf(connection, titId);
    if (queue.empty() || queue.front().peoId == peoId)
        return std::nullopt;
    return queue.front();
}

QString heldSentence(const Hold &inTheWay)
{
    if (inTheWay.isReady())
        return QCoreApplication::translate("lw::holds", "This title is set aside for %1 until %2.").arg(inTheWay.person, loans::listedDate(inTheWay.readyUntil));
    return QCoreApplication::translate("lw::holds", "%1 has reserved this title since %2 and is first in the queue.").arg(inTheWay.person, loans::listedDate(inTheWay.placed));
}

QString passQuestion(const Hold &inTheWay)
{
    return heldSentence(inTheWay) + QLatin1Char(' ') + QCoreApplication::translate("lw::holds", "Lend it to someone else all the same?");
}

void titleLent(const Connection &connection, qint64 titId, qint64 peoId, QDate today)
{
    // The borrower's own hold ends first, wherever it stood in the queue. The order matters: the
    // second update touches open holds only, so the collected one keeps its ready dates, from
    // which withHoldEvents shows that it was set aside.
    run(connection, QStringLiteral("UPDATE Hold SET Ended = ?, EndedHow = ? WHERE TitID = ? AND PeoID = ? AND Ended IS NULL"),
        {store::isoDate(today), EndedLent, titId, peoId});
    // The holder passed by keeps the first place and is set aside for when the title comes back.
    run(connection, QStringLiteral("UPDATE Hold SET ReadySince = NULL, ReadyUntil = NULL WHERE TitID = ? AND Ended IS NULL"),
        {titId});
}

// To be called inside the caller's transaction, on which the title's lock depends. The log is
// dropped, so the caller learns of the hold now ready, whether new or old, but not of those
// cancelled or expired on the way.
std::optional<Hold> settleTitle(const Connection &connection, qint64 titId, int days, QDate today)
{
    Settled log;
    return settleLocked(connection, titId, days, today, log);
}

QString putAsideNotice(const Hold &ready)
{
    return QCoreApplication::translate("lw::holds", "Reserved for %1: put it aside.").arg(ready.person);
}

// The query states in SQL the same cases that settleLocked puts right: title gone, person gone,
// last day past, or a title on the shelf with nothing ready. A case added there must be added
// here, or its titles are not picked up. The LEFT JOIN keeps the holds whose title has no row, and
// the status test matches isOut.
Settled expireReadyHolds(const Connection &connection, QDate today)
{
    // Only the titles with something to put right are written to, so a run with nothing to do
    // writes nothing (a library opened read-only starts without a refusal).
    return settleTitles(connection, QStringLiteral(
        "SELECT DISTINCT h.TitID FROM Hold h LEFT JOIN Tit t ON t.TitID = h.TitID WHERE h.Ended IS NULL AND ("
        "t.TitID IS NULL OR NOT EXISTS (SELECT 1 FROM Peo p WHERE p.PeoID = h.PeoID) OR h.ReadyUntil < ? "
        "OR (h.ReadySince IS NULL AND lower(trim(coalesce(t.Status, ''))) <> 'out' "
        "AND NOT EXISTS (SELECT 1 FROM Hold r WHERE r.TitID = h.TitID AND r.Ended IS NULL AND r.ReadySince IS NOT NULL))) "
        "ORDER BY h.TitID"), {store::isoDate(today)}, today);
}

std::vector<Hold> readyHolds(const Connection &connection)
{
    std::vector<Hold> ready = holdsOf(
        connection, HoldColumns + QStringLiteral("WHERE Ended IS NULL AND ReadySince IS NOT NULL ORDER BY TitleName, HoldID"), {});
    // A ready hold sorts before the waiting ones of its title, so its place is known without
    // reading the queue.
    for (Hold &hold : ready)
        hold.place = 1;
    return ready;
}

std::vector<Hold> openHolds(const Connection &connection, Shown which)
{
    std::vector<Hold> open = holdsOf(connection, HoldColumns + QStringLiteral("WHERE Ended IS NULL ORDER BY TitID, ReadySince IS NULL, HoldID"), {});
    // Numbered before the filter, so that a hold keeps its true place: with one person ready and
    // one waiting, the list of waiting holds shows the second as number 2.
    numberPlaces(open);
    std::erase_if(open, [which](const Hold &hold) {
        return (which == Shown::Waiting && hold.isReady()) || (which == Shown::Ready && !hold.isReady());
    });
    // Sorted here and not in the statement, to follow the user's language. Titles of the same name
    // are kept apart by their key, so that their queues do not mix.
    std::stable_sort(open.begin(), open.end(), [](const Hold &a, const Hold &b) {
        if (const int byName = QString::localeAwareCompare(a.title, b.title); byName != 0)
            return byName < 0;
        return a.titId != b.titId ? a.titId < b.titId : a.place < b.place;
    });
    return open;
}

// Open and ended holds alike, the newest first; their places stay 0.
std::vector<Hold> titleHolds(const Connection &connection, qint64 titId)
{
    return holdsOf(connection, HoldColumns + QStringLiteral("WHERE TitID = ? ORDER BY HoldID DESC"), {titId});
}

std::vector<Hold> personHolds(const Connection &connection, qint64 peoId)
{
    return holdsOf(connection, HoldColumns + QStringLiteral("WHERE PeoID = ? ORDER BY HoldID DESC"), {peoId});
}

// Turns each hold into one to three events and merges them with the loans' events, newest day
// first.
std::vector<loans::LoanEvent> withHoldEvents(std::vector<loans::LoanEvent> loanEvents, const std::vector<Hold> &holds)
{
    using loans::LoanEventKind;
    const auto event = [](const Hold &hold, LoanEventKind kind, QDate date, QDate until) {
        return loans::LoanEvent{kind, date, until, hold.titId, hold.peoId, hold.title, hold.person};
    };
    std::vector<loans::LoanEvent> events = std::move(loanEvents);
    for (const Hold &hold : holds) {
        // Last step first, as the loans list theirs.
        if (hold.ended.isValid()) {
            // Any ending other than lent or expired is listed as a cancellation.
            const LoanEventKind how = hold.endedHow == EndedLent      ? LoanEventKind::ReservationCollected
                                      : hold.endedHow == EndedExpired ? LoanEventKind::ReservationExpired
                                                                      : LoanEventKind::ReservationCancelled;
            events.push_back(event(hold, how, hold.ended, {}));
        }
        if (hold.readySince.isValid())
            events.push_back(event(hold, LoanEventKind::SetAside, hold.readySince, hold.readyUntil));
        events.push_back(event(hold, LoanEventKind::Reserved, hold.placed, {}));
    }
    // The sort is stable, so events of one day keep the order they were added in: loans before
    // holds, and a hold's end before its setting aside and its placing. One placed and set aside
    // on 2 May and collected on 5 May reads collected, set aside, reserved.
    std::stable_sort(events.begin(), events.end(), [](const loans::LoanEvent &a, const loans::LoanEvent &b) { return a.date > b.date; });
    return events;
}

int openHoldsOf(const Connection &connection, qint64 peoId)
{
    Statement statement(connection, QStringLiteral("SELECT count(*) FROM Hold WHERE PeoID = ? AND Ended IS NULL"));
    statement.bindAll({peoId});
    return statement.step() ? int(statement.int64(0)) : 0;
}

// An empty text means that there are no reservations to ask about.
QString deletePersonQuestion(int openHolds)
{
    if (openHolds <= 0)
        return {};
    return QCoreApplication::translate("lw::holds", "This person has %n open reservation(s), which deleting them cancels.", nullptr, openHolds)
        + QLatin1Char(' ') + QCoreApplication::translate("lw::holds", "Are you sure you want to delete this person now?");
}

Settled personDeleted(const Connection &connection, qint64 peoId, QDate today)
{
    // Has to run after the person's row is deleted: settleLocked knows the holds to cancel by that
    // missing row. While the person is still on file nothing is done.
    if (exists(connection, QStringLiteral("SELECT 1 FROM Peo WHERE PeoID = ?"), peoId))
        return {};
    // Goes through every title the person was waiting for, since each may now be set aside for the
    // next in its queue; the result names those holds.
    return settleTitles(connection, QStringLiteral("SELECT DISTINCT TitID FROM Hold WHERE PeoID = ? AND Ended IS NULL ORDER BY TitID"),
                        {peoId}, today);
}

Settled titleDeleted(const Connection &connection, qint64 titId, QDate today)
{
    // As with a person, the row must be gone first; settleLocked then cancels every open hold of
    // the title, and nobody is set aside.
    if (exists(connection, QStringLiteral("SELECT 1 FROM Tit WHERE TitID = ?"), titId))
        return {};
    return settleTitles(connection, QStringLiteral("SELECT DISTINCT TitID FROM Hold WHERE TitID = ? AND Ended IS NULL"), {titId}, today);
}

} // namespace lw::holds
