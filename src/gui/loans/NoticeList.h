#pragma once

#include "gui/conventions/RecordTable.h"
#include "library/Notices.h"

#include <vector>

namespace lw {

// The reminders of a history as a table: when it was sent or tried, which reminder, the person
// (a title's history) or the title (a person's history), and how it went.
class NoticeList : public RecordTableOf<notices::Notice> {
    Q_OBJECT
public:
    enum class Other { Person, Title };

    explicit NoticeList(QObject *parent = nullptr);

    void show(std::vector<notices::Notice> notices, Other other);

protected:
    QVariant cell(int record, int column, int role) const override;
    QVariant sortKey(int record, int column) const override;
    QString heading(int column) const override;

private:
    enum Column { ColumnReminded, ColumnReminder, ColumnOther, ColumnState, ColumnCount };

    Other other_ = Other::Person;
};

} // namespace lw
