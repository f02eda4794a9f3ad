#include "gui/holds/HoldList.h"

#include "library/LoanLists.h"

namespace lw {

namespace {

enum Column { TitleColumn, PersonColumn, PlacedColumn, PlaceColumn, ReadyUntilColumn, ColumnCount };

} // namespace

HoldList::HoldList(QObject *parent) : RecordTable(parent) {}

void HoldList::show(std::vector<holds::Hold> rows)
{
    beginReplaceRecords();
    rows_ = std::move(rows);
    endReplaceRecords();
}

std::optional<holds::Hold> HoldList::holdAt(int row) const
{
    const int record = recordAt(row);
    if (record < 0)
        return std::nullopt;
    return rows_[size_t(record)];
}

int HoldList::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant HoldList::cell(int record, int column, int role) const
{
    // Shown as plain text only: a stored name is never read as markup.
    if (role != Qt::DisplayRole)
        return {};
    const holds::Hold &hold = rows_[size_t(record)];
    switch (column) {
    case TitleColumn: return hold.title;
    case PersonColumn: return hold.person;
    case PlacedColumn: return loans::listedDate(hold.placed);
    case PlaceColumn: return hold.place;
    case ReadyUntilColumn: return loans::listedDate(hold.readyUntil);
    default: return {};
    }
}

QVariant HoldList::sortKey(int record, int column) const
{
    const holds::Hold &hold = rows_[size_t(record)];
    switch (column) {
    case PlacedColumn: return hold.placed;
    case PlaceColumn: return hold.place;
    case ReadyUntilColumn: return hold.readyUntil;
    default: return cell(record, column, Qt::DisplayRole);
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
