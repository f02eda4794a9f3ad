#include "gui/conventions/BoundList.h"

namespace lw {

BoundList::BoundList(const QString &objectName, store::RowList &rows, const QString &shownColumn, QWidget *parent)
    : QListView(parent), model_(rows, {{QString(), shownColumn}})
{
    setObjectName(objectName);
    setModel(&model_);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

std::optional<qint64> BoundList::selectedKey() const
{
    const QModelIndex current = currentIndex();
    if (!current.isValid() || !selectionModel()->isSelected(current))
        return std::nullopt;
    return current.data(Qt::UserRole).toLongLong();
}

} // namespace lw
