#pragma once

#include "library/People.h"
#include "store/Connection.h"

#include <QDate>
#include <QString>

#include <vector>

// What the loans tell: which titles are overdue, and the history of a title or a person.
namespace lw::loans {

// A title out past its due date: status "Out" (in any letter case, as the lists take it) and an
// ISO due date before today.
bool isOverdue(const QString &status, const QString &storedDateDue, QDate today);

struct OverdueTitle {
    qint64 titId = 0;
    qint64 peoId = 0;
    QString person;
    QString title;
    QDate due;
    qint64 daysOverdue = 0;
};
// Every title overdue today, by person and then by due date.
std::vector<OverdueTitle> overdueTitles(const store::Connection &connection, QDate today);

// The overdue titles of one borrower, for one reminder.
struct Reminder {
    qint64 peoId = 0;
    QString person;
    std::vector<OverdueTitle> titles;
    std::vector<people::PersonField> fields; // what a printed reminder carries under the name
};
std::vector<Reminder> remindersOf(const std::vector<OverdueTitle> &overdue);
// The same, each with the people fields the office set up, for printing.
std::vector<Reminder> remindersOf(const store::Connection &connection, const std::vector<OverdueTitle> &overdue);

struct PastLoan {
    qint64 titId = 0;
    qint64 peoId = 0;
    QString title;
    QString person;
    QDate out;
    QDate due; // null when none was set
    QDate returned; // null while out
    qint64 loanId = 0;
    int renewals = 0;
};
// A title's loans, newest first.
std::vector<PastLoan> titleHistory(const store::Connection &connection, qint64 titId);
// A person's loans, those still out first, then newest first.
std::vector<PastLoan> personHistory(const store::Connection &connection, qint64 peoId);

// What happened to a title on loan, as a history lists it: one loan gives its lending, each of
// its renewals and its return.
// A reservation of the title gives its placing, its setting aside and its end.
enum class LoanEventKind { Lent, Renewed, Returned, Reserved, SetAside, ReservationCollected, ReservationCancelled, ReservationExpired };
struct LoanEvent {
    LoanEventKind kind = LoanEventKind::Lent;
    QDate date; // null for a renewal made before the dates of renewals were kept
    QDate due; // the due date it set: of a lending or a renewal; the last day a title set aside waits
    qint64 titId = 0;
    qint64 peoId = 0;
    QString title;
    QString person;
};
// The events of the loans, newest first; what happened on one day in the order it happened, last first.
std::vector<LoanEvent> loanEvents(const store::Connection &connection, const std::vector<PastLoan> &loans);
// The name of the event a history shows.
QString eventName(LoanEventKind kind);

// A date of a list as the user reads it: the locale's short date, or nothing.
QString listedDate(QDate date);

} // namespace lw::loans
