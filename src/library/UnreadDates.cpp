#include "library/UnreadDates.h"

#include "library/ListedNotice.h"
#include "store/StoreError.h"
#include "store/Transaction.h"

#include <QCoreApplication>

namespace lw::loans {

namespace {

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
    return listedNotice(QCoreApplication::translate("lw::loans", "These dates could not be read for certain when the database was brought "
                                                                 "up to date, so they were left as they were. Please correct them in the "
                                                                 "titles window:\n\n"),
                        dates.size(), [&dates](size_t item) {
                            const UnreadDate &date = dates[item];
                            const QString field = date.field == QLatin1String("DateOut") ? QCoreApplication::translate("lw::loans", "date out")
                                                                                         : QCoreApplication::translate("lw::loans", "date due");
                            return QCoreApplication::translate("lw::loans", "%1: %2 \"%3\"").arg(date.titleName, field, date.stored);
                        });
}

} // namespace lw::loans
