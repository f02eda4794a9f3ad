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
#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <memory>

using namespace lw;

namespace {

const QDate Today(2026, 12, 20);
const QString Blank;

QStringList tableRows(const QTableView *grid)
{
    QStringList rows;
    const QAbstractItemModel *model = grid->model();
    QStringList headers;
    for (int column = 0; column < model->columnCount(); ++column)
        headers.append(model->headerData(column, Qt::Horizontal).toString());
    rows.append(headers.join(QLatin1Char('|')));
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells.append(model->index(row, column).data().toString());
        rows.append(cells.join(QLatin1Char('|')));
    }
    return rows;
}

// Margin, indent, the label in 12 characters, five blanks, the value in 40.
QString fieldLine(const QString &indent, const QString &label, const QString &value)
{
    return QStringLiteral("     ") + indent + label.leftJustified(12) + QStringLiteral("     ") + value.leftJustified(40);
}

} // namespace

class TestLoanWindows : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void theOverdueWindowListsWhoHasWhatPastItsDueDate();
    void aDoubleClickOpensTheTitleInTheTitlesWindow();
    void theOverdueListPrintsAsTheOtherListsDo();
    void remindersPrintOnePagePerBorrowerWithThePeopleFieldsSetUp();
    void withNothingOverdueNothingIsPrinted();
    void theTitlesWindowOpensTheOverdueWindowAndAHistory();
    void thePeopleWindowOpensAPersonsHistoryNewestFirst();

private:
    void lend(qint64 titId, qint64 peoId, QDate out, int days);
    QWidget *openOverdue();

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
    db->execute(QStringLiteral("UPDATE Lab SET CompanyName = 'Acme Tools', \"Address-1\" = '1 Main Street', "
                               "\"Address-2\" = 'Springfield'"));
    lend(atlas, ann, QDate(2026, 11, 1), 14); // due 11/15
    lend(clocks, bob, QDate(2026, 12, 1), 7); // due 12/8
    lend(birds, ann, QDate(2026, 12, 1), 14); // due 12/15
    lend(dunes, bob, QDate(2026, 12, 19), 14); // not yet due
    main = std::make_unique<FrmMain>();
}

void TestLoanWindows::cleanup()
{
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
    QVERIFY(loans::checkOut(db->connection(), titId, peoId, {QStringLiteral("In"), 0}, days, out).done());
}

QWidget *TestLoanWindows::openOverdue()
{
    main->findChild<QAction *>(QStringLiteral("MnuFileOverdue"))->trigger();
    return main->launcher().openWindow(WorkingWindow::Overdue);
}

void TestLoanWindows::theOverdueWindowListsWhoHasWhatPastItsDueDate()
{
    QWidget *overdue = openOverdue();
    QVERIFY(overdue);
    QCOMPARE(overdue->objectName(), QStringLiteral("FrmOverdue"));
    QCOMPARE(tableRows(overdue->findChild<QTableView *>(QStringLiteral("dbgOverdue"))),
             (QStringList{QStringLiteral("Person|Title|Due|Days overdue"), QStringLiteral("Ann Lee|Atlas|11/15/2026|35"),
                          QStringLiteral("Ann Lee|Birds|12/15/2026|5"), QStringLiteral("Bob Ray|Clocks|12/8/2026|12")}));

    // Shown again after Birds came back, the list is read afresh.
    QVERIFY(loans::checkIn(db->connection(), birds, {QStringLiteral("Out"), ann}, Today).done());
    overdue->hide();
    openOverdue();
    QCOMPARE(tableRows(overdue->findChild<QTableView *>(QStringLiteral("dbgOverdue"))).size(), 3);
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
    QCOMPARE(titles->findChild<QLineEdit *>(QStringLiteral("TxtTit(10)"))->text(), QStringLiteral("Bob Ray"));
}

void TestLoanWindows::theOverdueListPrintsAsTheOtherListsDo()
{
    QWidget *overdue = openOverdue();
    QVERIFY(test::clickButton(overdue, QStringLiteral("CmdOverduePrint")));

    QCOMPARE(printers->jobs().size(), size_t(1));
    const QList<QStringList> &pages = printers->jobs().front()->pages();
    QCOMPARE(pages.size(), 1);
    QCOMPARE(pages.front().mid(0, 11),
             (QStringList{Blank, Blank, Blank, QStringLiteral("     List of Overdue Titles for Lendwise  Page #:  1"),
                          QStringLiteral("     Overdue as of : 12/20/2026"), QStringLiteral("     ") + QString(50, QLatin1Char('-')), Blank,
                          fieldLine(QString(), QStringLiteral("Person"), QStringLiteral("Ann Lee")),
                          fieldLine(QStringLiteral(" "), QStringLiteral("Title"), QStringLiteral("Atlas")),
                          fieldLine(QStringLiteral(" "), QStringLiteral("Due"), QStringLiteral("11/15/2026")),
                          fieldLine(QStringLiteral(" "), QStringLiteral("Days overdue"), QStringLiteral("35"))}));
    QVERIFY(messages->shown().isEmpty());
}

void TestLoanWindows::remindersPrintOnePagePerBorrowerWithThePeopleFieldsSetUp()
{
    // A field without a label is not the office's, and an empty one tells nothing.
    db->execute(QStringLiteral("UPDATE Lab SET L1 = 'Dept', L2 = 'Room', L3 = ' ', L4 = 'E-mail'"));
    db->execute(QStringLiteral("UPDATE Peo SET PeoT1 = 'Sales', PeoT2 = ' 4.12', PeoT3 = 'unlabelled', PeoT4 = '' WHERE PeoID = %1").arg(ann));
    QWidget *overdue = openOverdue();
    QVERIFY(test::clickButton(overdue, QStringLiteral("CmdOverdueReminders")));

    const QList<QStringList> &pages = printers->jobs().front()->pages();
    QCOMPARE(pages.size(), 2);
    QCOMPARE(pages.at(0), (QStringList{QStringLiteral("     Acme Tools"), QStringLiteral("     1 Main Street"),
                                       QStringLiteral("     Springfield"), Blank, QStringLiteral("     12/20/2026"), Blank,
                                       QStringLiteral("     Ann Lee"), QStringLiteral("     Dept: Sales"),
                                       QStringLiteral("     Room: 4.12"), Blank,
                                       QStringLiteral("     The following titles are overdue. Please bring them back:"), Blank,
                                       QStringLiteral("     Atlas                                due back 11/15/2026"),
                                       QStringLiteral("     Birds                                due back 12/15/2026"), Blank,
                                       QStringLiteral("     Thank you.")}));
    QCOMPARE(pages.at(1).mid(6, 2), (QStringList{QStringLiteral("     Bob Ray"), Blank}));
    QVERIFY(pages.at(1).contains(QStringLiteral("     The following title is overdue. Please bring it back:")));
}

void TestLoanWindows::withNothingOverdueNothingIsPrinted()
{
    for (const auto &[titId, peoId] : {std::pair{atlas, ann}, std::pair{birds, ann}, std::pair{clocks, bob}})
        QVERIFY(loans::checkIn(db->connection(), titId, {QStringLiteral("Out"), peoId}, Today).done());
    QWidget *overdue = openOverdue();
    QVERIFY(test::clickButton(overdue, QStringLiteral("CmdOverduePrint")));
    QVERIFY(test::clickButton(overdue, QStringLiteral("CmdOverdueReminders")));
    QCOMPARE(messages->texts().size(), 2);
    QCOMPARE(messages->texts().front(), QStringLiteral("No titles are overdue, so there is nothing to print."));
    QVERIFY(printers->jobs().empty());
}

void TestLoanWindows::theTitlesWindowOpensTheOverdueWindowAndAHistory()
{
    QVERIFY(loans::checkIn(db->connection(), atlas, {QStringLiteral("Out"), ann}, QDate(2026, 12, 1)).done());
    lend(atlas, bob, QDate(2026, 12, 2), 14);
    QVERIFY(loans::renew(db->connection(), atlas, {QStringLiteral("Out"), bob}, 14, QDate(2026, 12, 10)).done());
    QWidget *titles = main->launcher().show(WorkingWindow::Titles);
    QVERIFY(test::clickGridRow(titles, QStringLiteral("dbgTit"), QStringLiteral("Atlas")));

    QVERIFY(test::clickButton(titles, QStringLiteral("CmdTitHistory")));
    QWidget *history = test::topLevel(QStringLiteral("FrmHistory"));
    QVERIFY(history);
    const auto *grid = history->findChild<QTableView *>(QStringLiteral("dbgHistory"));
    QCOMPARE(tableRows(grid),
             (QStringList{QStringLiteral("Date|Event|Due|Person"), QStringLiteral("12/10/2026|Renewed|12/24/2026|Bob Ray"),
                          QStringLiteral("12/2/2026|Lent|12/16/2026|Bob Ray"), QStringLiteral("12/1/2026|Returned||Ann Lee"),
                          QStringLiteral("11/1/2026|Lent|11/15/2026|Ann Lee")}));

    // An open history follows the loans, whoever changes them.
    QVERIFY(loans::checkIn(db->connection(), atlas, {QStringLiteral("Out"), bob}, QDate(2026, 12, 12)).done());
    QTRY_COMPARE(tableRows(grid).value(1), QStringLiteral("12/12/2026|Returned||Bob Ray"));

    QVERIFY(test::clickButton(titles, QStringLiteral("CmdTitOverdue")));
    QVERIFY(main->launcher().openWindow(WorkingWindow::Overdue));
}

void TestLoanWindows::thePeopleWindowOpensAPersonsHistoryNewestFirst()
{
    QVERIFY(loans::checkIn(db->connection(), atlas, {QStringLiteral("Out"), ann}, QDate(2026, 12, 1)).done());
    // A deleted title stays in the history under the name it had.
    db->execute(QStringLiteral("DELETE FROM Tit WHERE TitID = %1").arg(atlas));
    QWidget *people = main->launcher().show(WorkingWindow::People);
    QVERIFY(test::clickGridRow(people, QStringLiteral("dbgPeo"), QStringLiteral("Lee")));

    QVERIFY(test::clickButton(people, QStringLiteral("CmdPeoHistory")));
    QWidget *history = test::topLevel(QStringLiteral("FrmHistory"));
    QVERIFY(history);
    QCOMPARE(tableRows(history->findChild<QTableView *>(QStringLiteral("dbgHistory"))),
             (QStringList{QStringLiteral("Date|Event|Due|Title"), QStringLiteral("12/1/2026|Lent|12/15/2026|Birds"),
                          QStringLiteral("12/1/2026|Returned||Atlas"), QStringLiteral("11/1/2026|Lent|11/15/2026|Atlas")}));
}

QTEST_MAIN(TestLoanWindows)
#include "tst_loanwindows.moc"
