/*
 * Drives widgets from code and turns a missing target into an exception, so a run stops instead of
 * measuring nothing. Lookups go by object name, caption or cell text, and actions go through the
 * widgets' own signals and selection models. Queued work runs only when a function here pumps
 * events: settle makes one pass, while untilPainted repeats passes until an application-wide event
 * filter has seen the awaited paints.
 */
#include "benchmarks/WindowDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSet>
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
    // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so handlers
    // connected to it would not run without this.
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

namespace {

// Holds the names still unpainted; each paint event strikes names off, so an empty list is done at
// once and duplicates count once.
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
            // Scroll areas such as tables paint on their viewport, a child widget, so the parent's
            // name is struck off too.
            if (widget->parentWidget())
                waiting_.remove(widget->parentWidget()->objectName());
        }
        // False lets the event go on to its widget; true would swallow the paint.
        return false;
    }

private:
    QSet<QString> waiting_;
};

} // namespace

void untilPainted(const std::function<void()> &action, const QStringList &controls)
{
    // Installed before the action so that paints during it count; the destructor removes the
    // filter even when something throws.
    PaintWatch watch(controls);
    action();
    QElapsedTimer patience;
    // The 60000 ms limit starts after the action returns, so its own duration is not counted.
    patience.start();
    while (!watch.done()) {
        QApplication::processEvents(QEventLoop::AllEvents);
        if (patience.elapsed() > 60000)
            throw std::runtime_error(qPrintable(QStringLiteral("never painted: ") + watch.waiting().join(QLatin1String(", "))));
    }
}

void closeAndDelete(QWidget *window)
{
    if (!window)
        return;
    window->close();
    // processEvents alone does not deliver deferred deletions when no event loop is running, so
    // they are sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    settle();
}

QWidget *topLevel(const QString &name)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // A closed window may still exist under the same name, so hidden ones are passed over.
        if (window->objectName() == name && window->isVisible())
            return window;
    }
    return nullptr;
}

void showWindow(QWidget &window)
{
    window.show();
    settle();
}

} // namespace lw::bench
