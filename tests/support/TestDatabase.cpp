/*
 * Sets up a fresh library for one test, either as a file in a temporary folder or as a database on
 * the PostgreSQL test server, and opens it the same way in both cases. The helpers all run through
 * connection(), so a derived fixture that calls useConnection() redirects every one of them at
 * once. Rows are added by insert(), on which the addCategory(), addTitle() and addPerson()
 * shortcuts rest.
 */
#include "support/TestDatabase.h"

#include "store/DatabaseFile.h"
#include "store/Library.h"
#include "support/PgTestDatabase.h"

#include <QStringList>

namespace lw::test {

bool TestDatabase::onServer()
{
    return qEnvironmentVariable("LENDWISE_TEST_ENGINE") == QLatin1String("postgres");
}

TestDatabase::TestDatabase()
{
    if (onServer()) {
        server_ = std::make_unique<PgTestDatabase>();
        path_ = server_->uri();
    } else {
        path_ = folder_.filePath(QString::fromLatin1(store::DatabaseFileName));
        store::createEmptyDatabase(path_);
    }
    // The path must name an existing library by now: openLibrary() gets the file's path or the
    // server's URI, whichever branch ran.
    own_ = store::openLibrary(path_);
}

TestDatabase::~TestDatabase()
{
    // The server's database can only be dropped once no connection uses it.
    own_ = store::Connection();
}

qint64 TestDatabase::insert(const QString &table, const QVariantMap &values)
{
    QStringList names;
    QStringList marks;
    QVariantList bound;
    // One pass fills the three lists together, so the nth name, mark and value belong to the same
    // column. With CatDesc and Status the statement reads "(CatDesc,Status) VALUES (?,?)", each
    // name quoted by the connection.
    for (auto it = values.begin(); it != values.end(); ++it) {
        names.append(connection().quoted(it.key()));
        marks.append(QStringLiteral("?"));
        bound.append(it.value());
    }
    QString key;
    // The key's name is looked up in the table itself, so callers need not know it. If several
    // columns were marked as key, the last would be used.
    for (const store::Connection::Column &column : connection().columnsOf(table)) {
        if (column.isKey)
            key = column.name;
    }
    return connection().insertReturningKey(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                               .arg(table, names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                                           bound, key);
}

void TestDatabase::execute(const QString &sql)
{
    connection().execute(sql);
}

QVariant TestDatabase::scalar(const QString &sql, const QVariantList &values)
{
    store::Statement statement(connection(), sql);
    statement.bindAll(values);
    // A query without rows gives an invalid QVariant, which toLongLong() would turn into 0.
    return statement.step() ? statement.value(0) : QVariant();
}

QStringList TestDatabase::rows(const QString &sql)
{
    QStringList rows;
    store::Statement statement(connection(), sql);
    while (statement.step()) {
        QStringList columns;
        // Values are joined as plain text without escaping, so a '|' inside a value looks like a
        // column border.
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
    // The name and category arguments replace entries of the same name in `more`, whereas CatNumb
    // and Status from `more` win over the defaults below.
    QVariantMap values = more;
    values.insert(QStringLiteral("TitleName"), name);
    values.insert(QStringLiteral("CatDesc"), category);
    // The category has to be added first: its number is looked up by description, and without a
    // match an invalid QVariant is passed on as CatNumb.
    if (!values.contains(QStringLiteral("CatNumb")))
        values.insert(QStringLiteral("CatNumb"), scalar(QStringLiteral("SELECT CatNumb FROM Cat WHERE CatDesc = ?"), {category}));
    if (!values.contains(QStringLiteral("Status")))
        values.insert(QStringLiteral("Status"), QStringLiteral("In"));
    return insert(QStringLiteral("Tit"), values);
}

qint64 TestDatabase::addPerson(const QString &first, const QString &last, const QVariantMap &more)
{
    // As with titles, the two name arguments take precedence over the same columns in `more`.
    QVariantMap values = more;
    values.insert(QStringLiteral("PeoFname"), first);
    values.insert(QStringLiteral("PeoLname"), last);
    return insert(QStringLiteral("Peo"), values);
}

} // namespace lw::test
