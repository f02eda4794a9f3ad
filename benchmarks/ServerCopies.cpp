/*
 * Copies SQLite libraries into databases on a PostgreSQL server and times each copy. The
 * constructor opens one administrative connection and asks whether the login may create databases;
 * the copying then either makes a database and notes its name, or falls back on the one in the
 * URI. The destructor drops the noted databases over that same connection.
 */
#include "benchmarks/ServerCopies.h"

#include "store/DatabaseFile.h"
#include "store/LibraryCopy.h"
#include "store/StoreError.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace lw::bench {

QString withDatabase(const QString &uri, const QString &database)
{
    const qsizetype authority = uri.indexOf(QLatin1String("://"));
    if (authority < 0)
        return uri;
    const qsizetype settings = uri.indexOf(QLatin1Char('?'), authority);
    const qsizetype end = settings < 0 ? uri.size() : settings;
    const qsizetype path = uri.indexOf(QLatin1Char('/'), authority + 3);
    // A slash behind the question mark belongs to a setting, so it counts as no path and the
    // database is inserted at the end.
    const qsizetype from = path < 0 || path > end ? end : path;
    return uri.left(from) + QLatin1Char('/') + database + uri.mid(end);
}

ServerCopies::ServerCopies(const QString &uri) : uri_(uri), admin_(store::PgConnection::open(uri))
{
    mayMakeDatabases_ = admin_.query(QStringLiteral("SELECT rolcreatedb OR rolsuper FROM pg_catalog.pg_roles WHERE rolname = current_user"))
                            .value(0, 0)
                            .toBool();
}

ServerCopies::~ServerCopies()
{
    for (const QString &database : std::as_const(made_)) {
        try {
            admin_.execute(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(database));
        } catch (const store::StoreError &) {
            // A database left behind holds a copy of a generated library, nothing of the user's.
        }
    }
}

std::optional<ServerLibrary> ServerCopies::copy(const QString &path, int titles, bool largest, QString &why)
{
    ServerLibrary library{uri_, 0};
    if (mayMakeDatabases_) {
        // A second copy with the same number of titles in this process replaces the first one's
        // database.
        const QString database = QStringLiteral("lendwise_bench_%1_%2").arg(QCoreApplication::applicationPid()).arg(titles);
        admin_.execute(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(database));
        admin_.execute(QStringLiteral("CREATE DATABASE %1").arg(database));
        // Noted before the copying starts, so a database whose copy fails is dropped too.
        made_.append(database);
        library.uri = withDatabase(uri_, database);
    } else if (!largest) {
        why = QStringLiteral("the server's login may not make databases, so only the largest library goes to the database named");
        return std::nullopt;
    }
    try {
        QElapsedTimer clock;
        clock.start();
        const store::SqliteConnection file = store::openLendwiseDatabase(path);
        store::PgConnection server = store::PgConnection::open(library.uri);
        store::copyLibrary(file, server);
        library.copyMs = double(clock.nsecsElapsed()) / 1e6;
    } catch (const store::StoreError &e) {
        why = e.sentence();
        return std::nullopt;
    }
    return library;
}

} // namespace lw::bench
