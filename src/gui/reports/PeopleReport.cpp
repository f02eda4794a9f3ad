/*
 * Turns a person into a name line and four optional field lines, printed through the list job that
 * begin() starts and finish() ends.
 */
#include "gui/reports/PeopleReport.h"

#include "gui/reports/FieldText.h"

#include <QCoreApplication>

namespace lw::reports {

PeopleReport::PeopleReport(ReportPrinter &printer, PeopleReportOptions options)
    : job_(printer),
      options_(std::move(options)),
      nameLabel_(QCoreApplication::translate("lw::Reports", "Name"))
{
}

void PeopleReport::begin()
{
    job_.begin(peopleHeading());
}

void PeopleReport::addEntry(const PersonEntry &entry)
{
    name_.resize(0);
    name_ += blanksStripped(entry.first);
    name_ += QLatin1Char(' ');
    name_ += blanksStripped(entry.last);
    job_.printEntryLine(Indent::FirstLine, nameLabel_, name_);
    // The views borrow from entry, which outlives this call; their order pairs field1 with
    // options_.fields[0], and so on.
    const std::array<QStringView, 4> values{entry.field1, entry.field2, entry.field3, entry.field4};
    for (std::size_t i = 0; i < values.size(); ++i)
        job_.printIncludedField(options_.fields[i], values[i]);
    job_.closeEntry();
}

void PeopleReport::finish()
{
    job_.finish();
}

} // namespace lw::reports
