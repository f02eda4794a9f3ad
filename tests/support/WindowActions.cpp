/*
 * Plays a user's clicks and keys on a window through QTest, finding the controls by objectName
 * among the window's descendants. A grid click takes two steps: the text or the row and column
 * becomes a model index, then one helper scrolls to it and clicks the middle of its cell. Clicks
 * answer false for a missing control or cell, while gridRows needs its grid to exist.
 */
#include "support/WindowActions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTableView>

namespace lw::test {

namespace {

// Goes row by row, so a match at the far right of row 0 wins over one at the left of row 1. The
// whole display text must be equal.
QModelIndex firstShowing(const QAbstractItemModel &model, const QString &text, int column)
{
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int at = 0; at < model.columnCount(); ++at) {
            if (column != AnyColumn && at != column)
                continue;
            const QModelIndex index = model.index(row, at);
            if (index.data().toString() == text)
                return index;
        }
    }
    return {};
}

bool clickCell(QTableView *grid, const QModelIndex &index)
{
    if (!index.isValid())
        return false;
    // visualRect answers in the viewport's coordinates as they are after scrolling, so the scroll
    // comes first and the click goes to the viewport.
    grid->scrollTo(index);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
    return true;
}

} // namespace

bool showActive(QWidget *window)
{
    window->show();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

QAbstractButton *buttonNamed(QWidget *window, const QString &name)
{
    return window->findChild<QAbstractButton *>(name);
}

bool clickButton(QWidget *window, const QString &name)
{
    QAbstractButton *button = buttonNamed(window, name);
    if (!button)
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

void retype(QLineEdit *box, const QString &text)
{
    box->selectAll();
    // This empties the box even when the new text is empty and keyClicks sends nothing.
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

bool clickGridRow(QWidget *window, const QString &gridName, const QString &text, int column)
{
    auto *grid = window->findChild<QTableView *>(gridName);
    return grid && clickCell(grid, firstShowing(*grid->model(), text, column));
}

bool clickGridCell(QWidget *window, const QString &gridName, int row, int column)
{
    auto *grid = window->findChild<QTableView *>(gridName);
    return grid && clickCell(grid, grid->model()->index(row, column));
}

QStringList gridRows(QWidget *window, const QString &gridName, const QList<int> &columns)
{
    QStringList rows;
    const QAbstractItemModel *model = window->findChild<QTableView *>(gridName)->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column : columns)
            cells.append(model->index(row, column).data().toString());
        rows.append(cells.join(QLatin1Char('|')));
    }
    return rows;
}

} // namespace lw::test
