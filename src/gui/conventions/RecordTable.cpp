/*
 * Shows records in sorted order without moving them. rows_ maps each row to a record number, and
 * data() goes through it before asking the subclass's cell(). sort() and endReplaceRecords() both
 * rebuild the map with sortedRecords(), the first as a layout change that carries persistent
 * indexes along, the second as a model reset. As rowCount() reads the map and not recordCount(),
 * new records appear only once the map is rebuilt.
 */
#include "gui/conventions/RecordTable.h"

#include <QCollator>
#include <QDate>
#include <QDateTime>
#include <QHeaderView>
#include <QTableView>

#include <algorithm>
#include <numeric>

namespace lw {

namespace {

// -1, 0 or 1: numbers and dates by value, anything else as text in the user's language order
// (digits by their number, as "Tape 9" before "Tape 10").
int compareKeys(const QVariant &a, const QVariant &b, const QCollator &collator)
{
    // Values of different types are compared as text, so an empty cell among numbers counts as ""
    // and comes first in ascending order.
    const int type = a.typeId();
    if (type == b.typeId()) {
        switch (type) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Double:
        case QMetaType::QDate:
        case QMetaType::QDateTime:
        case QMetaType::QTime: {
            const QPartialOrdering order = QVariant::compare(a, b);
            return order == QPartialOrdering::Less ? -1 : order == QPartialOrdering::Greater ? 1 : 0;
        }
        default:
            break;
        }
    }
    return collator.compare(a.toString(), b.toString());
}

} // namespace

RecordTable::RecordTable(int columns, QObject *parent) : QAbstractTableModel(parent), columns_(columns) {}

int RecordTable::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells in a flat table have no children.
    return parent.isValid() ? 0 : int(rows_.size());
}

int RecordTable::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : columns_;
}

QVariant RecordTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return {};
    return heading(section);
}

QString RecordTable::heading(int) const
{
    return {};
}

void RecordTable::headingsChanged()
{
    if (columnCount() > 0)
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

QVariant RecordTable::data(const QModelIndex &index, int role) const
{
    const int record = index.isValid() ? recordAt(index.row()) : -1;
    if (record < 0 || index.column() >= columnCount())
        return {};
    return cell(record, index.column(), role);
}

int RecordTable::recordAt(int row) const
{
    return row >= 0 && row < int(rows_.size()) ? rows_[size_t(row)] : -1;
}

int RecordTable::rowOf(int record) const
{
    const auto found = std::find(rows_.begin(), rows_.end(), record);
    return found == rows_.end() ? -1 : int(found - rows_.begin());
}

QVariant RecordTable::sortKey(int record, int column) const
{
    return cell(record, column, Qt::DisplayRole);
}

void RecordTable::beginReplaceRecords()
{
    beginResetModel();
}

void RecordTable::endReplaceRecords()
{
    // The subclass must swap its records between the two calls. The map is rebuilt before the
    // reset ends, so that no view reads new records through old numbers.
    rows_ = sortedRecords(sortColumn_, sortOrder_);
    endResetModel();
}

std::vector<int> RecordTable::sortedRecords(int column, Qt::SortOrder order) const
{
    std::vector<int> records(static_cast<size_t>(recordCount()));
    // Starts as 0, 1, 2 and so on, which is the library's order; column -1, meaning no sort
    // chosen, returns it unchanged.
    std::iota(records.begin(), records.end(), 0);
    if (column < 0 || column >= columnCount())
        return records;
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    // Each key is fetched once, not at every comparison, and stored by record number because the
    // records vector itself is being reordered.
    std::vector<QVariant> keys(records.size());
    for (int record : records)
        keys[size_t(record)] = sortKey(record, column);
    std::stable_sort(records.begin(), records.end(), [&](int a, int b) {
        const int compared = compareKeys(keys[size_t(a)], keys[size_t(b)], collator);
        // Descending turns the test round instead of reversing the result, so ties keep the
        // library's order: keys 5, 7, 5 give records 1, 0, 2 and not 1, 2, 0.
        return order == Qt::AscendingOrder ? compared < 0 : compared > 0;
    });
    return records;
}

void RecordTable::sort(int column, Qt::SortOrder order)
{
    // Remembered so that endReplaceRecords() can apply the same sort to the next set of records.
    sortColumn_ = column;
    sortOrder_ = order;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The old map is needed below to learn which record each kept index stood on.
    const std::vector<int> before = rows_;
    rows_ = sortedRecords(column, order);
    const QModelIndexList kept = persistentIndexList();
    QModelIndexList moved;
    for (const QModelIndex &index : kept)
        moved.append(this->index(rowOf(before[size_t(index.row())]), index.column()));
    changePersistentIndexList(kept, moved);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void showSortable(QTableView *view, RecordTable *model)
{
    view->setModel(model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setWordWrap(false);
    // Tab leaves the grid, as it does the titles grid; the arrow keys move inside it.
    view->setTabKeyNavigation(false);
    view->verticalHeader()->hide();
    QHeaderView *headings = view->horizontalHeader();
    headings->setHighlightSections(false);
    headings->setStretchLastSection(false);
    headings->setSortIndicatorShown(true);
    // Must come before sorting is enabled, because enabling it sorts at once by the indicator's
    // column; -1 keeps the library's order.
    headings->setSortIndicator(-1, Qt::AscendingOrder);
    view->setSortingEnabled(true);
    // Sized when the rows change, so that nothing is cut; the user may still widen a column.
    const auto fit = [view] { view->resizeColumnsToContents(); };
    // The view is the context object, so the connections end with it and fit() never runs on a
    // deleted view.
    QObject::connect(model, &QAbstractItemModel::modelReset, view, fit);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, view, fit);
    QObject::connect(model, &QAbstractItemModel::headerDataChanged, view, fit);
    fit();
}

} // namespace lw
