/*
 * Checks reservations from end to end, through the windows, the messages, the printed pages and
 * the database rows. Each test has a database of its own and a clock set to one day, which makes
 * due dates and set-aside dates predictable. The starting situation is mostly made by direct calls
 * to the holds and loans functions; then the window under test is opened through the main window
 * and clicked like at a desk. A second connection to the same database plays another desk, and the
 * open windows have to pick up its changes by themselves.
 */
#include "gui/app/FrmMain.h"
#include "gui/holds/FrmHolds.h"
#include "gui/titles/FrmTit.h"
#include "library/Holds.h"
#include "library/Loans.h"
#include "store/ChangeFeed.h"
#include "store/Library.h"
#include "support/AppTestDatabase.h"
#include "support/FixedClock.h"
#include "support/RecordingPrinterSource.h"
#include "support/ScriptedMessages.h"
#include "support/WindowDriver.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTableView>
#include <QTest>

#include <memory>

using namespace lw;
using test::notice;
using test::question;

namespace {

// Late enough in the year that a loan of 14 days ends in the next one: 20 December plus 14 days is
// 3 January 2027. The set-aside dates expected below lie 7 days on, at 27 December.
const QDate Today(2026, 12, 20);
const QString Blank;

} // namespace

// The reservations as a desk works them through the windows: the titles window reserves, lends
// and takes back, the reservations window lists, cancels and prints, the people window deletes.
// The beamer is out to Zed; the atlas is in.
class TestHoldWindows : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void reserveQueuesForATitleOutAndLendsOneThatIsIn_data();
    void reserveQueuesForATitleOutAndLendsOneThatIsIn();
    void checkInNamesTheHolderAndLendingToAnotherAsksFirst();
    void theReservationsWindowListsWhatIsChosen();
    void anOpenReservationsWindowFollowsAnotherDesksReservations();
    void cancellingTheReadyHoldSetsTheTitleAsideForTheNext();
    void printAndPreviewGiveTheListAndASlipPerReadyHold();
    void theTitlesWindowOpensTheReservationsOfItsTitle();
    void deletingAPersonWithReservationsAsksNamingHowMany();
    void deletingATitleCancelsItsReservations();
    void theHistoryShowsTheReservationsAmongTheLoans();

private:
    QWidget *openTitles(const QString &title);
    void choosePerson(QWidget *titles, const QString &entry);
    QWidget *openHolds();
    // Insists on being queued, so it suits the beamer only while that is out or others wait for
    // it. The 14 days are the loan that would result if the title were lent instead.
    void reserve(qint64 peoId) { QCOMPARE(holds::reserve(db->connection(), beamer, peoId, 14, Today).outcome, holds::Reservation::Queued); }
    // Passes only if the title is put aside on its return, so the beamer must still be out to Zed
    // and a reservation must have been placed before.
    void takeBeamerBack() { QVERIFY(loans::checkIn(db->connection(), beamer, {QStringLiteral("Out"), zed}, Today).putAside); }
    // One text per reservation in the order of placing. "Ann Lee||" is open and waiting, "Ann
    // Lee||2026-12-27" is ready to collect, and "Ann Lee|cancelled|2026-12-27" has ended. The name
    // is read from the reservation's own row, so it is still there once the person is deleted.
    QStringList holdRows() { return db->rows(QStringLiteral("SELECT PeoName, coalesce(EndedHow, ''), coalesce(ReadyUntil, '') FROM Hold ORDER BY HoldID")); }

    // The main window is declared after the database, recorders and clock, so it is destroyed
    // before them.
    std::unique_ptr<test::AppTestDatabase> db;
    std::unique_ptr<test::ScriptedMessages> messages;
    std::unique_ptr<test::RecordingPrinterSource> printers;
    std::unique_ptr<test::FixedClock> clock;
    std::unique_ptr<FrmMain> main;
    qint64 beamer = 0, atlas = 0;
    qint64 ann = 0, bob = 0, zed = 0;
};

void TestHoldWindows::init()
{
    db = std::make_unique<test::AppTestDatabase>();
    messages = std::make_unique<test::ScriptedMessages>();
    printers = std::make_unique<test::RecordingPrinterSource>();
    // The windows get the same day that the tests hand to the direct calls, so dates from both
    // sources agree.
    clock = std::make_unique<test::FixedClock>(Today);
    // Comes before the titles, which name it as their category.
    db->addCategory(QStringLiteral("Equipment"));
    beamer = db->addTitle(QStringLiteral("Beamer"), QStringLiteral("Equipment"), {{QStringLiteral("PeoID"), 0}});
    atlas = db->addTitle(QStringLiteral("Atlas"), QStringLiteral("Equipment"), {{QStringLiteral("PeoID"), 0}});
    ann = db->addPerson(QStringLiteral("Ann"), QStringLiteral("Lee"));
    bob = db->addPerson(QStringLiteral("Bob"), QStringLiteral("Ray"));
    zed = db->addPerson(QStringLiteral("Zed"), QStringLiteral("Cole"));
    // The 14 days are the default loan the windows work with, and the company name and address are
    // printed at the top of each collection slip.
    db->execute(QStringLiteral("UPDATE Lab SET DefDaysNum = '14', CompanyName = 'Acme Tools', \"Address-1\" = '1 Main Street'"));
    // Puts the beamer out to Zed, the state that reserve() and takeBeamerBack() rely on.
    QVERIFY(loans::checkOut(db->connection(), beamer, zed, {QStringLiteral("In"), 0}, 14, Today).done());
    // Built last, when the database is filled and the recorders and the clock are in place.
    main = std::make_unique<FrmMain>();
}

void TestHoldWindows::cleanup()
{
    main.reset();
    // Windows opened through the launcher may be top-level windows of their own. They are deleted
    // here so that none still uses the database or turns up in the next test's search for a
    // window.
    for (QWidget *window : QApplication::topLevelWidgets())
        delete window;
    clock.reset();
    printers.reset();
    messages.reset();
    db.reset();
}

QWidget *TestHoldWindows::openTitles(const QString &title)
{
    QWidget *titles = main->launcher().show(WorkingWindow::Titles);
    // The function returns a widget, so QVERIFY, which returns without a value, cannot be used
    // here. qFatal ends the run instead of handing back a window with no title chosen.
    if (!test::clickGridRow(titles, FrmTitNames::dbgTit, title, 1))
        qFatal("No title %s in the list", qPrintable(title));
    return titles;
}

void TestHoldWindows::choosePerson(QWidget *titles, const QString &entry)
{
    auto *list = titles->findChild<QListView *>(FrmTitNames::LstPeo);
    // Looks from the first row for one entry that equals the whole text, so "Ann Lee" does not
    // match a longer name that contains it.
    const auto found = list->model()->match(list->model()->index(0, 0), Qt::DisplayRole, entry, 1, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(entry));
    // A row out of view has its rectangle outside the viewport, and a click there would miss it,
    // so the list is scrolled first.
    list->scrollTo(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(found.first()).center());
}

QWidget *TestHoldWindows::openHolds()
{
    // Goes through the menu entry, so the action's connection is tested along with the window.
    main->findChild<QAction *>(FrmMainNames::MnuFileHolds)->trigger();
    return main->launcher().openWindow(WorkingWindow::Holds);
}

// Both titles end up as Out, but for different reasons: the beamer is still with Zed, while the
// atlas has just been lent to Ann. The message and the count of reservations tell the cases apart.
void TestHoldWindows::reserveQueuesForATitleOutAndLendsOneThatIsIn_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("told");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("holds");
    QTest::newRow("out: queued") << "Beamer" << "Ann Lee is now first in the queue for this title." << "Out" << 1;
    QTest::newRow("in with nobody waiting: lent")
        << "Atlas" << "This title was in with nobody waiting for it, so it was checked out to Ann Lee instead, due back on 1/3/2027."
        << "Out" << 0;
}

void TestHoldWindows::reserveQueuesForATitleOutAndLendsOneThatIsIn()
{
    QFETCH(QString, title);
    QFETCH(QString, told);
    QFETCH(QString, status);
    QFETCH(int, holds);
    QWidget *titles = openTitles(title);
    choosePerson(titles, QStringLiteral("Ann Lee"));

    QVERIFY(test::clickButton(titles, FrmTitNames::CmdTitReserve));

    QCOMPARE(messages->described(), QStringList{notice(told)});
    // Lending at once leaves no reservation behind, not even an ended one, so the count covers the
    // whole table.
    QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM Hold")).toInt(), holds);
    // The window shows the title as it is now.
    QCOMPARE(titles->findChild<QLineEdit *>(FrmTitNames::TxtTit(FrmTit::FieldStatus))->text().trimmed(), status);
}

// Follows one title through its return and two attempts to lend it to somebody other than the
// person it is set aside for. The first attempt is answered with No and must change nothing; the
// second goes through.
void TestHoldWindows::checkInNamesTheHolderAndLendingToAnotherAsksFirst()
{
    reserve(ann);
    QWidget *titles = openTitles(QStringLiteral("Beamer"));
    QVERIFY(test::clickButton(titles, FrmTitNames::CmdTitCheckIn));
    // Only the last message is compared, so others may come before it.
    QCOMPARE(messages->described().last(), notice(QStringLiteral("Reserved for Ann Lee: put it aside.")));

    const QString asked = QStringLiteral("This title is set aside for Ann Lee until 12/27/2026. Lend it to someone else all the same?");
    choosePerson(titles, QStringLiteral("Bob Ray"));
    messages->clear();
    messages->answerNext(AnswerNo);
    QVERIFY(test::clickButton(titles, FrmTitNames::CmdTitCheckOut));
    QCOMPARE(messages->described(), QStringList{question(asked)});
    // The message list alone would not show a loan made in silence, so the title's row is read
    // too.
    QCOMPARE(db->scalar(QStringLiteral("SELECT Status FROM Tit WHERE TitID = ?"), {beamer}).toString(), QStringLiteral("In"));

    messages->clear();
    // With Yes, Bob gets the beamer and Ann's reservation loses its date but stays open, which
    // gives "Ann Lee||" below.
    messages->answerNext(AnswerYes);
    QVERIFY(test::clickButton(titles, FrmTitNames::CmdTitCheckOut));
    QCOMPARE(messages->described(), (QStringList{question(asked), notice(QStringLiteral("Title is Now Checked Out"))}));
    QCOMPARE(db->scalar(QStringLiteral("SELECT PeoID FROM Tit WHERE TitID = ?"), {beamer}).toLongLong(), bob);
    // Ann keeps her place for the return.
    QCOMPARE(holdRows(), QStringList{QStringLiteral("Ann Lee||")});
}

void TestHoldWindows::theReservationsWindowListsWhatIsChosen()
{
    // Ann reserves first and so has place 1. The return makes hers ready until 12/27/2026, while
    // Bob at place 2 goes on waiting and has no date.
    reserve(ann);
    reserve(bob);
    takeBeamerBack();
    QWidget *window = openHolds();
    QVERIFY(window);
    QCOMPARE(window->windowTitle().trimmed(), QStringLiteral("Reservations"));
    auto *grid = window->findChild<QTableView *>(FrmHoldsNames::dbgHolds);
    QCOMPARE(grid->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Place in queue"));
    QCOMPARE(test::wholeRows(grid), (QStringList{QStringLiteral("Beamer|Ann Lee|12/20/2026|1|12/27/2026"),
                                           QStringLiteral("Beamer|Bob Ray|12/20/2026|2|")}));

    auto *show = window->findChild<QComboBox *>(FrmHoldsNames::CmbHoldsShow);
    test::choose(show, QStringLiteral("Waiting"));
    // Bob still shows place 2 although his is the only row left: the place is that in the queue,
    // not the row number in the list.
    QCOMPARE(test::wholeRows(grid), QStringList{QStringLiteral("Beamer|Bob Ray|12/20/2026|2|")});
    test::choose(show, QStringLiteral("Ready"));
    QCOMPARE(test::wholeRows(grid), QStringList{QStringLiteral("Beamer|Ann Lee|12/20/2026|1|12/27/2026")});
}

// A reservation is a row of its own: placing or cancelling one at another desk changes no title,
// and the open list follows it all the same, on a file as on a server.
void TestHoldWindows::anOpenReservationsWindowFollowsAnotherDesksReservations()
{
    QWidget *window = openHolds();
    QVERIFY(window);
    auto *grid = window->findChild<QTableView *>(FrmHoldsNames::dbgHolds);
    QCOMPARE(test::wholeRows(grid), QStringList{});
    // A connection of its own to the same database, so nothing done through it passes through the
    // window's connection.
    const store::Connection otherDesk = store::openLibrary(db->path());

    QCOMPARE(holds::reserve(otherDesk, beamer, ann, 14, Today).outcome, holds::Reservation::Queued);
    // Nothing tells the window to refresh, so the test waits up to five seconds for it to notice
    // the change itself.
    QTRY_COMPARE_WITH_TIMEOUT(test::wholeRows(grid), QStringList{QStringLiteral("Beamer|Ann Lee|12/20/2026|1|")}, 5000);

    // There is just one reservation in this test, so the query needs no condition.
    const qint64 hold = db->scalar(QStringLiteral("SELECT HoldID FROM Hold")).toLongLong();
    QVERIFY(holds::cancel(otherDesk, hold, Today).done);
    QTRY_COMPARE_WITH_TIMEOUT(test::wholeRows(grid), QStringList{}, 5000);
}

void TestHoldWindows::cancellingTheReadyHoldSetsTheTitleAsideForTheNext()
{
    reserve(ann);
    reserve(bob);
    takeBeamerBack();
    QWidget *window = openHolds();
    // No row is selected yet, so only the notice appears, without a question first.
    QVERIFY(test::clickButton(window, FrmHoldsNames::CmdHoldsCancel));
    QCOMPARE(messages->described(), QStringList{notice(QStringLiteral("Please select a reservation to cancel first."))});

    QVERIFY(test::clickGridRow(window, FrmHoldsNames::dbgHolds, QStringLiteral("Ann Lee"), 1));
    messages->clear();
    messages->answerNext(AnswerNo);
    QVERIFY(test::clickButton(window, FrmHoldsNames::CmdHoldsCancel));
    // After No the reservation is still open and keeps its date.
    QCOMPARE(holdRows().first(), QStringLiteral("Ann Lee||2026-12-27"));

    messages->clear();
    // No answer is queued for this click; what follows needs the recorder to answer the question
    // with yes by default.
    QVERIFY(test::clickButton(window, FrmHoldsNames::CmdHoldsCancel));
    QCOMPARE(messages->described(), (QStringList{question(QStringLiteral("Cancel the reservation of Ann Lee for Beamer?")),
                                                 notice(QStringLiteral("Reserved for Bob Ray: put it aside."))}));
    // Bob moves up from place 2 to place 1 and gets a date 7 days after the day of the cancelling.
    QCOMPARE(test::wholeRows(window->findChild<QTableView *>(FrmHoldsNames::dbgHolds)),
             QStringList{QStringLiteral("Beamer|Bob Ray|12/20/2026|1|12/27/2026")});
}

void TestHoldWindows::printAndPreviewGiveTheListAndASlipPerReadyHold()
{
    // The label text and the person's matching field together make the line "Room: 4.12" on the
    // slip.
    db->execute(QStringLiteral("UPDATE Lab SET L2 = 'Room'"));
    db->execute(QStringLiteral("UPDATE Peo SET PeoT2 = '4.12' WHERE PeoID = %1").arg(ann));
    reserve(ann);
    reserve(bob);
    takeBeamerBack();
    QWidget *window = openHolds();

    QVERIFY(test::clickButton(window, FrmHoldsNames::CmdHoldsPrint));
    QVERIFY(test::clickButton(window, FrmHoldsNames::CmdHoldsPreview));

    // Print and preview make one job each, and only the second counts as a preview.
    QCOMPARE(printers->jobs().size(), size_t(2));
    QCOMPARE(printers->previews(), 1);
    const QList<QStringList> &pages = printers->jobs().front()->pages();
    // One page for the list and one slip. Only Ann's reservation is ready; Bob is on the list but
    // gets no slip while he waits.
    QCOMPARE(pages.size(), 2);
    QCOMPARE(pages.at(0).at(3), QStringLiteral("     List of Reservations for Lendwise  Page #:  1"));
    QVERIFY(pages.at(0).join(QLatin1Char('\n')).contains(QStringLiteral("Bob Ray")));
    QCOMPARE(pages.at(1), (QStringList{QStringLiteral("     Acme Tools"), QStringLiteral("     1 Main Street"), Blank,
                                       QStringLiteral("     12/20/2026"), Blank, QStringLiteral("     Ann Lee"),
                                       QStringLiteral("     Room: 4.12"), Blank, QStringLiteral("     Ready to collect:"), Blank,
                                       QStringLiteral("     Beamer"), Blank,
                                       QStringLiteral("     It is set aside for you until 12/27/2026. Please collect it at the desk.")}));
    // The preview has to show the same pages as the print, slip included.
    QCOMPARE(printers->jobs().back()->pages(), pages);

    // Nothing listed, nothing printed.
    test::choose(window->findChild<QComboBox *>(FrmHoldsNames::CmbHoldsShow), QStringLiteral("Waiting"));
    // Leaves only Ann's reservation open, which is ready, so the choice of Waiting has nothing to
    // list.
    QVERIFY(holds::cancel(db->connection(), db->scalar(QStringLiteral("SELECT HoldID FROM Hold WHERE PeoID = ?"), {bob}).toLongLong(), Today).done);
    // Opens the window again instead of waiting for it to notice the change. The same pointer is
    // used afterwards, so the launcher has to bring back this window and not a new one.
    window->hide();
    openHolds();
    QVERIFY(test::clickButton(window, FrmHoldsNames::CmdHoldsPrint));
    QCOMPARE(messages->described().last(), notice(QStringLiteral("No reservations are listed, so there is nothing to print.")));
    // Still the two jobs from before: the refused print started none.
    QCOMPARE(printers->jobs().size(), size_t(2));
}

void TestHoldWindows::theTitlesWindowOpensTheReservationsOfItsTitle()
{
    // A reservation of another title, which must not appear in the list opened for the atlas.
    reserve(ann);
    // The atlas is in with nobody waiting, so Bob gets it at once. Only then is it out, and Zed's
    // request can be queued.
    QVERIFY(holds::reserve(db->connection(), atlas, bob, 14, Today).outcome == holds::Reservation::LentInstead);
    QCOMPARE(holds::reserve(db->connection(), atlas, zed, 14, Today).outcome, holds::Reservation::Queued);
    QWidget *titles = openTitles(QStringLiteral("Atlas"));

    QVERIFY(test::clickButton(titles, FrmTitNames::CmdTitHolds));

    QWidget *window = main->launcher().openWindow(WorkingWindow::Holds);
    QVERIFY(window && window->isVisible());
    // The label names the title, which shows that the list is narrowed and not merely short.
    QCOMPARE(window->findChild<QLabel *>(FrmHoldsNames::LabHolds)->text(), QStringLiteral("Reservations of the title: Atlas"));
    QCOMPARE(test::wholeRows(window->findChild<QTableView *>(FrmHoldsNames::dbgHolds)),
             QStringList{QStringLiteral("Atlas|Zed Cole|12/20/2026|1|")});
}

void TestHoldWindows::deletingAPersonWithReservationsAsksNamingHowMany()
{
    reserve(ann);
    reserve(bob);
    takeBeamerBack();
    QWidget *people = main->launcher().show(WorkingWindow::People);
    QVERIFY(test::clickGridRow(people, QStringLiteral("dbgPeo"), QStringLiteral("Lee")));
    // Two reservations are open, but the question counts only Ann's.
    const QString asked = QStringLiteral("This person has 1 open reservation, which deleting them cancels. "
                                         "Are you sure you want to delete this person now?");
    messages->answerNext(AnswerNo);
    QVERIFY(test::clickButton(people, QStringLiteral("CmdPeoDelete")));
    QCOMPARE(messages->described(), QStringList{question(asked)});
    QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM Peo WHERE PeoID = ?"), {ann}).toInt(), 1);

    messages->clear();
    // Again no answer is queued, so the default has to let the deletion go ahead.
    QVERIFY(test::clickButton(people, QStringLiteral("CmdPeoDelete")));
    QCOMPARE(messages->described(), QStringList{question(asked)});
    QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM Peo WHERE PeoID = ?"), {ann}).toInt(), 0);
    // Ann's row outlives her, ended but with its name and date. The beamer passes to Bob, whose
    // reservation becomes ready until the same day.
    QCOMPARE(holdRows(), (QStringList{QStringLiteral("Ann Lee|cancelled|2026-12-27"), QStringLiteral("Bob Ray||2026-12-27")}));
}

void TestHoldWindows::deletingATitleCancelsItsReservations()
{
    reserve(ann);
    // Brings the title back in before it is deleted, with Ann's reservation ready.
    takeBeamerBack();
    QWidget *titles = openTitles(QStringLiteral("Beamer"));

    QVERIFY(test::clickButton(titles, FrmTitNames::CmdTitDelete));

    QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM Tit WHERE TitID = ?"), {beamer}).toInt(), 0);
    // The reservation is kept as cancelled after its title is gone, and its date stays as it was.
    QCOMPARE(holdRows(), QStringList{QStringLiteral("Ann Lee|cancelled|2026-12-27")});
}

void TestHoldWindows::theHistoryShowsTheReservationsAmongTheLoans()
{
    // Called directly instead of through reserve(), which uses Today, so that the two reservations
    // fall on 12/17 and 12/18 and have rows on days of their own.
    QCOMPARE(holds::reserve(db->connection(), beamer, ann, 14, Today.addDays(-3)).outcome, holds::Reservation::Queued);
    QCOMPARE(holds::reserve(db->connection(), beamer, bob, 14, Today.addDays(-2)).outcome, holds::Reservation::Queued);
    takeBeamerBack();
    // Ann collects the title set aside for her, which ends her reservation and leaves Bob's as the
    // only open one.
    QVERIFY(loans::checkOut(db->connection(), beamer, ann, {QStringLiteral("In"), 0}, 14, Today).done());
    QWidget *titles = openTitles(QStringLiteral("Beamer"));

    QVERIFY(test::clickButton(titles, FrmTitNames::CmdTitHistory));

    QWidget *history = test::topLevel(QStringLiteral("FrmHistory"));
    QVERIFY(history);
    const QStringList rows = test::wholeRows(history->findChild<QTableView *>(QStringLiteral("dbgHistory")));
    // Of one day, the loans' lendings and return come first.
    QCOMPARE(rows.size(), 7);
    // The first three of the seven rows are the loans of 12/20: Zed's lending, the return and
    // Ann's lending. The four reservation rows follow, the latest day first.
    QCOMPARE(rows.mid(3), (QStringList{QStringLiteral("12/20/2026|Reservation collected||Ann Lee"),
                                       QStringLiteral("12/20/2026|Set aside|12/27/2026|Ann Lee"),
                                       QStringLiteral("12/18/2026|Reserved||Bob Ray"),
                                       QStringLiteral("12/17/2026|Reserved||Ann Lee")}));

    // The open history follows a reservation ended at another desk, which writes no title.
    const store::Connection otherDesk = store::openLibrary(db->path());
    // Two polling intervals go by with nothing written, so that the refresh awaited below answers
    // the cancelling and not the earlier steps.
    QTest::qWait(2 * store::ChangeFeed::PollMs);
    // Ann's reservation has ended with the collection; the condition on Ended makes sure that the
    // one picked for Bob is still open.
    const qint64 bobsHold = db->scalar(QStringLiteral("SELECT HoldID FROM Hold WHERE PeoID = ? AND Ended IS NULL"), {bob}).toLongLong();
    QVERIFY(holds::cancel(otherDesk, bobsHold, Today).done);
    // Each try reads the grid again, and the new row may stand anywhere in it, since its place
    // among the rows of that day is not what is tested here.
    QTRY_VERIFY_WITH_TIMEOUT(test::wholeRows(history->findChild<QTableView *>(QStringLiteral("dbgHistory")))
                                 .contains(QStringLiteral("12/20/2026|Reservation cancelled||Bob Ray")),
                             5000);
}

QTEST_MAIN(TestHoldWindows)
#include "tst_holdwindows.moc"
