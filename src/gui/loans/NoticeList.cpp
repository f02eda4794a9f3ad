/*
 * Supplies the cells, sort keys and headings for a table of reminders. The value of other_, set by
 * show, picks the person or the title for the third column and its heading. Cells answer the
 * display role alone, so a row offers no key here.
 */
#include "gui/loans/NoticeList.h"

#include "library/LoanLists.h"

namespace lw {

NoticeList::NoticeList(QObject *parent) : RecordTableOf(ColumnCount, parent) {}

void NoticeList::show(std::vector<notices::Notice> notices, Other other)
{
    // Comes before the new records, so their cells are not read with the former setting.
    other_ = other;
    replaceRecords(std::move(notices));
    headingsChanged();
}

QVariant NoticeList::cell(int record, int column, int role) const
{
    // Shown as plain text only: a stored name or a server's reason is never read as markup.
    if (role != Qt::DisplayRole)
        return {};
    const notices::Notice &notice = kept(record);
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
    // The column shows the date only, but sorting uses the full moment: two reminders of one day,
    // at 9:00 and 14:00, still fall in time order.
    if (column == ColumnReminded)
        return kept(record).queued;
    return cell(record, column, Qt::DisplayRole);
}

QString NoticeList::heading(int column) const
{
    switch (column) {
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
