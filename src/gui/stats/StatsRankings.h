#pragma once

#include "gui/conventions/RecordTable.h"
#include "library/Statistics.h"

namespace lw::stats {

// The most lent titles of the period as a grid: Title, Loans.
class TopTitlesList : public RecordTable {
    Q_OBJECT
public:
    using RecordTable::RecordTable;

    void show(QVector<statistics::LentTitle> titles);

    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

protected:
    int recordCount() const override { return int(titles_.size()); }
    QVariant cell(int record, int column, int role) const override;
    QVariant sortKey(int record, int column) const override;

private:
    QVector<statistics::LentTitle> titles_;
};

// The most active borrowers of the period as a grid: Person, Loans, Out now.
class TopBorrowersList : public RecordTable {
    Q_OBJECT
public:
    using RecordTable::RecordTable;

    void show(QVector<statistics::Borrower> borrowers);

    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

protected:
    int recordCount() const override { return int(borrowers_.size()); }
    QVariant cell(int record, int column, int role) const override;
    QVariant sortKey(int record, int column) const override;

private:
    QVector<statistics::Borrower> borrowers_;
};

} // namespace lw::stats
