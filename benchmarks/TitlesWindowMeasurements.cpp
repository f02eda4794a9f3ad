// The titles window driven through its controls, as a user works with it; every time runs from
// the click to the window painted with its outcome.
#include "benchmarks/EngineBaseline.h"
#include "benchmarks/Measurements.h"
#include "support/WindowDriver.h"

#include "gui/app/FrmMain.h"
#include "gui/app/Globals.h"
#include "gui/conventions/EditMode.h"
#include "gui/reports/PrintOptionPanel.h"
#include "gui/reports/PrintJob.h"
#include "gui/reports/TitlesReport.h"
#include "gui/titles/FrmTit.h"
#include "store/DataControl.h"
#include "library/TitleLists.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QTextStream>

namespace lw::bench {

using test::choose;
using test::click;
using test::clickLetter;
using test::closeAndDelete;
using test::control;
using test::settle;
using test::showWindow;
using test::topLevel;
using test::untilPainted;

namespace {

const QString AllCategories = QStringLiteral("All Categories");
// Indexed by the status number of a TitleList, so the order must stay all, in, out.
const QString StatusOptions[] = {QStringLiteral("OptAll"), QStringLiteral("OptIn"), QStringLiteral("OptOut")};
const QStringList TitleGrid{QStringLiteral("dbgTit")};

QLineEdit *titleBox(const QWidget &window, int index)
{
    // The boxes are told apart by a number in their object names: index 3 is looked up as
    // TxtTit(3).
    return control<QLineEdit>(window, QStringLiteral("TxtTit(%1)").arg(index));
}

// The words of the query the window's titles list was last built on; none when no window is open,
// as when a filter left its opening out.
QString titleListWording(const QWidget *window)
{
    return window ? control<store::DataControl>(*window, QStringLiteral("DatTit"))->recordSource().wording : QString();
}

// The keys of the list it opens on, and what its people list shows: the number of people and
// the names of the first screenful.
void walkOpeningBaseline(const store::SqliteConnection &db)
{
    walkQueryDirectly(db.handle(), keysQuery(titles::list(std::nullopt, titles::Status::All), QStringLiteral("TitID")));
    walkQueryDirectly(db.handle(), QStringLiteral("SELECT count(*) FROM Peo"));
    // In SQL a NULL joined to a text gives NULL, so coalesce keeps the name of a person for whom
    // one half is missing.
    walkQueryDirectly(db.handle(), QStringLiteral("SELECT PeoID, coalesce(PeoFname, '') || ' ' || coalesce(PeoLname, '') "
                                                  "FROM Peo ORDER BY PeoSort, PeoID LIMIT 32"));
}

// The setup closes the window of the previous run, so each click has to build a new one. The time
// ends only when both the titles and the people list are painted.
void measureOpening(BenchContext &c, FrmMain &main)
{
    c.sink.measure(QStringLiteral("open the titles window, from the click until its list is painted"), OperationKind::Opening,
                   [&] { untilPainted([&] { click(main, QStringLiteral("CScmdTit")); }, {QStringLiteral("dbgTit"), QStringLiteral("LstPeo")}); },
                   [&] { closeAndDelete(topLevel(QStringLiteral("FrmTit"))); }, [&] { walkOpeningBaseline(c.db); });
    // The window of the last run is still open here, which is what lets its query be read. The
    // comparison shows that the time belongs to the full list and not to a narrower one.
    c.sink.check(titleListWording(topLevel(QStringLiteral("FrmTit"))) == titles::list(std::nullopt, titles::Status::All).wording, QStringLiteral("the window did not open on every category"));
}

void measureLists(BenchContext &c, QWidget &window)
{
    auto *categories = control<QComboBox>(window, QStringLiteral("CmbCat"));
    for (const TitleList &list : titleLists(c.facts)) {
        // Choosing a category may itself make the window work, so that is left to settle before
        // the option's click is timed.
        choose(categories, list.allCategories ? AllCategories : c.facts.sampleCategoryName);
        settle();
        const QString option = StatusOptions[list.status];
        c.sink.measure(QStringLiteral("RefreshTitleList ") + list.label + QStringLiteral(", until painted"), OperationKind::Other,
                       [&] { untilPainted([&] { click(window, option); }, TitleGrid); }, settle,
                       [&] { walkQueryDirectly(c.db.handle(), keysQuery(list.source, QStringLiteral("TitID"))); });
        // A click that left the old list standing would give a flatteringly short time; comparing
        // the wording of the query shows that the wanted list was really built.
        c.sink.check(titleListWording(&window) == list.source.wording, QStringLiteral("the list of ") + list.label + QStringLiteral(" was not built"));
    }
    // Puts the window back on every category and every status, the list that the jumps and
    // searches measured next are named after.
    choose(categories, AllCategories);
    click(window, StatusOptions[0]);
    settle();
}

void measureFinds(BenchContext &c, QWidget &window)
{
    QLineEdit *title = titleBox(window, FrmTit::FieldTitle);
    // Each jump and search starts from the titles at A. Repeated runs would otherwise begin where
    // the last one ended and have no distance to cover.
    auto fromTheTop = [&] {
        clickLetter(window, QLatin1Char('A'));
        settle();
    };
    for (const QChar letter : {QLatin1Char('M'), QLatin1Char('Z')}) {
        c.sink.measure(QStringLiteral("letter jump to %1, All Categories/All, until painted").arg(letter), OperationKind::Jump,
                       [&] { untilPainted([&] { clickLetter(window, letter); }, TitleGrid); }, fromTheTop);
        // A jump goes to the first title at or after the letter, so for M a title in N passes when
        // there is none in M, while one in L fails. Reading the first character needs a title in
        // the box.
        c.sink.check(title->text().at(0).toUpper() >= letter,
                     QStringLiteral("the jump to %1 landed on %2").arg(letter).arg(title->text()));
    }
    c.sink.measure(QStringLiteral("search \"mo\", All Categories/All, until painted"), OperationKind::Jump,
                   [&] { untilPainted([&] { click(window, QStringLiteral("CmdTitSearch")); }, TitleGrid); },
                   [&] {
                       fromTheTop();
                       // The text is laid ready before the click, because the search asks for it
                       // while the click is being handled.
                       c.messages.typeNext(QStringLiteral("mo"));
                   });
    // Passes when the title begins with mo in any case, or when its first letter lies beyond M,
    // where a search that finds no such title may end up.
    c.sink.check(title->text().startsWith(QLatin1String("mo"), Qt::CaseInsensitive) || title->text().at(0).toUpper() > QLatin1Char('M'),
                 QStringLiteral("the search landed on ") + title->text());
}

// The title the writes work on: the first one in after the letter M, so that each check-out
// lends a title that is in, to a borrower chosen as a user chooses one.
void goToTitleIn(const BenchContext &c, QWidget &window)
{
    clickLetter(window, QLatin1Char('M'));
    auto *data = control<store::DataControl>(window, QStringLiteral("DatTit"));
    // Sorting by TitSort and then TitID settles which of several titles with equal sort keys is
    // taken. The bound value comes from the library's own rule for M, so it compares with the
    // stored keys.
    store::SqliteStatement in(c.db, QStringLiteral("SELECT TitID FROM Tit WHERE Status = 'In' AND TitSort >= ? ORDER BY TitSort, TitID LIMIT 1"));
    in.bindAll(titles::atOrAfter(globals().AppDatabase, QStringLiteral("M")).values);
    // When no title from M on is in, the window stays on the title the letter jump reached.
    if (in.step())
        data->moveToKey(in.int64(0));
}

void measureTitleWrites(BenchContext &c, QWidget &window)
{
    goToTitleIn(c, window);
    auto *people = control<QListView>(window, QStringLiteral("LstPeo"));
    QLineEdit *status = titleBox(window, FrmTit::FieldStatus);
    // A check-out lends to the person chosen and then lets go of them, so each one chooses anew.
    auto checkOut = [&] { click(window, QStringLiteral("CmdTitCheckOut")); };
    // Takes the first person in the list, so the list must not be empty.
    auto choosePerson = [&] { people->setCurrentIndex(people->model()->index(0, 0)); };
    auto checkIn = [&] { click(window, QStringLiteral("CmdTitCheckIn")); };
    auto isOut = [&] { return status->text() == QLatin1String("Out"); };

    // A title can be lent only when it is in, so the setup first returns what the previous run
    // lent. That check-in and the choice of a person stay out of the time, and the choice is the
    // last step before the click.
    c.sink.measure(QStringLiteral("check-out of one title"), OperationKind::TitleWrite, checkOut,
                   [&] {
                       if (isOut())
                           checkIn();
                       choosePerson();
                   },
                   c.bareCommit);
    c.sink.check(isOut(), QStringLiteral("the check-out left the status %1 (the window said: %2)").arg(status->text(), c.messages.lastText()));
    // The mirror of the check-out: the setup lends the title again if the last run returned it.
    // The first run finds it already out when the check-outs have been measured.
    c.sink.measure(QStringLiteral("check-in of one title"), OperationKind::TitleWrite, checkIn,
                   [&] {
                       if (!isOut()) {
                           choosePerson();
                           checkOut();
                       }
                   },
                   c.bareCommit);
    c.sink.check(status->text() == QLatin1String("In"),
                 QStringLiteral("the check-in left the status %1 (the window said: %2)").arg(status->text(), c.messages.lastText()));

    QLineEdit *cost = titleBox(window, FrmTit::FieldCost);
    bool dearer = false;
    // The cost alternates between 13.75 and 12.50, so each save has a change to write. Edit is
    // clicked in the setup because the save ends the editing it began, and the next run needs it
    // anew.
    c.sink.measure(QStringLiteral("save an edited title"), OperationKind::TitleWrite,
                   [&] { click(window, QStringLiteral("CmdTitSave")); },
                   [&] {
                       click(window, QStringLiteral("CmdTitEdit"));
                       dearer = !dearer;
                       cost->setText(dearer ? QStringLiteral("13.75") : QStringLiteral("12.50"));
                   },
                   c.bareCommit);
    // A save that was refused would leave the window in its editing mode, and the time would be
    // that of a refusal.
    c.sink.check(globals().TitMode == EditModeBrowse, QStringLiteral("the save left the window updating"));
}

// The columns the titles report prints, in the list's order.
QString printedTitleColumns()
{
    // printTitlesDirectly reads these columns by number, from 0 for the title's name to 7 for the
    // due date, so a change of order here has to be made there too.
    return columnsQuery(titles::list(std::nullopt, titles::Status::All), QStringLiteral("TitID"),
                        {QStringLiteral("TitleName"), QStringLiteral("TitleCost"), QStringLiteral("T1"), QStringLiteral("T2"),
                         QStringLiteral("T3"), QStringLiteral("Status"), QStringLiteral("PeoName"), QStringLiteral("DateDue")});
}

// The report's own lines from a bare pass over the columns it prints, in the list's order.
int printTitlesDirectly(const store::SqliteConnection &db, const reports::TitlesReportOptions &options, const QString &category)
{
    store::SqliteStatement rows(db, printedTitleColumns());
    auto printer = reports::printerSource().defaultPrinter();
    reports::TitlesReport report(*printer, options);
    report.begin(category);
    int count = 0;
    while (rows.step()) {
        const auto text = [&](int column) { return rows.value(column).toString(); };
        // The numbers follow printedTitleColumns(), and the order of the values follows the
        // members of the report's entry.
        report.addEntry({text(0), text(1), text(2), text(3), text(4), text(5), text(6), text(7)});
        ++count;
    }
    report.finish();
    return count;
}

} // namespace

void measureTitlesWindow(BenchContext &c)
{
    FrmMain main;
    showWindow(main);
    measureOpening(c, main);
    // The opening measurement may leave its last window behind, or none if the filter skipped it.
    // Closing and opening again gives one new window in both cases, for all the measurements below
    // to share.
    closeAndDelete(topLevel(QStringLiteral("FrmTit")));
    untilPainted([&] { click(main, QStringLiteral("CScmdTit")); }, TitleGrid);
    // The window must exist by now, which the wait for its painted grid in the line before sees
    // to.
    QWidget &window = *topLevel(QStringLiteral("FrmTit"));
    // The order matters: the lists end on every category and status, which the finds need, and the
    // writes that change titles come last.
    measureLists(c, window);
    measureFinds(c, window);
    measureTitleWrites(c, window);
    closeAndDelete(&window);
}

void measureTitlesReport(BenchContext &c)
{
    FrmTit window;
    showWindow(window);
    click(window, QStringLiteral("CmdTitPrint"));
    const auto *options = control<PrintOptionPanel>(window, QStringLiteral("PnlPrintOption"));
    // Copies the choices shown in the panel, so that the direct report prints the same fields as
    // the window's and their line counts can be compared.
    const reports::TitlesReportOptions chosen{options->fields(), options->lastChecked()};
    // The window opens on every category with the status All.
    c.sink.measure(QStringLiteral("titles report, All Categories/All"), OperationKind::Report,
                   [&] { click(window, QStringLiteral("CmdPrintGo")); }, [&] { click(window, QStringLiteral("CmdTitPrint")); },
                   [&] { walkQueryDirectly(c.db.handle(), printedTitleColumns()); });
    // Kept before the direct report runs, as that one prints too and changes what lastLines()
    // gives.
    const int windowLines = c.printers.lastLines();
    printTitlesDirectly(c.db, chosen, AllCategories);
    c.sink.check(windowLines == c.printers.lastLines(), QStringLiteral("the titles report printed other lines than the bare pass"));
}

// The figure is a peak, which does not fall again when memory is given back. Whatever ran earlier
// in the same process with a higher peak would hide the window's share, so this belongs in a
// process that has done little else.
void reportTitlesWindowMemory()
{
    const long before = peakResidentKb();
    FrmTit window;
    showWindow(window);
    QTextStream(stdout) << encodeWindowMemory(before, peakResidentKb()) << Qt::endl;
}

} // namespace lw::bench
