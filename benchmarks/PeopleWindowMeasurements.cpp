// The people window driven through its controls.
#include "benchmarks/EngineBaseline.h"
#include "benchmarks/Measurements.h"
#include "support/WindowDriver.h"

#include "gui/app/FrmMain.h"
#include "gui/people/FrmPeo.h"
#include "gui/reports/PeopleReport.h"
#include "gui/reports/PrintJob.h"
#include "gui/reports/PrintOptionPanel.h"
#include "library/PeopleLists.h"
#include "library/Settings.h"

#include <QLineEdit>
#include <QTableView>

#include <memory>

namespace lw::bench {

using test::click;
using test::closeAndDelete;
using test::control;
using test::selectRow;
using test::showWindow;
using test::topLevel;
using test::untilPainted;

namespace {

// The result of step() can go unread, since count(*) without GROUP BY yields one row even when
// nothing matches. Parameters are bound from 1, columns read from 0.
qint64 countOf(const store::SqliteConnection &db, const QString &sql, qint64 value)
{
    store::SqliteStatement statement(db, sql);
    statement.bind(1, value);
    statement.step();
    return statement.int64(0);
}

// The people window lists the table in the store's order, which is by number; the generator
// numbers people from 1 without gaps.
void selectPerson(FrmPeo &window, qint64 peoId)
{
    // Person 1 stands in row 0, so person 40 is sought in row 39. The number shown in TxtPeoID is
    // then compared with the one asked for, because a gap in the numbering or another sort order
    // would otherwise have the guard measured on the wrong person.
    selectRow(control<QTableView>(window, QStringLiteral("dbgPeo")), int(peoId - 1));
    if (control<QLineEdit>(window, QStringLiteral("TxtPeoID"))->text().toLongLong() != peoId)
        throw std::runtime_error("the people window did not move to the person asked for");
}

// Serves both outcomes of the guard: a person without titles brings up the question, one with
// titles the refusal. Either way a message must appear and the person must remain.
void measureDeleteGuard(BenchContext &c, FrmPeo &window, qint64 peoId, const QString &operation)
{
    selectPerson(window, peoId);
    // Taken before the runs. The check below asks for more messages rather than an exact number,
    // so it does not depend on how often the click is repeated.
    const int shownBefore = c.messages.shownCount();
    // Answered No, should the guard let the question through: nobody is deleted.
    c.sink.measure(operation, OperationKind::Other, [&] { click(window, QStringLiteral("CmdPeoDelete")); },
                   [&] { c.messages.answerNext(AnswerNo); });
    c.sink.check(c.messages.shownCount() > shownBefore
                     && countOf(c.db, QStringLiteral("SELECT count(*) FROM Peo WHERE PeoID = ?"), peoId) == 1,
                 QStringLiteral("the delete guard of person %1").arg(peoId));
}

// The report's own lines from a bare pass over the columns it prints, in the list's order.
void printPeopleDirectly(const store::SqliteConnection &db, const reports::PeopleReportOptions &options)
{
    // The entry takes its values by position, 0 to 5, so a change to this column list has to be
    // matched in addEntry below.
    store::SqliteStatement rows(db, columnsQuery(people::asStored(), QStringLiteral("PeoID"),
                                                 {QStringLiteral("PeoFname"), QStringLiteral("PeoLname"), QStringLiteral("PeoT1"),
                                                  QStringLiteral("PeoT2"), QStringLiteral("PeoT3"), QStringLiteral("PeoT4")}));
    auto printer = reports::printerSource().defaultPrinter();
    reports::PeopleReport report(*printer, options);
    report.begin();
    while (rows.step()) {
        const auto text = [&](int column) { return rows.value(column).toString(); };
        report.addEntry({text(0), text(1), text(2), text(3), text(4), text(5)});
    }
    report.finish();
}

} // namespace

// The opening is timed through the main window's button, while the delete guards run on a window
// built directly, so that their clicks carry no opening cost. The baseline of the opening reads
// the keys of the list and then the settings row.
void measurePeopleWindow(BenchContext &c)
{
    FrmMain main;
    showWindow(main);
    c.sink.measure(QStringLiteral("open the people window, from the click until its list is painted"), OperationKind::Other,
                   [&] { untilPainted([&] { click(main, QStringLiteral("CSCmd2")); }, {QStringLiteral("dbgPeo")}); },
                   [&] { closeAndDelete(topLevel(QStringLiteral("FrmPeo"))); },
                   [&] {
                       walkQueryDirectly(c.db.handle(), keysQuery(people::asStored(), QStringLiteral("PeoID")));
                       walkQueryDirectly(c.db.handle(), settings::row());
                   });
    // Closes the window the timed clicks left open, before another of the same class is built
    // below.
    closeAndDelete(topLevel(QStringLiteral("FrmPeo")));

    FrmPeo window;
    showWindow(window);
    measureDeleteGuard(c, window, c.facts.personWithoutTitles, QStringLiteral("delete guard, no titles out (answered No)"));
    measureDeleteGuard(c, window, c.facts.personWithTitles, QStringLiteral("delete guard, titles out (refused)"));
}

// The options are read from the panel once it is open, so that the bare pass prints the same
// fields as the window. Opening the panel is part of the preparation and stays out of the measured
// time, which starts at CmdPrintGo.
void measurePeopleReport(BenchContext &c)
{
    FrmPeo window;
    showWindow(window);
    click(window, QStringLiteral("CmdPeoPrint"));
    const reports::PeopleReportOptions chosen{control<PrintOptionPanel>(window, QStringLiteral("PnlPrintOption"))->fields()};
    c.sink.measure(QStringLiteral("people report"), OperationKind::Report,
                   [&] { click(window, QStringLiteral("CmdPrintGo")); }, [&] { click(window, QStringLiteral("CmdPeoPrint")); },
                   [&] { printPeopleDirectly(c.db, chosen); });
    // Kept before the bare pass prints again: both printouts go to the same recorder, and
    // lastLines would then tell of the second one.
    const int windowLines = c.printers.lastLines();
    printPeopleDirectly(c.db, chosen);
    c.sink.check(windowLines == c.printers.lastLines(), QStringLiteral("the people report printed other lines than the bare pass"));
}

} // namespace lw::bench
