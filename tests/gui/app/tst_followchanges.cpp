/*
 * Opens four working windows over a small test library, changes that library through the program's
 * own connection or a second one, and polls the windows' lists and grids until the change shows.
 * One data-driven test crosses twelve cases with the two kinds of writer. The other tests cover
 * what must survive a reread, what replaces a choice that is gone, and a window busy adding. They
 * read the controls through shown, which looks the window up again at each poll.
 */
#include "gui/app/FrmMain.h"
#include "gui/app/WindowLauncher.h"
#include "library/Loans.h"
#include "store/ChangeFeed.h"
#include "store/Library.h"
#include "support/AppTestDatabase.h"
#include "support/FixedClock.h"
#include "support/ScriptedMessages.h"
#include "support/WindowDriver.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QListView>
#include <QTableView>
#include <QTest>

#include <memory>

using namespace lw;

namespace {

// Fixed, so that the loan made in the lend rows is overdue on whatever day the test runs.
const QDate Today(2026, 12, 20);

// Every text a list or grid shows, one entry a cell.
QStringList textsOf(const QAbstractItemModel &model)
{
    QStringList texts;
    // Cells are read row by row and trimmed. Callers use QStringList::contains, which compares
    // whole entries: "Lee" is not found in a cell that reads "Ann Lee", and padding would spoil a
    // match.
    for (int row = 0; row < model.rowCount(); ++row)
        for (int column = 0; column < model.columnCount(); ++column)
            texts.append(model.index(row, column).data().toString().trimmed());
    return texts;
}

} // namespace

// Every open window that is browsing follows a change within about a second, whoever made it:
// this program (another of its windows), another copy of it on the same file or another desk
// on the same server, each writing through its own connection.
class TestFollowChanges : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyBrowsingWindowShowsTheChange_data();
    void everyBrowsingWindowShowsTheChange();
    void theChosenCategoryAndTheCurrentTitleStayWhenTheListsAreReadAgain();
    void aChosenCategoryDeletedElsewhereGivesWayToTheFirst();
    void aTitlesWindowAddingATitleCatchesUpOnTheCategoriesOnceItBrowses();

private:
    QStringList shown(WorkingWindow which, const QString &control);

    // Members are destroyed in reverse order, so the main window goes before the clock, the
    // messages and the database even without cleanup.
    std::unique_ptr<test::AppTestDatabase> db;
    std::unique_ptr<test::ScriptedMessages> messages;
    std::unique_ptr<test::FixedClock> clock;
    std::unique_ptr<FrmMain> main;
};

// Runs before each test and each data row. The rows and the clock are in place before the main
// window is made, so the windows open on a filled library.
void TestFollowChanges::init()
{
    db = std::make_unique<test::AppTestDatabase>();
    messages = std::make_unique<test::ScriptedMessages>();
    clock = std::make_unique<test::FixedClock>(Today);
    db->addCategory(QStringLiteral("Books"));
    db->addCategory(QStringLiteral("Tapes"));
    db->addTitle(QStringLiteral("Atlas"), QStringLiteral("Books"), {{QStringLiteral("PeoID"), 0}});
    db->addTitle(QStringLiteral("Dunes"), QStringLiteral("Books"), {{QStringLiteral("PeoID"), 0}});
    db->addTitle(QStringLiteral("Reel"), QStringLiteral("Tapes"), {{QStringLiteral("PeoID"), 0}});
    db->addPerson(QStringLiteral("Ann"), QStringLiteral("Lee"));
    db->addPerson(QStringLiteral("Bob"), QStringLiteral("Ray"));
    main = std::make_unique<FrmMain>();
    // shown only looks up a window that is already open, so the windows the tests read are opened
    // here.
    for (WorkingWindow which : {WorkingWindow::Titles, WorkingWindow::People, WorkingWindow::Categories, WorkingWindow::Overdue})
        QVERIFY(main->launcher().show(which));
}

void TestFollowChanges::cleanup()
{
    // The windows go first, while the database, the messages and the clock still exist. Top-level
    // windows that outlive the main window are deleted one by one.
    main.reset();
    for (QWidget *window : QApplication::topLevelWidgets())
        delete window;
    clock.reset();
    messages.reset();
    db.reset();
}

// Gives the trimmed texts of a named control. A missing window or control gives an empty list, the
// same as an empty control, so "the text is gone" proves something only if the text was seen there
// earlier.
QStringList TestFollowChanges::shown(WorkingWindow which, const QString &control)
{
    QWidget *window = main->launcher().openWindow(which);
    if (!window)
        return {};
    // A combo box is not an item view, so it is tried first and read through its item texts.
    if (auto *list = window->findChild<QComboBox *>(control)) {
        QStringList entries;
        for (int i = 0; i < list->count(); ++i)
            entries.append(list->itemText(i).trimmed());
        return entries;
    }
    // QAbstractItemView is the common base of list and table views, so one lookup serves LstPeo as
    // well as the dbg grids.
    const auto *view = window->findChild<QAbstractItemView *>(control);
    return view ? textsOf(*view->model()) : QStringList();
}

// An empty "appears" or "goes" means that side is not checked: an added category only appears, a
// deleted one only goes, a renamed one does both.
void TestFollowChanges::everyBrowsingWindowShowsTheChange_data()
{
    QTest::addColumn<bool>("fromAnotherCopy");
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("appears");
    QTest::addColumn<QString>("goes");

    // The statements run straight on the tables and no window takes part in the write, so what the
    // windows show has to come from following the database.
    const QString rename = QStringLiteral("UPDATE Cat SET CatDesc = 'Livres' WHERE CatDesc = 'Books'");
    const QString add = QStringLiteral("INSERT INTO Cat (CatDesc) VALUES ('Maps')");
    const QString remove = QStringLiteral("DELETE FROM Cat WHERE CatDesc = 'Tapes'");
    const QString newPerson = QStringLiteral("INSERT INTO Peo (PeoFname, PeoLname) VALUES ('Cy', 'Young')");
    const QString renamePerson = QStringLiteral("UPDATE Peo SET PeoLname = 'Leigh' WHERE PeoLname = 'Lee'");
    // A marker, not SQL. The test branches on it, because lending goes through loans::checkOut
    // with ids known only at run time.
    const QString lend = QStringLiteral("lend");
    const int titles = int(WorkingWindow::Titles), people = int(WorkingWindow::People),
              categories = int(WorkingWindow::Categories), overdue = int(WorkingWindow::Overdue);
    // Twelve rows for each writer, 24 in all, named like "person added: the people window, another
    // copy".
    for (const bool another : {false, true}) {
        const char *by = another ? "another copy" : "this program";
        const auto row = [&](const char *what) -> QTestData & { return QTest::addRow("%s, %s", what, by); };
        row("category renamed: the titles' category list") << another << rename << titles << "CmbCat" << "Livres" << "Books";
        row("category renamed: the categories window") << another << rename << categories << "dbgCat" << "Livres" << "Books";
        row("category added: the titles' category list") << another << add << titles << "CmbCat" << "Maps" << "";
        row("category added: the categories window") << another << add << categories << "dbgCat" << "Maps" << "";
        row("category deleted: the titles' category list") << another << remove << titles << "CmbCat" << "" << "Tapes";
        row("category deleted: the categories window") << another << remove << categories << "dbgCat" << "" << "Tapes";
        row("person added: the titles' people list") << another << newPerson << titles << "LstPeo" << "Cy Young" << "";
        row("person added: the people window") << another << newPerson << people << "dbgPeo" << "Young" << "";
        // The list shows the full name in one entry while the grid has the last name in a cell of
        // its own, hence "Ann Leigh" here and "Leigh" in the next row.
        row("person renamed: the titles' people list") << another << renamePerson << titles << "LstPeo" << "Ann Leigh" << "Ann Lee";
        row("person renamed: the people window") << another << renamePerson << people << "dbgPeo" << "Leigh" << "Lee";
        row("title lent: the titles window") << another << lend << titles << "dbgTit" << "Out" << "";
        row("title lent: the overdue window") << another << lend << overdue << "dbgOverdue" << "Dunes" << "";
    }
}

void TestFollowChanges::everyBrowsingWindowShowsTheChange()
{
    QFETCH(bool, fromAnotherCopy);
    QFETCH(QString, change);
    QFETCH(int, window);
    QFETCH(QString, control);
    QFETCH(QString, appears);
    QFETCH(QString, goes);
    const auto which = WorkingWindow(window);
    // Without this check, the wait for the old text to go would pass at once on a control that
    // never showed it.
    if (!goes.isEmpty())
        QVERIFY(shown(which, control).contains(goes));

    // The second connection is opened only when the row asks for it and stays open until the test
    // ends; writer refers to one of the two.
    const store::Connection another = fromAnotherCopy ? store::openLibrary(db->path()) : store::Connection();
    const store::Connection &writer = fromAnotherCopy ? another : db->connection();
    if (change == QLatin1String("lend")) {
        const qint64 dunes = db->scalar(QStringLiteral("SELECT TitID FROM Tit WHERE TitleName = 'Dunes'")).toLongLong();
        const qint64 bob = db->scalar(QStringLiteral("SELECT PeoID FROM Peo WHERE PeoLname = 'Ray'")).toLongLong();
        // Lent on 20 November for 14 days, Dunes is due on 4 December, 16 days before Today, which
        // is what puts it in the overdue window.
        QVERIFY(loans::checkOut(writer, dunes, bob, {QStringLiteral("In"), 0}, 14, Today.addDays(-30)).done());
    } else {
        writer.execute(change);
    }

    // The wait runs the event loop, which the windows need to notice the change, and ends as soon
    // as the text is there. Five seconds is slack over the second or so that is expected.
    if (!appears.isEmpty())
        QTRY_VERIFY_WITH_TIMEOUT(shown(which, control).contains(appears), 5000);
    if (!goes.isEmpty())
        QTRY_VERIFY_WITH_TIMEOUT(!shown(which, control).contains(goes), 5000);
}

// What the user chose and where they were stay as they were.
void TestFollowChanges::theChosenCategoryAndTheCurrentTitleStayWhenTheListsAreReadAgain()
{
    QWidget *titles = main->launcher().openWindow(WorkingWindow::Titles);
    auto *categories = titles->findChild<QComboBox *>(QStringLiteral("CmbCat"));
    test::choose(categories, QStringLiteral("Books"));
    QVERIFY(test::clickGridRow(titles, QStringLiteral("dbgTit"), QStringLiteral("Dunes")));
    const store::Connection another = store::openLibrary(db->path());

    // The chosen category is renamed and another added in one go, so its old text no longer finds
    // it, nor does its old position if the list is sorted by name.
    another.execute(QStringLiteral("UPDATE Cat SET CatDesc = 'Livres' WHERE CatDesc = 'Books'; "
                                   "INSERT INTO Cat (CatDesc) VALUES ('Atlases')"));

    // The new entry is the sign that the list was read again; before that, the checks below would
    // only see the old state.
    QTRY_VERIFY_WITH_TIMEOUT(shown(WorkingWindow::Titles, QStringLiteral("CmbCat")).contains(QStringLiteral("Atlases")), 5000);
    QCOMPARE(categories->currentText().trimmed(), QStringLiteral("Livres"));
    const auto *grid = titles->findChild<QTableView *>(QStringLiteral("dbgTit"));
    // The whole current row is gathered, so the test need not know which column holds the title.
    // With no current row the cells come out blank and the check fails.
    QStringList current;
    for (int column = 0; column < grid->model()->columnCount(); ++column)
        current.append(grid->model()->index(grid->currentIndex().row(), column).data().toString().trimmed());
    QVERIFY2(current.contains(QStringLiteral("Dunes")), qPrintable(current.join(QLatin1Char('|'))));
}

// The titles of the category deleted at another desk went with it; the window lists the
// first category's titles instead of a list that is no longer there.
void TestFollowChanges::aChosenCategoryDeletedElsewhereGivesWayToTheFirst()
{
    QWidget *titles = main->launcher().openWindow(WorkingWindow::Titles);
    auto *categories = titles->findChild<QComboBox *>(QStringLiteral("CmbCat"));
    test::choose(categories, QStringLiteral("Tapes"));
    // Reel is the one title under Tapes, so its leaving the grid later shows that the titles were
    // read again too.
    QVERIFY(shown(WorkingWindow::Titles, QStringLiteral("dbgTit")).contains(QStringLiteral("Reel")));
    const store::Connection another = store::openLibrary(db->path());

    another.execute(QStringLiteral("DELETE FROM Cat WHERE CatDesc = 'Tapes'"));

    QTRY_VERIFY_WITH_TIMEOUT(!shown(WorkingWindow::Titles, QStringLiteral("CmbCat")).contains(QStringLiteral("Tapes")), 5000);
    // Index 0 alone could still be an old entry, so the text is checked as well.
    QCOMPARE(categories->currentIndex(), 0);
    const QString first = categories->currentText().trimmed();
    QVERIFY2(first != QLatin1String("Tapes"), qPrintable(first));
    QTRY_VERIFY_WITH_TIMEOUT(!shown(WorkingWindow::Titles, QStringLiteral("dbgTit")).contains(QStringLiteral("Reel")), 5000);
}

// A window that is adding is left alone, so that its typing is not disturbed; the list follows
// once it browses again.
void TestFollowChanges::aTitlesWindowAddingATitleCatchesUpOnTheCategoriesOnceItBrowses()
{
    QWidget *titles = main->launcher().openWindow(WorkingWindow::Titles);
    test::choose(titles->findChild<QComboBox *>(QStringLiteral("CmbCat")), QStringLiteral("Books"));
    QVERIFY(test::clickButton(titles, QStringLiteral("CmdTitAdd")));
    const store::Connection another = store::openLibrary(db->path());

    another.execute(QStringLiteral("INSERT INTO Cat (CatDesc) VALUES ('Maps')"));
    // Two poll intervals with the event loop running give the feed time to see the new category.
    // Checked at once, its absence would prove nothing.
    QTest::qWait(2 * store::ChangeFeed::PollMs);
    QVERIFY(!shown(WorkingWindow::Titles, QStringLiteral("CmbCat")).contains(QStringLiteral("Maps")));

    // Nothing is written after this click, so the list has to catch up on a change that was passed
    // over earlier.
    QVERIFY(test::clickButton(titles, QStringLiteral("CmdTitCancel")));
    QTRY_VERIFY_WITH_TIMEOUT(shown(WorkingWindow::Titles, QStringLiteral("CmbCat")).contains(QStringLiteral("Maps")), 5000);
}

// The class with Q_OBJECT lives in this source file, so its moc output has to be included below.
QTEST_MAIN(TestFollowChanges)
#include "tst_followchanges.moc"
