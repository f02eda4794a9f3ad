/*
 * Reads the loan tables into the lists that windows and reminders show: overdue titles, the same
 * titles grouped by borrower, and the histories of a title or a person. A history is fetched as
 * past loans first; loanEvents then looks up each loan's renewals and merges the steps of all
 * loans into one sequence, newest first. Row order carries meaning between these steps: grouping
 * relies on the overdue query's sorting, and events of one day follow the order of the loans
 * passed in.
 */
#include "library/LoanLists.h"

#include "library/LoanDates.h"
#include "library/TitleTexts.h"
#include "store/StoredDates.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace lw::loans {

namespace {

using store::Statement;

// Null or unreadable text becomes an invalid QDate, which the code below takes as "not known" or,
// for a return, as still out.
QDate dateOf(const QVariant &stored)
{
    return store::isoDateOf(stored.toString()).value_or(QDate());
}

// Values are read by position, so the query must select the columns of LoanColumns in that order
// and hold exactly one placeholder, for the key.
std::vector<PastLoan> pastLoans(const store::Connection &connection, const QString &sql, qint64 key)
{
    std::vector<PastLoan> loans;
    Statement statement(connection, sql);
    statement.bindAll({key});
    while (statement.step())
        loans.push_back({statement.int64(0), statement.int64(1), statement.value(2).toString(), statement.value(3).toString(),
                         dateOf(statement.value(4)), dateOf(statement.value(5)), dateOf(statement.value(6)), statement.int64(7),
                         int(statement.int64(8))});
    return loans;
}

const QString LoanColumns =
    QStringLiteral("SELECT TitID, PeoID, TitleName, PeoName, DateOut, DateDue, DateIn, LoanID, Renewals FROM Loan ");

// One loan's events as they followed each other.
std::vector<LoanEvent> eventsOfLoan(const store::Connection &connection, const PastLoan &loan)
{
    const auto event = [&](LoanEventKind kind, QDate date, QDate due) {
        return LoanEvent{kind, date, due, loan.titId, loan.peoId, loan.title, loan.person};
    };
    Statement renewals(connection, QStringLiteral("SELECT DateRenewed, DateDue, DueBefore FROM LoanRenewal WHERE LoanID = ? "
                                                  "ORDER BY RenewalID"));
    renewals.bindAll({loan.loanId});
    std::vector<LoanEvent> renewed;
    // Stands only for a loan with no renewal rows; otherwise the first row's DueBefore, the date
    // in force before any recorded renewal, replaces it.
    QDate firstDue = loan.due;
    while (renewals.step()) {
        if (renewed.empty())
            firstDue = dateOf(renewals.value(2));
        renewed.push_back(event(LoanEventKind::Renewed, dateOf(renewals.value(0)), dateOf(renewals.value(1))));
    }
    // Renewals counted before their dates were kept come first, undated; the due date they set
    // and the one the loan began with are not known.
    const int undated = loan.renewals - int(renewed.size());
    // With 3 renewals counted and 2 rows found, one is undated, so the lending shows no due date:
    // the first recorded DueBefore may already be the result of that earlier renewal. A count
    // below the number of rows adds nothing.
    std::vector<LoanEvent> events{event(LoanEventKind::Lent, loan.out, undated > 0 ? QDate() : firstDue)};
    for (int i = 0; i < undated; ++i)
        events.push_back(event(LoanEventKind::Renewed, {}, {}));
    events.insert(events.end(), renewed.begin(), renewed.end());
    // A loan without a readable return date gets no closing event.
    if (loan.returned.isValid())
        events.push_back(event(LoanEventKind::Returned, loan.returned, {}));
    return events;
}

} // namespace

bool isOverdue(const QString &status, const QString &storedDateDue, QDate today)
{
    // "Out" as the lists and the overdue window select it: in any letter case.
    if (status.compare(titles::StatusOut, Qt::CaseInsensitive) != 0)
        return false;
    const auto due = store::isoDateOf(storedDateDue);
    // A title due today is not overdue yet, and one whose due text is no ISO date never counts as
    // overdue.
    return due && *due < today;
}

std::vector<OverdueTitle> overdueTitles(const store::Connection &connection, QDate today)
{
    // Only ISO due dates compare as days; a text the upgrade left to be corrected is not one,
    // and what has an ISO date's length but is none is passed over below. Both engines read it.
    Statement statement(connection, QStringLiteral(
        "SELECT TitID, coalesce(PeoID, 0), trim(coalesce(PeoName, '')), coalesce(TitleName, ''), DateDue FROM Tit "
        "WHERE Status = 'Out' AND length(DateDue) = 10 AND DateDue < ? "
        "ORDER BY trim(coalesce(PeoName, '')), PeoID, DateDue, TitleName"));
    statement.bindAll({store::isoDate(today)});
    std::vector<OverdueTitle> overdue;
    while (statement.step()) {
        const QDate due = dateOf(statement.value(4));
        if (!due.isValid())
            continue;
        // The query lets through only days before today, so the days late are at least 1: due on 1
        // May and listed on 4 May gives 3.
        overdue.push_back({statement.int64(0), statement.int64(1), statement.value(2).toString(), statement.value(3).toString(),
                           due, due.daysTo(today)});
    }
    return overdue;
}

// Compares each title with the last reminder only, so a borrower's titles must stand together, as
// overdueTitles sorts them; scattered ones would produce several reminders for one person. The
// name is compared as well as the number because titles without a person number all carry 0.
// Titles of (3, Ann), (3, Ann), (5, Ann) make two reminders.
std::vector<Reminder> remindersOf(const std::vector<OverdueTitle> &overdue)
{
    std::vector<Reminder> reminders;
    for (const OverdueTitle &title : overdue) {
        if (reminders.empty() || reminders.back().peoId != title.peoId || reminders.back().person != title.person)
            reminders.push_back({title.peoId, title.person, {}, {}});
        reminders.back().titles.push_back(title);
    }
    return reminders;
}

std::vector<Reminder> remindersOf(const store::Connection &connection, const std::vector<OverdueTitle> &overdue)
{
    std::vector<Reminder> reminders = remindersOf(overdue);
    // Looked up once per reminder, after grouping, rather than once per title.
    for (Reminder &reminder : reminders)
        reminder.fields = people::setUpFields(connection, reminder.peoId);
    return reminders;
}

// LoanID settles the order of loans that went out on the same day, the later entry first.
std::vector<PastLoan> titleHistory(const store::Connection &connection, qint64 titId)
{
    return pastLoans(connection, LoanColumns + QStringLiteral("WHERE TitID = ? ORDER BY DateOut DESC, LoanID DESC"), titId);
}

std::vector<PastLoan> personHistory(const store::Connection &connection, qint64 peoId)
{
    // "DateIn IS NULL" is 1 for a loan still out, so descending order puts what the person has now
    // above everything returned.
    return pastLoans(connection,
                     LoanColumns + QStringLiteral("WHERE PeoID = ? ORDER BY DateIn IS NULL DESC, DateOut DESC, LoanID DESC"), peoId);
}

std::vector<LoanEvent> loanEvents(const store::Connection &connection, const std::vector<PastLoan> &loans)
{
    struct Placed {
        LoanEvent event;
        QDate on; // an undated renewal stands at its lending
        size_t loan;
        size_t step;
    };
    std::vector<Placed> placed;
    for (size_t l = 0; l < loans.size(); ++l) {
        const std::vector<LoanEvent> events = eventsOfLoan(connection, loans[l]);
        // The index within the loan is kept as its step, so an undated renewal, placed on the
        // lending day, still sorts as later than the lending itself. If the lending day is unknown
        // too, the null date puts the event at the end.
        for (size_t e = 0; e < events.size(); ++e)
            placed.push_back({events[e], events[e].date.isValid() ? events[e].date : loans[l].out, l, e});
    }
    // Newest first; of one day, the later step of a loan first, and the loan listed first before the others.
    std::stable_sort(placed.begin(), placed.end(), [](const Placed &a, const Placed &b) {
        // A title lent and returned on one day shows Returned above Lent, because the higher step
        // wins within a loan. Between loans the lower index wins, which keeps the newest-first
        // order of the histories.
        if (a.on != b.on)
            return a.on > b.on;
        if (a.loan != b.loan)
            return a.loan < b.loan;
        return a.step > b.step;
    });
    std::vector<LoanEvent> events;
    events.reserve(placed.size());
    for (const Placed &p : placed)
        events.push_back(p.event);
    return events;
}

// The loans here yield only the first three kinds; the others name the events of holds. Names are
// translated on each call, so they follow the translator installed at that time.
QString eventName(LoanEventKind kind)
{
    switch (kind) {
    case LoanEventKind::Lent:
        return QCoreApplication::translate("lw::loans", "Lent");
    case LoanEventKind::Renewed:
        return QCoreApplication::translate("lw::loans", "Renewed");
    case LoanEventKind::Returned:
        return QCoreApplication::translate("lw::loans", "Returned");
    case LoanEventKind::Reserved:
        return QCoreApplication::translate("lw::loans", "Reserved");
    case LoanEventKind::SetAside:
        return QCoreApplication::translate("lw::loans", "Set aside");
    case LoanEventKind::ReservationCollected:
        return QCoreApplication::translate("lw::loans", "Reservation collected");
    case LoanEventKind::ReservationCancelled:
        return QCoreApplication::translate("lw::loans", "Reservation cancelled");
    case LoanEventKind::ReservationExpired:
        return QCoreApplication::translate("lw::loans", "Reservation expired");
    }
    return {};
}

QString listedDate(QDate date)
{
    // An unknown date leaves its place blank. The default locale is taken here, unlike in the date
    // functions, which are handed theirs.
    return date.isValid() ? shortDate(date, QLocale()) : QString();
}

} // namespace lw::loans
