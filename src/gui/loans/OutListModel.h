#pragma once

#include "gui/conventions/RecordTable.h"
#include "library/LoanLists.h"

#include <vector>

namespace lw {

// The titles out that the overdue window lists: Person, Title, Category, Out, Due, Days (overdue,
// negative for the days left), sorted by any column on a click of its heading.
class OutListModel : public RecordTableOf<loans::OverdueTitle> {
    Q_OBJECT
public:
    enum Column { ColumnPerson, ColumnTitle, ColumnCategory, ColumnOut, ColumnDue, ColumnDays, ColumnCount };

    explicit OutListModel(QObject *parent = nullptr);

    void setTitles(std::vector<loans::OverdueTitle> titles);
    // In the order shown.
    std::vector<loans::OverdueTitle> titles() const { return shownRecords(); }
    qint64 titleAt(int row) const;

protected:
    QVariant cell(int record, int column, int role) const override;
    QVariant sortKey(int record, int column) const override;
    QString heading(int column) const override;
};

} // namespace lw
