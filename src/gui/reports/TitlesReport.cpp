/*
 * Turns titles into entries of a list report and leaves the printing to job_. The calls run begin,
 * addEntry for each title, then finish. An entry is its title line, the chosen optional fields and
 * perhaps a status line, and closeEntry marks its end.
 */
#include "gui/reports/TitlesReport.h"

#include "gui/reports/FieldText.h"

#include <QCoreApplication>

namespace lw::reports {

TitlesReport::TitlesReport(ReportPrinter &printer, TitlesReportOptions options)
    : job_(printer),
      options_(std::move(options)),
      words_{QCoreApplication::translate("lw::Reports", "Title"), QCoreApplication::translate("lw::Reports", "Status"),
             QCoreApplication::translate("lw::Reports", "Available"), QCoreApplication::translate("lw::Reports", "Out to %1 Due: %2")}
{
}

void TitlesReport::begin(const QString &category)
{
    job_.begin(titlesHeading(category));
}

void TitlesReport::addEntry(const TitleEntry &entry)
{
    job_.printEntryLine(Indent::FirstLine, words_.title, blanksStripped(entry.title));
    // Has to keep the order of options_.fields, because the loop pairs the two by index: 0 is the
    // cost in both.
    const std::array<QStringView, 4> values{entry.cost, entry.field1, entry.field2, entry.field3};
    for (std::size_t i = 0; i < values.size(); ++i)
        job_.printIncludedField(options_.fields[i], values[i]);
    // Only the two exact states get a line; anything else in the status field prints nothing.
    if (options_.status) {
        // The comparison is case-sensitive, so "in" prints no line. Borrower and date go into one
        // arg call, so a "%2" inside a borrower's name is not taken for the date's place.
        const QStringView status = blanksStripped(entry.status);
        if (status == QLatin1String("In"))
            job_.printEntryLine(Indent::FurtherLine, words_.status, words_.available);
        else if (status == QLatin1String("Out"))
            job_.printEntryLine(Indent::FurtherLine, words_.status,
                                words_.outToDue.arg(blanksStripped(entry.borrower), blanksStripped(entry.dateDue)));
    }
    job_.closeEntry();
}

void TitlesReport::finish()
{
    job_.finish();
}

} // namespace lw::reports
