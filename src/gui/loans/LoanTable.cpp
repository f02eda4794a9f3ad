/*
 * Fills a grid from rows of text and keeps a numeric key with each row. The view owns its item
 * model, and addRow stores the key in the row's cells, where keyAt finds it again. A caller can
 * take currentKey before clearing and refilling the rows, then pass it to makeCurrent to restore
 * the selection.
 */
#include "gui/loans/LoanTable.h"

#include <QHeaderView>

namespace lw {

LoanTable::LoanTable(const QString &objectName, const QStringList &headers, QWidget *parent) : QTableView(parent)
{
    setObjectName(objectName);
    setModel(&model_);
    setHeaders(headers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setHighlightSections(false);
    connect(this, &QTableView::doubleClicked, this, [this](const QModelIndex &index) { emit rowDoubleClicked(index.row()); });
}

void LoanTable::setHeaders(const QStringList &headers)
{
    model_.setHorizontalHeaderLabels(headers);
    // Setting labels only ever adds columns, so going from six headers to four needs this to drop
    // the last two.
    model_.setColumnCount(int(headers.size()));
}

void LoanTable::clearRows()
{
    // Removes the rows alone; clearing the whole model would take the headers too.
    model_.removeRows(0, model_.rowCount());
}

void LoanTable::addRow(const QStringList &cells, qint64 key)
{
    QList<QStandardItem *> items;
    for (const QString &cell : cells) {
        auto *item = new QStandardItem(cell);
        item->setData(key, Qt::UserRole);
        items.append(item);
    }
    model_.appendRow(items);
}

qint64 LoanTable::keyAt(int row) const
{
    // A row outside the table gives an invalid index, an empty value and so 0.
    return model_.data(model_.index(row, 0), Qt::UserRole).toLongLong();
}

qint64 LoanTable::currentKey() const
{
    return currentIndex().isValid() ? keyAt(currentIndex().row()) : 0;
}

void LoanTable::makeCurrent(qint64 key)
{
    // Key 0 means no row and is not searched for. The first row with the key wins; without a match
    // the current row stays.
    for (int row = 0; key != 0 && row < model_.rowCount(); ++row)
        if (keyAt(row) == key) {
            setCurrentIndex(model_.index(row, 0));
            return;
        }
}

} // namespace lw
