#pragma once

#include "gui/reports/OverdueReport.h"
#include "gui/reports/ReportPrinter.h"
#include "library/Holds.h"
#include "library/People.h"

#include <QDate>

#include <vector>

namespace lw::reports {

// A "ready to collect" slip: the hold set aside and what lets a colleague deliver it.
struct ReadySlip {
    holds::Hold hold;
    std::vector<people::PersonField> fields;
};

// The reservations listed, one entry per hold with its place in the queue, as the other lists
// print; then one "ready to collect" slip a page for each ready hold, to lay on the title set
// aside or hand to its holder.
void printHolds(ReportPrinter &printer, const Sender &sender, const std::vector<holds::Hold> &listed,
                const std::vector<ReadySlip> &slips, QDate today);

} // namespace lw::reports
