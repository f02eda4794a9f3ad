#include "gui/app/FrmMain.h"
#include "gui/app/Globals.h"
#include "gui/app/Startup.h"
#include "gui/conventions/Panel3D.h"
#include "gui/conventions/WindowPlacement.h"
#include "store/DatabaseFile.h"
#include "support/ScriptedMessages.h"
#include "support/WindowDriver.h"
#include "support/AppTestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

using namespace lw;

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
    void everyCaptionHasRoomInItsPanel_data();
    void everyCaptionHasRoomInItsPanel();
    void exitEndsTheProgramAtOnce();

    void startupWithoutTheDatabaseSaysSoAndEnds();
    void startupWithTheDatabaseShowsTheMainWindowCentred();
    void startupWithADamagedFileShowsTheWindowThenSaysSoAndEnds();

private:
    std::unique_ptr<test::AppTestDatabase> database;
    std::unique_ptr<test::ScriptedMessages> messages;
    std::unique_ptr<FrmMain> main;
};

void TestFrmMain::init()
{
    database = std::make_unique<test::AppTestDatabase>();
    messages = std::make_unique<test::ScriptedMessages>();
    main = std::make_unique<FrmMain>();
    main->show();
}

void TestFrmMain::cleanup()
{
    main.reset();
    messages.reset();
    database.reset();
}

void TestFrmMain::everyEntryOpensItsWindowFourWays_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("expected");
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
    if (!main->launcher().offers(which))
        QSKIP("This working window is not part of the program yet");

    if (auto *item = main->findChild<QAction *>(control))
        item->trigger();
    else if (auto *button = main->findChild<QToolButton *>(control))
        QTest::mouseClick(button, Qt::LeftButton);
    else if (auto *panel = main->findChild<Panel3D *>(control))
        QTest::mouseClick(panel, Qt::LeftButton);
    else
        QFAIL(qPrintable(QStringLiteral("no control named %1").arg(control)));

    QWidget *opened = main->launcher().openWindow(which);
    QVERIFY(opened);
    QCOMPARE(opened->objectName(), expected);
    QVERIFY(opened->isVisible());
}

void TestFrmMain::showingAnOpenWindowAgainBringsTheSameOneForward()
{
    QWidget *first = main->launcher().show(WorkingWindow::Setup);
    auto *company = first->findChild<QWidget *>(QStringLiteral("TxtCo(1)"));
    QVERIFY(company);
    QTest::mouseClick(main->findChild<QToolButton *>(QStringLiteral("CSCmd3")), Qt::LeftButton);
    QCOMPARE(main->launcher().openWindow(WorkingWindow::Setup), first);
    QCOMPARE(first->findChild<QWidget *>(QStringLiteral("TxtCo(1)")), company);
}

void TestFrmMain::aWindowClosedByTheUserIsLoadedAfresh()
{
    QPointer<QWidget> first = main->launcher().show(WorkingWindow::Setup);
    first->close();
    QTRY_VERIFY(first.isNull());
    QWidget *second = main->launcher().show(WorkingWindow::Setup);
    QVERIFY(second);
    QVERIFY(second->isVisible());
}

void TestFrmMain::aboutPanelShowsAtItsPlaceAndCloses()
{
    auto *about = main->findChild<QFrame *>(QStringLiteral("PnlAbout"));
    QVERIFY(about);
    QVERIFY(!about->isVisible());
    for (int time = 0; time < 2; ++time) {
        main->findChild<QAction *>(QStringLiteral("MnuAbout"))->trigger();
        QVERIFY(about->isVisible());
        QCOMPARE(about->pos(), QPoint(twipsToPixels(1440, main.get()), twipsToPixels(60, main.get())));
        QTest::mouseClick(about->findChild<QPushButton *>(QStringLiteral("CmdAboutClose")), Qt::LeftButton);
        QVERIFY(!about->isVisible());
    }
    QVERIFY(messages->shown().isEmpty());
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
    QVERIFY(QTest::qWaitForWindowExposed(main.get()));
    auto *shown = main->findChild<Panel3D *>(panel);
    QVERIFY(shown);
    QCOMPARE(shown->text(), caption);
    QVERIFY(shown->font().bold());
    const int room = shown->contentsRect().width() - shown->fontMetrics().horizontalAdvance(caption);
    QVERIFY2(room >= 8, qPrintable(QStringLiteral("%1 px beside the caption").arg(room)));
}

void TestFrmMain::exitEndsTheProgramAtOnce()
{
    QTimer::singleShot(0, this, [this] { QTest::mouseClick(main->findChild<QToolButton *>(QStringLiteral("CSCmd5")), Qt::LeftButton); });
    QCOMPARE(QCoreApplication::exec(), 0);
}

void TestFrmMain::startupWithoutTheDatabaseSaysSoAndEnds()
{
    main.reset();
    const QString expectedPath = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("lndw32.mdb"));
    QVERIFY(!QFile::exists(expectedPath));

    QCOMPARE(runLendwise(*qApp), 1);
    QCOMPARE(messages->shown().size(), 1);
    QCOMPARE(messages->last().kind, MessageKind::Stop);
    QCOMPARE(messages->last().caption, QStringLiteral("Lendwise - 32 Bit"));
    QVERIFY2(messages->last().text.contains(expectedPath), qPrintable(messages->last().text));
    QVERIFY(messages->last().text.contains(QStringLiteral("not found")));
    QVERIFY(!QFile::exists(expectedPath));
    QVERIFY(QApplication::topLevelWidgets().isEmpty() || !QApplication::activeWindow());
}

void TestFrmMain::startupWithTheDatabaseShowsTheMainWindowCentred()
{
    main.reset();
    const QString besideProgram = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("lndw32.mdb"));
    QVERIFY(QFile::copy(database->path(), besideProgram));
    QString shownTitle;
    QTimer::singleShot(0, this, [&] {
        if (const QWidget *shown = lw::test::topLevel(QStringLiteral("FrmMain")))
            shownTitle = shown->windowTitle();
        QCoreApplication::exit(0);
    });
    const int status = runLendwise(*qApp);
    QFile::remove(besideProgram);
    QCOMPARE(status, 0);
    QCOMPARE(shownTitle, QStringLiteral("  Lendwise Database - 32 Bit Version"));
    QCOMPARE(globals().CompanyTitle, QStringLiteral("ABC Company"));
    QCOMPARE(globals().AppTitle, QStringLiteral("Lendwise - 32 Bit"));
    QVERIFY(messages->shown().isEmpty());
}

void TestFrmMain::startupWithADamagedFileShowsTheWindowThenSaysSoAndEnds()
{
    main.reset();
    database->execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                                     "INSERT INTO Tit (TitleName, T1, Status) SELECT 'Title ' || i, printf('%060d', i), 'In' FROM n"));
    const QString besideProgram = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("lndw32.mdb"));
    QVERIFY(QFile::copy(database->path(), besideProgram));
    {
        QFile file(besideProgram);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.size() > 16 * 4096);
        file.seek(5 * 4096);
        file.write(QByteArray(4096, '\xa5'));
    }
    bool mainWindowShown = false;
    QTimer::singleShot(0, this, [&] {
        mainWindowShown = lw::test::topLevel(QStringLiteral("FrmMain")) != nullptr;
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

QTEST_MAIN(TestFrmMain)
#include "tst_frmmain.moc"
