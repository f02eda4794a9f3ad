// The categories window driven through its controls.
#include "benchmarks/EngineBaseline.h"
#include "benchmarks/Measurements.h"
#include "support/WindowDriver.h"

#include "gui/categories/FrmCat.h"
#include "store/DataControl.h"
#include "library/CategoryLists.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTableView>

namespace lw::bench {

using test::click;
using test::control;
using test::rowShowing;
using test::selectRow;
using test::showWindow;

namespace {

// Gives an empty string when the number has no row, which is how measureDeletion tells that the
// category is gone.
QString descriptionOf(const store::SqliteConnection &db, qint64 catNumb)
{
    store::SqliteStatement statement(db, QStringLiteral("SELECT CatDesc FROM Cat WHERE CatNumb = ?"));
    statement.bind(1, catNumb);
    return statement.step() ? statement.value(0).toString() : QString();
}

// Counts by the description written on each title and not by CatNumb, so after a rename it shows
// whether the new text reached the titles. A count(*) query gives one row even over no titles, so
// the result of step needs no test.
qint64 titlesUnder(const store::SqliteConnection &db, const QString &description)
{
    store::SqliteStatement statement(db, QStringLiteral("SELECT count(*) FROM Tit WHERE CatDesc = ?"));
    statement.bind(1, description);
    statement.step();
    return statement.int64(0);
}

// The category and its titles as they are, kept on the connection (not in the file) so that a
// deletion can be undone between runs.
void keepCategory(const store::SqliteConnection &db, qint64 catNumb)
{
    // Temp tables last as long as the connection, so a second call on it would fail at CREATE if
    // the old copies were still there.
    db.execute(QStringLiteral("DROP TABLE IF EXISTS temp.KeptCat; DROP TABLE IF EXISTS temp.KeptTit;"));
    // The category is copied first because the next statement takes the description to look for
    // from temp.KeptCat.
    runStatementDirectly(db.handle(), QStringLiteral("CREATE TEMP TABLE KeptCat AS SELECT * FROM Cat WHERE CatNumb = ?"), {catNumb});
    db.execute(QStringLiteral("CREATE TEMP TABLE KeptTit AS SELECT * FROM Tit WHERE CatDesc = (SELECT CatDesc FROM temp.KeptCat)"));
}

// Rows that are still present are skipped by OR IGNORE, so this may run before anything has been
// deleted, or twice in a row. The single transaction brings the category and its titles back
// together.
void putCategoryBack(const store::SqliteConnection &db)
{
    db.execute(QStringLiteral("BEGIN; INSERT OR IGNORE INTO main.Cat SELECT * FROM temp.KeptCat; "
                              "INSERT OR IGNORE INTO main.Tit SELECT * FROM temp.KeptTit; COMMIT;"));
}

const QString RenameOperation = QStringLiteral("rename the category of 10% of titles, beside the first version's cascade");
const QString DeletionOperation = QStringLiteral("delete the category of 10% of titles, beside the first version's cascade");

// The window works on the library and the baseline on the twin, each in its own step, so each side
// keeps track of its own current name.
void measureRename(BenchContext &c, FrmCat &window, const store::SqliteConnection &twin, qint64 titles)
{
    QLineEdit *description = control<QLineEdit>(window, QStringLiteral("TxtCat"));
    QString current = c.facts.busiestCategoryName;
    QString twinCurrent = current;
    // Only the click on the save button is timed; opening the edit and typing the new name belong
    // to the untimed preparation. The last function is the baseline, the same rename as one UPDATE
    // on the twin.
    c.sink.measure(RenameOperation, OperationKind::BulkWrite,
                   [&] { click(window, QStringLiteral("CmdCatSave")); },
                   [&] {
                       click(window, QStringLiteral("CmdCatEdit"));
                       current = otherName(current);
                       description->setText(current);
                   },
                   [&] {
                       twinCurrent = otherName(twinCurrent);
                       runStatementDirectly(twin.handle(), QStringLiteral("UPDATE Cat SET CatDesc = ? WHERE CatNumb = ?"),
                                            {twinCurrent, c.facts.busiestCategory});
                   });
    // The stored name must be the last one typed, and as many titles must carry it as carried the
    // old name, in the library and in the twin alike.
    const QString stored = descriptionOf(c.db, c.facts.busiestCategory);
    c.sink.check(stored == current && titlesUnder(c.db, stored) == titles && titlesUnder(twin, twinCurrent) == titles,
                 QStringLiteral("the rename did not carry through to the titles"));
    // The runs may end on the other name. measureDeletion finds its row by busiestCategoryName, so
    // the first name has to be back before it starts.
    if (stored != c.facts.busiestCategoryName)
        runStatementDirectly(c.db.handle(), QStringLiteral("UPDATE Cat SET CatDesc = ? WHERE CatNumb = ?"),
                             {c.facts.busiestCategoryName, c.facts.busiestCategory});
}

void measureDeletion(BenchContext &c, FrmCat &window, const store::SqliteConnection &twin, qint64 titles)
{
    // Both copies are taken while the category is whole, since the preparation puts rows back
    // before it has seen any deletion.
    keepCategory(c.db, c.facts.busiestCategory);
    keepCategory(twin, c.facts.busiestCategory);
    auto *grid = control<QTableView>(window, QStringLiteral("dbgCat"));
    c.sink.measure(DeletionOperation, OperationKind::BulkWrite,
                   [&] { click(window, QStringLiteral("CmdCatDelete")); },
                   [&] {
                       // The order matters: the rows return to the file, the refresh brings them
                       // into the grid, and only then can the row be found by name. The Yes is
                       // queued last because the next box shown takes it; unqueued, a StopQuestion
                       // would be answered No.
                       putCategoryBack(c.db);
                       putCategoryBack(twin);
                       window.findChild<store::DataControl *>(QStringLiteral("DatCat"))->refresh();
                       selectRow(grid, rowShowing(grid, 0, c.facts.busiestCategoryName));
                       c.messages.answerNext(AnswerYes);
                   },
                   [&] {
                       runStatementDirectly(twin.handle(), QStringLiteral("DELETE FROM Cat WHERE CatNumb = ?"), {c.facts.busiestCategory});
                   });
    // Checked before the rows go back below, while the last deletion still stands.
    c.sink.check(titlesUnder(c.db, c.facts.busiestCategoryName) == 0 && descriptionOf(c.db, c.facts.busiestCategory).isEmpty(),
                 QStringLiteral("the deletion left the category or its titles"));
    putCategoryBack(c.db);
    c.sink.check(titlesUnder(c.db, c.facts.busiestCategoryName) == titles, QStringLiteral("the deleted category was not put back"));
}

} // namespace

void measureCategoriesWindow(BenchContext &c)
{
    FrmCat window;
    showWindow(window);
    auto *grid = control<QTableView>(window, QStringLiteral("dbgCat"));
    selectRow(grid, rowShowing(grid, 0, c.facts.busiestCategoryName));
    // Counted before either measurement changes anything, as both compare their outcome with this
    // number.
    const qint64 titles = titlesUnder(c.db, c.facts.busiestCategoryName);
    // The twin copies every category and title, so it is built only if one of the two operations
    // will use it.
    if (!c.sink.wants(RenameOperation) && !c.sink.wants(DeletionOperation))
        return;
    const QString twinPath = QDir(c.folder).filePath(QFileInfo(c.db.path()).completeBaseName() + QStringLiteral("-first-version.mdb"));
    {
        // The inner block closes the twin's connection before its file is removed, as some systems
        // refuse to delete an open file.
        const store::SqliteConnection twin = firstVersionTwin(c.db, twinPath);
        measureRename(c, window, twin, titles);
        measureDeletion(c, window, twin, titles);
    }
    QFile::remove(twinPath);
}

void measureCategoryReport(BenchContext &c)
{
    FrmCat window;
    showWindow(window);
    c.sink.measure(QStringLiteral("category report"), OperationKind::Report,
                   [&] { click(window, QStringLiteral("CmdCatPrint")); }, {},
                   [&] { walkQueryDirectly(c.db.handle(), categories::list()); });
    // The comparison is strict because the report prints more than its category rows: with 40
    // categories, at least 41 lines must have been counted, blank ones included.
    c.sink.check(c.printers.lastLines() > walkQueryDirectly(c.db.handle(), categories::list()),
                 QStringLiteral("the category report did not print every category"));
}

} // namespace lw::bench
