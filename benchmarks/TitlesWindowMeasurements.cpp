// The titles window driven through its controls, as a user works with it.
#include "benchmarks/EngineBaseline.h"
#include "benchmarks/Measurements.h"
#include "benchmarks/WindowDriver.h"

#include "gui/app/Globals.h"
#include "gui/conventions/EditMode.h"
#include "store/Queries.h"
#include "gui/titles/FrmTit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTextStream>

#include <memory>

namespace lw::bench {

namespace {

const QString AllCategories = QStringLiteral("All Categories");
const QString StatusOptions[] = {QStringLiteral("OptAll"), QStringLiteral("OptIn"), QStringLiteral("OptOut")};

QLineEdit *titleBox(const FrmTit &window, int index)
{
    return control<QLineEdit>(window, QStringLiteral("TxtTit(%1)").arg(index));
}

// What the load reads: every title as stored, the categories, the settings, the people, and the
// list of the first category.
void walkLoadQueries(const store::SqliteConnection &db)
{
    for (const QString &sql : {QStringLiteral("SELECT * FROM Tit"), queries::categoryList(), queries::titleSettings(),
                               queries::peopleByLastName(), queries::allTitles()})
        walkQueryDirectly(db.handle(), sql);
}

void measureOpening(BenchContext &c)
{
    std::unique_ptr<FrmTit> window;
    c.sink.measure(QStringLiteral("window: open the titles window"), OperationKind::List,
                   [&] { window = std::make_unique<FrmTit>(); }, [&] { window.reset(); }, [&] { walkLoadQueries(c.db); });
}

void measureLists(BenchContext &c, FrmTit &window)
{
    auto *categories = control<QComboBox>(window, QStringLiteral("CmbCat"));
    for (const TitleList &list : titleLists(c.facts)) {
        choose(categories, list.allCategories ? AllCategories : c.facts.sampleCategoryName);
        settle();
        const QString option = StatusOptions[list.status];
        c.sink.measure(QStringLiteral("window: RefreshTitleList ") + list.label, OperationKind::List,
                       [&] { click(window, option); }, settle, [&] { walkQueryDirectly(c.db.handle(), list.sql); });
        c.sink.check(globals().SqlText == list.sql, QStringLiteral("the list of ") + list.label + QStringLiteral(" was not built"));
    }
    choose(categories, AllCategories);
    click(window, StatusOptions[0]);
    settle();
}

void measureFinds(BenchContext &c, FrmTit &window)
{
    QLineEdit *title = titleBox(window, FrmTit::FieldTitle);
    auto fromTheTop = [&] {
        clickLetter(window, QLatin1Char('A'));
        settle();
    };
    for (const QChar letter : {QLatin1Char('M'), QLatin1Char('Z')}) {
        c.sink.measure(QStringLiteral("window: letter jump to %1, All Categories/All").arg(letter), OperationKind::Jump,
                       [&] { clickLetter(window, letter); }, fromTheTop);
        c.sink.check(title->text().at(0).toUpper() >= letter,
                     QStringLiteral("the jump to %1 landed on %2").arg(letter).arg(title->text()));
    }
    c.sink.measure(QStringLiteral("window: search \"mo\", All Categories/All"), OperationKind::Jump,
                   [&] { click(window, QStringLiteral("CmdTitSearch")); },
                   [&] {
                       fromTheTop();
                       c.messages.typeNext(QStringLiteral("mo"));
                   });
    c.sink.check(title->text().startsWith(QLatin1String("mo"), Qt::CaseInsensitive) || title->text().at(0).toUpper() > QLatin1Char('M'),
                 QStringLiteral("the search landed on ") + title->text());
}

void measureTitleWrites(BenchContext &c, FrmTit &window)
{
    clickLetter(window, QLatin1Char('M'));
    auto *people = control<QListWidget>(window, QStringLiteral("LstPeo"));
    people->setCurrentRow(0);
    QLineEdit *status = titleBox(window, FrmTit::FieldStatus);
    auto checkIn = [&] { click(window, QStringLiteral("CmdTitCheckIn")); };
    auto checkOut = [&] { click(window, QStringLiteral("CmdTitCheckOut")); };

    c.sink.measure(QStringLiteral("window: check-out of one title"), OperationKind::TitleWrite, checkOut, checkIn,
                   c.bareCommit);
    c.sink.check(status->text() == QLatin1String("Out"), QStringLiteral("the check-out left the status ") + status->text());
    c.sink.measure(QStringLiteral("window: check-in of one title"), OperationKind::TitleWrite, checkIn, checkOut,
                   c.bareCommit);
    c.sink.check(status->text() == QLatin1String("In"), QStringLiteral("the check-in left the status ") + status->text());

    QLineEdit *cost = titleBox(window, FrmTit::FieldCost);
    bool dearer = false;
    c.sink.measure(QStringLiteral("window: save an edited title"), OperationKind::TitleWrite,
                   [&] { click(window, QStringLiteral("CmdTitSave")); },
                   [&] {
                       click(window, QStringLiteral("CmdTitEdit"));
                       dearer = !dearer;
                       cost->setText(dearer ? QStringLiteral("13.75") : QStringLiteral("12.50"));
                   },
                   c.bareCommit);
    c.sink.check(globals().TitMode == EditModeBrowse, QStringLiteral("the save left the window updating"));
}

} // namespace

void measureTitlesWindow(BenchContext &c)
{
    measureOpening(c);
    FrmTit window;
    showWindow(window);
    measureLists(c, window);
    measureFinds(c, window);
    measureTitleWrites(c, window);
}

void measureTitlesReport(BenchContext &c)
{
    FrmTit window;
    showWindow(window);
    // The window opens on every category with the status All.
    c.sink.measure(QStringLiteral("window: titles report, All Categories/All"), OperationKind::List,
                   [&] { click(window, QStringLiteral("CmdPrintGo")); }, [&] { click(window, QStringLiteral("CmdTitPrint")); },
                   [&] { walkQueryDirectly(c.db.handle(), queries::allTitles()); });
    // Every title prints at least its title line, its status line and the closing blank line.
    c.sink.check(c.printers.lastLines() > 3 * walkQueryDirectly(c.db.handle(), queries::allTitles()),
                 QStringLiteral("the titles report did not print every title"));
}

void reportTitlesWindowMemory()
{
    const long before = peakResidentKb();
    FrmTit window;
    showWindow(window);
    QTextStream(stdout) << encodeWindowMemory(before, peakResidentKb()) << Qt::endl;
}

} // namespace lw::bench
