#include "store/RecordSource.h"

#include "store/GuardedWrite.h"

namespace lw::store {

QString RecordSource::selectText() const
{
    QString sql = QStringLiteral("SELECT * FROM ") + quotedIdentifier(table);
    if (!condition.isEmpty())
        sql += QStringLiteral(" WHERE ") + condition;
    if (!order.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + order;
    return sql;
}

} // namespace lw::store
