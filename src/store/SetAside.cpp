/*
 * Drops one table's schema objects of a given type whose SQL matches a pattern, and keeps their
 * names and SQL so that restore() can make them again. The caller must call restore() itself,
 * while the connection still exists.
 */
#include "store/SetAside.h"

namespace lw::store {

SetAside::SetAside(const SqliteConnection &connection, const QString &type, const QString &table, const QString &naming)
    : connection_(connection)
{
    SqliteStatement made(connection_, QStringLiteral("SELECT name, sql FROM sqlite_schema WHERE type = ? AND tbl_name = ? "
                                                     "AND sql LIKE ? AND sql NOT LIKE 'CREATE UNIQUE%'"));
    made.bindAll({type, table, naming});
    // Reads the list to its end before the first DROP, which changes the very table being read.
    while (made.step())
        made_.append({made.value(0).toString(), made.value(1).toString()});
    for (const auto &[name, sql] : made_)
        connection_.execute(QStringLiteral("DROP %1 \"%2\"").arg(type.toUpper(), name));
}

void SetAside::restore()
{
    for (const auto &[name, sql] : made_)
        connection_.execute(sql);
}

} // namespace lw::store
