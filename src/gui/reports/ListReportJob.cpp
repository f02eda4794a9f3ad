#include "gui/reports/ListReportJob.h"

#include "gui/reports/FieldText.h"

namespace lw::reports {

ListReportJob::ListReportJob(ReportPrinter &printer)
    : printer_(printer)
{
}

void ListReportJob::begin(ReportHeading report)
{
    heading_ = HeadingBlock(report);
    pageCounter_ = 1;
    heading_.print(printer_, pageCounter_);
    entryLineCounter_ = 1;
}

void ListReportJob::printEntryLine(Indent indent, QStringView label, QStringView value)
{
    PrintFieldLine(printer_, indent, label, value, line_);
    ++entryLineCounter_;
}

void ListReportJob::printIncludedField(const OptionalField &field, QStringView value)
{
    const QStringView stripped = blanksStripped(value);
    if (field.included && !stripped.isEmpty())
        printEntryLine(Indent::FurtherLine, field.caption, stripped);
}

// The break comes before anyone looks for a further entry, so a report whose last entry fills
// its page ends with a page that holds the heading block alone.
void ListReportJob::closeEntry()
{
    PrintBlankLine(printer_);
    ++entryLineCounter_;
    if (entryLineCounter_ > EntryLinesPerPage)
        StartNextPage();
}

void ListReportJob::StartNextPage()
{
    printer_.newPage();
    ++pageCounter_;
    heading_.print(printer_, pageCounter_);
    entryLineCounter_ = 1;
}

void ListReportJob::finish()
{
    FinishReport(printer_);
}

} // namespace lw::reports
