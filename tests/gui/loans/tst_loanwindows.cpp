/*
 * Tests the window of overdue loans with its printed list and reminders, and the loan histories
 * opened from the titles and people windows. Before each test, init lends four titles to two
 * people around a fixed day, so that three loans are overdue and one is due soon. The tests then
 * press buttons or send signals to the windows and compare the grid rows, or the lines that the
 * recording printer kept for each page. Loans are changed through the library's own functions, so
 * the windows have to pick up the changes from the database.
 */
#include "gui/app/FrmMain.h"
#include "gui/people/FrmPeo.h"
#include "gui/titles/FrmTit.h"
#include "library/Loans.h"
#include "support/AppTestDatabase.h"
#include "support/FixedClock.h"
#include "support/RecordingPrinterSource.h"
#include "support/ScriptedMessages.h"
#include "support/WindowDriver.h"

#include <QAction>
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QSet>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace lw;

namespace {

// Every number in the Days column is counted from this date: 11/15 is 35 days back, and 12/26
// gives -6.
const QDate Today(2026, 12, 20);
// Stands for an empty line in the expected pages.
const QString Blank;

} // namespace

class TestLoanWindows : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void theOverdueWindowListsWhoHasWhatPastItsDueDate();
    void theOverdueWindowShowsWhatIsChosen_data();
    void theOverdueWindowShowsWhatIsChosen();
    void aClickOnAHeadingSortsTheListAndThePrintoutFollows();
    void aHundredLoansPrintOnThreePagesAndPreviewAsTheyPrint();
    void aDoubleClickOpensTheTitleInTheTitlesWindow();
    void theOverdueListPrintsAsTheOtherListsDo();
    void remindersPrintOnePagePerBorrowerWithThePeopleFieldsSetUp();
    void remindersPreviewAsTheyPrintInsideTheMarginsOfTheLists();
    void withNothingOverdueNothingIsPrinted();
    void theTitlesWindowOpensTheOverdueWindowAndAHistory();
    void thePeopleWindowOpensAPersonsHistoryNewestFirst();

private:
    void lend(qint64 titId, qint64 peoId, QDate out, int days);
    QWidget *openOverdue();

    // The main window is declared last and so destroyed first, ahead of the database and helpers
    // it works with.
    std::unique_ptr<test::AppTestDatabase> db;
    std::unique_ptr<test::ScriptedMessages> messages;
    std::unique_ptr<test::RecordingPrinterSource> printers;
    std::unique_ptr<test::FixedClock> clock;
    std::unique_ptr<FrmMain> main;
    qint64 atlas = 0, birds = 0, clocks = 0, dunes = 0;
    qint64 ann = 0, bob = 0;
};

void TestLoanWindows::init()
{
    db = std::make_unique<test::AppTestDatabase>();
    messages = std::make_unique<test::ScriptedMessages>();
    printers = std::make_unique<test::RecordingPrinterSource>();
    clock = std::make_unique<test::FixedClock>(Today);
    db->addCategory(QStringLiteral("Books"));
    db->addCategory(QStringLiteral("Tapes"));
    atlas = db->addTitle(QStringLiteral("Atlas"), QStringLiteral("Books"));
    birds = db->addTitle(QStringLiteral("Birds"), QStringLiteral("Books"));
    clocks = db->addTitle(QStringLiteral("Clocks"), QStringLiteral("Tapes"));
    dunes = db->addTitle(QStringLiteral("Dunes"), QStringLiteral("Books"));
    ann = db->addPerson(QStringLiteral("Ann"), QStringLiteral("Lee"));
    bob = db->addPerson(QStringLiteral("Bob"), QStringLiteral("Ray"));
    // The name and the two address lines head each reminder. The column names need their double
    // quotes, as SQL would otherwise read the hyphen as a minus sign.
    db->execute(QStringLiteral("UPDATE Lab SET CompanyName = 'Acme Tools', \"Address-1\" = '1 Main Street', "
                               "\"Address-2\" = 'Springfield'"));
    lend(atlas, ann, QDate(2026, 11, 1), 14); // due 11/15
    lend(clocks, bob, QDate(2026, 12, 1), 7); // due 12/8
    lend(birds, ann, QDate(2026, 12, 1), 14); // due 12/15
    lend(dunes, bob, QDate(2026, 12, 19), 7); // due 12/26, in six days
    // Made after the loans and the fixed clock are in place, so the window starts with both.
    main = std::make_unique<FrmMain>();
}

void TestLoanWindows::cleanup()
{
    // Windows close before the clock, printers, messages and database they may still use are taken
    // away, in the reverse of the order in init.
    main.reset();
    for (QWidget *window : QApplication::topLevelWidgets())
        delete window;
    clock.reset();
    printers.reset();
    messages.reset();
    db.reset();
}

void TestLoanWindows::lend(qint64 titId, qint64 peoId, QDate out, int days)
{
    // The title must be in and with nobody at the time of the call. The due date is the day out
    // plus the days, so 11/1 and 14 give 11/15. A failing QVERIFY leaves only this helper: the
    // failure is recorded, but the calling test runs on.
    QVERIFY(loans::checkOut(db->connection(), titId, peoId, {QStringLiteral("In"), 0}, days, out).done());
}

QWidget *TestLoanWindows::openOverdue()
{
    // Goes through the menu action each time, so calling it again also serves to show a window
    // that has been hidden.
    main->findChild<QAction *>(QStringLiteral("MnuFileOverdue"))->trigger();
    return main->launcher().openWindow(WorkingWindow::Overdue);
}

void TestLoanWindows::theOverdueWindowListsWhoHasWhatPastItsDueDate()
{
    QWidget *overdue = openOverdue();
    QVERIFY(overdue);
    QCOMPARE(overdue->objectName(), QStringLiteral("FrmOverdue"));
    // The first entry holds the column headings. Both of Ann's loans stand before Bob's, although
    // Clocks was due earlier than Birds, so the list does not open in the order of due dates.
    // Dunes is missing because it is not due until 12/26.
    QCOMPARE(test::headedRows(overdue->findChild<QTableView *>(QStringLiteral("dbgOverdue"))),
             (QStringList{QStringLiteral("Person|Title|Category|Out|Due|Days"), QStringLiteral("Ann Lee|Atlas|Books|11/1/2026|11/15/2026|35"),
                          QStringLiteral("Ann Lee|Birds|Books|12/1/2026|12/15/2026|5"), QStringLiteral("Bob Ray|Clocks|Tapes|12/1/2026|12/8/2026|12")}));

    // Shown again after Birds came back, the list is read afresh.
    QVERIFY(loans::checkIn(db->connection(), birds, {QStringLiteral("Out"), ann}, Today).done());
    // The old pointer is used again afterwards, as the same window comes back. Three entries are
    // then the headings, Atlas and Clocks.
    overdue->hide();
    openOverdue();
    QCOMPARE(test::headedRows(overdue->findChild<QTableView *>(QStringLiteral("dbgOverdue"))).size(), 3);
}

void TestLoanWindows::theOverdueWindowShowsWhatIsChosen_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QStringList>("rows");
    // Between them, the first two choices split the four loans without overlap: a loan already
    // overdue does not count as due within 7 days. The third choice shows both groups together.
    QTest::newRow("overdue") << "Overdue"
                             << QStringList{"Ann Lee|Atlas|Books|11/1/2026|11/15/2026|35", "Ann Lee|Birds|Books|12/1/2026|12/15/2026|5",
                                            "Bob Ray|Clocks|Tapes|12/1/2026|12/8/2026|12"};
    QTest::newRow("due within 7 days, the days left negative") << "Due within 7 days"
                                                               << QStringList{"Bob Ray|Dunes|Books|12/19/2026|12/26/2026|-6"};
    QTest::newRow("all out") << "All out"
                             << QStringList{"Ann Lee|Atlas|Books|11/1/2026|11/15/2026|35", "Ann Lee|Birds|Books|12/1/2026|12/15/2026|5",
                                            "Bob Ray|Clocks|Tapes|12/1/2026|12/8/2026|12", "Bob Ray|Dunes|Books|12/19/2026|12/26/2026|-6"};
}

void TestLoanWindows::theOverdueWindowShowsWhatIsChosen()
{
    QFETCH(QString, choice);
    QFETCH(QStringList, rows);
    QWidget *overdue = openOverdue();
    auto *show = overdue->findChild<QComboBox *>(QStringLiteral("CmbOverdueShow"));
    QCOMPARE(show->currentText(), QStringLiteral("Overdue"));
    show->setCurrentIndex(show->findText(choice));
    // Setting the index from code does not emit activated, which Qt sends only for a choice by the
    // user, so the test sends it itself.
    emit show->activated(show->currentIndex());
    auto *grid = overdue->findChild<QTableView *>(QStringLiteral("dbgOverdue"));
    // Checks that the model keeps Qt's rules for item models, and reports a breach as a failure of
    // this test.
    QAbstractItemModelTester tester(grid->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(test::headedRows(grid).mid(1), rows);

    // The reminders are the chosen list's: one page per borrower in it.
    QVERIFY(test::clickButton(overdue, QStringLiteral("CmdOverdueReminders")));
    QCOMPARE(printers->jobs().size(), size_t(1));
    // A set, because a person with several loans gets a single page. The overdue list has three
    // rows but two borrowers, hence two pages; due within 7 days leaves only Bob and one page.
    QSet<QString> borrowers;
    for (const QString &row : rows)
        borrowers.insert(row.section(QLatin1Char('|'), 0, 0));
    QCOMPARE(printers->jobs().front()->pages().size(), int(borrowers.size()));
}

void TestLoanWindows::aClickOnAHeadingSortsTheListAndThePrintoutFollows()
{
    QWidget *overdue = openOverdue();
    QVERIFY(test::showActive(overdue));
    auto *grid = overdue->findChild<QTableView *>(QStringLiteral("dbgOverdue"));
    // Clicks the middle of a heading with a real mouse event instead of calling a sort function,
    // so the header must be clickable. The window is shown beforehand so that the sections have
    // their positions.
    const auto clickHeading = [grid](int column) {
        QHeaderView *header = grid->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2));
    };
    const auto titles = [grid] {
        QStringList shown;
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            shown.append(grid->model()->index(row, 1).data().toString());
        return shown;
    };
    // Column 5 holds the days, which are 5, 12 and 35 here. They must sort as numbers: as text, 12
    // and 35 would come before 5 and put Clocks first. The second click turns the order round.
    clickHeading(5);
    QCOMPARE(titles(), (QStringList{"Birds", "Clocks", "Atlas"}));
    clickHeading(5);
    QCOMPARE(titles(), (QStringList{"Atlas", "Clocks", "Birds"}));
    // Sorted by category, Atlas and Birds are both Books, so only the place of the one tape is
    // checked.
    clickHeading(2);
    QCOMPARE(titles().last(), QStringLiteral("Clocks"));

    QVERIFY(test::clickButton(overdue, QStringLiteral("CmdOverduePrint")));
    const QStringList page = printers->jobs().front()->pages().front();
    QStringList printed;
    // Nine lines come before the first loan: three blank, the heading, the date, a rule, a blank,
    // the column headings and their dashes. In each loan line the title starts after a margin of
    // 5, a person column of 15 and a space, hence 21, and is 20 wide.
    for (const QString &line : page.mid(9))
        printed.append(line.mid(21, 20).trimmed());
    QCOMPARE(printed, titles());
}

void TestLoanWindows::aHundredLoansPrintOnThreePagesAndPreviewAsTheyPrint()
{
    // Due back on 11/8, all 97 are overdue and make 100 together with the three from init.
    for (int i = 0; i < 97; ++i) {
        const qint64 title = db->addTitle(QStringLiteral("Tape %1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("Tapes"));
        lend(title, bob, QDate(2026, 11, 1), 7);
    }
    QWidget *overdue = openOverdue();
    QVERIFY(test::clickButton(overdue, QStringLiteral("CmdOverduePreview")));
    QVERIFY(test::clickButton(overdue, QStringLiteral("CmdOverduePrint")));
    QCOMPARE(printers->previews(), 1);
    QCOMPARE(printers->jobs().size(), size_t(2));
    const QList<QStringList> &pages = printers->jobs()[1]->pages();
    // The preview was pressed first, so its pages are job 0 and those of the printout job 1; they
    // have to match line for line.
    QCOMPARE(printers->jobs()[0]->pages(), pages);
    QCOMPARE(pages.size(), 3);
    // Every page has the heading, its number and the column headings.
    for (int page = 0; page < pages.size(); ++page) {
        QCOMPARE(pages[page][3], QStringLiteral("     List of Overdue Titles for Lendwise  Page #:  %1").arg(page + 1));
        QVERIFY(pages[page][7].startsWith(QStringLiteral("     Person          Title")));
    }
    // Takes the nine heading lines off each page. The loan lines left must add up to 100, so none
    // is lost or printed twice at a page break without this showing in the count.
    QCOMPARE(pages[0].size() - 9 + pages[1].size() - 9 + pages[2].size() - 9, 100);
    QVERIFY(messages->shown().isEmpty());
}

void TestLoanWindows::aDoubleClickOpensTheTitleInTheTitlesWindow()
{
    QWidget *overdue = openOverdue();
    QVERIFY(test::showActive(overdue));
    auto *grid = overdue->findChild<QTableView *>(QStringLiteral("dbgOverdue"));
    // Clocks is a tape; the titles window opens on the first category in its list.
    emit grid->doubleClicked(grid->model()->index(2, 1));

    QWidget *titles = main->launcher().openWindow(WorkingWindow::Titles);
    QVERIFY(titles);
    QCOMPARE(titles->findChild<QLineEdit *>(QStringLiteral("TxtTit(1)"))->text(), QStringLiteral("Clocks"));
    // This box shows who has the title, so the right loan was found along with the right name.
    QCOMPARE(titles->findChild<QLineEdit *>(QStringLiteral("TxtTit(10)"))->text(), QStringLiteral("Bob Ray"));
}

void TestLoanWindows::theOverdueListPrintsAsTheOtherListsDo()
{
    QWidget *overdue = openOverdue();
    // The expected columns are 15, 20, 10, 10, 10 and 4 characters wide with a space between them,
    // after a margin of 5. The days are set to the right, so 5 stands under the last digit of 35.
    QVERIFY(test::clickButton(overdue, QStringLiteral("CmdOverduePrint")));

    QCOMPARE(printers->jobs().size(), size_t(1));
    const QList<QStringList> &pages = printers->jobs().front()->pages();
    QCOMPARE(pages.size(), 1);
    // A table: one line per loan under the column headings.
    QCOMPARE(pages.front(),
             (QStringList{Blank, Blank, Blank, QStringLiteral("     List of Overdue Titles for Lendwise  Page #:  1"),
                          QStringLiteral("     Overdue as of : 12/20/2026"), QStringLiteral("     ") + QString(50, QLatin1Char('-')), Blank,
                          QStringLiteral("     Person          Title                Category   Out        Due        Days"),
                          QStringLiteral("     --------------- -------------------- ---------- ---------- ---------- ----"),
                          QStringLiteral("     Ann Lee         Atlas                Books      11/1/2026  11/15/2026   35"),
                          QStringLiteral("     Ann Lee         Birds                Books      12/1/2026  12/15/2026    5"),
                          QStringLiteral("     Bob Ray         Clocks               Tapes      12/1/2026  12/8/2026    12")}));
    QVERIFY(messages->shown().isEmpty());
}

void TestLoanWindows::remindersPrintOnePagePerBorrowerWithThePeopleFieldsSetUp()
{
    // A field without a label is not the office's, and an empty one tells nothing.
    db->execute(QStringLiteral("UPDATE Lab SET L1 = 'Dept', L2 = 'Room', L3 = ' ', L4 = 'E-mail'"));
    // The four fields cover the cases: Dept is printed, Room is printed without its leading space,
    // the third has a label of only a space and is left out, and E-mail has no value and is left
    // out too.
    db->execute(QStringLiteral("UPDATE Peo SET PeoT1 = 'Sales', PeoT2 = ' 4.12', PeoT3 = 'unlabelled', PeoT4 = '' WHERE PeoID = %1").arg(ann));
    QWidget *overdue = openOverdue();
    QVERIFY(test::clickButton(overdue, QStringLiteral("CmdOverdueReminders")));

    const QList<QStringList> &pages = printers->jobs().front()->pages();
    QCOMPARE(pages.size(), 2);
    // Ann's two overdue titles share one page, with the text in the plural.
    QCOMPARE(pages.at(0), (QStringList{Blank, Blank, Blank, QStringLiteral("     Acme Tools"), QStringLiteral("     1 Main Street"),
                                       QStringLiteral("     Springfield"), Blank, QStringLiteral("     12/20/2026"), Blank,
                                       QStringLiteral("     Ann Lee"), QStringLiteral("     Dept: Sales"),
                                       QStringLiteral("     Room: 4.12"), Blank,
                                       QStringLiteral("     The following titles are overdue. Please bring them back:"), Blank,
                                       QStringLiteral("     Atlas                                due back 11/15/2026"),
                                       QStringLiteral("     Birds                                due back 12/15/2026"), Blank,
                                       QStringLiteral("     Thank you.")}));
    QCOMPARE(pages.at(1).mid(9, 2), (QStringList{QStringLiteral("     Bob Ray"), Blank}));
    QVERIFY(pages.at(1).contains(QStringLiteral("     The following title is overdue. Please bring it back:")));
}

void TestLoanWindows::remindersPreviewAsTheyPrintInsideTheMarginsOfTheLists()
{
    QWidget *overdue = openOverdue();
    // The order of the three clicks decides the job numbers read below: preview 0, reminders 1,
    // list 2.
    QVERIFY(test::clickButton(overdue, QStringLiteral("CmdRemindersPreview")));
    QVERIFY(test::clickButton(overdue, QStringLiteral("CmdOverdueReminders")));
    QVERIFY(test::clickButton(overdue, QStringLiteral("CmdOverduePrint")));
    QCOMPARE(printers->previews(), 1);
    QCOMPARE(printers->jobs().size(), size_t(3));
    const QList<QStringList> &previewed = printers->jobs()[0]->pages();
    const QList<QStringList> &reminders = printers->jobs()[1]->pages();
    QCOMPARE(previewed, reminders);
    QCOMPARE(reminders.size(), 2);

    // Every page of a reminder begins as low and as far in as the list's heading does.
    const QStringList &list = printers->jobs()[2]->pages().front();
    // Gives the index of the first line with text, which is 3 for the list because three blank
    // lines lead it. A page of only blank lines would give its full length.
    const auto firstText = [](const QStringList &page) {
        return std::find_if(page.begin(), page.end(), [](const QString &line) { return !line.isEmpty(); }) - page.begin();
    };
    for (const QStringList &page : reminders) {
        QCOMPARE(firstText(page), firstText(list));
        // Blank lines carry no margin, so only lines with text must begin with the five spaces.
        for (const QString &line : page)
            QVERIFY2(line.isEmpty() || line.startsWith(QStringLiteral("     ")), qPrintable(line));
    }
    QVERIFY(messages->shown().isEmpty());
}

void TestLoanWindows::withNothingOverdueNothingIsPrinted()
{
    // Returns the three overdue titles and leaves Dunes out with Bob. The list is therefore empty
    // although a loan is still open.
    for (const auto &[titId, peoId] : {std::pair{atlas, ann}, std::pair{birds, ann}, std::pair{clocks, bob}})
        QVERIFY(loans::checkIn(db->connection(), titId, {QStringLiteral("Out"), peoId}, Today).done());
    QWidget *overdue = openOverdue();
    QVERIFY(test::clickButton(overdue, QStringLiteral("CmdOverduePrint")));
    QVERIFY(test::clickButton(overdue, QStringLiteral("CmdOverdueReminders")));
    QVERIFY(test::clickButton(overdue, QStringLiteral("CmdRemindersPreview")));
    // One message for each of the three buttons, and neither a job nor a preview is started.
    QCOMPARE(messages->texts().size(), 3);
    QCOMPARE(messages->texts().front(), QStringLiteral("No titles are overdue, so there is nothing to print."));
    QVERIFY(printers->jobs().empty());
    QCOMPARE(printers->previews(), 0);
}

void TestLoanWindows::theTitlesWindowOpensTheOverdueWindowAndAHistory()
{
    // Gives Atlas a second borrower and a renewal, so that its history has two people and all
    // three kinds of event.
    QVERIFY(loans::checkIn(db->connection(), atlas, {QStringLiteral("Out"), ann}, QDate(2026, 12, 1)).done());
    lend(atlas, bob, QDate(2026, 12, 2), 14);
    // The renewal counts its 14 days from 12/10 and so gives 12/24; counted from the old due date,
    // 12/16, it would be 12/30.
    QVERIFY(loans::renew(db->connection(), atlas, {QStringLiteral("Out"), bob}, 14, QDate(2026, 12, 10)).done());
    QWidget *titles = main->launcher().show(WorkingWindow::Titles);
    QVERIFY(test::clickGridRow(titles, QStringLiteral("dbgTit"), QStringLiteral("Atlas")));

    QVERIFY(test::clickButton(titles, QStringLiteral("CmdTitHistory")));
    QWidget *history = test::topLevel(QStringLiteral("FrmHistory"));
    QVERIFY(history);
    const auto *grid = history->findChild<QTableView *>(QStringLiteral("dbgHistory"));
    // The newest event comes first, and a return has no due date, which leaves the field between
    // the two bars empty.
    QCOMPARE(test::headedRows(grid),
             (QStringList{QStringLiteral("Date|Event|Due|Person"), QStringLiteral("12/10/2026|Renewed|12/24/2026|Bob Ray"),
                          QStringLiteral("12/2/2026|Lent|12/16/2026|Bob Ray"), QStringLiteral("12/1/2026|Returned||Ann Lee"),
                          QStringLiteral("11/1/2026|Lent|11/15/2026|Ann Lee")}));

    // An open history follows the loans, whoever changes them.
    QVERIFY(loans::checkIn(db->connection(), atlas, {QStringLiteral("Out"), bob}, QDate(2026, 12, 12)).done());
    // Tries again for a while, as the open window may take up the change only once events are
    // processed. Entry 1 is the newest event below the headings, and value() gives an empty string
    // if the row is not there yet.
    QTRY_COMPARE(test::headedRows(grid).value(1), QStringLiteral("12/12/2026|Returned||Bob Ray"));

    QVERIFY(test::clickButton(titles, QStringLiteral("CmdTitOverdue")));
    QVERIFY(main->launcher().openWindow(WorkingWindow::Overdue));
}

void TestLoanWindows::thePeopleWindowOpensAPersonsHistoryNewestFirst()
{
    // The return of Atlas has to be recorded before the title is deleted, since it is the entry
    // that must keep the name.
    QVERIFY(loans::checkIn(db->connection(), atlas, {QStringLiteral("Out"), ann}, QDate(2026, 12, 1)).done());
    // A deleted title stays in the history under the name it had.
    db->execute(QStringLiteral("DELETE FROM Tit WHERE TitID = %1").arg(atlas));
    QWidget *people = main->launcher().show(WorkingWindow::People);
    QVERIFY(test::clickGridRow(people, QStringLiteral("dbgPeo"), QStringLiteral("Lee")));

    QVERIFY(test::clickButton(people, QStringLiteral("CmdPeoHistory")));
    QWidget *history = test::topLevel(QStringLiteral("FrmHistory"));
    QVERIFY(history);
    // Only Ann's events are listed, none of Bob's. Two fall on 12/1, and the loan of Birds is
    // expected above the return of Atlas, although the return was recorded later.
    QCOMPARE(test::headedRows(history->findChild<QTableView *>(QStringLiteral("dbgHistory"))),
             (QStringList{QStringLiteral("Date|Event|Due|Title"), QStringLiteral("12/1/2026|Lent|12/15/2026|Birds"),
                          QStringLiteral("12/1/2026|Returned||Atlas"), QStringLiteral("11/1/2026|Lent|11/15/2026|Atlas")}));
}

// Supplies main() with a QApplication, which the windows need, and runs the test slots in the
// order the class declares them.
QTEST_MAIN(TestLoanWindows)
#include "tst_loanwindows.moc"
