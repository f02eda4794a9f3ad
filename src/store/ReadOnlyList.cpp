/*
 * Hands a list's source to the pages and answers reads by column name; setSource only stores the
 * source, so refresh must follow before a row is read, or names are looked up against rows of the
 * earlier source.
 */
#include "store/ReadOnlyList.h"

#include "store/TextKeys.h"

#include <QStringList>

namespace lw::store {

ReadOnlyList::ReadOnlyList(const Connection &connection, QObject *parent) : RowList(parent), connection_(connection), pages_(connection)
{
}

ReadOnlyList::~ReadOnlyList() = default;

void ReadOnlyList::setSource(ListSource source)
{
    source_ = std::move(source);
}

void ReadOnlyList::refresh()
{
    textkeys::bringUpToDate(connection_);
    QStringList shown;
    for (const ListSource::Column &column : std::as_const(source_.columns))
        shown.append(column.expression + QStringLiteral(" AS ") + connection_.quoted(column.name));
    KeysetPages::Source pages{source_.from, source_.key, source_.order, source_.condition, source_.values, {}, {}, shown.join(QLatin1String(", "))};
    pages_.reset(std::move(pages));
    emit rowsReset();
}

QVariant ReadOnlyList::valueAt(int row, const QString &column) const
{
    const QVariantList &values = pages_.rowAt(row);
    // The values stand in the order of source_.columns, as refresh joined them, so a name's index
    // there is its index here.
    for (int c = 0; c < source_.columns.size(); ++c) {
        if (source_.columns.at(c).name.compare(column, Qt::CaseInsensitive) == 0)
            return values.value(c);
    }
    return {};
}

} // namespace lw::store
