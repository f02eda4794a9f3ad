#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <memory>

class QAbstractButton;
class QLineEdit;

namespace lw::test {

// What a user does to a window, found by the controls' objectNames. The actions say whether they
// found what they were told to use, so a test can fail with its own words or a driver can stop.

// Shows the window and makes it the active one, so that focus and keys reach it. False when it
// did not become active in time.
bool showActive(QWidget *window);

QAbstractButton *buttonNamed(QWidget *window, const QString &name);
bool clickButton(QWidget *window, const QString &name);

// Types the text over the whole content of the box, keys and all, as a user replacing it does.
void retype(QLineEdit *box, const QString &text);

inline constexpr int AnyColumn = -1;

// Clicks the cell of the grid `gridName` that shows `text`, in the first row that shows it in
// `column`, or in any column with AnyColumn. The row is scrolled into view first.
bool clickGridRow(QWidget *window, const QString &gridName, const QString &text, int column = AnyColumn);
// Clicks the grid's cell at `row` and `column`.
bool clickGridCell(QWidget *window, const QString &gridName, int row, int column = 0);

// The grid's rows, top to bottom, each as the texts of `columns` joined by '|' ("Ann|Lee").
QStringList gridRows(QWidget *window, const QString &gridName, const QList<int> &columns = {0});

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

} // namespace lw::test
