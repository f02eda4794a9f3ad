#pragma once

#include "store/Postgres.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace lw::bench {

struct ServerLibrary {
    QString uri; // of the database the library was copied into
    double copyMs = 0; // lendwise --copy-to's work: the file read, the rows written and compared
};

// The databases on a server that the benchmark copies its libraries into. Where the login may
// make databases, each library gets one of its own, dropped again when this ends; otherwise the
// database named receives the largest library alone and keeps it, and must be empty.
class ServerCopies {
public:
    // Throws StoreError when the server cannot be reached.
    explicit ServerCopies(const QString &uri);
    ~ServerCopies();
    ServerCopies(const ServerCopies &) = delete;
    ServerCopies &operator=(const ServerCopies &) = delete;

    // Copies the library there as lendwise --copy-to does; nothing when this library is not to
    // go there, or the copy failed, with the reason in `why`.
    std::optional<ServerLibrary> copy(const QString &path, int titles, bool largest, QString &why);

private:
    QString uri_;
    store::PgConnection admin_;
    bool mayMakeDatabases_ = false;
    QStringList made_;
};

// The URI with another database in its path: postgresql://[who@][where]/database[?settings].
QString withDatabase(const QString &uri, const QString &database);

} // namespace lw::bench
