#pragma once

#include "gui/reports/ReportPrinter.h"
#include "library/LoanLists.h"
#include "library/Settings.h"

#include <QDate>
#include <QStringList>

#include <vector>

namespace lw::reports {

// The overdue list as a list report: one entry per title, by person then due date, with the
// page layout, heading and page numbers of the other lists.
void printOverdueList(ReportPrinter &printer, const std::vector<loans::OverdueTitle> &overdue, QDate today);

// Whom the reminders come from: the company name and its address lines from the setup row.
struct Sender {
    QString company;
    QStringList address;
};
Sender senderOf(const settings::Settings &setup);

// The people fields the office set up, "Label: value" a line, as they stand under a name.
void printPersonFields(ReportPrinter &printer, const std::vector<people::PersonField> &fields);

// One page per borrower: the sender, the date, the borrower's name with the people fields the
// office set up (so a colleague can deliver it) and each overdue title with its due date; to be
// handed over or put in an envelope, so no mail server is needed.
void printReminders(ReportPrinter &printer, const Sender &sender, const std::vector<loans::Reminder> &reminders, QDate today);

} // namespace lw::reports
