// The desk at a million titles: from a title's code typed at scanner speed to the loan stored
// and the grid and status line painted.
#include "benchmarks/Measurements.h"
#include "support/WindowDriver.h"

#include "gui/desk/FrmDesk.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace lw::bench {

using test::showWindow;
using test::untilPainted;

namespace {

qint64 firstTitleIn(const store::SqliteConnection &db)
{
    store::SqliteStatement statement(db, QStringLiteral("SELECT TitID FROM Tit WHERE Status = 'In' ORDER BY TitID DESC LIMIT 1"));
    return statement.step() ? statement.int64(0) : 0;
}

QString statusOf(const store::SqliteConnection &db, qint64 titId)
{
    store::SqliteStatement statement(db, QStringLiteral("SELECT Status FROM Tit WHERE TitID = ?"));
    statement.bind(1, titId);
    return statement.step() ? statement.value(0).toString() : QString();
}

void scan(QLineEdit *box, const QString &code)
{
    QTest::keyClicks(box, code);
    QTest::keyClick(box, Qt::Key_Return);
}

} // namespace

void measureDesk(BenchContext &c)
{
    const qint64 title = firstTitleIn(c.db);
    // The code an office puts on its items, looked up by its index before the numbers are tried.
    store::SqliteStatement label(c.db, QStringLiteral("UPDATE Tit SET Barcode = ? WHERE TitID = ?"));
    label.bindAll({QStringLiteral("BENCH-%1").arg(title), title});
    label.run();

    FrmDesk window;
    showWindow(window);
    auto *box = window.findChild<QLineEdit *>(FrmDeskNames::TxtDeskScan);
    scan(box, QStringLiteral("P%1").arg(c.facts.personWithoutTitles));
    const QStringList painted{FrmDeskNames::dbgDesk, FrmDeskNames::LabDeskStatus};
    const std::pair<QString, QString> codes[] = {{QStringLiteral("a barcode"), QStringLiteral("BENCH-%1").arg(title)},
                                                 {QStringLiteral("T and a number"), QStringLiteral("T%1").arg(title)}};
    for (const auto &[kind, code] : codes) {
        c.sink.measure(QStringLiteral("desk: scan %1 to lent and painted").arg(kind), OperationKind::Jump,
                       [&] { untilPainted([&] { scan(box, code); }, painted); },
                       [&] {
                           // Taken back untimed, so that every run lends the same title anew.
                           if (statusOf(c.db, title) == QLatin1String("Out"))
                               test::clickButton(&window, FrmDeskNames::CmdDeskUndo);
                       });
        c.sink.check(statusOf(c.db, title) == QLatin1String("Out"), QStringLiteral("the desk lent the scanned title"));
    }
    test::clickButton(&window, FrmDeskNames::CmdDeskUndo);
}

} // namespace lw::bench
