// The upgrade that brings the desks' roles, on a server of its own that has never held them:
// a library whose owner may not make roles opens without them; one whose owner may makes them,
// each holding the one before, with their privileges on every table; and an older library gets
// them at its owner's next open.
#include "store/DeskRole.h"
#include "store/Library.h"
#include "store/ServerSchema.h"

#include <QFile>
#include <QTest>

using namespace lw;

// The test functions run in the order they are declared, and that order matters: roles belong to
// the whole PostgreSQL server, not to one database. The first function needs a server without
// them, the second makes them, and the last one names them in its REVOKE, which PostgreSQL refuses
// for a role that does not exist.
class TestServerRoles : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void aLibraryWhoseOwnerMayNotMakeRolesOpensWithoutThem();
    void anOwnerThatMayMakeRolesMakesThemWithTheirPrivileges_data();
    void anOwnerThatMayMakeRolesMakesThemWithTheirPrivileges();
    void aLibraryMadeBeforeTheRolesGetsThemAtItsOwnersNextOpen();

private:
    QString uri(const QString &database, const QString &user) const
    {
        return QStringLiteral("postgresql:///%1?host=%2&port=%3&user=%4").arg(database, socket_, port_, user);
    }
    // A database of the library's tables, made afresh by the login.
    void makeLibrary(const QString &database, const QString &owner);
    bool holds(const QString &database, const QString &question, const QVariantList &values = {});

    QString socket_;
    QString port_;
};

void TestServerRoles::initTestCase()
{
    // An unset variable gives an empty file name, which cannot be opened, so the skip below covers
    // both cases; a skip here leaves out every test of the class.
    QFile env(qEnvironmentVariable("LENDWISE_TEST_PG_TLS"));
    if (!env.open(QIODevice::ReadOnly))
        QSKIP("No server of its own: LENDWISE_TEST_PG_TLS names no file (ctest starts one).");
    // The prefix is cut off by its length: SOCKET= has 7 characters, PORT= has 5, so PORT=5433
    // leaves 5433. Lines with other names are passed over.
    for (const QByteArray &line : env.readAll().split('\n')) {
        if (line.startsWith("SOCKET="))
            socket_ = QString::fromUtf8(line.mid(7));
        if (line.startsWith("PORT="))
            port_ = QString::fromUtf8(line.mid(5));
    }
    store::PgConnection admin = store::PgConnection::open(uri(QStringLiteral("postgres"), QStringLiteral("postgres")));
    admin.execute(QStringLiteral("DROP ROLE IF EXISTS lw_maker; CREATE ROLE lw_maker LOGIN CREATEDB CREATEROLE"));
}

// Drops and creates the database as postgres, then connects as the owner, so that the tables
// belong to that login and its rights decide what createServerTables can do. The database name
// goes into the SQL unquoted, so it must be a plain name in small letters.
void TestServerRoles::makeLibrary(const QString &database, const QString &owner)
{
    store::PgConnection admin = store::PgConnection::open(uri(QStringLiteral("postgres"), QStringLiteral("postgres")));
    // FORCE ends sessions that are still connected, which would otherwise make the drop fail. The
    // drop and the create are separate calls because PostgreSQL runs neither inside a transaction
    // block.
    admin.execute(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(database));
    admin.execute(QStringLiteral("CREATE DATABASE %1 OWNER %2").arg(database, owner));
    store::PgConnection made = store::PgConnection::open(uri(database, owner));
    store::PgTransaction transaction(made);
    store::createServerTables(made, true);
    transaction.commit();
}

// Connects to the named database itself, since the privilege functions look tables up in the
// current one. Those questions name the role they ask about, so asking as postgres does not change
// the answer. Only the first column of the first row is read.
bool TestServerRoles::holds(const QString &database, const QString &question, const QVariantList &values)
{
    store::PgConnection admin = store::PgConnection::open(uri(database, QStringLiteral("postgres")));
    return admin.query(question, values).value(0, 0).toBool();
}

void TestServerRoles::aLibraryWhoseOwnerMayNotMakeRolesOpensWithoutThem()
{
    if (holds(QStringLiteral("postgres"), QStringLiteral("SELECT count(*) > 0 FROM pg_roles WHERE rolname LIKE 'lendwise\\_%'")))
        QSKIP("An earlier run on this server made the roles.");
    makeLibrary(QStringLiteral("lw_before_roles"), QStringLiteral("lendwise"));
    QVERIFY(!holds(QStringLiteral("postgres"), QStringLiteral("SELECT count(*) > 0 FROM pg_roles WHERE rolname LIKE 'lendwise\\_%'")));
    const store::Connection library = store::openLibrary(uri(QStringLiteral("lw_before_roles"), QStringLiteral("lendwise")));
    QCOMPARE(store::deskRole(library), store::DeskRole::Admin);
}

void TestServerRoles::anOwnerThatMayMakeRolesMakesThemWithTheirPrivileges_data()
{
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("answer");
    const auto row = [](const char *name, const char *question, bool answer) {
        QTest::newRow(name) << QString::fromLatin1(question) << answer;
    };
    row("the desk holds the reader", "SELECT pg_has_role('lendwise_desk', 'lendwise_reader', 'MEMBER')", true);
    row("the admin holds the desk", "SELECT pg_has_role('lendwise_admin', 'lendwise_desk', 'MEMBER')", true);
    row("no role may log in", "SELECT NOT bool_or(rolcanlogin) FROM pg_roles WHERE rolname LIKE 'lendwise\\_%'", true);
    row("the reader reads every table",
        "SELECT bool_and(has_table_privilege('lendwise_reader', format('%I', tablename), 'SELECT')) FROM pg_tables "
        "WHERE schemaname = 'public'",
        true);
    // Paired with the row on titlename below: the two together show that UPDATE is granted on
    // chosen columns, as a grant on the whole table would make both true.
    row("the reader writes the search texts", "SELECT has_column_privilege('lendwise_reader', 'tit', 'titfind', 'UPDATE')", true);
    row("the reader lends nothing", "SELECT has_table_privilege('lendwise_reader', 'loan', 'INSERT')", false);
    row("the reader changes no title", "SELECT has_column_privilege('lendwise_reader', 'tit', 'titlename', 'UPDATE')", false);
    row("the desk lends", "SELECT has_table_privilege('lendwise_desk', 'loan', 'INSERT') AND has_table_privilege('lendwise_desk', 'hold', 'UPDATE')",
        true);
    row("the desk marks a title out", "SELECT has_column_privilege('lendwise_desk', 'tit', 'status', 'UPDATE')", true);
    row("the desk renames no title", "SELECT has_column_privilege('lendwise_desk', 'tit', 'titlename', 'UPDATE')", false);
    row("the desk deletes no title", "SELECT has_table_privilege('lendwise_desk', 'tit', 'DELETE')", false);
    row("the desk changes no setup", "SELECT has_table_privilege('lendwise_desk', 'lab', 'UPDATE')", false);
    row("the admin deletes and empties every table",
        "SELECT bool_and(has_table_privilege('lendwise_admin', format('%I', tablename), 'DELETE') "
        "AND has_table_privilege('lendwise_admin', format('%I', tablename), 'TRUNCATE')) FROM pg_tables "
        "WHERE schemaname = 'public'",
        true);
    // PostgreSQL lets everyone execute a new function by default, so the next row is false only
    // where that default was revoked.
    row("the admin chooses the sort language", "SELECT has_function_privilege('lendwise_admin', 'lendwise_sort_in(text)', 'EXECUTE')", true);
    row("the desk does not", "SELECT has_function_privilege('lendwise_desk', 'lendwise_sort_in(text)', 'EXECUTE')", false);
}

void TestServerRoles::anOwnerThatMayMakeRolesMakesThemWithTheirPrivileges()
{
    QFETCH(QString, question);
    QFETCH(bool, answer);
    // This function runs once for each data row, but the library is made for the first only; the
    // other rows question the same database.
    static bool made = false;
    if (!made) {
        makeLibrary(QStringLiteral("lw_with_roles"), QStringLiteral("lw_maker"));
        made = true;
    }
    QCOMPARE(holds(QStringLiteral("lw_with_roles"), question), answer);
}

void TestServerRoles::aLibraryMadeBeforeTheRolesGetsThemAtItsOwnersNextOpen()
{
    makeLibrary(QStringLiteral("lw_older"), QStringLiteral("lendwise"));
    store::PgConnection owner = store::PgConnection::open(uri(QStringLiteral("lw_older"), QStringLiteral("lendwise")));
    // Takes the privileges away to give the state of an older library: the tables are there, and
    // the roles too, but the roles have nothing on them.
    owner.execute(QStringLiteral("REVOKE ALL ON ALL TABLES IN SCHEMA public FROM lendwise_reader, lendwise_desk, lendwise_admin"));
    const QString reads = QStringLiteral("SELECT has_table_privilege('lendwise_reader', 'tit', 'SELECT')");
    QVERIFY(!holds(QStringLiteral("lw_older"), reads));
    // The connection is dropped at once, as only what the open does to the privileges counts. The
    // login lendwise cannot make roles, but as the owner it can grant on its own tables.
    store::openLibrary(uri(QStringLiteral("lw_older"), QStringLiteral("lendwise")));
    QVERIFY(holds(QStringLiteral("lw_older"), reads));
    QVERIFY(holds(QStringLiteral("lw_older"), QStringLiteral("SELECT has_table_privilege('lendwise_desk', 'loan', 'INSERT')")));
}

QTEST_GUILESS_MAIN(TestServerRoles)
#include "tst_serverroles.moc"
