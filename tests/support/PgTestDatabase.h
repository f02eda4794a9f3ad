#pragma once

#include "store/Postgres.h"

#include <QString>
#include <QVariantMap>

namespace lw::test {

// A database of its own on the tests' PostgreSQL server (scripts/pg-test-server), made for one
// test and dropped after it, with a connection of its own. The server is named by the
// connection URI in LENDWISE_TEST_PG.
class PgTestDatabase {
public:
    enum class Tables { Library, None };

    explicit PgTestDatabase(Tables tables = Tables::Library);
    ~PgTestDatabase();
    PgTestDatabase(const PgTestDatabase &) = delete;
    PgTestDatabase &operator=(const PgTestDatabase &) = delete;

    // Empty when no test server was named; a test then skips.
    static QString serverUri();

    QString uri() const { return uri_; }
    QString name() const { return name_; }
    store::PgConnection &connection() { return connection_; }
    // Another desk's connection to the same database.
    store::PgConnection connect() const { return store::PgConnection::open(uri_); }

    QVariant scalar(const QString &sql, const QVariantList &values = {});
    qint64 addCategory(const QString &description);
    qint64 addTitle(const QString &name, const QString &category, const QVariantMap &more = {});

private:
    QString name_;
    QString uri_;
    store::PgConnection connection_;
};

} // namespace lw::test
