#pragma once

#include "gui/conventions/RecordTable.h"
#include "library/LoanLists.h"

#include <vector>

namespace lw {

// The titles out that the overdue window lists: Person, Title, Category, Out, Due, Days (overdue,
// negative for the days left), sorted by any column on a click of its heading.
class OutListModel : public RecordTable {
    Q_OBJECT
public:
    enum Column { ColumnPerson, ColumnTitle, ColumnCategory, ColumnOut, ColumnDue, ColumnDays, ColumnCount };

    using RecordTable::RecordTable;

    void setTitles(std::vector<loans::OverdueTitle> titles);
    // In the order shown.
    std::vector<loans::OverdueTitle> titles() const;
    qint64 titleAt(int row) const;

    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

protected:
    int recordCount() const override { return int(titles_.size()); }
    QVariant cell(int record, int column, int role) const override;
    QVariant sortKey(int record, int column) const override;

private:
    std::vector<loans::OverdueTitle> titles_;
};

} // namespace lw
