/*
 * Turns the open reservations into the cells, headings and sort keys of a grid, on top of the
 * record keeping of RecordTableOf. show replaces the whole list at once; cell and sortKey take a
 * record number, while holdAt takes a row of the grid.
 */
#include "gui/holds/HoldList.h"

#include "library/LoanLists.h"

namespace lw {

namespace {

// The values are the column numbers, left to right. ColumnCount has to stay last: its value, 5, is
// the number of columns given to the base.
enum Column { TitleColumn, PersonColumn, PlacedColumn, PlaceColumn, ReadyUntilColumn, ColumnCount };

} // namespace

HoldList::HoldList(QObject *parent) : RecordTableOf(ColumnCount, parent) {}

void HoldList::show(std::vector<holds::Hold> rows)
{
    replaceRecords(std::move(rows));
}

std::optional<holds::Hold> HoldList::holdAt(int row) const
{
    const holds::Hold *hold = shownAt(row);
    if (!hold)
        return std::nullopt;
    // Copied, so the caller's hold outlasts the next show.
    return *hold;
}

QVariant HoldList::cell(int record, int column, int role) const
{
    // Shown as plain text only: a stored name is never read as markup.
    if (role != Qt::DisplayRole)
        return {};
    const holds::Hold &hold = kept(record);
    switch (column) {
    case TitleColumn: return hold.title;
    case PersonColumn: return hold.person;
    case PlacedColumn: return loans::listedDate(hold.placed);
    case PlaceColumn: return hold.place;
    case ReadyUntilColumn: return loans::listedDate(hold.readyUntil);
    default: return {};
    }
}

// The dates sort by their stored value, since their listed text need not sort by day; title and
// person sort by the text shown.
QVariant HoldList::sortKey(int record, int column) const
{
    const holds::Hold &hold = kept(record);
    switch (column) {
    case PlacedColumn: return hold.placed;
    case PlaceColumn: return hold.place;
    case ReadyUntilColumn: return hold.readyUntil;
    default: return cell(record, column, Qt::DisplayRole);
    }
}

QString HoldList::heading(int column) const
{
    switch (column) {
    case TitleColumn: return tr("Title");
    case PersonColumn: return tr("Person");
    case PlacedColumn: return tr("Placed");
    case PlaceColumn: return tr("Place in queue");
    case ReadyUntilColumn: return tr("Ready until");
    default: return {};
    }
}

} // namespace lw
