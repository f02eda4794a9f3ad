#pragma once

#include "library/LoanLists.h"

#include <QAbstractTableModel>

#include <vector>

namespace lw {

// The titles out that the overdue window lists: Person, Title, Category, Out, Due, Days (overdue,
// negative for the days left), sorted by any column on a click of its heading.
class OutListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { ColumnPerson, ColumnTitle, ColumnCategory, ColumnOut, ColumnDue, ColumnDays, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void setTitles(std::vector<loans::OverdueTitle> titles);
    // In the order shown.
    const std::vector<loans::OverdueTitle> &titles() const { return titles_; }
    qint64 titleAt(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    std::vector<loans::OverdueTitle> titles_;
    int sortColumn_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};

} // namespace lw
