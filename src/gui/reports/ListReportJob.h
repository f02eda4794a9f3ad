#pragma once

#include "gui/reports/ReportHeading.h"
#include "gui/reports/ReportLayout.h"
#include "gui/reports/ReportPrinter.h"

namespace lw::reports {

// A page may fill until its entries reach this many lines; the entry that gets there stays whole.
inline constexpr qint16 EntryLinesPerPage = 35;

// A field the user may include in a report: the check box's caption and whether it is ticked.
struct OptionalField {
    QString caption{};
    bool included = false;
};

// One list report on its way to the printer: the page counter, the entry line counter and the
// page breaks that follow from them.
class ListReportJob {
public:
    explicit ListReportJob(ReportPrinter &printer);

    // Page 1 with its heading block.
    void begin(ReportHeading report);

    // A line of the current entry, counted.
    void printEntryLine(Indent indent, QStringView label, QStringView value);
    void printEntryLine(Indent indent, const QString &label, const QString &value)
    {
        printEntryLine(indent, QStringView(label), QStringView(value));
    }
    // A further line of the entry for a chosen field, when the stripped value is not empty.
    void printIncludedField(const OptionalField &field, QStringView value);
    // The blank line that closes an entry, then the new page once the page is full.
    void closeEntry();

    void StartNextPage();
    void finish();

    ReportPrinter &printer() { return printer_; }
    qint16 pageCounter() const { return pageCounter_; }
    qint16 entryLineCounter() const { return entryLineCounter_; }

private:
    ReportPrinter &printer_;
    HeadingBlock heading_;
    qint16 pageCounter_ = 1;
    qint16 entryLineCounter_ = 1;
    QString line_; // each field line is made here, in the room of the one before
};

} // namespace lw::reports
