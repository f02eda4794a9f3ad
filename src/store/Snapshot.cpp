/*
 * Copies all rows of a record source into memory when constructed and then moves a position over
 * that copy. Reading fields and moving on do not touch the database; findFirst() asks it again and
 * looks for the answer among the copied rows.
 */
#include "store/Snapshot.h"

#include "store/TextKeys.h"

namespace lw::store {

Snapshot::Snapshot(const Connection &connection, const RecordSource &source)
    : connection_(&connection), sql_(source.selectText(connection)), values_(source.values)
{
    textkeys::bringUpToDate(connection);
    Statement statement(connection, sql_);
    statement.bindAll(values_);
    for (int c = 0; c < statement.columnCount(); ++c)
        columns_.append(statement.columnName(c));
    while (statement.step()) {
        QVariantList row;
        row.reserve(columns_.size());
        for (int c = 0; c < columns_.size(); ++c)
            row.append(statement.value(c));
        rows_.push_back(std::move(row));
    }
}

void Snapshot::moveNext()
{
    if (position_ < recordCount())
        ++position_;
}

// A null value can mean no current row, an unknown column or a stored null.
QVariant Snapshot::field(const QString &column) const
{
    if (bof() || eof())
        return {};
    for (int c = 0; c < columns_.size(); ++c) {
        if (columns_.at(c).compare(column, Qt::CaseInsensitive) == 0)
            return rows_[size_t(position_)].at(c);
    }
    return {};
}

bool Snapshot::findFirst(const QString &criteria, const QVariantList &values)
{
    noMatch_ = true;
    if (!connection_)
        return false;
    Statement statement(*connection_, QStringLiteral("SELECT * FROM (%1) AS source WHERE %2").arg(sql_, criteria));
    // The source's own values come first, as its text stands before the criteria in the statement.
    statement.bindAll(values_ + values);
    while (statement.step()) {
        QVariantList match;
        for (int c = 0; c < statement.columnCount(); ++c)
            match.append(statement.value(c));
        for (size_t i = 0; i < rows_.size(); ++i) {
            // Rows are matched by all their values, so one changed since the copy is passed over.
            // Without a match the position stays where it was.
            if (rows_[i] == match) {
                position_ = int(i);
                noMatch_ = false;
                return true;
            }
        }
    }
    return false;
}

} // namespace lw::store
