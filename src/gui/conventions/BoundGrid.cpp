/*
 * Keeps a table view and a record source in step in both directions. RecordSetModel turns the
 * list's row signals into Qt model notifications; it caches only the row count and reads cell
 * values through to the list on demand. BoundGrid passes a row picked in the view to the record
 * source, and the source's currentChanged signal comes back to select that row. Two flags keep
 * these paths from feeding each other: changingRows_ while rows come and go, following_ while the
 * grid sets its own selection.
 */
#include "gui/conventions/BoundGrid.h"

#include "store/DataControl.h"

#include <QHeaderView>
#include <QScopedValueRollback>

namespace lw {

RecordSetModel::RecordSetModel(store::RowList &rows, QVector<GridColumn> columns, QObject *parent)
    : QAbstractTableModel(parent), data_(rows), columns_(std::move(columns)), rows_(rows.recordCount())
{
    // rowCount() answers from rows_, so the count is read again between the begin and end calls,
    // where Qt expects it to change.
    connect(&data_, &store::RowList::rowsReset, this, [this] {
        const QScopedValueRollback<bool> changing(changingRows_, true);
        beginResetModel();
        rows_ = data_.recordCount();
        endResetModel();
    });
    connect(&data_, &store::RowList::rowAppended, this, [this](int row) {
        const QScopedValueRollback<bool> changing(changingRows_, true);
        // The list has already grown here, but rows_ still holds the old count until the insertion
        // has been announced.
        beginInsertRows({}, row, row);
        rows_ = data_.recordCount();
        endInsertRows();
    });
    // The views read the rows around a removed one before it goes, so the removal begins while
    // the record set still holds it.
    connect(&data_, &store::RowList::rowAboutToBeRemoved, this, [this](int row) {
        // Set by hand rather than by a scoped rollback, because the flag must stay up across two
        // signals. It comes down only in the rowRemoved handler, so the two must arrive as a pair.
        changingRows_ = true;
        beginRemoveRows({}, row, row);
    });
    connect(&data_, &store::RowList::rowRemoved, this, [this] {
        rows_ = data_.recordCount();
        endRemoveRows();
        changingRows_ = false;
    });
    connect(&data_, &store::RowList::rowChanged, this, [this](int row) {
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    });
}

int RecordSetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : rows_;
}

int RecordSetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(columns_.size());
}

QVariant RecordSetModel::data(const QModelIndex &index, int role) const
{
    // Turns away an invalid index, one of another model or one out of range, so the column lookups
    // below stay within columns_.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    // The key belongs to the row, so each column gives the same one; BoundList::selectedKey()
    // reads it through this role.
    if (role == Qt::UserRole)
        return data_.keyAt(index.row());
    if (role == Qt::ForegroundRole) {
        const auto &foreground = columns_.at(index.column()).foreground;
        return foreground ? foreground(index.row()) : QVariant();
    }
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    const GridColumn &column = columns_.at(index.column());
    const QString value = data_.valueAt(index.row(), column.field).toString();
    return column.shown ? column.shown(value) : value;
}

QVariant RecordSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < columns_.size())
        return columns_.at(section).header;
    return QAbstractTableModel::headerData(section, orientation, role);
}

BoundGrid::BoundGrid(const QString &objectName, store::DataControl &dataControl, QVector<GridColumn> columns, QWidget *parent)
    : QTableView(parent), data_(dataControl), model_(dataControl, std::move(columns))
{
    setObjectName(objectName);
    setModel(&model_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the grid for the next control; the arrow keys move between the rows.
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setHighlightSections(false);

    // Only the user moves the record set from here: when rows come and go the view picks a new
    // current row of its own, which must not move the record set off the place a delete left it.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &current) {
        // With the record set on row 2, a click on row 4 calls moveTo(4), while a change to row 2
        // itself moves nothing.
        if (!following_ && !model_.changingRows() && current.isValid() && current.row() != data_.position())
            data_.moveTo(current.row());
    });
    connect(&data_, &store::DataControl::currentChanged, this, &BoundGrid::showCurrentRow);
    // Selects the starting row by hand, since the connection above only hears of later moves.
    showCurrentRow();
}

void BoundGrid::showCurrentRow()
{
    following_ = true;
    const int row = data_.position();
    // With 3 rows, positions 0 to 2 are selected; -1 or 3 takes the other branch and leaves
    // nothing selected.
    if (row >= 0 && row < model_.rowCount()) {
        const QModelIndex index = model_.index(row, 0);
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(index);
    } else {
        selectionModel()->clearSelection();
        // Clearing the selection leaves the current index in place, so that is dropped separately.
        selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
    }
    following_ = false;
}

} // namespace lw
