#pragma once

#include "gui/conventions/RecordTable.h"
#include "library/LoanLists.h"

#include <vector>

namespace lw {

// The events of a history as a table: the date, what happened, the due date it set, and the
// person (a title's history) or the title (a person's history). Each row's key is what a double
// click opens.
class HistoryModel : public RecordTableOf<loans::LoanEvent> {
    Q_OBJECT
public:
    enum class Other { Person, Title };

    explicit HistoryModel(QObject *parent = nullptr);

    void show(std::vector<loans::LoanEvent> events, Other other);

protected:
    QVariant cell(int record, int column, int role) const override;
    QVariant sortKey(int record, int column) const override;
    QString heading(int column) const override;

private:
    enum Column { ColumnDate, ColumnEvent, ColumnDue, ColumnOther, ColumnCount };

    Other other_ = Other::Person;
};

} // namespace lw
