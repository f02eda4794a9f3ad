#include "gui/holds/HoldList.h"

#include "library/LoanLists.h"

namespace lw {

namespace {

enum Column { TitleColumn, PersonColumn, PlacedColumn, PlaceColumn, ReadyUntilColumn, ColumnCount };

} // namespace

HoldList::HoldList(QObject *parent) : QAbstractTableModel(parent) {}

void HoldList::show(std::vector<holds::Hold> rows)
{
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

std::optional<holds::Hold> HoldList::holdAt(int row) const
{
    if (row < 0 || row >= int(rows_.size()))
        return std::nullopt;
    return rows_[size_t(row)];
}

int HoldList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

int HoldList::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant HoldList::data(const QModelIndex &index, int role) const
{
    // Shown as plain text only: a stored name is never read as markup.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= int(rows_.size()))
        return {};
    const holds::Hold &hold = rows_[size_t(index.row())];
    switch (index.column()) {
    case TitleColumn: return hold.title;
    case PersonColumn: return hold.person;
    case PlacedColumn: return loans::listedDate(hold.placed);
    case PlaceColumn: return hold.place;
    case ReadyUntilColumn: return loans::listedDate(hold.readyUntil);
    default: return {};
    }
}

QVariant HoldList::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    switch (section) {
    case TitleColumn: return tr("Title");
    case PersonColumn: return tr("Person");
    case PlacedColumn: return tr("Placed");
    case PlaceColumn: return tr("Place in queue");
    case ReadyUntilColumn: return tr("Ready until");
    default: return {};
    }
}

} // namespace lw
