/*
 * Makes short-lived PostgreSQL logins that belong to the library's roles and hands out URIs that
 * open a test database through them. The constructor first makes sure the shared roles exist, then
 * grants them their privileges in the given database. Each uriFor() call adds one login, and the
 * destructor drops those logins but leaves the roles, which other tests may be using.
 */
#include "support/ServerLogins.h"

#include "store/Postgres.h"
#include "support/PgTestDatabase.h"

#include <QCoreApplication>

#include <atomic>

namespace lw::test {

namespace {

QString asUser(const QString &uri, const QString &user)
{
    QString changed = uri;
    // The URI has to name its user as "user=lendwise"; without that text it comes back unchanged.
    // With it, "?user=lendwise" becomes "?user=postgres" for the superuser.
    changed.replace(QStringLiteral("user=lendwise"), QStringLiteral("user=") + user);
    return changed;
}

} // namespace

QString ServerLogins::superuserUri()
{
    return asUser(PgTestDatabase::serverUri(), QStringLiteral("postgres"));
}

ServerLogins::ServerLogins(const QString &databaseUri) : databaseUri_(databaseUri)
{
    store::PgConnection server = store::PgConnection::open(superuserUri());
    // Tests side by side may make them at the same moment.
    server.execute(QStringLiteral(
        "DO $$ DECLARE r text; BEGIN "
        "FOREACH r IN ARRAY ARRAY['lendwise_reader', 'lendwise_desk', 'lendwise_admin'] LOOP "
        "  IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = r) THEN "
        "    BEGIN EXECUTE format('CREATE ROLE %I NOLOGIN', r); EXCEPTION WHEN duplicate_object OR unique_violation THEN END; "
        "  END IF; "
        "END LOOP; "
        "BEGIN GRANT lendwise_reader TO lendwise_desk; GRANT lendwise_desk TO lendwise_admin; "
        "EXCEPTION WHEN unique_violation THEN END; "
        "END $$"));
    // The privileges are granted over the owner's connection to the test database itself, and only
    // after the block above, because a grant to a missing role fails.
    store::PgConnection owner = store::PgConnection::open(databaseUri_);
    store::grantServerRoles(owner);
}

ServerLogins::~ServerLogins()
{
    try {
        store::PgConnection server = store::PgConnection::open(superuserUri());
        for (const QString &login : std::as_const(made_))
            server.execute(QStringLiteral("DROP ROLE IF EXISTS %1").arg(login));
    } catch (const std::exception &e) {
        qWarning("A test login was left on the server: %s", e.what());
    }
}

QString ServerLogins::uriFor(store::DeskRole role)
{
    static std::atomic<int> made{0};
    // Roles belong to the whole server and not to one database, so the name carries the process
    // and a running number to keep parallel tests apart.
    const QString login = QStringLiteral("lw_login_%1_%2").arg(QCoreApplication::applicationPid()).arg(++made);
    store::PgConnection server = store::PgConnection::open(superuserUri());
    server.execute(QStringLiteral("CREATE ROLE %1 LOGIN IN ROLE %2").arg(login, store::serverRoleName(role)));
    made_.append(login);
    return asUser(databaseUri_, login);
}

} // namespace lw::test
