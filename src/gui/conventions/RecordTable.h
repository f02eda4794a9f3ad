#pragma once

#include <QAbstractTableModel>

#include <vector>

class QTableView;

namespace lw {

// A grid's rows over records the library read, held by the subclass in the library's order. A
// click on a heading sorts the rows (numbers and dates by value, texts in the user's language,
// ties keeping the library's order) without touching the records; the sort chosen stays when
// the records are read again, and the current row and the selection follow their records.
class RecordTable : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = {}) const final;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const final;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) final;

    // The record a row shows, as the subclass counts them; -1 for a row that is not there.
    int recordAt(int row) const;
    // The row that shows a record; -1 for none.
    int rowOf(int record) const;

protected:
    // Call around replacing the records: every row is shown afresh, in the sort chosen.
    void beginReplaceRecords();
    void endReplaceRecords();

    virtual int recordCount() const = 0;
    virtual QVariant cell(int record, int column, int role) const = 0;
    // What a column sorts by; its shown text unless the subclass gives a number or a date.
    virtual QVariant sortKey(int record, int column) const;

private:
    std::vector<int> sortedRecords(int column, Qt::SortOrder order) const;

    std::vector<int> rows_; // rows_[row] is the record shown in it
    int sortColumn_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};

// Puts a read-only grid of records in the shape every such grid has: whole rows selected one at a
// time, sorted by a click on a heading (first shown in the library's order), columns as wide as
// their contents whenever the rows change, and Tab leaving it for the next control.
void showSortable(QTableView *view, RecordTable *model);

} // namespace lw
