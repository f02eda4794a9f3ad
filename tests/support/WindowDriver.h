#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>
#include <stdexcept>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QTableView;

namespace lw::test {

// What a user does to a window, found by the controls' objectNames; the tests and the benchmark
// drive windows through it alike. Actions that a test checks say whether they found what they
// were told to use, so it can fail with its own words; the others throw, naming what is missing,
// since nothing after them would mean anything.

// The window's control of that name and kind; throws when there is none.
template <typename Control>
Control *control(const QWidget &window, const QString &name)
{
    auto *found = window.findChild<Control *>(name);
    if (!found)
        throw std::runtime_error(qPrintable(window.objectName() + QStringLiteral(" has no control ") + name));
    return found;
}

// The open top-level window of that name, if there is one.
QWidget *topLevel(const QString &name);

// Shows the window and makes it the active one, so that focus and keys reach it. False when it
// did not become active in time.
bool showActive(QWidget *window);
// Shows the window and lets it lay itself out and paint, without waiting for it to be active.
void showWindow(QWidget &window);
// Lets the window handle what the last action left queued: layout and painting.
void settle();

// Runs the action, then handles events until each named control (or the view port of one) has
// been painted since the action began: what the user waits for after a click. A control that
// does not exist yet when the action starts, such as one of a window the action opens, counts.
void untilPainted(const std::function<void()> &action, const QStringList &controls);

QAbstractButton *buttonNamed(QWidget *window, const QString &name);
// Clicks the button with the mouse; false when the window has no button of that name.
bool clickButton(QWidget *window, const QString &name);
// Clicks the button with the mouse; throws when it is missing or disabled.
void click(QWidget &window, const QString &name);
// The letter button with this caption, whatever its index.
void clickLetter(QWidget &window, QChar letter);

// Types the text over the whole content of the box, keys and all, as a user replacing it does.
void retype(QLineEdit *box, const QString &text);
// Types the text into the box one key per character, as a keyboard delivers them: an emoji is
// one key, not two halves. The box is given the focus and emptied first.
void typeInto(QLineEdit *box, const QString &text);
// Pastes the text from the clipboard over the box's whole content.
void pasteInto(QLineEdit *box, const QString &text);

// Chooses the entry as a click in the drop-down list does; throws when the list has no such entry.
void choose(QComboBox *list, const QString &entry);

inline constexpr int AnyColumn = -1;

// Clicks the cell of the grid `gridName` that shows `text`, in the first row that shows it in
// `column`, or in any column with AnyColumn. The row is scrolled into view first.
bool clickGridRow(QWidget *window, const QString &gridName, const QString &text, int column = AnyColumn);
// Clicks the grid's cell at `row` and `column`.
bool clickGridCell(QWidget *window, const QString &gridName, int row, int column = 0);
// Makes the row the grid's current one, as the keyboard does, without a click.
void selectRow(QTableView *grid, int row);
// The first row that shows the text in the column; throws when none does.
int rowShowing(const QTableView *grid, int column, const QString &text);

// The grid's rows, top to bottom, each as the texts of `columns` joined by '|' ("Ann|Lee").
QStringList gridRows(QWidget *window, const QString &gridName, const QList<int> &columns = {0});
// The grid's rows, top to bottom, each as the texts of all its columns joined by '|'.
QStringList wholeRows(const QTableView *grid);
// The same under a first line of the grid's headings, joined alike.
QStringList headedRows(const QTableView *grid);

// Closes the window as the close box of its frame does, and waits until it is gone. The window is
// handed over to be deleted on closing; false when it still stands after the wait.
template <typename Window>
bool closeByTheFrame(std::unique_ptr<Window> &window)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<Window> closing = window.release();
    closing->close();
    return QTest::qWaitFor([&] { return closing.isNull(); });
}

// Closes a window that deletes itself on closing and lets it go, so that the next opening loads
// it afresh.
void closeAndDelete(QWidget *window);

} // namespace lw::test
