#include "gui/reports/TitlesReport.h"

#include "gui/reports/FieldText.h"

#include <QCoreApplication>

#include <optional>

namespace lw::reports {

namespace {

// Only the two exact states get a line; anything else in the status field prints nothing.
std::optional<QString> statusValue(const TitleEntry &entry)
{
    const QString status = stripBlanks(entry.status);
    if (status == QLatin1String("In"))
        return QCoreApplication::translate("lw::Reports", "Available");
    if (status == QLatin1String("Out"))
        return QCoreApplication::translate("lw::Reports", "Out to %1 Due: %2").arg(stripBlanks(entry.borrower), stripBlanks(entry.dateDue));
    return std::nullopt;
}

} // namespace

TitlesReport::TitlesReport(ReportPrinter &printer, TitlesReportOptions options)
    : job_(printer),
      options_(std::move(options))
{
}

void TitlesReport::begin(const QString &category)
{
    job_.begin(titlesHeading(category));
}

void TitlesReport::addEntry(const TitleEntry &entry)
{
    job_.printEntryLine(Indent::FirstLine, QCoreApplication::translate("lw::Reports", "Title"), stripBlanks(entry.title));
    const std::array values{entry.cost, entry.field1, entry.field2, entry.field3};
    for (std::size_t i = 0; i < values.size(); ++i)
        job_.printIncludedField(options_.fields[i], values[i]);
    if (options_.status) {
        if (const auto status = statusValue(entry))
            job_.printEntryLine(Indent::FurtherLine, QCoreApplication::translate("lw::Reports", "Status"), *status);
    }
    job_.closeEntry();
}

void TitlesReport::finish()
{
    job_.finish();
}

} // namespace lw::reports
