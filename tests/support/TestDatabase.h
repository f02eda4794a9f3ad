#pragma once

#include "data/store/Sqlite.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>

namespace lw::test {

// A fresh database in a temporary folder, made as the build makes the delivered one, and
// installed as the program's database with its fixed captions.
class TestDatabase {
public:
    TestDatabase();
    ~TestDatabase();

    QString path() const { return path_; }
    store::SqliteConnection &connection();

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

private:
    QTemporaryDir folder_;
    QString path_;
};

} // namespace lw::test
