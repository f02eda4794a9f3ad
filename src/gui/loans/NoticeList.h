#pragma once

#include "gui/conventions/RecordTable.h"
#include "library/Notices.h"

#include <vector>

namespace lw {

// The reminders of a history as a table: when it was sent or tried, which reminder, the person
// (a title's history) or the title (a person's history), and how it went.
class NoticeList : public RecordTable {
    Q_OBJECT
public:
    enum class Other { Person, Title };

    using RecordTable::RecordTable;

    void show(std::vector<notices::Notice> notices, Other other);

    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

protected:
    int recordCount() const override { return int(notices_.size()); }
    QVariant cell(int record, int column, int role) const override;
    QVariant sortKey(int record, int column) const override;

private:
    enum Column { ColumnReminded, ColumnReminder, ColumnOther, ColumnState, ColumnCount };

    std::vector<notices::Notice> notices_;
    Other other_ = Other::Person;
};

} // namespace lw
