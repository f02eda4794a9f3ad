#pragma once

#include "gui/reports/ListReportJob.h"

#include <array>

namespace lw::reports {

// What the people window shows for one person, as its fields hold it.
struct PersonEntry {
    QString first{};
    QString last{};
    QString field1{};
    QString field2{};
    QString field3{};
    QString field4{};
};

struct PeopleReportOptions {
    // Check2 to Check5: the four user-defined fields, in the order they print.
    std::array<OptionalField, 4> fields{};
};

// The people list report, fed one person at a time while the window walks its list.
class PeopleReport {
public:
    PeopleReport(ReportPrinter &printer, PeopleReportOptions options);

    void begin();
    void addEntry(const PersonEntry &entry);
    void finish();

private:
    ListReportJob job_;
    PeopleReportOptions options_;
    // Translated once for the whole list, not at every person.
    QString nameLabel_;
    QString name_; // each person's name is put together here, in the room of the one before
};

} // namespace lw::reports
