#include "library/RepairedLoans.h"

#include "library/LoanDates.h"
#include "store/StoredDates.h"
#include "store/Transaction.h"

#include <QCoreApplication>
#include <QStringList>

namespace lw::loans {

namespace {

// A message box holds only so many lines; the rest are counted.
constexpr size_t ListedAtMost = 20;

QString shown(const QString &iso)
{
    const auto date = store::isoDateOf(iso);
    return date ? shortDate(*date, QLocale()) : QCoreApplication::translate("lw::loans", "none");
}

} // namespace

std::vector<RepairedLoan> takeRepairedLoans(const store::Connection &connection)
{
    if (connection.tableNamed(QStringLiteral("RepairedLoan")).isEmpty())
        return {};
    store::Transaction transaction(connection);
    std::vector<RepairedLoan> loans;
    {
        store::Statement statement(connection, QStringLiteral("SELECT coalesce(TitleName, ''), coalesce(DateOut, ''), coalesce(DateDue, ''), "
                                                              "coalesce(LoanDateOut, ''), coalesce(LoanDateDue, '') "
                                                              "FROM RepairedLoan ORDER BY TitleName, TitID"));
        while (statement.step())
            loans.push_back({statement.value(0).toString(), statement.value(1).toString(), statement.value(2).toString(),
                             statement.value(3).toString(), statement.value(4).toString()});
    }
    connection.execute(QStringLiteral("DELETE FROM RepairedLoan"));
    transaction.commit();
    return loans;
}

QString repairedLoansNotice(const std::vector<RepairedLoan> &loans)
{
    if (loans.empty())
        return {};
    QStringList lines;
    for (size_t i = 0; i < loans.size() && i < ListedAtMost; ++i) {
        const RepairedLoan &loan = loans[i];
        lines.append(QCoreApplication::translate("lw::loans", "%1: out %2, due %3 (its loan said out %4, due %5)")
                         .arg(loan.titleName, shown(loan.dateOut), shown(loan.dateDue), shown(loan.loanDateOut),
                              shown(loan.loanDateDue)));
    }
    if (loans.size() > ListedAtMost)
        lines.append(QCoreApplication::translate("lw::loans", "and %1 more.").arg(loans.size() - ListedAtMost));
    return QCoreApplication::translate("lw::loans", "These titles that are out had other dates in their loan than on the title; "
                                                    "the loan now has the title's dates, which the overdue list and the "
                                                    "history both show:\n\n")
        + lines.join(QLatin1Char('\n'));
}

} // namespace lw::loans
