#include "gui/find/FoundList.h"

#include "library/LoanDates.h"

#include <QLocale>

namespace lw {

FoundList::FoundList(QStringList headers, QObject *parent) : RecordTable(parent), headers_(std::move(headers)) {}

void FoundList::show(std::vector<find::Found> rows)
{
    beginReplaceRecords();
    rows_ = std::move(rows);
    endReplaceRecords();
}

qint64 FoundList::keyAt(int row) const
{
    const int record = recordAt(row);
    return record < 0 ? 0 : rows_[size_t(record)].key;
}

int FoundList::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(headers_.size());
}

QVariant FoundList::cell(int record, int column, int role) const
{
    // Shown as plain text only: a stored name is never read as markup.
    if (role != Qt::DisplayRole)
        return {};
    return rows_[size_t(record)].columns.value(column);
}

QVariant FoundList::sortKey(int record, int column) const
{
    const QString text = rows_[size_t(record)].columns.value(column);
    const QDate day = QDate::fromString(text, loans::shortDatePattern(QLocale()));
    return day.isValid() ? QVariant(day) : QVariant(text);
}

QVariant FoundList::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    return headers_.value(section);
}

} // namespace lw
