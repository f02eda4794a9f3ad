/*
 * Drives the desk window as a person with a scanner would, by sending key presses to the real main
 * window, and compares the labels and grid with what the database holds. Before each test a fresh
 * database, scripted messages and a fixed clock are put in place, then the main window and the
 * desk are opened on top of them. Scans go to whichever widget has the focus, so a test first
 * waits until the scan box has it.
 */
#include "gui/app/FrmMain.h"
#include "gui/desk/FrmDesk.h"
#include "library/Loans.h"
#include "store/Library.h"
#include "support/AppTestDatabase.h"
#include "support/FixedClock.h"
#include "support/ScriptedMessages.h"
#include "support/WindowDriver.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <memory>

using namespace lw;

namespace {

// Pinned so that due dates can be written out: 14 days after December 20, 2026 is 1/3/2027, which
// also crosses a year end.
const QDate Today(2026, 12, 20);
// A scanner types a key every few milliseconds and ends with Enter.
constexpr int ScannerDelay = 3;

} // namespace

class TestFrmDesk : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around each of the test slots below, so no loan or chosen
    // borrower carries over.
    void init();
    void cleanup();

    void codesTypedAtScannerSpeedLendToTheBorrowerAndShowInTheGrid();
    void aRefusalIsARedLineWithoutABoxAndTheBoxKeepsTheFocus();
    void escapeAndTwoIdleMinutesClearTheBorrower();
    void undoTakesBackTheNewestLoan();
    void theBorrowerLineFollowsAnotherDesk();

private:
    QWidget *openDesk();
    void scan(const QString &code);
    QString text(const QString &label) const;
    QString storedTitles();

    // Declared in the order they are built. Members are destroyed in reverse, so even without
    // cleanup the main window goes before the clock, messages and database.
    std::unique_ptr<test::AppTestDatabase> db;
    std::unique_ptr<test::ScriptedMessages> messages;
    std::unique_ptr<test::FixedClock> clock;
    std::unique_ptr<FrmMain> main;
    // Not owned here; null when the launcher gave no window.
    QWidget *desk = nullptr;
    // Row ids from the database. Atlas has no barcode and Bob no card code, so the tests scan them
    // by id, as "T" or "P" plus the number.
    qint64 atlas = 0;
    qint64 bob = 0;
};

void TestFrmDesk::init()
{
    db = std::make_unique<test::AppTestDatabase>();
    messages = std::make_unique<test::ScriptedMessages>();
    clock = std::make_unique<test::FixedClock>(Today);
    db->addCategory(QStringLiteral("Books"));
    db->addTitle(QStringLiteral("Walden"), QStringLiteral("Books"), {{QStringLiteral("Barcode"), QStringLiteral("978-1")}});
    atlas = db->addTitle(QStringLiteral("Atlas"), QStringLiteral("Books"));
    db->addPerson(QStringLiteral("Ann"), QStringLiteral("Lee"), {{QStringLiteral("CardCode"), QStringLiteral("ANN-1")}});
    bob = db->addPerson(QStringLiteral("Bob"), QStringLiteral("Ray"));
    // Puts both titles in with no borrower, the starting point that the expected texts and the
    // direct checkOut call in the last test rely on.
    db->execute(QStringLiteral("UPDATE Tit SET Status = 'In', PeoID = 0"));
    main = std::make_unique<FrmMain>();
    desk = openDesk();
}

void TestFrmDesk::cleanup()
{
    // Windows are destroyed first, while the clock, messages and database they were opened with
    // still exist.
    desk = nullptr;
    main.reset();
    for (QWidget *window : QApplication::topLevelWidgets())
        delete window;
    clock.reset();
    messages.reset();
    db.reset();
}

// From the main window by its shortcut, as a user at the desk opens it.
QWidget *TestFrmDesk::openDesk()
{
    test::showActive(main.get());
    QTest::keyClick(main.get(), Qt::Key_D, Qt::ControlModifier);
    // A key press returns nothing, so the launcher is asked for the window to get its pointer.
    QWidget *window = main->launcher().openWindow(WorkingWindow::Desk);
    if (window)
        test::showActive(window);
    return window;
}

// Typed into whatever has the focus, as a scanner does.
void TestFrmDesk::scan(const QString &code)
{
    // The focus is looked up again for Enter, so Enter goes to the widget focused after the code
    // was typed. Some widget must have the focus before this is called.
    QTest::keyClicks(QApplication::focusWidget(), code, Qt::NoModifier, ScannerDelay);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::NoModifier, ScannerDelay);
}

QString TestFrmDesk::text(const QString &label) const
{
    return desk->findChild<QLabel *>(label)->text();
}

QString TestFrmDesk::storedTitles()
{
    // Gives one entry per title in id order, such as "Walden:Ann Lee Atlas:in", read from the
    // tables so that a check doesn't depend on what the window shows.
    return db->rows(QStringLiteral("SELECT TitleName || ':' || CASE WHEN Status = 'Out' THEN trim(PeoName) ELSE 'in' END "
                                   "FROM Tit ORDER BY TitID")).join(QLatin1Char(' '));
}

void TestFrmDesk::codesTypedAtScannerSpeedLendToTheBorrowerAndShowInTheGrid()
{
    QVERIFY(desk);
    QCOMPARE(desk->windowTitle(), QStringLiteral("Desk"));
    auto *box = desk->findChild<QLineEdit *>(FrmDeskNames::TxtDeskScan);
    // Focus arrives through the event loop, so this retries instead of comparing once.
    QTRY_COMPARE(QApplication::focusWidget(), box);
    auto *grid = desk->findChild<QTableView *>(FrmDeskNames::dbgDesk);
    // Watches the model while the scans add rows and reports a broken model rule as a test
    // failure.
    QAbstractItemModelTester tester(grid->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);

    scan(QStringLiteral("ANN-1"));
    QCOMPARE(text(FrmDeskNames::LabDeskPerson), QStringLiteral("Ann Lee: 0 out, 0 overdue"));
    clock->set(QTime(10, 15));
    scan(QStringLiteral("978-1"));
    clock->set(QTime(10, 16));
    scan(QStringLiteral("T%1").arg(atlas));

    QCOMPARE(storedTitles(), QStringLiteral("Walden:Ann Lee Atlas:Ann Lee"));
    QCOMPARE(text(FrmDeskNames::LabDeskPerson), QStringLiteral("Ann Lee: 2 out, 0 overdue"));
    QCOMPARE(text(FrmDeskNames::LabDeskStatus), QStringLiteral("\"Atlas\" is lent to Ann Lee, due 1/3/2027."));
    QCOMPARE(box->text(), QString());
    QCOMPARE(QApplication::focusWidget(), box);
    // Three scans but two rows: choosing the borrower adds none.
    QCOMPARE(grid->model()->rowCount(), 2);
    QStringList newest;
    // Joins heading and value for each column of the top row, so a wrong order, heading or value
    // fails. The top row is Atlas, the later scan at 10:16.
    for (int column = 0; column < grid->model()->columnCount(); ++column)
        newest.append(grid->model()->headerData(column, Qt::Horizontal).toString() + QLatin1Char('=')
                      + grid->model()->index(0, column).data().toString());
    QCOMPARE(newest, (QStringList{"Time=10:16 AM", "Person=Ann Lee", "Title=Atlas", "Done=Lent", "Due=1/3/2027"}));
    QVERIFY(messages->shown().isEmpty());
}

void TestFrmDesk::aRefusalIsARedLineWithoutABoxAndTheBoxKeepsTheFocus()
{
    auto *box = desk->findChild<QLineEdit *>(FrmDeskNames::TxtDeskScan);
    QTRY_COMPARE(QApplication::focusWidget(), box);
    // No borrower has been scanned yet, so the title is refused and stays in.
    scan(QStringLiteral("978-1"));
    auto *status = desk->findChild<QLabel *>(FrmDeskNames::LabDeskStatus);
    QVERIFY(status->text().startsWith(QStringLiteral("Scan the borrower's card first")));
    QCOMPARE(status->palette().color(QPalette::WindowText), QColor(0x99, 0x00, 0x00));
    QCOMPARE(storedTitles(), QStringLiteral("Walden:in Atlas:in"));

    // Return mode from the keyboard, and the scan box has the focus again.
    QTest::keyClick(desk, Qt::Key_R, Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), box);
    scan(QStringLiteral("978-1"));
    QCOMPARE(status->text(), QStringLiteral("\"Walden\" is in already; there is nothing to take back."));
    QTest::keyClick(desk, Qt::Key_L, Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), box);
    scan(QStringLiteral("P%1").arg(bob));
    // An accepted scan must also turn the line black again after the red refusals.
    QCOMPARE(status->palette().color(QPalette::WindowText), QColor(Qt::black));
    scan(QStringLiteral("978-1"));
    QCOMPARE(storedTitles(), QStringLiteral("Walden:Bob Ray Atlas:in"));
    QVERIFY(messages->shown().isEmpty());
}

void TestFrmDesk::escapeAndTwoIdleMinutesClearTheBorrower()
{
    auto *box = desk->findChild<QLineEdit *>(FrmDeskNames::TxtDeskScan);
    QTRY_COMPARE(QApplication::focusWidget(), box);
    const QString nobody = QStringLiteral("No borrower: scan a person's card.");
    scan(QStringLiteral("ANN-1"));
    // With a borrower chosen, Escape only clears the borrower and the window stays open.
    QTest::keyClick(box, Qt::Key_Escape);
    QCOMPARE(text(FrmDeskNames::LabDeskPerson), nobody);
    QVERIFY(desk->isVisible());

    scan(QStringLiteral("ANN-1"));
    // Idle time follows the fixed clock, here 5 seconds short of the limit. The real wait lets the
    // event loop run, to show that the borrower is kept.
    clock->advance(FrmDesk::IdleSeconds - 5);
    QTest::qWait(1200);
    QCOMPARE(text(FrmDeskNames::LabDeskPerson), QStringLiteral("Ann Lee: 0 out, 0 overdue"));
    // Now 5 seconds past the limit, since -5 + 10 = 5.
    clock->advance(10);
    QTRY_COMPARE(text(FrmDeskNames::LabDeskPerson), nobody);
    // A bare number is a person again once nobody is chosen.
    scan(QString::number(bob));
    QCOMPARE(text(FrmDeskNames::LabDeskPerson), QStringLiteral("Bob Ray: 0 out, 0 overdue"));

    QVERIFY(test::clickButton(desk, FrmDeskNames::CmdDeskNext));
    QCOMPARE(text(FrmDeskNames::LabDeskPerson), nobody);
    QTRY_COMPARE(QApplication::focusWidget(), box);
    // With nobody chosen, Escape closes the window as in every other.
    QTest::keyClick(box, Qt::Key_Escape);
    QVERIFY(!desk->isVisible());
}

void TestFrmDesk::undoTakesBackTheNewestLoan()
{
    QTRY_COMPARE(QApplication::focusWidget(), desk->findChild<QLineEdit *>(FrmDeskNames::TxtDeskScan));
    scan(QStringLiteral("ANN-1"));
    scan(QStringLiteral("978-1"));
    QCOMPARE(storedTitles(), QStringLiteral("Walden:Ann Lee Atlas:in"));
    QVERIFY(test::clickButton(desk, FrmDeskNames::CmdDeskUndo));
    QCOMPARE(storedTitles(), QStringLiteral("Walden:in Atlas:in"));
    // Undo removes the loan row itself rather than marking it returned, and the borrower stays
    // chosen.
    QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM Loan")).toInt(), 0);
    QCOMPARE(desk->findChild<QTableView *>(FrmDeskNames::dbgDesk)->model()->rowCount(), 0);
    QCOMPARE(text(FrmDeskNames::LabDeskPerson), QStringLiteral("Ann Lee: 0 out, 0 overdue"));
    QVERIFY(messages->shown().isEmpty());
}

void TestFrmDesk::theBorrowerLineFollowsAnotherDesk()
{
    QTRY_COMPARE(QApplication::focusWidget(), desk->findChild<QLineEdit *>(FrmDeskNames::TxtDeskScan));
    scan(QStringLiteral("ANN-1"));
    // A second connection to the same database file plays the other desk, so the loan bypasses
    // this window.
    store::Connection otherDesk = store::openLibrary(db->path());
    const qint64 ann = db->scalar(QStringLiteral("SELECT PeoID FROM Peo WHERE CardCode = 'ANN-1'")).toLongLong();
    // The status and person given match what init stored for Atlas; 14 is the loan length in days.
    QVERIFY(loans::checkOut(otherDesk, atlas, ann, {QStringLiteral("In"), 0}, 14, Today).done());
    // Nothing was typed here, so the window has to notice the change by itself while the retry
    // runs events.
    QTRY_COMPARE(text(FrmDeskNames::LabDeskPerson), QStringLiteral("Ann Lee: 1 out, 0 overdue"));
}

// Supplies main with a QApplication. The moc file is included because the Q_OBJECT class is
// defined in this source file, not in a header.
QTEST_MAIN(TestFrmDesk)
#include "tst_frmdesk.moc"
