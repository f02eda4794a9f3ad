/*
 * Checks that a working window's place is stored in QSettings under "windowPlaces/" and used
 * again, and that enlarging the title, people and category windows gives the room to their grids.
 * The placing tests share a bare window from placedWindow(), while the resizing test builds the
 * real windows over a test database. Settings and the rememberWindowPlaces() switch are shared
 * state, so init() empties the first and turns on the second before each data row, and cleanup()
 * undoes both. Each _data() function supplies the rows that its test fetches.
 */
#include "gui/conventions/WindowPlacement.h"

#include "gui/categories/FrmCat.h"
#include "gui/people/FrmPeo.h"
#include "gui/titles/FrmTit.h"
#include "support/AppTestDatabase.h"
#include "support/FixedClock.h"
#include "support/ScriptedMessages.h"
#include "support/WindowDriver.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace {

// Also the last part of the settings key: the tests read and write "windowPlaces/FrmPlaced"
// directly, so it has to be the name given to setUpWorkingWindow().
const QString PlacedName = QStringLiteral("FrmPlaced");

// A working window as small as one can be, so the test is about the place alone.
std::unique_ptr<QWidget> placedWindow()
{
    auto window = std::make_unique<QWidget>();
    lw::setUpWorkingWindow(window.get(), PlacedName, QStringLiteral("Placed"));
    auto *layout = new QVBoxLayout(window.get());
    layout->addWidget(new QLabel(QStringLiteral("A window that is moved about"), window.get()));
    lw::centreOnScreen(window.get());
    return window;
}

// Works from the frame, title bar included, because pos() of a top-level window is the frame's
// corner too. Call it once the window is shown, when the frame's size is known. Halves are cut to
// whole pixels: a frame 201 wide on a screen 1920 wide starts at 1719 / 2 = 859.
QPoint centredFrame(const QWidget &window)
{
    const QRect screen = window.screen()->geometry();
    const QSize frame = window.frameGeometry().size();
    return {screen.left() + (screen.width() - frame.width()) / 2, screen.top() + (screen.height() - frame.height()) / 2};
}

// Where the buttons stand and how large they are, in the window's own coordinates.
QHash<QString, QRect> buttonPlaces(const QWidget &window)
{
    // Keyed by object name, so buttons sharing a name would leave one entry. mapTo() brings
    // buttons nested in panels into the same coordinates as the rest.
    QHash<QString, QRect> places;
    for (const QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
        if (button->isVisibleTo(&window))
            places.insert(button->objectName(), QRect(button->mapTo(&window, QPoint(0, 0)), button->size()));
    }
    return places;
}

using WindowMaker = std::function<std::unique_ptr<QWidget>()>;
// Each grid by what it grows of the room added across and down.
using GridGrowths = QList<QPair<QString, QSize>>;

} // namespace

// QTest columns need their types known to the meta-type system, and the macro has to stand at
// global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(WindowMaker)
Q_DECLARE_METATYPE(GridGrowths)

class TestWindowPlacement : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aWindowOpensWhereItWasLeft_data();
    void aWindowOpensWhereItWasLeft();
    void aPlaceOffEveryScreenOpensCentred_data();
    void aPlaceOffEveryScreenOpensCentred();
    void withTheMemoryOffNothingIsKept();

    void enlargingGrowsTheGridsAndMovesNoButtonApart_data();
    void enlargingGrowsTheGridsAndMovesNoButtonApart();
};

void TestWindowPlacement::init()
{
    QStandardPaths::setTestModeEnabled(true);
    QSettings().clear();
    lw::rememberWindowPlaces(true);
}

void TestWindowPlacement::cleanup()
{
    lw::rememberWindowPlaces(false);
    QSettings().clear();
    QSettings().sync();
}

void TestWindowPlacement::aWindowOpensWhereItWasLeft_data()
{
    QTest::addColumn<bool>("byClosing");
    QTest::newRow("closed") << true;
    QTest::newRow("hidden") << false;
}

void TestWindowPlacement::aWindowOpensWhereItWasLeft()
{
    QFETCH(bool, byClosing);
    // A settings file that others could read, as an earlier version may have left it.
    QSettings earlier;
    // The value matters little; writing and syncing it makes the file exist, so that its
    // permissions can be changed.
    earlier.setValue(QStringLiteral("recentLibraries"), QStringList{QStringLiteral("/office/lendwise.db")});
    earlier.sync();
    QFile::setPermissions(earlier.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    const QPoint left(40, 30);
    QSize size;
    {
        const auto window = placedWindow();
        lw::test::showWindow(*window);
        window->move(left);
        QTRY_COMPARE(window->pos(), left);
        size = window->size();
        if (byClosing)
            window->close();
        else
            window->hide();
    }
    QSettings settings;
    // The kept rectangle pairs the frame's corner from pos() with the size inside the frame, so it
    // is not the same as geometry() where there is a title bar.
    QCOMPARE(settings.value(QStringLiteral("windowPlaces/") + PlacedName).toRect(), QRect(left, size));
    // Qt may report the running user's rights beside the owner's, so those bits are masked out.
    // What remains must be owner read and write alone: keeping the place has to take away
    // ReadOther.
    const QFileDevice::Permissions ownUser = QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    QCOMPARE(QFile::permissions(settings.fileName()) & ~ownUser, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    const auto again = placedWindow();
    lw::test::showWindow(*again);
    // A retrying comparison would pass at the first right position; waiting first lets a late move
    // show itself.
    QTest::qWait(50);
    QCOMPARE(again->pos(), left);
    QCOMPARE(again->size(), size);
}

void TestWindowPlacement::aPlaceOffEveryScreenOpensCentred_data()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QTest::addColumn<QRect>("kept");
    // right() is the last column inside the screen. With one screen 1920 wide from 0 it is 1919,
    // so this row starts at 2319, and the next at 1869 with 51 of its 200 columns showing. That
    // still counts as off the screen.
    QTest::newRow("on a screen taken away") << QRect(screen.right() + 400, 20, 200, 100);
    QTest::newRow("partly off the screen") << QRect(screen.right() - 50, 20, 200, 100);
    QTest::newRow("above the screen") << QRect(20, screen.top() - 300, 200, 100);
    QTest::newRow("nothing kept") << QRect();
}

void TestWindowPlacement::aPlaceOffEveryScreenOpensCentred()
{
    QFETCH(QRect, kept);
    if (kept.isValid())
        QSettings().setValue(QStringLiteral("windowPlaces/") + PlacedName, kept);

    const auto window = placedWindow();
    lw::test::showWindow(*window);
    QTRY_COMPARE(window->pos(), centredFrame(*window));
}

// What the tests rely on: with the memory off a window is neither put where it was nor kept.
void TestWindowPlacement::withTheMemoryOffNothingIsKept()
{
    lw::rememberWindowPlaces(false);
    // A place that would be usable, so opening centred shows it was ignored, and finding it
    // unchanged after the move and close shows nothing was written.
    QSettings().setValue(QStringLiteral("windowPlaces/") + PlacedName, QRect(40, 30, 200, 100));
    const auto window = placedWindow();
    lw::test::showWindow(*window);
    QTRY_COMPARE(window->pos(), centredFrame(*window));
    window->move(60, 50);
    QTRY_COMPARE(window->pos(), QPoint(60, 50));
    window->close();
    QCOMPARE(QSettings().value(QStringLiteral("windowPlaces/") + PlacedName).toRect(), QRect(40, 30, 200, 100));
}

void TestWindowPlacement::enlargingGrowsTheGridsAndMovesNoButtonApart_data()
{
    QTest::addColumn<WindowMaker>("make");
    QTest::addColumn<GridGrowths>("grids");
    // Rows hold makers, not windows, so each window is built inside the test after its database,
    // messages and clock. The sizes are multipliers: {0, 1} takes none of the added width and all
    // of the added height.
    QTest::newRow("titles") << WindowMaker([] { return std::unique_ptr<QWidget>(new lw::FrmTit); })
                            << GridGrowths{{lw::FrmTitNames::dbgTit, {1, 1}}, {lw::FrmTitNames::LstPeo, {0, 1}}};
    QTest::newRow("people") << WindowMaker([] { return std::unique_ptr<QWidget>(new lw::FrmPeo); })
                            << GridGrowths{{lw::FrmPeoNames::dbgPeo, {1, 1}}};
    QTest::newRow("categories") << WindowMaker([] { return std::unique_ptr<QWidget>(new lw::FrmCat); })
                                << GridGrowths{{lw::FrmCatNames::dbgCat, {1, 1}}};
}

// A button may follow the edge it stands by, as a whole: it keeps its size and moves by the
// room added across, down, both or neither, never by a share of it.
void TestWindowPlacement::enlargingGrowsTheGridsAndMovesNoButtonApart()
{
    QFETCH(WindowMaker, make);
    QFETCH(GridGrowths, grids);
    lw::rememberWindowPlaces(false);
    // Declared before the window, these three are destroyed after it and outlast its use of them.
    lw::test::AppTestDatabase database;
    lw::test::ScriptedMessages messages;
    lw::test::FixedClock clock{QDate(2026, 12, 20)};
    const auto window = make();
    lw::test::showWindow(*window);
    const QSize opening = window->size();
    const QHash<QString, QRect> before = buttonPlaces(*window);
    QHash<QString, QSize> gridSizes;
    for (const auto &[name, growth] : grids)
        gridSizes.insert(name, lw::test::control<QAbstractItemView>(*window, name)->size());

    // Two different amounts, so growth given to the wrong direction cannot pass.
    const QSize added(150, 110);
    window->resize(opening + added);
    lw::test::settle();

    QCOMPARE(window->size(), opening + added);
    for (const auto &[name, growth] : grids) {
        const QSize grown = lw::test::control<QAbstractItemView>(*window, name)->size();
        QCOMPARE(grown, gridSizes.value(name) + QSize(added.width() * growth.width(), added.height() * growth.height()));
    }
    const QHash<QString, QRect> after = buttonPlaces(*window);
    QCOMPARE(after.keys().size(), before.keys().size());
    const QList<QPoint> wholeMoves{{0, 0}, {added.width(), 0}, {0, added.height()}, {added.width(), added.height()}};
    for (auto place = before.cbegin(); place != before.cend(); ++place) {
        // A button missing afterwards yields an empty rectangle and fails on its size.
        const QRect now = after.value(place.key());
        QVERIFY2(now.size() == place->size(), qPrintable(place.key()));
        // Moving by (150, 0) passes; a half share such as (75, 0) does not.
        QVERIFY2(wholeMoves.contains(now.topLeft() - place->topLeft()), qPrintable(place.key()));
    }

    // Never smaller than it opens: made smaller, it stands as it opened.
    window->resize(opening - QSize(60, 60));
    lw::test::settle();
    QCOMPARE(window->size(), opening);
    // The window has been enlarged in between, so equal places also show that growing and
    // shrinking back leaves no drift.
    QCOMPARE(buttonPlaces(*window), before);
}

QTEST_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
