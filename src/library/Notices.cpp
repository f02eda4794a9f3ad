/*
 * Reads the notices of one title or one person for the history and words them for the user. Both
 * lists go through listed, which joins in the names and asks stateOf what the Sent and Result
 * columns mean. The reminder run uses stateOf as well, to decide whether a reminder may go again,
 * so a change to it also changes what is sent.
 */
#include "library/Notices.h"

#include <QCoreApplication>

namespace lw::notices {

namespace {

// The left joins keep a notice whose title or person is deleted. listed reads these columns by
// position, so their order must match it.
const QString Columns = QStringLiteral(
    "SELECT n.TitID, n.PeoID, coalesce(t.TitleName, ''), trim(coalesce(p.PeoFname, '') || ' ' || coalesce(p.PeoLname, '')), "
    "n.Kind, n.Queued, n.Sent, n.Result FROM Notice n LEFT JOIN Tit t ON t.TitID = n.TitID LEFT JOIN Peo p ON p.PeoID = n.PeoID ");

std::vector<Notice> listed(const store::Connection &connection, const QString &condition, qint64 key)
{
    // Notices of one reminder share the same Queued text; NoticeID then settles their order.
    store::Statement statement(connection, Columns + condition + QStringLiteral(" ORDER BY n.Queued DESC, n.NoticeID DESC"));
    statement.bindAll({key});
    std::vector<Notice> found;
    while (statement.step()) {
        const QString result = statement.value(7).toString();
        // The reason is what follows the first ": ", so "failed: a: b" gives "a: b" and a plain
        // "sent" gives an empty text.
        found.push_back({statement.int64(0), statement.int64(1), statement.value(2).toString(), statement.value(3).toString(),
                         statement.value(4).toString(), QDateTime::fromString(statement.value(5).toString(), Qt::ISODate),
                         stateOf(statement.value(6), statement.value(7)), result.section(QStringLiteral(": "), 1)});
    }
    return found;
}

} // namespace

State stateOf(const QVariant &sent, const QVariant &result)
{
    if (!sent.isNull() && !sent.toString().isEmpty())
        return State::Sent;
    // A row with neither column filled was queued but got no outcome, which makes it Unknown and
    // not Failed.
    return result.toString().startsWith(QLatin1String("failed")) ? State::Failed : State::Unknown;
}

std::vector<Notice> ofTitle(const store::Connection &connection, qint64 titId)
{
    return listed(connection, QStringLiteral("WHERE n.TitID = ?"), titId);
}

std::vector<Notice> ofPerson(const store::Connection &connection, qint64 peoId)
{
    return listed(connection, QStringLiteral("WHERE n.PeoID = ?"), peoId);
}

QString shownKind(const Notice &notice)
{
    if (notice.kind == QLatin1String("due soon"))
        return QCoreApplication::translate("lw::notices", "due soon");
    if (notice.kind == QLatin1String("overdue"))
        return QCoreApplication::translate("lw::notices", "overdue");
    if (notice.kind == QLatin1String("ready to collect"))
        return QCoreApplication::translate("lw::notices", "ready to collect");
    // A kind not listed above is shown as stored.
    return notice.kind;
}

QString describedState(const Notice &notice)
{
    switch (notice.state) {
    case State::Sent:
        return QCoreApplication::translate("lw::notices", "sent");
    case State::Failed:
        return QCoreApplication::translate("lw::notices", "not sent: %1").arg(notice.reason);
    case State::Unknown:
        return notice.reason.isEmpty()
                   ? QCoreApplication::translate("lw::notices", "not known whether it arrived: the run was cut off while it was under way")
                   : QCoreApplication::translate("lw::notices", "not known whether it arrived: %1").arg(notice.reason);
    }
    return {};
}

} // namespace lw::notices
