#include "gui/loans/OutListModel.h"

namespace lw {

void OutListModel::setTitles(std::vector<loans::OverdueTitle> titles)
{
    beginReplaceRecords();
    titles_ = std::move(titles);
    endReplaceRecords();
}

std::vector<loans::OverdueTitle> OutListModel::titles() const
{
    std::vector<loans::OverdueTitle> shown;
    shown.reserve(titles_.size());
    for (int row = 0; row < rowCount(); ++row)
        shown.push_back(titles_[size_t(recordAt(row))]);
    return shown;
}

qint64 OutListModel::titleAt(int row) const
{
    const int record = recordAt(row);
    return record < 0 ? 0 : titles_[size_t(record)].titId;
}

int OutListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant OutListModel::cell(int record, int column, int role) const
{
    const loans::OverdueTitle &title = titles_[size_t(record)];
    if (role == Qt::TextAlignmentRole)
        return column == ColumnDays ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    if (role != Qt::DisplayRole)
        return {};
    switch (column) {
    case ColumnPerson:
        return title.person;
    case ColumnTitle:
        return title.title;
    case ColumnCategory:
        return title.category;
    case ColumnOut:
        return loans::listedDate(title.out);
    case ColumnDue:
        return loans::listedDate(title.due);
    case ColumnDays:
        return title.due.isValid() ? QString::number(title.daysOverdue) : QString();
    default:
        return {};
    }
}

QVariant OutListModel::sortKey(int record, int column) const
{
    const loans::OverdueTitle &title = titles_[size_t(record)];
    switch (column) {
    case ColumnOut:
        return title.out;
    case ColumnDue:
        return title.due;
    case ColumnDays:
        return title.daysOverdue;
    default:
        return cell(record, column, Qt::DisplayRole);
    }
}

QVariant OutListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case ColumnPerson:
        return tr("Person");
    case ColumnTitle:
        return tr("Title");
    case ColumnCategory:
        return tr("Category");
    case ColumnOut:
        return tr("Out");
    case ColumnDue:
        return tr("Due");
    case ColumnDays:
        return tr("Days");
    default:
        return {};
    }
}

} // namespace lw
