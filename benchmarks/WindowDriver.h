#pragma once

#include <QString>
#include <QWidget>

#include <stdexcept>

class QComboBox;
class QTableView;

namespace lw::bench {

// Drives a window as a user does, through its controls found by their names.
template <typename Control>
Control *control(const QWidget &window, const QString &name)
{
    auto *found = window.findChild<Control *>(name);
    if (!found)
        throw std::runtime_error(qPrintable(window.objectName() + QStringLiteral(" has no control ") + name));
    return found;
}

void click(const QWidget &window, const QString &buttonName);
// The letter button with this caption, whatever its index.
void clickLetter(const QWidget &window, QChar letter);
// Chooses the entry as a click in the drop-down list does.
void choose(QComboBox *list, const QString &entry);
void selectRow(QTableView *grid, int row);
int rowShowing(const QTableView *grid, int column, const QString &text);
// Lets the window handle what the operation left queued: layout and painting.
void settle();

// Opens the window on the screen and waits until it is shown.
void showWindow(QWidget &window);

} // namespace lw::bench
