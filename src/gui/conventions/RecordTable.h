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
    // A grid of a fixed number of columns, each headed by heading().
    explicit RecordTable(int columns, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const final;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const final;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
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
    // A column's heading, asked each time it is shown so that it speaks the language of the moment.
    virtual QString heading(int column) const;
    // Call when the headings say something else: the grid shows them again.
    void headingsChanged();

private:
    std::vector<int> sortedRecords(int column, Qt::SortOrder order) const;

    std::vector<int> rows_; // rows_[row] is the record shown in it
    int columns_ = 0;
    int sortColumn_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};

// A RecordTable over records of one kind that it keeps itself, in the library's order.
template <typename Record>
class RecordTableOf : public RecordTable {
public:
    using RecordTable::RecordTable;

    // In the library's order, whatever the grid's sort.
    const std::vector<Record> &records() const { return records_; }
    // In the order shown.
    std::vector<Record> shownRecords() const
    {
        std::vector<Record> shown;
        shown.reserve(records_.size());
        for (int row = 0; row < rowCount(); ++row)
            shown.push_back(records_[size_t(recordAt(row))]);
        return shown;
    }
    // The record a row shows; none for a row that is not there.
    const Record *shownAt(int row) const
    {
        const int at = recordAt(row);
        return at < 0 ? nullptr : &records_[size_t(at)];
    }

protected:
    void replaceRecords(std::vector<Record> records)
    {
        beginReplaceRecords();
        records_ = std::move(records);
        endReplaceRecords();
    }
    const Record &kept(int record) const { return records_[size_t(record)]; }
    int recordCount() const final { return int(records_.size()); }

private:
    std::vector<Record> records_;
};

// Puts a read-only grid of records in the shape every such grid has: whole rows selected one at a
// time, sorted by a click on a heading (first shown in the library's order), columns as wide as
// their contents whenever the rows change, and Tab leaving it for the next control.
void showSortable(QTableView *view, RecordTable *model);

} // namespace lw
