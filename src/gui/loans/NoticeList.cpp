#include "gui/loans/NoticeList.h"

#include "library/LoanLists.h"

namespace lw {

void NoticeList::show(std::vector<notices::Notice> notices, Other other)
{
    beginReplaceRecords();
    notices_ = std::move(notices);
    other_ = other;
    endReplaceRecords();
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

int NoticeList::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant NoticeList::cell(int record, int column, int role) const
{
    // Shown as plain text only: a stored name or a server's reason is never read as markup.
    if (role != Qt::DisplayRole)
        return {};
    const notices::Notice &notice = notices_[size_t(record)];
    switch (column) {
    case ColumnReminded:
        return loans::listedDate(notice.queued.date());
    case ColumnReminder:
        return notices::shownKind(notice);
    case ColumnOther:
        return other_ == Other::Person ? notice.person : notice.title;
    case ColumnState:
        return notices::describedState(notice);
    default:
        return {};
    }
}

QVariant NoticeList::sortKey(int record, int column) const
{
    if (column == ColumnReminded)
        return notices_[size_t(record)].queued;
    return cell(record, column, Qt::DisplayRole);
}

QVariant NoticeList::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case ColumnReminded:
        return tr("Reminded");
    case ColumnReminder:
        return tr("Reminder");
    case ColumnOther:
        return other_ == Other::Person ? tr("Person") : tr("Title");
    case ColumnState:
        return tr("How it went");
    default:
        return {};
    }
}

} // namespace lw
