// The people window driven through its controls.
#include "benchmarks/EngineBaseline.h"
#include "benchmarks/Measurements.h"
#include "benchmarks/WindowDriver.h"

#include "store/Queries.h"
#include "gui/people/FrmPeo.h"

#include <QLineEdit>
#include <QTableView>

#include <memory>

namespace lw::bench {

namespace {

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
    selectRow(control<QTableView>(window, QStringLiteral("dbgPeo")), int(peoId - 1));
    if (control<QLineEdit>(window, QStringLiteral("TxtPeoID"))->text().toLongLong() != peoId)
        throw std::runtime_error("the people window did not move to the person asked for");
}

void measureDeleteGuard(BenchContext &c, FrmPeo &window, qint64 peoId, const QString &operation)
{
    selectPerson(window, peoId);
    const int shownBefore = c.messages.shownCount();
    // Answered No, should the guard let the question through: nobody is deleted.
    c.sink.measure(operation, OperationKind::Other, [&] { click(window, QStringLiteral("CmdPeoDelete")); },
                   [&] { c.messages.answerNext(AnswerNo); });
    c.sink.check(c.messages.shownCount() > shownBefore
                     && countOf(c.db, QStringLiteral("SELECT count(*) FROM Peo WHERE PeoID = ?"), peoId) == 1,
                 QStringLiteral("the delete guard of person %1").arg(peoId));
}

} // namespace

void measurePeopleWindow(BenchContext &c)
{
    std::unique_ptr<FrmPeo> opened;
    c.sink.measure(QStringLiteral("window: open the people window"), OperationKind::List,
                   [&] { opened = std::make_unique<FrmPeo>(); }, [&] { opened.reset(); },
                   [&] {
                       walkQueryDirectly(c.db.handle(), QStringLiteral("SELECT * FROM Peo"));
                       walkQueryDirectly(c.db.handle(), queries::peopleSettings());
                   });
    opened.reset();

    FrmPeo window;
    showWindow(window);
    measureDeleteGuard(c, window, c.facts.personWithoutTitles, QStringLiteral("window: delete guard, no titles out (answered No)"));
    measureDeleteGuard(c, window, c.facts.personWithTitles, QStringLiteral("window: delete guard, titles out (refused)"));
}

void measurePeopleReport(BenchContext &c)
{
    FrmPeo window;
    showWindow(window);
    c.sink.measure(QStringLiteral("window: people report"), OperationKind::List,
                   [&] { click(window, QStringLiteral("CmdPrintGo")); }, [&] { click(window, QStringLiteral("CmdPeoPrint")); },
                   [&] { walkQueryDirectly(c.db.handle(), QStringLiteral("SELECT * FROM Peo")); });
    c.sink.check(c.printers.lastLines() > 2 * walkQueryDirectly(c.db.handle(), QStringLiteral("SELECT * FROM Peo")),
                 QStringLiteral("the people report did not print every person"));
}

} // namespace lw::bench
