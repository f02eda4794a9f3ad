#include "benchmarks/WindowDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTableView>

namespace lw::bench {

void click(const QWidget &window, const QString &buttonName)
{
    QAbstractButton *button = control<QAbstractButton>(window, buttonName);
    if (!button->isEnabled())
        throw std::runtime_error(qPrintable(buttonName + QStringLiteral(" is disabled")));
    button->click();
}

void clickLetter(const QWidget &window, QChar letter)
{
    for (QPushButton *button : window.findChildren<QPushButton *>()) {
        if (button->objectName().startsWith(QLatin1String("CmdLtr(")) && button->text() == letter) {
            button->click();
            return;
        }
    }
    throw std::runtime_error(qPrintable(QStringLiteral("no letter button ") + letter));
}

void choose(QComboBox *list, const QString &entry)
{
    const int index = list->findText(entry, Qt::MatchExactly);
    if (index < 0)
        throw std::runtime_error(qPrintable(QStringLiteral("no entry ") + entry));
    list->setCurrentIndex(index);
    emit list->activated(index);
}

void selectRow(QTableView *grid, int row)
{
    const QModelIndex index = grid->model()->index(row, 0);
    grid->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

int rowShowing(const QTableView *grid, int column, const QString &text)
{
    const QAbstractItemModel *model = grid->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, column).data().toString() == text)
            return row;
    }
    throw std::runtime_error(qPrintable(grid->objectName() + QStringLiteral(" shows no ") + text));
}

void settle()
{
    QApplication::processEvents();
}

void showWindow(QWidget &window)
{
    window.show();
    settle();
}

} // namespace lw::bench
