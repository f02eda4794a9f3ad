#include "gui/find/FoundList.h"

namespace lw {

FoundList::FoundList(QStringList headers, QObject *parent) : QAbstractTableModel(parent), headers_(std::move(headers)) {}

void FoundList::show(std::vector<find::Found> rows)
{
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

qint64 FoundList::keyAt(int row) const
{
    return row >= 0 && row < int(rows_.size()) ? rows_[size_t(row)].key : 0;
}

int FoundList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

int FoundList::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(headers_.size());
}

QVariant FoundList::data(const QModelIndex &index, int role) const
{
    // Shown as plain text only: a stored name is never read as markup.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= int(rows_.size()))
        return {};
    return rows_[size_t(index.row())].columns.value(index.column());
}

QVariant FoundList::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    return headers_.value(section);
}

} // namespace lw
