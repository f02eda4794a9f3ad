#include "support/TestDatabase.h"

#include "store/DatabaseFile.h"

#include <QStringList>

namespace lw::test {

TestDatabase::TestDatabase()
{
    path_ = folder_.filePath(QString::fromLatin1(store::DatabaseFileName));
    store::createEmptyDatabase(path_);
    own_ = store::openLendwiseDatabase(path_);
}

qint64 TestDatabase::insert(const QString &table, const QVariantMap &values)
{
    QStringList names;
    QStringList marks;
    QVariantList bound;
    for (auto it = values.begin(); it != values.end(); ++it) {
        names.append(QLatin1Char('"') + it.key() + QLatin1Char('"'));
        marks.append(QStringLiteral("?"));
        bound.append(it.value());
    }
    store::SqliteStatement statement(connection(), QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                                       .arg(table, names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
    statement.bindAll(bound);
    statement.run();
    return connection().lastInsertRowId();
}

void TestDatabase::execute(const QString &sql)
{
    connection().execute(sql);
}

QVariant TestDatabase::scalar(const QString &sql, const QVariantList &values)
{
    store::SqliteStatement statement(connection(), sql);
    statement.bindAll(values);
    return statement.step() ? statement.value(0) : QVariant();
}

QStringList TestDatabase::rows(const QString &sql)
{
    QStringList rows;
    store::SqliteStatement statement(connection(), sql);
    while (statement.step()) {
        QStringList columns;
        for (int column = 0; column < statement.columnCount(); ++column)
            columns.append(statement.value(column).toString());
        rows.append(columns.join(QLatin1Char('|')));
    }
    return rows;
}

qint64 TestDatabase::addCategory(const QString &description)
{
    return insert(QStringLiteral("Cat"), {{QStringLiteral("CatDesc"), description}});
}

qint64 TestDatabase::addTitle(const QString &name, const QString &category, const QVariantMap &more)
{
    QVariantMap values = more;
    values.insert(QStringLiteral("TitleName"), name);
    values.insert(QStringLiteral("CatDesc"), category);
    if (!values.contains(QStringLiteral("CatNumb")))
        values.insert(QStringLiteral("CatNumb"), scalar(QStringLiteral("SELECT CatNumb FROM Cat WHERE CatDesc = ?"), {category}));
    if (!values.contains(QStringLiteral("Status")))
        values.insert(QStringLiteral("Status"), QStringLiteral("In"));
    return insert(QStringLiteral("Tit"), values);
}

qint64 TestDatabase::addPerson(const QString &first, const QString &last, const QVariantMap &more)
{
    QVariantMap values = more;
    values.insert(QStringLiteral("PeoFname"), first);
    values.insert(QStringLiteral("PeoLname"), last);
    return insert(QStringLiteral("Peo"), values);
}

} // namespace lw::test
