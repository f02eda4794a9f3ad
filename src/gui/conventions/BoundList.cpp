/*
 * Shows one column of a row list through a single-column RecordSetModel and carries the user's
 * choice across a model reset. The choice is remembered as a row key, not a row number.
 */
#include "gui/conventions/BoundList.h"

#include "store/RowList.h"

namespace lw {

BoundList::BoundList(const QString &objectName, store::RowList &rows, const QString &shownColumn, QWidget *parent)
    : QListView(parent), model_(rows, {{QString(), shownColumn}})
{
    setObjectName(objectName);
    setModel(&model_);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A list read again (another desk added someone) keeps the entry the user chose.
    connect(&model_, &QAbstractItemModel::modelAboutToBeReset, this, [this] { chosenBeforeReset_ = selectedKey(); });
    // The key is looked up afresh because a reload can shift rows: a choice on row 3 may come back
    // on row 5. A negative position leaves nothing chosen.
    connect(&model_, &QAbstractItemModel::modelReset, this, [this, &rows] {
        if (!chosenBeforeReset_)
            return;
        if (const int row = rows.positionOf(*chosenBeforeReset_); row >= 0)
            setCurrentIndex(model_.index(row, 0));
    });
}

void BoundList::clearChoice()
{
    selectionModel()->clear();
}

std::optional<qint64> BoundList::selectedKey() const
{
    // An entry can be current without being selected, so both are checked.
    const QModelIndex current = currentIndex();
    if (!current.isValid() || !selectionModel()->isSelected(current))
        return std::nullopt;
    return current.data(Qt::UserRole).toLongLong();
}

} // namespace lw
