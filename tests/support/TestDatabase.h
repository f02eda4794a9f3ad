#pragma once

#include "store/Sqlite.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>

namespace lw::test {

// A fresh database in a temporary folder, made as the build makes the delivered one, with a
// connection of its own.
class TestDatabase {
public:
    TestDatabase();
    TestDatabase(const TestDatabase &) = delete;
    TestDatabase &operator=(const TestDatabase &) = delete;

    QString path() const { return path_; }
    store::SqliteConnection &connection() { return *connection_; }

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
    void useConnection(store::SqliteConnection &connection) { connection_ = &connection; }

private:
    QTemporaryDir folder_;
    QString path_;
    store::SqliteConnection own_;
    store::SqliteConnection *connection_ = &own_;
};

} // namespace lw::test
