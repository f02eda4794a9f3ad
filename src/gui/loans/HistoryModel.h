#pragma once

#include "library/LoanLists.h"

#include <QAbstractTableModel>

#include <vector>

namespace lw {

// The events of a history as a table: the date, what happened, the due date it set, and the
// person (a title's history) or the title (a person's history). Each row's key is what a double
// click opens.
class HistoryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class Other { Person, Title };

    explicit HistoryModel(QObject *parent = nullptr);

    void show(std::vector<loans::LoanEvent> events, Other other);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    enum Column { ColumnDate, ColumnEvent, ColumnDue, ColumnOther, ColumnCount };

    std::vector<loans::LoanEvent> events_;
    Other other_ = Other::Person;
};

} // namespace lw
