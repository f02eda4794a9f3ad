// The find window and the search beneath it: what one keystroke costs, from the shortest texts
// (looked for row by row) to longer ones (through the trigram index), and the sort keys made
// again when the locale changes.
#include "benchmarks/Measurements.h"
#include "support/WindowDriver.h"

#include "gui/app/Globals.h"
#include "gui/find/FrmFind.h"
#include "library/Finder.h"
#include "store/TextKeys.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QLocale>
#include <QTableView>

namespace lw::bench {

using test::control;
using test::showWindow;

namespace {

// What a user types on the way to a title, keystroke by keystroke, and texts found nowhere.
const QStringList TitleTexts{QStringLiteral("s"),      QStringLiteral("st"),        QStringLiteral("sto"),
                             QStringLiteral("stories"), QStringLiteral("ELEGIE"),    QStringLiteral("978-00001"),
                             QStringLiteral("zq"),      QStringLiteral("nowhere at all")};
const QStringList PeopleTexts{QStringLiteral("a"), QStringLiteral("le"), QStringLiteral("lee"), QStringLiteral("zzz")};

void measureSearches(BenchContext &c)
{
    for (const QString &text : TitleTexts) {
        std::size_t found = 0;
        c.sink.measure(QStringLiteral("find: titles containing \"%1\"").arg(text), OperationKind::Other,
                       [&] { found = find::titlesContaining(globals().AppDatabase, text).size(); });
        c.sink.note(QStringLiteral("find: \"%1\" shows %2 titles").arg(text).arg(found));
    }
    for (const QString &text : PeopleTexts) {
        c.sink.measure(QStringLiteral("find: people containing \"%1\"").arg(text), OperationKind::Other,
                       [&] { find::peopleContaining(globals().AppDatabase, text); });
    }
}

} // namespace

std::unique_ptr<FrmFind> shownTitleFind()
{
    auto window = std::make_unique<FrmFind>(FrmFind::Subject::Titles,
                                            QStringList{QStringLiteral("Title"), QStringLiteral("Category"), QStringLiteral("Status"),
                                                        QStringLiteral("Borrower"), QStringLiteral("Due")},
                                            nullptr);
    showWindow(*window);
    return window;
}

namespace {

// A keystroke in the box: the search, the grid's new rows and their drawing.
void measureKeystrokes(BenchContext &c)
{
    const std::unique_ptr<FrmFind> opened = shownTitleFind();
    FrmFind &window = *opened;
    auto *box = control<QLineEdit>(window, QStringLiteral("TxtFind"));
    auto *grid = control<QTableView>(window, QStringLiteral("dbgFind"));
    for (const QString &text : TitleTexts) {
        c.sink.measure(QStringLiteral("find window: keystroke to \"%1\"").arg(text), OperationKind::Jump,
                       [&] {
                           box->setText(text);
                           QCoreApplication::processEvents();
                       },
                       [&] {
                           box->setText(text.chopped(1));
                           QCoreApplication::processEvents();
                       });
        c.sink.check(grid->model()->rowCount() == int(find::titlesContaining(globals().AppDatabase, text).size()),
                     QStringLiteral("the find window lists what the search finds for \"%1\"").arg(text));
    }
}

void measureLocaleChange(BenchContext &c)
{
    const QLocale kept;
    bool swedish = false;
    c.sink.measure(QStringLiteral("store: sort keys made again for another locale"), OperationKind::Other,
                   [&] { store::textkeys::bringUpToDate(c.db); },
                   [&] {
                       swedish = !swedish;
                       QLocale::setDefault(swedish ? QLocale(QLocale::Swedish, QLocale::Sweden) : kept);
                   });
    QLocale::setDefault(kept);
    store::textkeys::bringUpToDate(c.db);
}

} // namespace

void measureFindWindow(BenchContext &c)
{
    measureSearches(c);
    measureKeystrokes(c);
    measureLocaleChange(c);
}

} // namespace lw::bench
