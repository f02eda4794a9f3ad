#include "store/ReadOnlyList.h"

#include "store/TextKeys.h"

#include <QStringList>

namespace lw::store {

ReadOnlyList::ReadOnlyList(const Connection &connection, QObject *parent) : RowList(parent), connection_(connection)
{
}

ReadOnlyList::~ReadOnlyList() = default;

void ReadOnlyList::setSource(ListSource source)
{
    source_ = std::move(source);
    QStringList shown{source_.key};
    for (const ListSource::Column &column : std::as_const(source_.columns))
        shown.append(column.expression + QStringLiteral(" AS ") + connection_.quoted(column.name));
    cache_.setStatement(std::make_unique<Statement>(
                            connection_, QStringLiteral("SELECT %1 FROM %2 WHERE %3 IN (%4)")
                                             .arg(shown.join(QLatin1String(", ")), source_.from, source_.key, RowCache::keyPlaces())),
                        0);
}

void ReadOnlyList::refresh()
{
    textkeys::bringUpToDate(connection_);
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(source_.key, source_.from);
    if (!source_.condition.isEmpty())
        sql += QStringLiteral(" WHERE ") + source_.condition;
    if (!source_.order.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + source_.order;
    Statement statement(connection_, sql);
    statement.bindAll(source_.values);
    std::vector<qint64> keys;
    while (statement.step())
        keys.push_back(statement.int64(0));
    keys_ = std::move(keys);
    cache_.clear();
    emit rowsReset();
}

qint64 ReadOnlyList::keyAt(int row) const
{
    return row >= 0 && row < recordCount() ? keys_[size_t(row)] : 0;
}

QVariant ReadOnlyList::valueAt(int row, const QString &column) const
{
    if (row < 0 || row >= recordCount())
        return {};
    const QVariantList &values = cache_.row(keys_, row);
    for (int c = 0; c < source_.columns.size(); ++c) {
        if (source_.columns.at(c).name.compare(column, Qt::CaseInsensitive) == 0)
            return c + 1 < values.size() ? values.at(c + 1) : QVariant();
    }
    return {};
}

} // namespace lw::store
