#pragma once

#include "store/Connection.h"

#include <QString>

#include <vector>

namespace lw::loans {

// A date of a title that the upgrade could not read for certain and left as it was.
struct UnreadDate {
    QString titleName;
    QString field; // "DateOut" or "DateDue"
    QString stored;
};

// The dates the upgrade left, taken out of the file's list so that they are told once (a file
// that cannot be written now keeps them for the next start); a server, which no upgrade of a
// file's dates reaches, has none. Start-up asks only once the file has passed its checks.
std::vector<UnreadDate> takeUnreadDates(const store::Connection &connection);

// The sentence that lists them; empty when there are none.
QString unreadDatesNotice(const std::vector<UnreadDate> &dates);

} // namespace lw::loans
