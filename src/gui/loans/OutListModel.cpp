/*
 * Supplies the cells, sort keys and headings for a list of titles that are out. Two kinds of
 * number are in play: cell and sortKey take a record's place among those kept, while titleAt takes
 * a row as shown, which sorting can change. Dates and day counts sort by value, the other columns
 * by their text.
 */
#include "gui/loans/OutListModel.h"

namespace lw {

OutListModel::OutListModel(QObject *parent) : RecordTableOf(ColumnCount, parent) {}

void OutListModel::setTitles(std::vector<loans::OverdueTitle> titles)
{
    replaceRecords(std::move(titles));
}

qint64 OutListModel::titleAt(int row) const
{
    const loans::OverdueTitle *title = shownAt(row);
    // A row with no record behind it gives 0 instead of a title's number.
    return title ? title->titId : 0;
}

QVariant OutListModel::cell(int record, int column, int role) const
{
    const loans::OverdueTitle &title = kept(record);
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
        // Without a due date there is nothing to count from, so the cell stays blank rather than
        // showing a number.
        return title.due.isValid() ? QString::number(title.daysOverdue) : QString();
    default:
        return {};
    }
}

QVariant OutListModel::sortKey(int record, int column) const
{
    const loans::OverdueTitle &title = kept(record);
    switch (column) {
    case ColumnOut:
        return title.out;
    case ColumnDue:
        return title.due;
    case ColumnDays:
        // Kept as a number: as text, "10" would sort before "9".
        return title.daysOverdue;
    default:
        return cell(record, column, Qt::DisplayRole);
    }
}

QString OutListModel::heading(int column) const
{
    switch (column) {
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
