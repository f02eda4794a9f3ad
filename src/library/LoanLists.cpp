#include "library/LoanLists.h"

#include "library/LoanDates.h"
#include "library/TitleTexts.h"
#include "store/StoredDates.h"

#include <QLocale>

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
                         dateOf(statement.value(4)), dateOf(statement.value(5)), dateOf(statement.value(6))});
    return loans;
}

const QString LoanColumns = QStringLiteral("SELECT TitID, PeoID, TitleName, PeoName, DateOut, DateDue, DateIn FROM Loan ");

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
    // Only ISO due dates compare as days; a text the upgrade left to be corrected is not one, and
    // is passed over once read. The test is the length, which both engines take.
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
        overdue.push_back({statement.int64(0), statement.int64(1), statement.value(2).toString(), statement.value(3).toString(),
                           due, due.daysTo(today)});
    }
    return overdue;
}

std::vector<Reminder> remindersOf(const std::vector<OverdueTitle> &overdue)
{
    std::vector<Reminder> reminders;
    for (const OverdueTitle &title : overdue) {
        if (reminders.empty() || reminders.back().peoId != title.peoId || reminders.back().person != title.person)
            reminders.push_back({title.peoId, title.person, {}});
        reminders.back().titles.push_back(title);
    }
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

QString listedDate(QDate date)
{
    return date.isValid() ? shortDate(date, QLocale()) : QString();
}

} // namespace lw::loans
