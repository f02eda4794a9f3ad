/*
 * Supplies the cells, sort keys and headings for a table of loan events. One model serves both
 * kinds of history: other_, set by show, decides whether the last column and the row's key stand
 * for the person or the title. Dates are displayed through listedDate but sorted by their own
 * values.
 */
#include "gui/loans/HistoryModel.h"

namespace lw {

HistoryModel::HistoryModel(QObject *parent) : RecordTableOf(ColumnCount, parent) {}

void HistoryModel::show(std::vector<loans::LoanEvent> events, Other other)
{
    // Set before the records are replaced, so a cell read from then on matches the new kind of
    // history; the last heading depends on it too.
    other_ = other;
    replaceRecords(std::move(events));
    headingsChanged();
}

QVariant HistoryModel::cell(int record, int column, int role) const
{
    const loans::LoanEvent &event = kept(record);
    // Answered before the column is looked at, so each cell of a row gives the same key.
    if (role == Qt::UserRole)
        return other_ == Other::Person ? event.peoId : event.titId;
    if (role != Qt::DisplayRole)
        return {};
    switch (column) {
    case ColumnDate:
        return loans::listedDate(event.date);
    case ColumnEvent:
        return loans::eventName(event.kind);
    case ColumnDue:
        return loans::listedDate(event.due);
    case ColumnOther:
        return other_ == Other::Person ? event.person : event.title;
    default:
        return {};
    }
}

QVariant HistoryModel::sortKey(int record, int column) const
{
    const loans::LoanEvent &event = kept(record);
    switch (column) {
    case ColumnDate:
        return event.date;
    case ColumnDue:
        return event.due;
    // The other columns sort by the text they show.
    default:
        return cell(record, column, Qt::DisplayRole);
    }
}

QString HistoryModel::heading(int column) const
{
    switch (column) {
    case ColumnDate:
        return tr("Date");
    case ColumnEvent:
        return tr("Event");
    case ColumnDue:
        return tr("Due");
    case ColumnOther:
        return other_ == Other::Person ? tr("Person") : tr("Title");
    default:
        return {};
    }
}

} // namespace lw
