#include "library/LoanLists.h"

#include "library/LoanDates.h"
#include "library/TitleTexts.h"
#include "store/StoredDates.h"

#include <QHash>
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
    return titlesOut(connection, today, OutList::Overdue);
}

std::vector<OverdueTitle> titlesOut(const store::Connection &connection, QDate today, OutList which)
{
    // Only ISO due dates compare as days; a text the upgrade left to be corrected is not one, and
    // is passed over once read. The test is the length, which both engines take.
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
            reminders.push_back({title.peoId, title.person, {title}});
        } else {
            reminders[*found].titles.push_back(title);
        }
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
