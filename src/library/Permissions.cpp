/*
 * Maps the role of the desk's connection to the two kinds of work and refuses what that role may
 * not do. mayDo only answers, while require throws and so has to come before an operation's first
 * write; the role is asked of the connection on each call.
 */
#include "library/Permissions.h"

#include "store/DeskRole.h"
#include "store/StoreError.h"

#include <QCoreApplication>

namespace lw::permissions {

namespace {

// Each role holds the one before it; only the roles below lendwise_admin are kept from work.
bool roleAllows(store::DeskRole role, Work work)
{
    switch (work) {
    case Work::Lending:
        return role != store::DeskRole::Reader;
    case Work::Managing:
        return role == store::DeskRole::Admin;
    }
    // A Work value the switch does not name is refused.
    return false;
}

} // namespace

bool mayDo(const store::Connection &connection, Work work)
{
    return roleAllows(store::deskRole(connection), work);
}

QString refusal(const store::Connection &connection, Work work)
{
    // The role is not tested here: the refusal is worded even for a desk that may do the work.
    const QString role = store::serverRoleName(store::deskRole(connection));
    if (work == Work::Lending)
        return QCoreApplication::translate("lw::permissions", "This desk's login has the role %1, which may look up, find and print titles but not lend, take back, renew "
                  "or reserve them or send reminders; nothing was written.").arg(role);
    return QCoreApplication::translate("lw::permissions", "This desk's login has the role %1, which may not add, change or delete titles, people or categories, change "
              "the setup, import or restore; nothing was written.").arg(role);
}

void require(const store::Connection &connection, Work work)
{
    if (mayDo(connection, work))
        return;
    throw store::roleRefusal(refusal(connection, work));
}

} // namespace lw::permissions
