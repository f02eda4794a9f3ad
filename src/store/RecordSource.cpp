/*
 * Builds a source's SELECT, the public overloads differing only in how the table is quoted; values
 * stay as ? placeholders.
 */
#include "store/RecordSource.h"

#include "store/Connection.h"

namespace lw::store {

QString RecordSource::selectText(const Connection &connection) const
{
    return selectText(connection.quoted(table));
}

QString RecordSource::selectText() const
{
    return selectText(Connection::fileQuoted(table));
}

QString RecordSource::selectText(const QString &quotedTable) const
{
    QString sql = QStringLiteral("SELECT * FROM ") + quotedTable;
    // An empty part leaves out its keyword too, which alone would be a syntax error.
    if (!condition.isEmpty())
        sql += QStringLiteral(" WHERE ") + condition;
    if (!order.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + order;
    return sql;
}

} // namespace lw::store
