#include "gui/app/ImportPreviewList.h"

namespace lw {

ImportPreviewList::ImportPreviewList(const transfer::ImportPlan &plan, QObject *parent)
    : RecordTable(parent), columns_(plan.columns)
{
    beginReplaceRecords();
    records_ = plan.preview;
    endReplaceRecords();
}

int ImportPreviewList::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(columns_.size());
}

QString ImportPreviewList::becomes(int column) const
{
    const QString use = column >= 0 && column < columnCount() ? columns_[size_t(column)].becomes : QString();
    return use.isEmpty() ? tr("(not imported)") : use;
}

QVariant ImportPreviewList::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical) {
        const int record = recordAt(section);
        return record < 0 ? QVariant() : QVariant(tr("line %1").arg(records_[size_t(record)].line));
    }
    if (section < 0 || section >= columnCount())
        return {};
    return columns_[size_t(section)].heading + QLatin1Char('\n') + becomes(section);
}

QVariant ImportPreviewList::cell(int record, int column, int role) const
{
    // A file's text is shown as it is, never as markup.
    return role == Qt::DisplayRole ? QVariant(records_[size_t(record)].fields.value(column)) : QVariant();
}

} // namespace lw
