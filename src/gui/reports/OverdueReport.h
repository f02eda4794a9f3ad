#pragma once

#include "gui/reports/ReportPrinter.h"
#include "library/LoanLists.h"

#include <QDate>
#include <QStringList>

#include <vector>

namespace lw::reports {

// A list of titles out as a table, one line per loan in the list's order, the heading naming
// which titles it holds, with the column headings and the page number on every page.
inline constexpr int OutListRowsPerPage = 40;
void printOutList(ReportPrinter &printer, const std::vector<loans::OverdueTitle> &listed, loans::OutList which, QDate today);

// Whom the reminders come from: the company name and its address lines from the setup row.
struct Sender {
    QString company;
    QStringList address;
};

// One page per borrower: the sender, the date, the borrower's name and each overdue title with
// its due date; to be handed over or put in an envelope, so no mail server is needed.
void printReminders(ReportPrinter &printer, const Sender &sender, const std::vector<loans::Reminder> &reminders, QDate today);

} // namespace lw::reports
