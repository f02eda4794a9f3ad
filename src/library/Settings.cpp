/*
 * Reads the library's settings from its Lab row into one Settings value, taking each column as
 * text by its name.
 */
#include "library/Settings.h"

#include "library/LoanDates.h"
#include "store/Snapshot.h"

namespace lw::settings {

Settings read(const store::Connection &connection)
{
    const store::Snapshot stored(connection, row());
    auto text = [&stored](const QString &column) { return stored.field(column).toString(); };
    Settings settings;
    for (size_t i = 0; i < settings.personLabels.size(); ++i)
        settings.personLabels[i] = text(QStringLiteral("L%1").arg(i + 1));
    // The numbering goes on after the four person labels, so i from 0 to 2 gives L5 to L7. A fifth
    // person label would read L5 too unless this offset moves.
    for (size_t i = 0; i < settings.titleLabels.size(); ++i)
        settings.titleLabels[i] = text(QStringLiteral("L%1").arg(i + 5));
    settings.loanDays = loans::loanPeriodDays(text(QStringLiteral("DefDaysNum")));
    settings.companyName = text(QStringLiteral("CompanyName"));
    for (size_t i = 0; i < settings.address.size(); ++i)
        settings.address[i] = text(QStringLiteral("Address-%1").arg(i + 1));
    return settings;
}

store::RecordSource row()
{
    return {.table = QStringLiteral("Lab"), .wording = QStringLiteral("Lab")};
}

} // namespace lw::settings
