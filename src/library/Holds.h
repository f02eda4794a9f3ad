#pragma once

#include "library/LoanLists.h"
#include "store/Connection.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

// Reservations: a queue per title of the people waiting for it. When a title with a queue comes
// back, it is set aside ("ready") for the first in the queue for the setup's number of days; a
// hold ends lent to its holder, cancelled, or expired when the holder did not come in time, and
// the next in the queue becomes ready. Every write locks the title's row first, so desks that
// reserve, take back and lend one title at once work on it one after another.
namespace lw::holds {

// How many days a title waits for its holder when the setup leaves it empty.
inline constexpr int DefaultHoldDays = 7;

// The days a ready title waits, from the settings row: empty (or no row) means a week.
int holdDays(const store::Connection &connection);

inline const QString EndedLent = QStringLiteral("lent");
inline const QString EndedCancelled = QStringLiteral("cancelled");
inline const QString EndedExpired = QStringLiteral("expired");

struct Hold {
    qint64 holdId = 0;
    qint64 titId = 0;
    qint64 peoId = 0;
    QString title;
    QString person;
    QDate placed;
    QDate readySince; // null while waiting
    QDate readyUntil;
    QDate ended; // null while open
    QString endedHow; // EndedLent, EndedCancelled or EndedExpired once ended
    int place = 0; // place in the title's queue, 1 first (the ready hold); 0 once ended

    bool isOpen() const { return !ended.isValid(); }
    bool isReady() const { return isOpen() && readySince.isValid(); }
};

// --- The queue ---

enum class Reservation {
    Queued, // the person is in the queue now
    LentInstead, // the title was in with no queue, so it was checked out to the person
    AlreadyQueued, // the person was in the queue for it already
    AlreadyLent, // the title is out to this very person
    TitleGone,
    PersonGone,
    ChangedElsewhere, // lending instead found the title changed meanwhile
    LendingRefused, // lending instead was refused by a rule of lending (its sentence is kept)
};

struct ReserveResult {
    Reservation outcome = Reservation::Queued;
    QString person;
    int place = 0; // in the queue, when queued or already queued
    QDate dateDue; // when lent instead
    QString refusal; // the lending rule's sentence, when LendingRefused
    // One sentence for the user, whatever the outcome.
    QString sentence() const;
};

// Puts the person in the title's queue. A title that is in with nobody waiting is lent to the
// person instead, for `loanDays` (the setup's period) or its category's.
ReserveResult reserve(const store::Connection &connection, qint64 titId, qint64 peoId, int loanDays, QDate today);

// Ends an open hold as cancelled. When it was the ready one and the title is in, the next in the
// queue becomes ready; that hold is returned so the desk can set the title aside for them.
struct CancelResult {
    bool done = false; // false: the hold had ended already (at another desk, or expired)
    std::optional<Hold> madeReady;
    QString sentence() const;
};
CancelResult cancel(const store::Connection &connection, qint64 holdId, QDate today);

// --- What lending and taking back do with the queue (called inside their transactions) ---

// The hold that a check-out to `peoId` would pass by: the ready hold of someone else, or, with
// none ready, the first in the queue when that is someone else. Empty when the person may simply
// have the title. The title's row must be locked by the caller's transaction.
std::optional<Hold> holdInTheWay(const store::Connection &connection, qint64 titId, qint64 peoId);
// Whom the title waits for, naming the holder and the date; then the question a check-out past
// that hold asks.
QString heldSentence(const Hold &inTheWay);
QString passQuestion(const Hold &inTheWay);
// After lending the title to `peoId`: their own open hold ends as lent; a ready hold of someone
// else (passed by with the user's consent) waits again, first in the queue.
void titleLent(const store::Connection &connection, qint64 titId, qint64 peoId, QDate today);
// Expires the title's ready hold when its time is over and, when the title is in and nothing is
// ready, makes the first in the queue ready. Returns the ready hold, if any, after that.
std::optional<Hold> settleTitle(const store::Connection &connection, qint64 titId, int days, QDate today);
// The notice of a check-in of a title that is now set aside.
QString putAsideNotice(const Hold &ready);

// --- Runs over the whole library: start-up and the reminders run ---

struct Settled {
    std::vector<Hold> expired; // ready holds past their day, now ended
    std::vector<Hold> madeReady; // holds that became ready as a result
    std::vector<Hold> cancelled; // holds of titles or people no longer on file
};
// Expires every ready hold past its ReadyUntil and makes the next in each queue ready; holds of a
// title or person no longer on file end as cancelled. Each title is settled in a transaction of its own.
Settled expireReadyHolds(const store::Connection &connection, QDate today);

// Every hold ready now, by title.
std::vector<Hold> readyHolds(const store::Connection &connection);

// --- Lists ---

enum class Shown { Waiting, Ready, AllOpen };
// The open holds the reservations window lists, by title and place in the queue.
std::vector<Hold> openHolds(const store::Connection &connection, Shown which);
// A title's or a person's holds, open and ended, newest first.
std::vector<Hold> titleHolds(const store::Connection &connection, qint64 titId);
std::vector<Hold> personHolds(const store::Connection &connection, qint64 peoId);
// A history's loan events with those of the holds put among them, newest first: each hold's
// placing, its setting aside (with the last day it waits) and its end. Of one day, the loans'
// events come first.
std::vector<loans::LoanEvent> withHoldEvents(std::vector<loans::LoanEvent> loanEvents, const std::vector<Hold> &holds);

// --- Deletions ---

// The number of open holds of the person, for the question before deleting them.
int openHoldsOf(const store::Connection &connection, qint64 peoId);
// The question asked before deleting a person with open holds; empty when they have none.
QString deletePersonQuestion(int openHolds);
// After a person or a title was deleted: their open holds end as cancelled and, where a ready hold
// went, the next in the queue becomes ready. Does nothing while the row is still on file.
Settled personDeleted(const store::Connection &connection, qint64 peoId, QDate today);
Settled titleDeleted(const store::Connection &connection, qint64 titId, QDate today);

} // namespace lw::holds
