/*
 * Drives windows for tests and benchmarks with mouse clicks, key events and direct calls on the
 * controls, and reads grids back as lines of text. Controls are found by objectName, grid cells by
 * searching the model for a display text. Helpers that return bool report a missing target as
 * false, while others throw a runtime_error naming it. Actions leave layout and painting queued,
 * so a caller runs settle, or wraps the action in untilPainted when it must know that certain
 * controls were drawn.
 */
#include "support/WindowDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTableView>

namespace lw::test {

namespace {

// The first match in reading order wins: row 0 is searched through its last column before row 1
// begins. No match gives an invalid index, which clickCell turns into false and rowShowing into an
// exception.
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
    // Scrolling moves the cell, so its rectangle is taken only afterwards; it is in viewport
    // coordinates, which is why the viewport gets the click.
    grid->scrollTo(index);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
    return true;
}

// Sends both events straight to the target, which therefore needs no active window. The text
// travels apart from the key code, so a character without a Qt key can be typed too.
void sendKey(QWidget *target, int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

void empty(QLineEdit *box)
{
    box->setFocus(Qt::MouseFocusReason);
    box->selectAll();
    sendKey(box, Qt::Key_Backspace, Qt::NoModifier, {});
}

// Watches the whole application for paint events and strikes off the names it waits for. It must
// exist before the action starts, or an early paint would be missed; the destructor takes the
// filter out again, also when untilPainted throws.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(const QStringList &controls) : waiting_(controls.begin(), controls.end())
    {
        qApp->installEventFilter(this);
    }
    ~PaintWatch() override { qApp->removeEventFilter(this); }
    bool done() const { return waiting_.isEmpty(); }
    QStringList waiting() const { return QStringList(waiting_.begin(), waiting_.end()); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            const auto *widget = static_cast<QWidget *>(watched);
            waiting_.remove(widget->objectName());
            // A scroll area such as a grid paints in its viewport, a child with another name, so
            // the parent's name is struck off as well.
            if (widget->parentWidget())
                waiting_.remove(widget->parentWidget()->objectName());
        }
        // The event goes on to its widget; the watch only looks.
        return false;
    }

private:
    QSet<QString> waiting_;
};

} // namespace

QWidget *topLevel(const QString &name)
{
    // Hidden windows of the same name are passed over, so a closed window that still exists is not
    // taken for an open one.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name && window->isVisible())
            return window;
    }
    return nullptr;
}

bool showActive(QWidget *window)
{
    window->show();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

void showWindow(QWidget &window)
{
    window.show();
    settle();
}

void settle()
{
    QApplication::processEvents();
}

void untilPainted(const std::function<void()> &action, const QStringList &controls)
{
    PaintWatch watch(controls);
    action();
    QElapsedTimer patience;
    patience.start();
    while (!watch.done()) {
        // This returns as soon as nothing is pending, so the loop keeps turning and the limit of
        // 60000 ms is checked between rounds.
        QApplication::processEvents(QEventLoop::AllEvents);
        if (patience.elapsed() > 60000)
            throw std::runtime_error(qPrintable(QStringLiteral("never painted: ") + watch.waiting().join(QLatin1String(", "))));
    }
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

void click(QWidget &window, const QString &name)
{
    auto *button = control<QAbstractButton>(window, name);
    // A disabled button would swallow the mouse click without a sign, and the steps after it would
    // run on the wrong state.
    if (!button->isEnabled())
        throw std::runtime_error(qPrintable(name + QStringLiteral(" is disabled")));
    QTest::mouseClick(button, Qt::LeftButton);
}

void clickLetter(QWidget &window, QChar letter)
{
    for (QPushButton *button : window.findChildren<QPushButton *>()) {
        if (button->objectName().startsWith(QLatin1String("CmdLtr(")) && button->text() == letter) {
            // The caption only picks the button; the click goes by its objectName, so a disabled
            // letter throws here as well.
            click(window, button->objectName());
            return;
        }
    }
    throw std::runtime_error(qPrintable(QStringLiteral("no letter button ") + letter));
}

void retype(QLineEdit *box, const QString &text)
{
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

void typeInto(QLineEdit *box, const QString &text)
{
    empty(box);
    // Going by code points keeps a character outside the basic plane whole: U+1F600 is two UTF-16
    // units but one element here, so it arrives as one key event whose text has length 2.
    for (char32_t character : text.toUcs4())
        sendKey(box, Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(&character, 1));
}

void pasteInto(QLineEdit *box, const QString &text)
{
    box->setFocus(Qt::MouseFocusReason);
    box->selectAll();
    QGuiApplication::clipboard()->setText(text);
    box->paste();
}

void choose(QComboBox *list, const QString &entry)
{
    const int index = list->findText(entry, Qt::MatchExactly);
    if (index < 0)
        throw std::runtime_error(qPrintable(QStringLiteral("no entry ") + entry));
    list->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so code
    // listening for that choice would hear nothing without this line.
    emit list->activated(index);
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

void selectRow(QTableView *grid, int row)
{
    const QModelIndex index = grid->model()->index(row, 0);
    // The flags select the whole row and drop the earlier selection, while the index in column 0
    // becomes the current one.
    grid->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

int rowShowing(const QTableView *grid, int column, const QString &text)
{
    const QModelIndex found = firstShowing(*grid->model(), text, column);
    if (!found.isValid())
        throw std::runtime_error(qPrintable(grid->objectName() + QStringLiteral(" shows no ") + text));
    return found.row();
}

namespace {

QList<int> everyColumn(const QAbstractItemModel &model)
{
    QList<int> columns;
    for (int column = 0; column < model.columnCount(); ++column)
        columns.append(column);
    return columns;
}

QStringList rowTexts(const QAbstractItemModel &model, const QList<int> &columns)
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column : columns)
            cells.append(model.index(row, column).data().toString());
        rows.append(cells.join(QLatin1Char('|')));
    }
    return rows;
}

} // namespace

QStringList gridRows(QWidget *window, const QString &gridName, const QList<int> &columns)
{
    return rowTexts(*window->findChild<QTableView *>(gridName)->model(), columns);
}

QStringList wholeRows(const QTableView *grid)
{
    const QAbstractItemModel &model = *grid->model();
    return rowTexts(model, everyColumn(model));
}

QStringList headedRows(const QTableView *grid)
{
    const QAbstractItemModel &model = *grid->model();
    QStringList headings;
    for (int column : everyColumn(model))
        headings.append(model.headerData(column, Qt::Horizontal).toString());
    // A grid without rows still gives one line, its headings.
    return QStringList{headings.join(QLatin1Char('|'))} + wholeRows(grid);
}

void closeAndDelete(QWidget *window)
{
    if (!window)
        return;
    window->close();
    // Processing events does not by itself carry out deferred deletions outside a running event
    // loop, so they are sent by type. The null receiver means those of every object in this
    // thread, not just this window's.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    settle();
}

} // namespace lw::test
