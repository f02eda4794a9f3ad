/*
 * Drives the main window by its controls, and whole program starts through runLendwise. The window
 * tests use the FrmMain that init shows; the start-up tests drop it first, set up the library to
 * be opened and run the start, which blocks until the program ends. A StartupProbe therefore looks
 * on from a timer inside that event loop and, in most of these tests, ends it with exit. Exit
 * status, scripted messages, globals and the files on disk are then compared. Many tests put a
 * library in the test program's own folder, so each must take it away again before the next start.
 */
#include "gui/app/FrmMain.h"
#include "gui/app/FrmOpenLibrary.h"
#include "gui/app/RecentLibraries.h"
#include "gui/app/Globals.h"
#include "gui/app/LibraryLocation.h"
#include "gui/app/Startup.h"
#include "gui/conventions/Panel3D.h"
#include "gui/conventions/WindowPlacement.h"
#include "library/Clock.h"
#include "store/CheckStamp.h"
#include "store/DatabaseFile.h"
#include "store/Transaction.h"
#include "store/StoredDates.h"
#include "store/WriteGate.h"
#include "support/ScriptedMessages.h"
#include "support/WindowDriver.h"
#include "support/AppTestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

#include <functional>
#include <memory>

using namespace lw;

// A look at the program from inside its event loop. It goes with the scope when start-up ends
// before the loop runs, so it never fires into a later test with what it looks at gone.
// Looks once the start has shown its main window: a start that upgrades the file shows its
// progress first, with events handled meanwhile.
class StartupProbe {
public:
    // Must be made before runLendwise is called, since that call does not return while the program
    // runs. The lambda captures this, so the probe has to stay where it was made; the connection
    // ends with the timer that sends the signal.
    explicit StartupProbe(std::function<void()> look)
    {
        // A single-shot timer is stopped while its handler runs. A look that waits in a nested
        // event loop is therefore not entered a second time.
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [this, look = std::move(look)] {
            const QWidgetList windows = QApplication::topLevelWidgets();
            const bool shown = std::any_of(windows.begin(), windows.end(), [](const QWidget *window) {
                return window->objectName() == QLatin1String("FrmMain") && window->isVisible();
            });
            // look runs once and the timer then rests. Until the main window is visible, the probe
            // asks again every 10 ms.
            if (shown)
                look();
            else
                timer_.start(10);
        });
        // A zero interval fires as soon as an event loop handles events.
        timer_.start(0);
    }

private:
    QTimer timer_;
};

class TestFrmMain : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyEntryOpensItsWindowFourWays_data();
    void everyEntryOpensItsWindowFourWays();
    void showingAnOpenWindowAgainBringsTheSameOneForward();
    void aWindowClosedByTheUserIsLoadedAfresh();
    void aboutPanelShowsAtItsPlaceAndCloses();
    void aboutTellsTheVersionAsTheCommandLineDoesTheLicenceAndAboutQt();
    void everyCaptionHasRoomInItsPanel_data();
    void everyCaptionHasRoomInItsPanel();
    void exitEndsTheProgramAtOnce();

    void startupWithoutTheDatabaseSaysSoAndEnds();
    void startupWithTheDatabaseShowsTheMainWindowCentred();
    void startupWithADamagedFileShowsTheWindowThenSaysSoAndEnds();
    void aCloseStampsTheFileSoundOnlyWhenNoOtherProgramWroteToIt_data();
    void aCloseStampsTheFileSoundOnlyWhenNoOtherProgramWroteToIt();
    void theLibraryOfAStartIsChosenInTheReadmesOrder_data();
    void theLibraryOfAStartIsChosenInTheReadmesOrder();
    void anInstalledProgramKnowsItselfByItsDesktopEntry();
    void anInstalledProgramOffersAnEmptyLibrary_data();
    void anInstalledProgramOffersAnEmptyLibrary();
    void startupOpensTheLibraryNamedOnTheCommandLine();
    void theFirstStartAfterTheUpgradeListsTheDatesItCouldNotRead();
    void openLibrarySwitchesTheLibraryAndRemembersTheLastFive();
    void aStartPassesATitleSetAsideTooLongToTheNextInTheQueue();

private:
    // Runs the start-up and tells the caption of the main window it showed, if any.
    int runStartup(const QString &databasePath, QString *shownTitle);

    // Destroyed in reverse order, as in cleanup: the window goes before the messages and the
    // database it works with.
    std::unique_ptr<test::AppTestDatabase> database;
    std::unique_ptr<test::ScriptedMessages> messages;
    std::unique_ptr<FrmMain> main;
};

// Every test gets a shown main window over a fresh database. Tests of a whole start reset that
// window first, because runLendwise makes its own.
void TestFrmMain::init()
{
    database = std::make_unique<test::AppTestDatabase>();
    messages = std::make_unique<test::ScriptedMessages>();
    main = std::make_unique<FrmMain>();
    main->show();
}

void TestFrmMain::cleanup()
{
    // Already empty after a start-up test, where a second reset does nothing.
    main.reset();
    messages.reset();
    database.reset();
}

void TestFrmMain::everyEntryOpensItsWindowFourWays_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("expected");
    // Each window is reached by three controls on the form and one menu item, which makes 5 x 4 =
    // 20 rows with names such as "Setup by CSCmd3".
    const struct {
        WorkingWindow window;
        const char *name;
        const char *controls[4];
        const char *expected;
    } entries[] = {
        {WorkingWindow::Titles, "Titles", {"CScmdTit", "PnlCatAdd", "Panel3D1", "MnuFileTitles"}, "FrmTit"},
        {WorkingWindow::Categories, "Categories", {"CSCmd1", "Panel3D2", "Panel3D3", "MnuFileCategories"}, "FrmCat"},
        {WorkingWindow::People, "People", {"CSCmd2", "Panel3D4", "Panel3D5", "MnuFilePeople"}, "FrmPeo"},
        {WorkingWindow::Setup, "Setup", {"CSCmd3", "Panel3D6", "Panel3D7", "MnuFileSetup"}, "FrmDef"},
        {WorkingWindow::Help, "Help", {"CSCmd4", "Panel3D8", "Panel3D9", "MnuFileHelp"}, "FrmHelp"},
    };
    for (const auto &entry : entries) {
        for (const char *control : entry.controls)
            QTest::addRow("%s by %s", entry.name, control)
                << int(entry.window) << QString::fromLatin1(control) << QString::fromLatin1(entry.expected);
    }
}

void TestFrmMain::everyEntryOpensItsWindowFourWays()
{
    QFETCH(int, window);
    QFETCH(QString, control);
    QFETCH(QString, expected);
    const auto which = WorkingWindow(window);
    // Leaves out a row whose window the launcher does not offer, instead of failing on it.
    if (!main->launcher().offers(which))
        QSKIP("This working window is not part of the program yet");

    // The row gives only a name, so the kind of control is found by trying each type in turn. A
    // menu item is triggered, the others are clicked with the mouse, and a name that fits none
    // fails the row.
    if (auto *item = main->findChild<QAction *>(control))
        item->trigger();
    else if (auto *button = main->findChild<QToolButton *>(control))
        QTest::mouseClick(button, Qt::LeftButton);
    else if (auto *panel = main->findChild<Panel3D *>(control))
        QTest::mouseClick(panel, Qt::LeftButton);
    else
        QFAIL(qPrintable(QStringLiteral("no control named %1").arg(control)));

    // openWindow looks up an open window without opening one, so a result here means that the
    // control did the opening.
    QWidget *opened = main->launcher().openWindow(which);
    QVERIFY(opened);
    QCOMPARE(opened->objectName(), expected);
    QVERIFY(opened->isVisible());
}

void TestFrmMain::showingAnOpenWindowAgainBringsTheSameOneForward()
{
    QWidget *first = main->launcher().show(WorkingWindow::Setup);
    // The text box is remembered along with its window. Finding the same one afterwards shows that
    // the contents were not built anew inside an old frame.
    auto *company = first->findChild<QWidget *>(QStringLiteral("TxtCo(1)"));
    QVERIFY(company);
    QTest::mouseClick(main->findChild<QToolButton *>(lw::FrmMainNames::CSCmd3), Qt::LeftButton);
    QCOMPARE(main->launcher().openWindow(WorkingWindow::Setup), first);
    QCOMPARE(first->findChild<QWidget *>(QStringLiteral("TxtCo(1)")), company);
}

void TestFrmMain::aWindowClosedByTheUserIsLoadedAfresh()
{
    // QPointer turns null when the window is deleted. The deletion may come only once the event
    // loop runs, so the test waits for it. The second window is not compared with the first by
    // address, since memory can be reused.
    QPointer<QWidget> first = main->launcher().show(WorkingWindow::Setup);
    first->close();
    QTRY_VERIFY(first.isNull());
    QWidget *second = main->launcher().show(WorkingWindow::Setup);
    QVERIFY(second);
    QVERIFY(second->isVisible());
}

void TestFrmMain::aboutPanelShowsAtItsPlaceAndCloses()
{
    auto *about = main->findChild<QFrame *>(lw::FrmMainNames::PnlAbout);
    QVERIFY(about);
    QVERIFY(!about->isVisible());
    // The second round shows that closing leaves the panel able to open again at the same place.
    for (int time = 0; time < 2; ++time) {
        main->findChild<QAction *>(lw::FrmMainNames::MnuAbout)->trigger();
        QVERIFY(about->isVisible());
        // A twip is 1/1440 inch, so at 96 dots per inch the place is 96 pixels across and 4 down.
        QCOMPARE(about->pos(), QPoint(twipsToPixels(1440, main.get()), twipsToPixels(60, main.get())));
        QTest::mouseClick(about->findChild<QPushButton *>(lw::FrmMainNames::CmdAboutClose), Qt::LeftButton);
        QVERIFY(!about->isVisible());
    }
    // About is a panel inside the main window, not a message box, so nothing may reach the
    // scripted messages.
    QVERIFY(messages->shown().isEmpty());
}

void TestFrmMain::aboutTellsTheVersionAsTheCommandLineDoesTheLicenceAndAboutQt()
{
    // Set as start-up sets them, before the window is made.
    const QString name = QCoreApplication::applicationName();
    // Name and version belong to the whole process, so the old values are kept and put back before
    // any check can end the test early.
    const QString version = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationName(QStringLiteral("Lendwise"));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.0"));
    // The new window is built before the one from init is destroyed. The name and version are put
    // back right after, so the panel has to take its text while the window is being made.
    main = std::make_unique<FrmMain>();
    QCoreApplication::setApplicationName(name);
    QCoreApplication::setApplicationVersion(version);
    main->show();

    main->findChild<QAction *>(lw::FrmMainNames::MnuAbout)->trigger();
    auto *about = main->findChild<QFrame *>(lw::FrmMainNames::PnlAbout);
    const QString text = about->findChild<QLabel *>(lw::FrmMainNames::Label2)->text();
    // A whole line must match: a line reading "Lendwise 2.0.1" would not pass.
    QVERIFY2(text.split(QLatin1Char('\n')).contains(QStringLiteral("Lendwise 2.0")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("licensed")), qPrintable(text));
    // The request goes through the scripted messages, which count it, so no box waits for an
    // answer.
    QTest::mouseClick(about->findChild<QPushButton *>(lw::FrmMainNames::CmdAboutQt), Qt::LeftButton);
    QCOMPARE(messages->aboutQtShown, 1);
}

void TestFrmMain::everyCaptionHasRoomInItsPanel_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Titles") << "PnlCatAdd" << "Titles";
    QTest::newRow("Categories, the longest") << "Panel3D2" << "Categories";
    QTest::newRow("People") << "Panel3D4" << "People";
    QTest::newRow("Setup") << "Panel3D6" << "Setup";
    QTest::newRow("Help") << "Panel3D8" << "Help";
    QTest::newRow("Exit") << "Panel3D11" << "Exit";
}

// Measured in the window's own font, so it holds whichever font the desktop gives.
void TestFrmMain::everyCaptionHasRoomInItsPanel()
{
    QFETCH(QString, panel);
    QFETCH(QString, caption);
    // Widths are final only once the window is laid out on the screen, so the test waits for that
    // before measuring.
    QVERIFY(QTest::qWaitForWindowExposed(main.get()));
    auto *shown = main->findChild<Panel3D *>(panel);
    QVERIFY(shown);
    QCOMPARE(shown->text(), caption);
    // Bold text runs wider than plain, so the measurement counts only if the caption really is
    // bold.
    QVERIFY(shown->font().bold());
    // Room is the inner width of the panel less the width of the caption. With 90 px inside and a
    // caption of 80 px, 10 px are left and the row passes; a caption of 83 px leaves 7 and fails.
    const int room = shown->contentsRect().width() - shown->fontMetrics().horizontalAdvance(caption);
    QVERIFY2(room >= 8, qPrintable(QStringLiteral("%1 px beside the caption").arg(room)));
}

void TestFrmMain::exitEndsTheProgramAtOnce()
{
    // exec blocks, so the click is queued beforehand and arrives once the loop runs.
    QTimer::singleShot(0, this, [this] { QTest::mouseClick(main->findChild<QToolButton *>(lw::FrmMainNames::CSCmd5), Qt::LeftButton); });
    QCOMPARE(QCoreApplication::exec(), 0);
}

void TestFrmMain::startupWithoutTheDatabaseSaysSoAndEnds()
{
    main.reset();
    const QString expectedPath = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("lndw32.mdb"));
    // A library left beside the program by another test would be opened by this start, so its
    // absence is checked first.
    QVERIFY(!QFile::exists(expectedPath));

    QCOMPARE(runLendwise(*qApp), 1);
    QCOMPARE(messages->shown().size(), 1);
    QCOMPARE(messages->last().kind, MessageKind::Stop);
    QCOMPARE(messages->last().caption, QStringLiteral("Lendwise - 32 Bit"));
    QVERIFY2(messages->last().text.contains(expectedPath), qPrintable(messages->last().text));
    QVERIFY(messages->last().text.contains(QStringLiteral("not found")));
    // The refused start must not have made an empty file at the path it complained about.
    QVERIFY(!QFile::exists(expectedPath));
    QVERIFY(QApplication::topLevelWidgets().isEmpty() || !QApplication::activeWindow());
}

void TestFrmMain::startupWithTheDatabaseShowsTheMainWindowCentred()
{
    main.reset();
    const QString besideProgram = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("lndw32.mdb"));
    // A copy is used, so what the start does to its file does not touch the test database.
    QVERIFY(QFile::copy(database->path(), besideProgram));
    QString shownTitle;
    const StartupProbe probe([&] {
        if (const QWidget *shown = lw::test::topLevel(lw::FrmMainNames::Window))
            shownTitle = shown->windowTitle();
        // Ends the event loop inside runLendwise, which then returns this status.
        QCoreApplication::exit(0);
    });
    const int status = runLendwise(*qApp);
    // Removed before the comparisons, because a failed QCOMPARE leaves the function at once and
    // the file would then be found by later starts.
    QFile::remove(besideProgram);
    QCOMPARE(status, 0);
    QCOMPARE(shownTitle, QStringLiteral("  Lendwise Database - 32 Bit Version"));
    QCOMPARE(globals().CompanyTitle, QStringLiteral("ABC Company"));
    QCOMPARE(globals().AppTitle, QStringLiteral("Lendwise - 32 Bit"));
    QVERIFY(messages->shown().isEmpty());
}

void TestFrmMain::aCloseStampsTheFileSoundOnlyWhenNoOtherProgramWroteToIt_data()
{
    QTest::addColumn<bool>("anotherWrote");
    QTest::newRow("the program alone wrote, after its check") << false;
    QTest::newRow("another program wrote while it ran") << true;
}

void TestFrmMain::aCloseStampsTheFileSoundOnlyWhenNoOtherProgramWroteToIt()
{
    QFETCH(bool, anotherWrote);
    main.reset();
    QTemporaryDir stamps;
    // Stamps go to a temporary folder during this test. The guard resets the setting even when a
    // check fails, and does so before the folder itself is deleted, as it was made after it.
    store::setStampFolder(stamps.path());
    const auto forget = qScopeGuard([] { store::setStampFolder({}); });
    const QString besideProgram = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("lndw32.mdb"));
    QVERIFY(QFile::copy(database->path(), besideProgram));
    const auto removeFile = qScopeGuard([&] { QFile::remove(besideProgram); });
    // The steps in here only warn when a wait runs out. A QVERIFY would return from the lambda
    // before exit is called, and runLendwise would go on running.
    const StartupProbe probe([&] {
        // The check behind the window stamps the file, and a save then changes it.
        if (!QTest::qWaitFor([&] { return store::stampedSound(besideProgram); }, 10000))
            qWarning("The check did not stamp the file");
        // What the check found reaches the window a moment after the stamp.
        QTest::qWait(300);
        // This write goes through the program's own connection, in a transaction, so it is the
        // program's own change. It comes after the stamp, so the file no longer is as it was when
        // checked.
        store::Transaction save(globals().AppDatabase);
        globals().AppDatabase.file().execute(QStringLiteral("UPDATE Lab SET CompanyName = 'Stamped Ltd'"));
        save.commit();
        // The temporary connection closes at the end of this statement, so the foreign write is
        // finished before the program begins to close.
        if (anotherWrote)
            store::SqliteConnection::open(besideProgram).execute(QStringLiteral("UPDATE Lab SET L1 = 'Room'"));
        QCoreApplication::exit(0);
    });
    QCOMPARE(runLendwise(*qApp), 0);

    // Alone, the program leaves the file stamped although it wrote after its check; with a foreign
    // write the stamp must not hold.
    QCOMPARE(store::stampedSound(besideProgram), !anotherWrote);
}

void TestFrmMain::startupWithADamagedFileShowsTheWindowThenSaysSoAndEnds()
{
    main.reset();
    // Counts from 1 to 2000 and adds a title for each. The 60-character T1 values alone come to
    // 120,000 bytes, well over the 65,536 that the size check below asks for.
    database->execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                                     "INSERT INTO Tit (TitleName, T1, Status) SELECT 'Title ' || i, printf('%060d', i), 'In' FROM n"));
    const QString besideProgram = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("lndw32.mdb"));
    QVERIFY(QFile::copy(database->path(), besideProgram));
    {
        // The inner block closes the file, so the bytes are written out before the start opens it.
        QFile file(besideProgram);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.size() > 16 * 4096);
        // Overwrites 4096 bytes from offset 20,480, the sixth block of that size. The start of the
        // file, where SQLite keeps its header, stays whole, so the file can still be opened and
        // the damage shows only when its contents are checked.
        file.seek(5 * 4096);
        file.write(QByteArray(4096, '\xa5'));
    }
    bool mainWindowShown = false;
    // This probe does not call exit: the start has to end by itself once it has found the damage.
    // It only notes that the window was there before that.
    const StartupProbe probe([&] {
        mainWindowShown = lw::test::topLevel(lw::FrmMainNames::Window) != nullptr;
    });
    const int status = runLendwise(*qApp);
    QFile::remove(besideProgram);

    QCOMPARE(status, 1);
    QVERIFY(mainWindowShown);
    QCOMPARE(messages->shown().size(), 1);
    QCOMPARE(messages->last().kind, MessageKind::Stop);
    QVERIFY2(messages->last().text.contains(QStringLiteral("is damaged")), qPrintable(messages->last().text));
    QVERIFY2(messages->last().text.contains(besideProgram), qPrintable(messages->last().text));
}

// Returns the exit status and writes the caption through shownTitle while the loop runs. If no
// main window is shown the string is left as it was, so callers pass an empty one.
int TestFrmMain::runStartup(const QString &databasePath, QString *shownTitle)
{
    const StartupProbe probe([shownTitle] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QLatin1String("FrmMain") && window->isVisible())
                *shownTitle = window->windowTitle();
        }
        QCoreApplication::exit(0);
    });
    return runLendwise(*qApp, databasePath);
}

void TestFrmMain::theLibraryOfAStartIsChosenInTheReadmesOrder_data()
{
    QTest::addColumn<bool>("named");
    QTest::addColumn<bool>("besideProgram");
    QTest::addColumn<bool>("recent");
    QTest::addColumn<bool>("inUserData");
    QTest::addColumn<bool>("installed");
    // A key into the places table of the test: "named", "program", "recent" or "user".
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("mayCreate");
    QTest::newRow("--database wins over everything") << true << true << true << true << true << "named" << false;
    QTest::newRow("--database wins over a recent library") << true << false << true << true << false << "named" << false;
    QTest::newRow("a portable copy's own file wins over a recent library") << false << true << true << true << false << "program" << false;
    QTest::newRow("a library beside the program comes first") << false << true << false << true << true << "program" << false;
    QTest::newRow("the recent library wins over the data folder") << false << false << true << true << true << "recent" << false;
    QTest::newRow("the recent library, nothing in the data folder") << false << false << true << false << true << "recent" << false;
    QTest::newRow("installed, library in the user's folder") << false << false << false << true << true << "user" << false;
    QTest::newRow("a portable copy also finds the user's library") << false << false << false << true << false << "user" << false;
    // The one row where a library may be created: the program is installed and there is none
    // anywhere. The portable copy in the next row gets its own folder as the answer, without leave
    // to make a file there.
    QTest::newRow("installed, no library anywhere") << false << false << false << false << true << "user" << true;
    QTest::newRow("portable copy without its library") << false << false << false << false << false << "program" << false;
}

void TestFrmMain::theLibraryOfAStartIsChosenInTheReadmesOrder()
{
    QFETCH(bool, named);
    QFETCH(bool, besideProgram);
    QFETCH(bool, recent);
    QFETCH(bool, inUserData);
    QFETCH(bool, installed);
    QFETCH(QString, expected);
    QFETCH(bool, mayCreate);
    main.reset();
    // Three temporary folders stand for the program's folder, the user's data folder and any other
    // place, so real libraries do not affect the choice.
    QTemporaryDir program;
    QTemporaryDir user;
    QTemporaryDir elsewhere;
    const QString fileName = QStringLiteral("lndw32.mdb");
    const QHash<QString, QString> places{{QStringLiteral("named"), elsewhere.filePath(QStringLiteral("named.mdb"))},
                                         {QStringLiteral("program"), QDir(program.path()).filePath(fileName)},
                                         {QStringLiteral("recent"), elsewhere.filePath(QStringLiteral("recent.mdb"))},
                                         {QStringLiteral("user"), QDir(user.path()).filePath(fileName)}};
    const QHash<QString, bool> present{{QStringLiteral("named"), named}, {QStringLiteral("program"), besideProgram},
                                       {QStringLiteral("recent"), recent}, {QStringLiteral("user"), inUserData}};
    // Only places marked as present get a file, a copy of the test database.
    for (auto it = present.begin(); it != present.end(); ++it) {
        if (it.value())
            QVERIFY(QFile::copy(database->path(), places.value(it.key())));
    }
    // The two folders are always passed, with or without a library in them. The named and the
    // recent path are left empty when the row does not have them.
    const LibraryChoice choice{named ? places.value(QStringLiteral("named")) : QString(), program.path(),
                               recent ? places.value(QStringLiteral("recent")) : QString(), user.path(), installed};

    const LibraryLocation found = chooseLibrary(choice);
    QCOMPARE(found.path, places.value(expected));
    QCOMPARE(found.mayCreate, mayCreate);

    // A window start opens that library and names it in the main window's status line.
    if (!QFile::exists(found.path))
        return;
    // Eight of the ten rows get this far. The last two found a path with no file at it and have
    // returned.
    QString status;
    const StartupProbe probe([&] {
        if (const QWidget *shown = lw::test::topLevel(lw::FrmMainNames::Window)) {
            // The status line may be filled only after the window shows, so its text is waited
            // for.
            QTRY_VERIFY(!shown->findChild<QLabel *>(lw::FrmMainNames::LblLibraryStatus)->text().isEmpty());
            status = shown->findChild<QLabel *>(lw::FrmMainNames::LblLibraryStatus)->text();
        }
        QCoreApplication::exit(0);
    });
    QCOMPARE(runLendwise(*qApp, choice), 0);
    QCOMPARE(globals().DatabasePath, found.path);
    // The counts are zero because the test database holds no titles here.
    QCOMPARE(status, QStringLiteral("%1: 0 titles, 0 out, 0 overdue").arg(found.path));
}

void TestFrmMain::anInstalledProgramKnowsItselfByItsDesktopEntry()
{
    QTemporaryDir prefix;
    QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("bin")));
    const QString programFolder = prefix.filePath(QStringLiteral("bin"));
    // The same folder is asked about before and after the entry is made, so the entry has to be
    // what changes the answer.
    QVERIFY(!isInstalledProgram(programFolder));
    QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("share/applications")));
    QFile entry(prefix.filePath(QStringLiteral("share/applications/org.lendwise.Lendwise.desktop")));
    // Opening for writing creates the file, and an empty one is enough.
    QVERIFY(entry.open(QIODevice::WriteOnly));
    entry.close();
    QVERIFY(isInstalledProgram(programFolder));
}

void TestFrmMain::anInstalledProgramOffersAnEmptyLibrary_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("yes: an empty library is made and opened") << int(AnswerYes);
    QTest::newRow("no: the program ends and makes nothing") << int(AnswerNo);
}

void TestFrmMain::anInstalledProgramOffersAnEmptyLibrary()
{
    QFETCH(int, answer);
    main.reset();
    // The test program stands in for an installed one by the desktop entry beside its folder.
    QDir programFolder(QCoreApplication::applicationDirPath());
    const QString entryPath = programFolder.filePath(QStringLiteral("../share/applications/org.lendwise.Lendwise.desktop"));
    // The folder has to exist before the entry can be opened, as QFile does not make missing
    // folders.
    QVERIFY(QDir().mkpath(QFileInfo(entryPath).absolutePath()));
    QFile entry(entryPath);
    QVERIFY(entry.open(QIODevice::WriteOnly));
    entry.close();
    // Test mode has to be on before userDataFolder is asked, because the folder it names is
    // deleted with all its contents, both before and after the start.
    QStandardPaths::setTestModeEnabled(true);
    const QString userFolder = userDataFolder();
    QDir(userFolder).removeRecursively();
    const QString userLibrary = QDir(userFolder).filePath(QStringLiteral("lndw32.mdb"));

    // The answer is queued before the start, so the question is answered without anyone at the
    // screen.
    messages->answerNext(qint16(answer));
    QString shownTitle;
    // The empty path names no library, so the start has to look for one itself.
    const int status = runStartup({}, &shownTitle);
    // Noted before the clean-up below deletes the file. Entry, folder and test mode are all put
    // back ahead of the checks, since a failed check would leave them for later tests.
    const bool made = QFile::exists(userLibrary);
    QFile::remove(entryPath);
    QDir(userFolder).removeRecursively();
    QStandardPaths::setTestModeEnabled(false);

    // The one message is the question itself; saying no brings no second one.
    QCOMPARE(messages->shown().size(), 1);
    QCOMPARE(messages->last().kind, MessageKind::YesNo);
    QVERIFY2(messages->last().text.contains(userLibrary), qPrintable(messages->last().text));
    if (answer == AnswerYes) {
        QCOMPARE(status, 0);
        QVERIFY(made);
        QCOMPARE(globals().DatabasePath, userLibrary);
        QCOMPARE(shownTitle, QStringLiteral("  Lendwise Database - 32 Bit Version"));
    } else {
        QCOMPARE(status, 1);
        QVERIFY(!made);
        QVERIFY(shownTitle.isEmpty());
    }
}

void TestFrmMain::startupOpensTheLibraryNamedOnTheCommandLine()
{
    main.reset();
    QString shownTitle;
    QCOMPARE(runStartup(database->path(), &shownTitle), 0);
    QCOMPARE(globals().DatabasePath, database->path());
    QCOMPARE(shownTitle, QStringLiteral("  Lendwise Database - 32 Bit Version"));
    QVERIFY(messages->shown().isEmpty());

    // A named file that is not there is refused as at every start, and nothing is offered or made.
    shownTitle.clear();
    QTemporaryDir elsewhere;
    const QString missing = elsewhere.filePath(QStringLiteral("office.mdb"));
    // The caption was cleared above, so it stays empty only if this start showed no main window.
    // The first start showed no message, so the one counted next comes from this start.
    QCOMPARE(runStartup(missing, &shownTitle), 1);
    QCOMPARE(messages->shown().size(), 1);
    QCOMPARE(messages->last().kind, MessageKind::Stop);
    QVERIFY2(messages->last().text.contains(missing), qPrintable(messages->last().text));
    QVERIFY(!QFile::exists(missing));
    QVERIFY(shownTitle.isEmpty());
}

void TestFrmMain::theFirstStartAfterTheUpgradeListsTheDatesItCouldNotRead()
{
    main.reset();
    const QString besideProgram = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("lndw32.mdb"));
    {
        // A file of the first data version, one title out with a date no form reads for certain.
        auto old = store::SqliteConnection::open(besideProgram, store::SqliteConnection::OpenMode::CreateNew);
        // The journal mode is set before BEGIN, outside the transaction that makes the tables and
        // rows. The date out, 12/1/2026, can be read and stays off the list; the due date "soon"
        // cannot and is what the notice must name.
        old.execute(QStringLiteral("PRAGMA journal_mode = DELETE; BEGIN;") + store::schemaText() + store::firstStartText()
                    + QStringLiteral("INSERT INTO Cat (CatDesc) VALUES ('Books');"
                                     "INSERT INTO Tit (CatDesc, TitleName, Status, PeoID, DateOut, DateDue) "
                                     "VALUES ('Books', 'Walden', 'Out', 1, '12/1/2026', 'soon'); COMMIT;"));
    }
    // The number of messages seen during each start. They add up over both, so "1" and "1" means
    // that the second start told nothing new.
    QStringList shownWith;
    // Runs the same start twice on the same file; the second run shows that the list is not told
    // again.
    const auto startOnce = [&] {
        const StartupProbe probe([&] {
            // The list is told once the checks of the whole file have passed, behind the painted window.
            if (!QTest::qWaitFor([&] { return !messages->shown().isEmpty(); }, 10000))
                qWarning("No notice was shown");
            shownWith.append(QString::number(messages->shown().size()));
            QCoreApplication::exit(0);
        });
        return runLendwise(*qApp);
    };

    // Besides the library, this removes files beside it named lndw32.mdb.before-*, which would
    // otherwise pile up in the program's folder. Being a guard, it also runs when a check fails.
    const auto removeFiles = qScopeGuard([&] {
        QFile::remove(besideProgram);
        const QDir folder(QCoreApplication::applicationDirPath());
        for (const QString &copy : folder.entryList({QStringLiteral("lndw32.mdb.before-*")}))
            QFile::remove(folder.filePath(copy));
    });
    // A damaged file an earlier start in this process found at the same path is not this one.
    store::releaseWrites(besideProgram);

    QCOMPARE(startOnce(), 0);
    {
        // Taken out of the file once told.
        const store::SqliteConnection file = store::SqliteConnection::open(besideProgram);
        // The inner block closes this connection before the second start opens the file.
        store::SqliteStatement left(file, QStringLiteral("SELECT count(*) FROM UnreadDate"));
        QVERIFY(left.step());
        QCOMPARE(left.int64(0), 0);
    }
    QCOMPARE(startOnce(), 0);

    QCOMPARE(messages->shown().size(), 1);
    QCOMPARE(messages->last().kind, MessageKind::Notice);
    QVERIFY2(messages->last().text.endsWith(QStringLiteral("Walden: date due \"soon\"")), qPrintable(messages->last().text));
    QCOMPARE(shownWith, (QStringList{QStringLiteral("1"), QStringLiteral("1")}));
}


void TestFrmMain::openLibrarySwitchesTheLibraryAndRemembersTheLastFive()
{
    QStandardPaths::setTestModeEnabled(true);
    // The settings are cleared while test mode still holds, and only then is it switched off, also
    // when a check fails.
    const auto leaveTestMode = qScopeGuard([] {
        QSettings().clear();
        QStandardPaths::setTestModeEnabled(false);
    });
    QSettings().clear();
    QTemporaryDir elsewhere;
    const QString other = elsewhere.filePath(QStringLiteral("other.mdb"));
    QVERIFY(QFile::copy(database->path(), other));
    auto *status = main->findChild<QLabel *>(lw::FrmMainNames::LblLibraryStatus);
    // The starting text is waited for, so that the change of library further down is seen against
    // a known state.
    QTRY_COMPARE(status->text(), QStringLiteral("%1: 0 titles, 0 out, 0 overdue").arg(database->path()));
    // Opened so that the switch has a window of the old library to close.
    main->launcher().show(WorkingWindow::People);

    // The timer is queued before the menu item is triggered. It then fires in the event loop that
    // runs while the dialog is open, where it fills in the path and presses the button; the path
    // is captured by value for that later moment.
    const auto chooseInDialog = [](const QString &file) {
        QTimer::singleShot(0, [file] {
            QWidget *dialog = lw::test::topLevel(lw::FrmOpenLibraryNames::Window);
            QVERIFY(dialog);
            dialog->findChild<QLineEdit *>(lw::FrmOpenLibraryNames::TxtOpenFile)->setText(file);
            QVERIFY(lw::test::clickButton(dialog, lw::FrmOpenLibraryNames::CmdOpenGo));
        });
        lw::test::topLevel(lw::FrmMainNames::Window)->findChild<QAction *>(lw::FrmMainNames::MnuFileOpen)->trigger();
    };
    chooseInDialog(other);
    QCOMPARE(globals().DatabasePath, other);
    QCOMPARE(globals().AppDatabase.name(), other);
    // A window left open would go on showing the people of the library that was just left.
    QVERIFY(!main->launcher().openWindow(WorkingWindow::People));
    QCOMPARE(status->text(), QStringLiteral("%1: 0 titles, 0 out, 0 overdue").arg(other));
    QCOMPARE(recentLibraries(), QStringList{other});

    // A library that cannot be opened is refused in one sentence, and the open one stays.
    const QString missing = elsewhere.filePath(QStringLiteral("missing.mdb"));
    chooseInDialog(missing);
    QCOMPARE(messages->shown().size(), 1);
    QVERIFY2(messages->last().text.contains(missing), qPrintable(messages->last().text));
    QCOMPARE(globals().DatabasePath, other);
    // The refused path must not enter the recent list.
    QCOMPARE(recentLibraries(), QStringList{other});

    // The recent list holds the last five, the latest first, each once; a pick opens it.
    QStringList opened;
    // Six files for five places. As each is put in front, opened ends as copy5, copy4, copy3,
    // copy2, copy1, copy0, and both copy0 and other.mdb have dropped off the recent list.
    for (int i = 0; i < 6; ++i) {
        opened.prepend(elsewhere.filePath(QStringLiteral("copy%1.mdb").arg(i)));
        QVERIFY(QFile::copy(database->path(), opened.first()));
        main->openLibraryAt(opened.first());
    }
    // Opens copy3, which is third in the list. It moves to the front instead of being listed
    // twice, giving copy3, copy5, copy4, copy2, copy1.
    main->openLibraryAt(opened.at(2));
    QCOMPARE(recentLibraries(), (QStringList{opened.at(2), opened.at(0), opened.at(1), opened.at(3), opened.at(4)}));
    auto *recentMenu = main->findChild<QMenu *>(lw::FrmMainNames::MnuFileRecent);
    QCOMPARE(recentMenu->actions().size(), RecentLibraryCount);
    // The fourth menu item is copy2, which is opened.at(3): the places after the moved entry kept
    // their order.
    recentMenu->actions().at(3)->trigger();
    QCOMPARE(globals().DatabasePath, opened.at(3));
    QCOMPARE(recentLibraries().first(), opened.at(3));
}

void TestFrmMain::aStartPassesATitleSetAsideTooLongToTheNextInTheQueue()
{
    main.reset();
    const QString besideProgram = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("lndw32.mdb"));
    const auto removeFile = qScopeGuard([&] { QFile::remove(besideProgram); });
    QVERIFY(store::createEmptyDatabase(besideProgram));
    // Both days are counted from the program's clock, so the time Ann had to fetch the title is
    // over on whatever day the test runs.
    const QString lastWeek = store::isoDate(lw::clock().today().addDays(-8));
    const QString yesterday = store::isoDate(lw::clock().today().addDays(-1));
    {
        const store::SqliteConnection file = store::SqliteConnection::open(besideProgram);
        // Ann's hold was ready for her until yesterday. Bob's was placed the same day and has no
        // ready dates yet, so he is next once hers has ended.
        file.execute(QStringLiteral("INSERT INTO Cat (CatDesc) VALUES ('Books');"
                                    "INSERT INTO Tit (TitID, CatDesc, TitleName, Status, PeoID) VALUES (1, 'Books', 'Walden', 'In', 0);"
                                    "INSERT INTO Peo (PeoID, PeoFname, PeoLname) VALUES (1, 'Ann', 'Lee'), (2, 'Bob', 'Ray');"
                                    "INSERT INTO Hold (TitID, PeoID, TitleName, PeoName, Placed, ReadySince, ReadyUntil) "
                                    "VALUES (1, 1, 'Walden', 'Ann Lee', '%1', '%1', '%2');"
                                    "INSERT INTO Hold (TitID, PeoID, TitleName, PeoName, Placed) VALUES (1, 2, 'Walden', 'Bob Ray', '%1');")
                         .arg(lastWeek, yesterday));
    }
    // Forgets what earlier starts in this process noted about this path, as in the upgrade test.
    store::releaseWrites(besideProgram);
    // Reads the queue as it stands on disk, one line a hold: name, how it ended, and 1 or 0 for
    // being ready. Each call opens its own connection and closes it on return, so nothing is held
    // open between polls.
    const auto holds = [&] {
        const store::SqliteConnection file = store::SqliteConnection::open(besideProgram);
        store::SqliteStatement rows(file, QStringLiteral("SELECT PeoName, coalesce(EndedHow, ''), ReadySince IS NOT NULL FROM Hold ORDER BY HoldID"));
        QStringList found;
        while (rows.step())
            found.append(QStringLiteral("%1|%2|%3").arg(rows.value(0).toString(), rows.value(1).toString(), rows.value(2).toString()));
        return found;
    };
    // Before the start the lines read "Ann Lee||1" and "Bob Ray||0". Settling ends Ann's hold as
    // expired, with its ready date kept, and makes Bob's ready.
    const QStringList settled{QStringLiteral("Ann Lee|expired|1"), QStringLiteral("Bob Ray||1")};
    const StartupProbe probe([&] {
        // Settled once the checks of the whole file have passed, behind the painted window.
        if (!QTest::qWaitFor([&] { return holds() == settled; }, 10000))
            qWarning("The queue was not settled");
        QCoreApplication::exit(0);
    });

    QCOMPARE(runLendwise(*qApp), 0);
    // Read again after the program has ended, so a queue that was not settled in time fails here
    // and not just with the warning.
    QCOMPARE(holds(), settled);
    QVERIFY(messages->shown().isEmpty());
}

// One QApplication serves all tests in this program, and each runLendwise call runs its event loop
// on it.
QTEST_MAIN(TestFrmMain)
#include "tst_frmmain.moc"
