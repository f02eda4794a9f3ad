#include "library/LoanLists.h"

#include "library/LoanDates.h"
#include "library/TitleTexts.h"
#include "store/StoredDates.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>

#include <algorithm>

namespace lw::loans {

namespace {

using store::Statement;

QDate dateOf(const QVariant &stored)
{
    return store::isoDateOf(stored.toString()).value_or(QDate());
}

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
    QDate firstDue = loan.due;
    while (renewals.step()) {
        if (renewed.empty())
            firstDue = dateOf(renewals.value(2));
        renewed.push_back(event(LoanEventKind::Renewed, dateOf(renewals.value(0)), dateOf(renewals.value(1))));
    }
    // Renewals counted before their dates were kept come first, undated; the due date they set
    // and the one the loan began with are not known.
    const int undated = loan.renewals - int(renewed.size());
    std::vector<LoanEvent> events{event(LoanEventKind::Lent, loan.out, undated > 0 ? QDate() : firstDue)};
    for (int i = 0; i < undated; ++i)
        events.push_back(event(LoanEventKind::Renewed, {}, {}));
    events.insert(events.end(), renewed.begin(), renewed.end());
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
    return due && *due < today;
}

std::vector<OverdueTitle> overdueTitles(const store::Connection &connection, QDate today)
{
    return titlesOut(connection, today, OutList::Overdue);
}

std::vector<OverdueTitle> titlesOut(const store::Connection &connection, QDate today, OutList which)
{
    // Only ISO due dates compare as days; a text the upgrade left to be corrected is not one,
    // and what has an ISO date's length but is none is passed over below. Both engines read it.
    const QString isoDue = QStringLiteral("length(DateDue) = 10 ");
    QString condition;
    QVariantList values;
    switch (which) {
    case OutList::Overdue:
        condition = QStringLiteral("AND ") + isoDue + QStringLiteral("AND DateDue < ? ");
        values = {store::isoDate(today)};
        break;
    case OutList::DueWithinWeek:
        condition = QStringLiteral("AND ") + isoDue + QStringLiteral("AND DateDue >= ? AND DateDue <= ? ");
        values = {store::isoDate(today), store::isoDate(today.addDays(DueSoonDays))};
        break;
    case OutList::AllOut:
        break;
    }
    Statement statement(connection, QStringLiteral(
        "SELECT TitID, coalesce(PeoID, 0), trim(coalesce(PeoName, '')), coalesce(TitleName, ''), DateDue, coalesce(CatDesc, ''), DateOut "
        "FROM Tit WHERE Status = 'Out' ") + condition
        + QStringLiteral("ORDER BY trim(coalesce(PeoName, '')), PeoID, DateDue, TitleName"));
    statement.bindAll(values);
    std::vector<OverdueTitle> listed;
    while (statement.step()) {
        const QDate due = dateOf(statement.value(4));
        if (which != OutList::AllOut && !due.isValid())
            continue;
        listed.push_back({statement.int64(0), statement.int64(1), statement.value(2).toString(), statement.value(3).toString(),
                          due, due.isValid() ? due.daysTo(today) : 0, statement.value(5).toString(), dateOf(statement.value(6))});
    }
    return listed;
}

std::vector<Reminder> remindersOf(const std::vector<OverdueTitle> &overdue)
{
    // One reminder per borrower, in the order each first appears in the list.
    std::vector<Reminder> reminders;
    QHash<QString, size_t> placeOf;
    for (const OverdueTitle &title : overdue) {
        const QString borrower = QString::number(title.peoId) + QChar(0x1f) + title.person;
        const auto found = placeOf.constFind(borrower);
        if (found == placeOf.cend()) {
            placeOf.insert(borrower, reminders.size());
            reminders.push_back({title.peoId, title.person, {title}, {}});
        } else {
            reminders[*found].titles.push_back(title);
        }
    }
    return reminders;
}

std::vector<Reminder> remindersOf(const store::Connection &connection, const std::vector<OverdueTitle> &overdue)
{
    std::vector<Reminder> reminders = remindersOf(overdue);
    for (Reminder &reminder : reminders)
        reminder.fields = people::setUpFields(connection, reminder.peoId);
    return reminders;
}

std::vector<PastLoan> titleHistory(const store::Connection &connection, qint64 titId)
{
    return pastLoans(connection, LoanColumns + QStringLiteral("WHERE TitID = ? ORDER BY DateOut DESC, LoanID DESC"), titId);
}

std::vector<PastLoan> personHistory(const store::Connection &connection, qint64 peoId)
{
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
        for (size_t e = 0; e < events.size(); ++e)
            placed.push_back({events[e], events[e].date.isValid() ? events[e].date : loans[l].out, l, e});
    }
    // Newest first; of one day, the later step of a loan first, and the loan listed first before the others.
    std::stable_sort(placed.begin(), placed.end(), [](const Placed &a, const Placed &b) {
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
    return date.isValid() ? shortDate(date, QLocale()) : QString();
}

} // namespace lw::loans
