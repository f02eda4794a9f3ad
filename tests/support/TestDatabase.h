#pragma once

#include "store/Connection.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>

#include <memory>

namespace lw::test {

class PgTestDatabase;

// A fresh library with a connection of its own: a file in a temporary folder, made as the build
// makes the delivered one, or, when LENDWISE_TEST_ENGINE is "postgres", a database of its own on
// the tests' server (LENDWISE_TEST_PG) with the same tables and delivered rows. Its statements
// take ? placeholders on either engine.
class TestDatabase {
public:
    TestDatabase();
    ~TestDatabase();
    TestDatabase(const TestDatabase &) = delete;
    TestDatabase &operator=(const TestDatabase &) = delete;

    // Whether this run's tests use the server.
    static bool onServer();

    // The file's path, or the server database's URI.
    QString path() const { return path_; }
    store::Connection &connection() { return *connection_; }
    bool isServer() const { return connection_->isServer(); }

    // Adds a row with bound values and returns its key.
    qint64 insert(const QString &table, const QVariantMap &values);
    void execute(const QString &sql);
    // The single value of a query, with bound values.
    QVariant scalar(const QString &sql, const QVariantList &values = {});
    // Every row of a query, each as the texts of its columns joined by '|' ("Ann|Lee").
    QStringList rows(const QString &sql);

    // Convenience for fixtures.
    qint64 addCategory(const QString &description);
    qint64 addTitle(const QString &name, const QString &category, const QVariantMap &more = {});
    qint64 addPerson(const QString &first, const QString &last, const QVariantMap &more = {});

protected:
    // The fixture's statements then run on this connection instead of its own.
    void useConnection(store::Connection &connection) { connection_ = &connection; }

private:
    QTemporaryDir folder_;
    std::unique_ptr<PgTestDatabase> server_;
    QString path_;
    store::Connection own_;
    store::Connection *connection_ = &own_;
};

} // namespace lw::test
