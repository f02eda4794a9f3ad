#pragma once

#include "gui/reports/ListReportJob.h"

#include <array>

namespace lw::reports {

// What the titles window shows for one title, as its fields hold it.
struct TitleEntry {
    QString title{};
    QString cost{};
    QString field1{};
    QString field2{};
    QString field3{};
    QString status{};
    QString borrower{};
    QString dateDue{};
};

struct TitlesReportOptions {
    // Check2 to Check5: cost and the three user-defined fields, in the order they print.
    std::array<OptionalField, 4> fields{};
    // Check6.
    bool status = true;
};

// The titles report, fed one title at a time while the window walks its list.
class TitlesReport {
public:
    TitlesReport(ReportPrinter &printer, TitlesReportOptions options);

    // Page 1, its heading naming the category chosen in the window.
    void begin(const QString &category);
    void addEntry(const TitleEntry &entry);
    void finish();

private:
    ListReportJob job_;
    TitlesReportOptions options_;
    // Translated once for the whole list, not at every title.
    struct Words {
        QString title;
        QString status;
        QString available;
        QString outToDue;
    } words_;
};

} // namespace lw::reports
