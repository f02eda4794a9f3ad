#pragma once

#include "store/Sqlite.h"

#include <QList>
#include <QString>

#include <utility>

namespace lw::store {

// Indexes on a column that every row is about to get anew (or on a table about to be filled) are
// made again afterwards instead of being kept in step row by row, which costs several times as
// much; so is a search index, from the finished texts, instead of through its trigger at every
// row. The schema objects of `type` on `table` whose text is LIKE `naming` are dropped, unique
// ones excepted, and restore() makes them again. Part of the caller's unit: a failure before
// restore() brings everything back with the rest.
class SetAside {
public:
    SetAside(const SqliteConnection &connection, const QString &type, const QString &table, const QString &naming);
    void restore();

private:
    const SqliteConnection &connection_;
    QList<std::pair<QString, QString>> made_;
};

} // namespace lw::store
