#include "library/UnreadDates.h"

#include "store/StoreError.h"
#include "store/Transaction.h"

#include <QCoreApplication>
#include <QStringList>

namespace lw::loans {

namespace {

// A message box holds only so many lines; the rest are counted.
constexpr size_t ListedAtMost = 20;

bool hasUnreadDateTable(const store::Connection &connection)
{
    return !connection.tableNamed(QStringLiteral("UnreadDate")).isEmpty();
}

} // namespace

std::vector<UnreadDate> takeUnreadDates(const store::Connection &connection)
{
    // A file upgraded by a build that noted nothing has nothing to tell.
    if (!hasUnreadDateTable(connection))
        return {};
    std::vector<UnreadDate> dates;
    {
        store::Statement statement(connection, QStringLiteral("SELECT coalesce(TitleName, ''), Field, coalesce(Stored, '') "
                                                                    "FROM UnreadDate ORDER BY TitleName, TitID, Field DESC"));
        while (statement.step())
            dates.push_back({statement.value(0).toString(), statement.value(1).toString(), statement.value(2).toString()});
    }
    // A start with nothing to tell writes nothing.
    if (dates.empty())
        return dates;
    try {
        store::Transaction transaction(connection);
        connection.execute(QStringLiteral("DELETE FROM UnreadDate"));
        transaction.commit();
    } catch (const store::StoreError &) {
        // A file that cannot be written now (a full disk) keeps the list, and the next start tells
        // it again: the user did not ask for anything to be saved.
    }
    return dates;
}

QString unreadDatesNotice(const std::vector<UnreadDate> &dates)
{
    if (dates.empty())
        return {};
    QStringList lines;
    for (size_t i = 0; i < dates.size() && i < ListedAtMost; ++i) {
        const UnreadDate &date = dates[i];
        lines.append(QCoreApplication::translate("lw::loans", "%1: %2 \"%3\"")
                         .arg(date.titleName, date.field == QLatin1String("DateOut") ? QCoreApplication::translate("lw::loans", "date out")
                                                                                      : QCoreApplication::translate("lw::loans", "date due"),
                              date.stored));
    }
    if (dates.size() > ListedAtMost)
        lines.append(QCoreApplication::translate("lw::loans", "and %1 more.").arg(dates.size() - ListedAtMost));
    return QCoreApplication::translate("lw::loans", "These dates could not be read for certain when the database was brought "
                                                    "up to date, so they were left as they were. Please correct them in the "
                                                    "titles window:\n\n")
        + lines.join(QLatin1Char('\n'));
}

} // namespace lw::loans
