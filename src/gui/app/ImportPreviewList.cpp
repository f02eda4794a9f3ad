/*
 * Shows an import plan's preview rows under headings of two lines, the file's own heading and what
 * the column becomes.
 */
#include "gui/app/ImportPreviewList.h"

namespace lw {

ImportPreviewList::ImportPreviewList(const transfer::ImportPlan &plan, QObject *parent)
    : RecordTableOf(int(plan.columns.size()), parent), columns_(plan.columns)
{
    replaceRecords(plan.preview);
}

QString ImportPreviewList::becomes(int column) const
{
    // A column out of range reads the same as one with no use.
    const QString use = column >= 0 && column < columnCount() ? columns_[size_t(column)].becomes : QString();
    return use.isEmpty() ? tr("(not imported)") : use;
}

QVariant ImportPreviewList::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Vertical || role != Qt::DisplayRole)
        return RecordTableOf::headerData(section, orientation, role);
    const csv::Record *record = shownAt(section);
    return record ? QVariant(tr("line %1").arg(record->line)) : QVariant();
}

QString ImportPreviewList::heading(int column) const
{
    // Unlike becomes(), this needs a column within range.
    return columns_[size_t(column)].heading + QLatin1Char('\n') + becomes(column);
}

// A row with fewer fields than there are columns shows empty cells at its end.
QVariant ImportPreviewList::cell(int record, int column, int role) const
{
    // A file's text is shown as it is, never as markup.
    return role == Qt::DisplayRole ? QVariant(kept(record).fields.value(column)) : QVariant();
}

} // namespace lw
