/*
 * Takes the list of repaired loans out of the library and words it as a notice. Taking empties the
 * table, so the returned vector is then the sole copy and has to reach repairedLoansNotice before
 * it is dropped. Dates travel as stored text and are put into the reader's form when the notice is
 * built.
 */
#include "library/RepairedLoans.h"

#include "library/ListedNotice.h"
#include "library/LoanDates.h"
#include "store/StoredDates.h"
#include "store/Transaction.h"

#include <QCoreApplication>

namespace lw::loans {

namespace {

// Text that isoDateOf finds no date in is shown as the word "none", so the sentence has no gap in
// it.
QString shown(const QString &iso)
{
    const auto date = store::isoDateOf(iso);
    return date ? shortDate(*date, QLocale()) : QCoreApplication::translate("lw::loans", "none");
}

} // namespace

std::vector<RepairedLoan> takeRepairedLoans(const store::Connection &connection)
{
    // A library without the table has nothing to tell, and the SELECT below would have no table to
    // read.
    if (connection.tableNamed(QStringLiteral("RepairedLoan")).isEmpty())
        return {};
    store::Transaction transaction(connection);
    std::vector<RepairedLoan> loans;
    {
        // The inner block ends this statement before the DELETE empties the table it reads.
        store::Statement statement(connection, QStringLiteral("SELECT coalesce(TitleName, ''), coalesce(DateOut, ''), coalesce(DateDue, ''), "
                                                              "coalesce(LoanDateOut, ''), coalesce(LoanDateDue, '') "
                                                              "FROM RepairedLoan ORDER BY TitleName, TitID"));
        while (statement.step())
            loans.push_back({statement.value(0).toString(), statement.value(1).toString(), statement.value(2).toString(),
                             statement.value(3).toString(), statement.value(4).toString()});
    }
    // In the same transaction as the reading, so rows are removed together with being listed.
    connection.execute(QStringLiteral("DELETE FROM RepairedLoan"));
    transaction.commit();
    return loans;
}

QString repairedLoansNotice(const std::vector<RepairedLoan> &loans)
{
    return listedNotice(QCoreApplication::translate("lw::loans", "These titles that are out had other dates in their loan than on the title; "
                                                                 "the loan now has the title's dates, which the overdue list and the "
                                                                 "history both show:\n\n"),
                        loans.size(), [&loans](size_t item) {
                            // One arg call fills all five places at once, so a title that itself
                            // contains "%2" is not filled in a second time.
                            const RepairedLoan &loan = loans[item];
                            return QCoreApplication::translate("lw::loans", "%1: out %2, due %3 (its loan said out %4, due %5)")
                                .arg(loan.titleName, shown(loan.dateOut), shown(loan.dateDue), shown(loan.loanDateOut),
                                     shown(loan.loanDateDue));
                        });
}

} // namespace lw::loans
