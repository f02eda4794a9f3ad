#include "gui/loans/HistoryModel.h"

namespace lw {

HistoryModel::HistoryModel(QObject *parent) : QAbstractTableModel(parent) {}

void HistoryModel::show(std::vector<loans::LoanEvent> events, Other other)
{
    beginResetModel();
    events_ = std::move(events);
    other_ = other;
    endResetModel();
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

int HistoryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(events_.size());
}

int HistoryModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant HistoryModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const loans::LoanEvent &event = events_[size_t(index.row())];
    if (role == Qt::UserRole)
        return other_ == Other::Person ? event.peoId : event.titId;
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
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

QVariant HistoryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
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
