// The titles window and the find window beside the engine's own pass over what they paint: the
// count of a list and its screenful of rows, the screenful where the view scrolls or jumps to,
// the first rows a search shows. On a file or a server alike, offscreen or on a real display
// (the platform's name stands in each figure's name).
#include "benchmarks/EngineBaseline.h"
#include "benchmarks/Measurements.h"
#include "support/WindowDriver.h"

#include "gui/app/FrmMain.h"
#include "gui/app/Globals.h"
#include "gui/find/FrmFind.h"
#include "gui/titles/FrmTit.h"
#include "library/Finder.h"
#include "library/TitleLists.h"
#include "store/Connection.h"
#include "store/KeysetPages.h"
#include "store/PgEngine.h"
#include "store/TextKeys.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>

namespace lw::bench {

using test::click;
using test::clickLetter;
using test::closeAndDelete;
using test::control;
using test::settle;
using test::showWindow;
using test::topLevel;
using test::untilPainted;

namespace {

const QStringList TitleGrid{QStringLiteral("dbgTit")};
// Kept as text because it is set into the LIMIT of the bare queries. It follows the program's own
// block size, so the baseline goes on reading as many rows as one block when that changes.
const QString Screen = QString::number(store::KeysetPages::BlockRows);

// Keeps runs on different displays apart, as in "... [offscreen]". Every measurement here must
// pass its name through this, or its figures would merge under one name.
QString named(const QString &what)
{
    return what + QStringLiteral(" [%1]").arg(QGuiApplication::platformName());
}

// A list's count and the screenful at a place in its order: what the window cannot paint with less.
void paintedPass(const BarePass &bare, const store::RecordSource &list, int offset)
{
    // The same condition goes into both queries, each bound to the list's values. An empty
    // condition leaves WHERE out, and the whole table is counted.
    const QString where = list.condition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + list.condition;
    bare(QStringLiteral("SELECT count(*) FROM Tit") + where, list.values);
    // TitID settles the order of titles with equal TitSort, without which the rows at an offset
    // would not be determined.
    bare(QStringLiteral("SELECT * FROM Tit%1 ORDER BY TitSort, TitID LIMIT %2 OFFSET %3").arg(where, Screen).arg(offset), list.values);
}

// The list read again, so that no screenful a run reads is still at hand from the run before.
void readAgainFromTheTop(QWidget &window)
{
    // Works by choosing the list anew through its option button, then lets the events finish so
    // that none of this reading runs into the timed action.
    click(window, QStringLiteral("OptAll"));
    settle();
}

// Drags the bar to a share of its range and sets beside it the screenful at the same share of the
// rows. The row count comes from the grid as it stands, so the window must show the whole list on
// entry.
void measureScrolls(FigureSink &sink, const BarePass &bare, QWidget &window)
{
    auto *grid = control<QTableView>(window, QStringLiteral("dbgTit"));
    QScrollBar *bar = grid->verticalScrollBar();
    const store::RecordSource all = titles::list(std::nullopt, titles::Status::All);
    const int rows = grid->model()->rowCount();
    for (const auto &[label, fraction] : {std::pair{"the middle", 0.5}, std::pair{"the end", 1.0}, std::pair{"a third", 1.0 / 3}}) {
        // Of 1,000 rows, the middle begins at offset 499, that is 999 × 0.5 cut to a whole number.
        // The bar has a range of its own, so the share is applied to each separately.
        sink.measure(named(QStringLiteral("titles window: scroll bar dragged to %1, until painted, beside its screenful").arg(QLatin1String(label))),
                     OperationKind::Jump, [&] { untilPainted([&] { bar->setValue(int(bar->maximum() * fraction)); }, TitleGrid); },
                     [&] { readAgainFromTheTop(window); },
                     [&] { paintedPass(bare, all, int((rows - 1) * fraction)); });
    }
    // Hands the window on at the top of its list, outside any measurement.
    bar->setValue(0);
    settle();
}

void measureJumps(FigureSink &sink, const BarePass &bare, QWidget &window)
{
    for (const QChar letter : {QLatin1Char('M'), QLatin1Char('S'), QLatin1Char('Z')}) {
        // Built before the measurement, so that the baseline holds the engine's work and not the
        // making of the condition.
        const RowLookup jump = titles::atOrAfter(globals().AppDatabase, QString(letter));
        sink.measure(named(QStringLiteral("titles window: letter jump to %1, until painted, beside the title found and its place").arg(letter)),
                     OperationKind::Jump, [&] { untilPainted([&] { clickLetter(window, letter); }, TitleGrid); },
                     [&] { readAgainFromTheTop(window); },
                     [&] {
                         // Three questions stand for one jump: which title is first at or after
                         // the letter, how many come before it, and the rows from there on. The
                         // second reuses the lookup's values for its single placeholder, so the
                         // lookup must carry exactly one value.
                         bare(QStringLiteral("SELECT TitID, TitSort FROM Tit WHERE %1 ORDER BY TitSort, TitID LIMIT 1").arg(jump.condition), jump.values);
                         bare(QStringLiteral("SELECT count(*) FROM Tit WHERE TitSort < ?"), jump.values);
                         bare(QStringLiteral("SELECT * FROM Tit WHERE %1 ORDER BY TitSort, TitID LIMIT %2").arg(jump.condition, Screen), jump.values);
                     });
    }
}

void measureLists(FigureSink &sink, const BarePass &bare, QWidget &window)
{
    // OptAll comes last on purpose of order: measureScrolls follows in measureScreens and takes
    // its row count from the grid without choosing a list itself.
    for (const auto &[option, status] : {std::pair{"OptIn", titles::Status::In}, std::pair{"OptOut", titles::Status::Out},
                                         std::pair{"OptAll", titles::Status::All}}) {
        const store::RecordSource list = titles::list(std::nullopt, status);
        sink.measure(named(QStringLiteral("titles window: %1 of every category, until painted, beside its count and first screenful")
                               .arg(QLatin1String(option))),
                     OperationKind::Jump, [&] { untilPainted([&] { click(window, QLatin1String(option)); }, TitleGrid); },
                     [&] {
                         // Another option is chosen first, so that the timed click really changes
                         // the list: OptAll starts from OptIn, the other two from OptAll.
                         click(window, status == titles::Status::All ? QStringLiteral("OptIn") : QStringLiteral("OptAll"));
                         settle();
                     },
                     [&] { paintedPass(bare, list, 0); });
    }
}

void measureFindKeystroke(FigureSink &sink, const BarePass &bare)
{
    const std::unique_ptr<FrmFind> opened = shownTitleFind();
    FrmFind &window = *opened;
    auto *box = control<QLineEdit>(window, QStringLiteral("TxtFind"));
    // The bare queries below spell this text out, so a change here has to be made in both of them
    // as well.
    const QString typed = QStringLiteral("sto");
    const bool onServer = globals().AppDatabase.isServer();
    const QString shown = QString::number(find::ShownAtMost);
    sink.measure(named(QStringLiteral("find window: keystroke to \"sto\", until painted, beside the first %1 found in order").arg(shown)),
                 OperationKind::Jump,
                 [&] { untilPainted([&] { box->setText(typed); }, {QStringLiteral("dbgFind")}); },
                 [&] {
                     // Leaves "st" in the box with its results settled, so the timed step is the
                     // one further letter and not the whole word.
                     box->setText(typed.chopped(1));
                     settle();
                 },
                 [&] {
                     // The server searches TitFind with LIKE, the file its full-text table. In
                     // SQLite the plus before TitID keeps that term from using an index, which
                     // leaves the planner free to follow the title order and stop at the limit
                     // instead of looking up and sorting every match.
                     if (onServer)
                         bare(QStringLiteral("SELECT TitID, TitleName, CatDesc, Status, PeoName, DateDue FROM Tit WHERE TitFind LIKE '%sto%' "
                                             "ORDER BY TitSort, TitID LIMIT ") + shown, {});
                     else
                         bare(QStringLiteral("SELECT TitID, TitleName, CatDesc, Status, PeoName, DateDue FROM Tit "
                                             "WHERE +TitID IN (SELECT rowid FROM TitFts WHERE TitFts MATCH '\"sto\"') ORDER BY TitSort LIMIT ") + shown, {});
                 });
}

} // namespace

void measureScreens(FigureSink &sink, const BarePass &bare)
{
    // Done before the first measurement, so that any work it finds to do is not counted in one of
    // the times.
    store::textkeys::bringUpToDate(globals().AppDatabase);
    {
        FrmMain main;
        showWindow(main);
        const store::RecordSource all = titles::list(std::nullopt, titles::Status::All);
        // The window counts as painted once both its grid and its list of people are, though the
        // baseline covers the titles alone.
        sink.measure(named(QStringLiteral("titles window: open, until painted, beside its count and first screenful")), OperationKind::Opening,
                     [&] { untilPainted([&] { click(main, QStringLiteral("CScmdTit")); }, {QStringLiteral("dbgTit"), QStringLiteral("LstPeo")}); },
                     [&] { closeAndDelete(topLevel(QStringLiteral("FrmTit"))); }, [&] { paintedPass(bare, all, 0); });
        // The timed runs leave a window open. It is replaced by a fresh one, which the list,
        // scroll and jump measurements then share in that order.
        closeAndDelete(topLevel(QStringLiteral("FrmTit")));
        untilPainted([&] { click(main, QStringLiteral("CScmdTit")); }, TitleGrid);
        QWidget &window = *topLevel(QStringLiteral("FrmTit"));
        measureLists(sink, bare, window);
        measureScrolls(sink, bare, window);
        measureJumps(sink, bare, window);
        closeAndDelete(&window);
    }
    // Runs after the block above has ended, so the main window is already gone when the find
    // window is timed.
    measureFindKeystroke(sink, bare);
}

// The returned function refers to the connection instead of keeping it, so the connection must
// outlive it.
BarePass barePassOf(const store::Connection &connection)
{
    if (!connection.isServer())
        return [&connection](const QString &sql, const QVariantList &values) { walkQueryDirectly(connection.file().handle(), sql, values); };
    // The measurements write their queries once, with ? for each value as SQLite takes them;
    // PostgreSQL needs numbered placeholders, so the text is converted on each call. The rows
    // returned are dropped, since only the time counts.
    return [&connection](const QString &sql, const QVariantList &values) {
        connection.server().query(store::numberedPlaceholders(sql), values);
    };
}

} // namespace lw::bench
