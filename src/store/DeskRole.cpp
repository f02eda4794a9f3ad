/*
 * Tells what a desk's login may do on the server, words the refusal for it and hands the roles
 * their privileges. One query reads the role; the answer is stored in the connection's own slot,
 * so later calls on that connection ask nothing. A connection to a file is answered as Admin
 * before any server is reached. Granting doesn't use the stored role: it asks the server its own
 * question first.
 */
#include "store/DeskRole.h"

#include "store/Connection.h"
#include "store/Postgres.h"
#include "store/ServerMigrations.h"

#include <QCoreApplication>

namespace lw::store {

namespace {

// The outer aggregates have no GROUP BY, so one row comes back even when pg_roles holds none of
// the three names; coalesce then turns each missing answer into false.
DeskRole askServer(PgConnection &server)
{
    // pg_has_role() with a role's number never fails for a role that is not there, as its name would.
    const PgResult answer = server.query(QStringLiteral(
        "SELECT coalesce((SELECT pg_has_role(relowner, 'USAGE') FROM pg_class WHERE oid = to_regclass('lendwise_schema')), false), "
        "coalesce(bool_or(pg_has_role(oid, 'USAGE')) FILTER (WHERE rolname = 'lendwise_admin'), false), "
        "coalesce(bool_or(pg_has_role(oid, 'USAGE')) FILTER (WHERE rolname = 'lendwise_desk'), false), "
        "coalesce(bool_or(pg_has_role(oid, 'USAGE')) FILTER (WHERE rolname = 'lendwise_reader'), false) "
        "FROM pg_roles WHERE rolname IN ('lendwise_admin', 'lendwise_desk', 'lendwise_reader')"));
    // Tested from the widest role down, since a wider role holds the narrower ones: a desk login
    // can answer true for both lendwise_desk and lendwise_reader and must come out as Desk.
    const bool owner = answer.value(0, 0).toBool();
    if (owner || answer.value(0, 1).toBool())
        return DeskRole::Admin;
    if (answer.value(0, 2).toBool())
        return DeskRole::Desk;
    if (answer.value(0, 3).toBool())
        return DeskRole::Reader;
    return DeskRole::Admin;
}

} // namespace

QString serverRoleName(DeskRole role)
{
    switch (role) {
    case DeskRole::Reader:
        return QStringLiteral("lendwise_reader");
    case DeskRole::Desk:
        return QStringLiteral("lendwise_desk");
    case DeskRole::Admin:
        break;
    }
    return QStringLiteral("lendwise_admin");
}

DeskRole deskRole(PgConnection &server)
{
    // A reference into the connection, so the assignment below is what remembers the role. If the
    // query throws, the slot stays empty and the next call asks again.
    std::optional<DeskRole> &known = server.deskRole();
    if (!known)
        known = askServer(server);
    return *known;
}

DeskRole deskRole(const Connection &connection)
{
    return connection.isServer() ? deskRole(connection.server()) : DeskRole::Admin;
}

QString roleRefusalSentence(DeskRole role, const QString &server, const QString &engineText)
{
    switch (role) {
    case DeskRole::Reader:
        return QCoreApplication::translate("lw::store", "This desk's login has the role lendwise_reader, which may look up, find and print but not change the "
                  "library, so nothing was saved.");
    case DeskRole::Desk:
        return QCoreApplication::translate("lw::store", "This desk's login has the role lendwise_desk, which may lend, take back, renew and reserve titles but not "
                  "add, change or delete titles, people or categories, change the setup, import or restore, so nothing was saved.");
    case DeskRole::Admin:
        break;
    }
    // Both texts go in by one arg() call, so a "%2" inside the server's name is not taken for a
    // placeholder.
    return QCoreApplication::translate("lw::store", "The database server (%1) does not allow this desk's login to do this: %2. Nothing was saved.").arg(server, engineText);
}

void grantServerRoles(PgConnection &server)
{
    // Asked before the transaction, so a desk with nothing to grant takes no lock.
    const PgResult lacking = server.query(QStringLiteral(
        "SELECT lendwise_roles_lack_grants() AND pg_has_role((SELECT relowner FROM pg_class WHERE oid = to_regclass('lendwise_schema')), 'USAGE')"));
    if (!lacking.value(0, 0).toBool())
        return;
    PgTransaction transaction(server);
    lockServerTables(server);
    server.execute(QStringLiteral("SELECT lendwise_grant_roles()"));
    transaction.commit();
}

} // namespace lw::store
