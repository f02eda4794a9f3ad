#include "gui/loans/OutListModel.h"

#include <QCollator>

#include <algorithm>
#include <numeric>

namespace lw {

void OutListModel::setTitles(std::vector<loans::OverdueTitle> titles)
{
    beginResetModel();
    titles_ = std::move(titles);
    endResetModel();
    if (sortColumn_ >= 0)
        sort(sortColumn_, sortOrder_);
}

qint64 OutListModel::titleAt(int row) const
{
    return row >= 0 && row < rowCount() ? titles_[size_t(row)].titId : 0;
}

int OutListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(titles_.size());
}

int OutListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant OutListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const loans::OverdueTitle &title = titles_[size_t(index.row())];
    if (role == Qt::TextAlignmentRole)
        return index.column() == ColumnDays ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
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

// Names in the user's language order, dates and days by their value; ties keep the list's order.
void OutListModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= ColumnCount)
        return;
    sortColumn_ = column;
    sortOrder_ = order;
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    const auto before = [&](const loans::OverdueTitle &a, const loans::OverdueTitle &b) {
        switch (column) {
        case ColumnPerson:
            return collator.compare(a.person, b.person) < 0;
        case ColumnTitle:
            return collator.compare(a.title, b.title) < 0;
        case ColumnCategory:
            return collator.compare(a.category, b.category) < 0;
        case ColumnOut:
            return a.out < b.out;
        case ColumnDue:
            return a.due < b.due;
        default:
            return a.daysOverdue < b.daysOverdue;
        }
    };
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<size_t> placed(titles_.size());
    std::iota(placed.begin(), placed.end(), size_t(0));
    std::stable_sort(placed.begin(), placed.end(), [&](size_t a, size_t b) {
        return order == Qt::AscendingOrder ? before(titles_[a], titles_[b]) : before(titles_[b], titles_[a]);
    });
    std::vector<loans::OverdueTitle> sorted;
    sorted.reserve(titles_.size());
    std::vector<int> newRow(titles_.size());
    for (size_t row = 0; row < placed.size(); ++row) {
        sorted.push_back(titles_[placed[row]]);
        newRow[placed[row]] = int(row);
    }
    titles_ = std::move(sorted);
    // The selection and the current row follow their titles.
    const QModelIndexList kept = persistentIndexList();
    QModelIndexList moved;
    for (const QModelIndex &index : kept)
        moved.append(this->index(newRow[size_t(index.row())], index.column()));
    changePersistentIndexList(kept, moved);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

} // namespace lw
