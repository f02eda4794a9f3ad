#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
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

// Runs the action, then handles events until each named control (or the view port of one) has
// been painted since the action began: what the user waits for after a click. A control that
// does not exist yet when the action starts, such as one of a window the action opens, counts.
void untilPainted(const std::function<void()> &action, const QStringList &controls);

// Closes the window and lets it go, so that the next opening loads it afresh.
void closeAndDelete(QWidget *window);

// The open top-level window of that name, if there is one.
QWidget *topLevel(const QString &name);

// Opens the window on the screen and waits until it is shown.
void showWindow(QWidget &window);

} // namespace lw::bench
