// The categories window driven through its controls.
#include "benchmarks/EngineBaseline.h"
#include "benchmarks/Measurements.h"
#include "support/WindowDriver.h"

#include "gui/categories/FrmCat.h"
#include "store/DataControl.h"
#include "library/CategoryLists.h"

#include <QLineEdit>
#include <QTableView>

namespace lw::bench {

using test::click;
using test::control;
using test::rowShowing;
using test::selectRow;
using test::showWindow;

namespace {

QString descriptionOf(const store::SqliteConnection &db, qint64 catNumb)
{
    store::SqliteStatement statement(db, QStringLiteral("SELECT CatDesc FROM Cat WHERE CatNumb = ?"));
    statement.bind(1, catNumb);
    return statement.step() ? statement.value(0).toString() : QString();
}

qint64 titlesUnder(const store::SqliteConnection &db, const QString &description)
{
    store::SqliteStatement statement(db, QStringLiteral("SELECT count(*) FROM Tit WHERE CatDesc = ?"));
    statement.bind(1, description);
    statement.step();
    return statement.int64(0);
}

} // namespace

void measureCategoriesWindow(BenchContext &c)
{
    FrmCat window;
    showWindow(window);
    auto *grid = control<QTableView>(window, QStringLiteral("dbgCat"));
    selectRow(grid, rowShowing(grid, 0, c.facts.busiestCategoryName));
    QLineEdit *description = control<QLineEdit>(window, QStringLiteral("TxtCat"));
    const qint64 titles = titlesUnder(c.db, c.facts.busiestCategoryName);

    QString current = c.facts.busiestCategoryName;
    c.sink.measure(QStringLiteral("rename the category of 10% of titles"), OperationKind::Other,
                   [&] { click(window, QStringLiteral("CmdCatSave")); },
                   [&] {
                       // The baseline renames the row behind the window's back; the window is
                       // shown the row as it is now, or its save would rightly be refused.
                       window.findChild<store::DataControl *>(QStringLiteral("DatCat"))->reloadCurrent();
                       click(window, QStringLiteral("CmdCatEdit"));
                       current = otherName(current);
                       description->setText(current);
                   },
                   [&] {
                       current = otherName(current);
                       runStatementDirectly(c.db.handle(), QStringLiteral("UPDATE Cat SET CatDesc = ? WHERE CatNumb = ?"),
                                            {current, c.facts.busiestCategory});
                   });
    const QString stored = descriptionOf(c.db, c.facts.busiestCategory);
    c.sink.check(stored == current && titlesUnder(c.db, stored) == titles,
                 QStringLiteral("the rename did not carry through to the titles"));
    if (stored != c.facts.busiestCategoryName)
        runStatementDirectly(c.db.handle(), QStringLiteral("UPDATE Cat SET CatDesc = ? WHERE CatNumb = ?"),
                             {c.facts.busiestCategoryName, c.facts.busiestCategory});
}

void measureCategoryReport(BenchContext &c)
{
    FrmCat window;
    showWindow(window);
    c.sink.measure(QStringLiteral("category report"), OperationKind::Other,
                   [&] { click(window, QStringLiteral("CmdCatPrint")); }, {},
                   [&] { walkQueryDirectly(c.db.handle(), categories::list()); });
    c.sink.check(c.printers.lastLines() > walkQueryDirectly(c.db.handle(), categories::list()),
                 QStringLiteral("the category report did not print every category"));
}

} // namespace lw::bench
