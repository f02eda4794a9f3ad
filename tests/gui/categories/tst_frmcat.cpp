/*
 * Drives a real category window through its buttons, list and boxes, and checks the messages, the
 * edit mode, the focus, the panels and the stored rows after each run. Most scenarios are lists of
 * short steps, which perform() turns into clicks, typing and prepared answers. A test first puts
 * its categories and titles into a fresh database and then opens the window, which reads them on
 * opening. The edit mode is a global shared with other windows, so several tests look at it apart
 * from what the window shows.
 */
#include "gui/categories/FrmCat.h"

#include "gui/app/Globals.h"
#include "gui/conventions/EditMode.h"
#include "gui/conventions/Panel3D.h"
#include "gui/people/FrmPeo.h"
#include "support/ScenarioSteps.h"
#include "support/ScriptedMessages.h"
#include "support/AppTestDatabase.h"
#include "support/WindowDriver.h"

#include <QApplication>
#include <QProgressDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <memory>

#include <sqlite3.h>

using lw::MessageKind;
using lw::test::notice;
using lw::test::question;
using lw::test::ScriptedMessages;
using lw::test::AppTestDatabase;

namespace {

// The texts below are compared letter by letter with what the window shows, so a change of wording
// there has to be made here as well.
const QString AddWhileUpdating = QStringLiteral(
    "You are already in update mode. You must save or cancel the current entry before you can add another catetory.");
const QString EditWhileUpdating = QStringLiteral(
    "You are already adding or editing a category. You must save or cancel the current before you can use this command.");
const QString EditWithoutRecord = QStringLiteral(
    "No record selected. To edit a pre-existing record, you must first click on it in the list to select it. Then you "
    "may edit it. If there are no category records, you click ADD to create one.");
const QString EditSpecial = QStringLiteral(
    "Warning!  This is a special category description which lets you review all titles without regard to category. "
    "You edit this category. You can delete it, if you like, but you will lose the the afore-mentioned feature.");
const QString NothingToSave = QStringLiteral("Nothing to save. You are not in the add or edit mode in the categories table.");
const QString BlankAdding = QStringLiteral(
    "You can't save a blank description. If you don't want to add this record now, click the CANCEL button to cancel "
    "the addition.");
const QString BlankEditing = QStringLiteral(
    "You can't save a blank description. If you want to delete this entry, first click on CANCEL to cancel the edit "
    "you are now performing, relocate the record you want to delete, then click on DELETE.");
const QString DeleteWhileUpdating = QStringLiteral(
    "You are in the update mode. You cannot delete a record until you save or cancel the changes you are making on "
    "the current category record.");
// Delete gives this message when the table is empty and also when the current description consists
// of blanks.
const QString NoCurrentRecord = QStringLiteral("No Current Record");
const QString DeleteSpecial = QStringLiteral(
    "Note. This is a special category which gives you the ability to view titles without regard to category. If you "
    "delete this category, you'll lose this feature (until you add the category back). Normally you would not want "
    "to do this, but it is your choice. Do you really want to delete this category ?");
const QString DeleteWithTitles = QStringLiteral(
    "Warning!  If you delete this category, you will automatically delete all titles under this category. Are you "
    "sure you want to delete this category and all related titles?");

// Written in sorted order, so that it can be compared directly with what stored() returns.
const QStringList Delivered{QStringLiteral("All Categories"), QStringLiteral("Books"), QStringLiteral("Music")};

} // namespace

// Each test gets its own database and message script from init(), but opens the window itself,
// since many change the tables first.
class TestFrmCat : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void controlsCarryTheirNamesCaptionsAndTabOrder();
    void listIsOrderedByDescriptionWithoutRegardToCase();
    void aCategoryKeepsItsOwnLoanPeriodOrNone_data();
    void aCategoryKeepsItsOwnLoanPeriodOrNone();
    void recordOperationsAndTheirRefusals_data();
    void recordOperationsAndTheirRefusals();
    void descriptionTakesAtMostTwentyFiveCharacters();
    void descriptionRefusesTypingWhileBrowsing();
    void renameReachesEveryTitleOfTheOldDescription();
    void deleteTakesTheCategoryTitlesWithIt();
    void aJobCancelledAtItsProgressLeavesEverythingAsItWas_data();
    void aJobCancelledAtItsProgressLeavesEverythingAsItWas();
    void descriptionAlreadyOnFileInOtherCaseIsRefused_data();
    void descriptionAlreadyOnFileInOtherCaseIsRefused();
    void deletingTheLastRowEmptiesListAndBox_data();
    void deletingTheLastRowEmptiesListAndBox();
    void enterWalksFromDescriptionToSaveAndLightsIt();
    void captionPanelsMarkTheOperationUnderWay();
    void peopleWindowLoadPutsAddingBackToBrowsing();
    void closingByTheFrameDropsTheUnsavedRow_data();
    void closingByTheFrameDropsTheUnsavedRow();

private:
    void setCategories(const QStringList &descriptions);
    void openWindow();
    void perform(const QString &step);
    void click(const QString &button);
    void select(const QString &description);
    void type(const QString &text);
    QStringList stored();
    QStringList listed();
    QColor panel(const QString &name) const;

    // The window is declared last and so destroyed first, before the messages and the database it
    // uses.
    std::unique_ptr<AppTestDatabase> db_;
    std::unique_ptr<ScriptedMessages> messages_;
    std::unique_ptr<lw::FrmCat> window_;
};

void TestFrmCat::init()
{
    db_ = std::make_unique<AppTestDatabase>();
    messages_ = std::make_unique<ScriptedMessages>();
    // Replaces whatever categories the fixture brings, so that every test starts from the same
    // three.
    setCategories(Delivered);
}

void TestFrmCat::cleanup()
{
    // The window goes while its database still exists, as it may still have to put an unsaved row
    // aside when it is destroyed.
    window_.reset();
    messages_.reset();
    db_.reset();
}

// Call it before openWindow(): the window fills its list on opening and does not learn of rows
// written past it.
void TestFrmCat::setCategories(const QStringList &descriptions)
{
    db_->execute(QStringLiteral("DELETE FROM Cat"));
    for (const QString &description : descriptions)
        db_->addCategory(description);
}

void TestFrmCat::openWindow()
{
    window_ = std::make_unique<lw::FrmCat>();
    // The window must be active and not just visible, because the tests of tab order and Enter
    // read the application's focus widget.
    QVERIFY(lw::test::showActive(window_.get()));
}

void TestFrmCat::click(const QString &button)
{
    // The button's name is the failure text, so a scenario shows which click was not possible.
    QVERIFY2(lw::test::clickButton(window_.get(), button), qPrintable(button));
}

void TestFrmCat::select(const QString &description)
{
    QVERIFY2(lw::test::clickGridRow(window_.get(), lw::FrmCatNames::dbgCat, description),
             qPrintable(QStringLiteral("no row ") + description));
}

void TestFrmCat::type(const QString &text)
{
    // Goes through the box as typing does, so its length limit and its filter for digits apply;
    // setting the text directly could pass them by.
    lw::test::retype(window_->findChild<QLineEdit *>(lw::FrmCatNames::TxtCat), text);
}

// Steps of a scenario: a button's role ("Add"), "Select:<row>", "Type:<text>", "Answer:No".
void TestFrmCat::perform(const QString &step)
{
    // The prefix and a step's role make a button's name: "Add" presses CmdCatAdd. The two
    // callbacks send "Select:" to the list and "Type:" to the description box. The number handed
    // to the second is ignored, because this box is the one the steps type into.
    const lw::test::ScenarioSteps steps{window_.get(), messages_.get(), QStringLiteral("CmdCat"),
                                        [this](const QString &description) { select(description); },
                                        [this](int, const QString &text) { type(text); }};
    steps.perform(step);
}

QStringList TestFrmCat::stored()
{
    // Reads the table itself, so a row that is merely shown in the window does not count as
    // stored.
    return db_->rows(QStringLiteral("SELECT CatDesc FROM Cat ORDER BY CatDesc"));
}

QStringList TestFrmCat::listed()
{
    return lw::test::gridRows(window_.get(), lw::FrmCatNames::dbgCat);
}

QColor TestFrmCat::panel(const QString &name) const
{
    // The colour tells whether a caption panel is lit (HighlightColour) or at rest (NormalColour).
    return lw::backColour(window_->findChild<QWidget *>(name));
}

void TestFrmCat::controlsCarryTheirNamesCaptionsAndTabOrder()
{
    openWindow();
    QCOMPARE(window_->objectName(), lw::FrmCatNames::Window);
    QCOMPARE(window_->windowTitle(), QStringLiteral("  Categories "));
    auto *grid = window_->findChild<QTableView *>(lw::FrmCatNames::dbgCat);
    QVERIFY(grid);
    QCOMPARE(grid->model()->columnCount(), 1);
    QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("CatDesc"));
    const QList<QPair<QString, QString>> captions{{QStringLiteral("Add"), QStringLiteral("Add")},
                                                  {QStringLiteral("Edit"), QStringLiteral("Edit")},
                                                  {QStringLiteral("Save"), QStringLiteral("Save")},
                                                  {QStringLiteral("Delete"), QStringLiteral("Delete")},
                                                  {QStringLiteral("Cancel"), QStringLiteral("Cancel/Exit")},
                                                  {QStringLiteral("Print"), QStringLiteral("Print")}};
    // One role names both the button and the caption panel that belongs to it: "Add" stands for
    // CmdCatAdd and PnlCatAdd.
    for (const auto &[role, caption] : captions) {
        QVERIFY2(window_->findChild<QToolButton *>(QStringLiteral("CmdCat") + role), qPrintable(role));
        auto *captionPanel = window_->findChild<QLabel *>(QStringLiteral("PnlCat") + role);
        QVERIFY2(captionPanel, qPrintable(role));
        QCOMPARE(captionPanel->text(), caption);
        QCOMPARE(lw::backColour(captionPanel), lw::NormalColour);
    }
    QCOMPARE(window_->findChild<QLabel *>(lw::FrmCatNames::Label1)->text(),
             QStringLiteral("To add a category, click ADD, type the description and click SAVE. To edit, click on the "
                            "category in the list, click EDIT, make the change and click SAVE. Changes in spelling, etc "
                            "will automatically update the titles table. Warning. If you delete a category, all titles "
                            "under that catgegory will also be automatically deleted. "));

    // Tab order while adding: Add, the description, the loan days, Save; the other buttons are no tab stops.
    click(lw::FrmCatNames::CmdCatAdd);
    // The click on Add may have moved the focus on, so it is put back to give the three Tab
    // presses a known start.
    window_->findChild<QWidget *>(lw::FrmCatNames::CmdCatAdd)->setFocus();
    QStringList visited;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(visited, (QStringList{lw::FrmCatNames::TxtCat, lw::FrmCatNames::TxtCatDays, lw::FrmCatNames::CmdCatSave}));
    type(QStringLiteral("Videos"));
    click(lw::FrmCatNames::CmdCatSave);
    // Saving ends the addition and hands the focus to Add, ready for the next one.
    QCOMPARE(QApplication::focusWidget()->objectName(), lw::FrmCatNames::CmdCatAdd);
    // While browsing, Tab from Save leads to the list, not through the boxes.
    window_->findChild<QWidget *>(lw::FrmCatNames::CmdCatSave)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), lw::FrmCatNames::dbgCat);
}

void TestFrmCat::listIsOrderedByDescriptionWithoutRegardToCase()
{
    setCategories({QStringLiteral("cherry"), QStringLiteral("Apple"), QStringLiteral("banana")});
    openWindow();
    QCOMPARE(listed(), (QStringList{QStringLiteral("Apple"), QStringLiteral("banana"), QStringLiteral("cherry")}));
    QCOMPARE(window_->findChild<QLineEdit *>(lw::FrmCatNames::TxtCat)->text(), QStringLiteral("Apple"));

    // A saved row takes its sorted place; the list is read again, in order, after a Cancel.
    for (const QString &step : {QStringLiteral("Add"), QStringLiteral("Type:Aardvark"), QStringLiteral("Save")})
        perform(step);
    // Descriptions sort with the new row first, so "Aardvark" must have moved there from where it
    // was added.
    QCOMPARE(listed().first(), QStringLiteral("Aardvark"));
    perform(QStringLiteral("Add"));
    perform(QStringLiteral("Cancel"));
    QCOMPARE(listed(),
             (QStringList{QStringLiteral("Aardvark"), QStringLiteral("Apple"), QStringLiteral("banana"), QStringLiteral("cherry")}));
}

// Each row gives the starting table, the steps, the messages expected in order, the edit mode at
// the end (0 browsing, 1 adding, 2 editing) and the rows then stored. A refused step must leave
// mode and table as they were.
void TestFrmCat::recordOperationsAndTheirRefusals_data()
{
    QTest::addColumn<QStringList>("categories");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("storedAfter");

    const QStringList none;
    // A description made up of blanks is a stored row, but Edit and Delete treat it as if no
    // record were selected.
    const QStringList blanks{QStringLiteral("   "), QStringLiteral("Books")};
    // These two lists hold near matches of the special category, one with a trailing blank and one
    // in small letters. They show that the special treatment needs the exact text.
    const QStringList lookAlikes{QStringLiteral("All Categories"), QStringLiteral("All Categories "), QStringLiteral("Books")};
    const QStringList lowerCase{QStringLiteral("all categories"), QStringLiteral("Books")};

    // The second Add is refused and the first goes on: the mode stays 1 and nothing is stored.
    QTest::newRow("add while adding") << Delivered << QStringList{"Add", "Add"} << QStringList{notice(AddWhileUpdating)}
                                      << 1 << Delivered;
    QTest::newRow("edit while adding") << Delivered << QStringList{"Add", "Edit"} << QStringList{notice(EditWhileUpdating)}
                                       << 1 << Delivered;
    QTest::newRow("delete while adding") << Delivered << QStringList{"Add", "Delete"}
                                         << QStringList{notice(DeleteWhileUpdating)} << 1 << Delivered;
    QTest::newRow("add while editing") << Delivered << QStringList{"Select:Books", "Edit", "Add"}
                                       << QStringList{notice(AddWhileUpdating)} << 2 << Delivered;
    QTest::newRow("delete while editing") << Delivered << QStringList{"Select:Books", "Edit", "Delete"}
                                          << QStringList{notice(DeleteWhileUpdating)} << 2 << Delivered;
    QTest::newRow("save while browsing") << Delivered << QStringList{"Save"} << QStringList{notice(NothingToSave)} << 0
                                         << Delivered;
    // Three blanks count as no description. The wording differs between adding and editing, so
    // each case has its own row.
    QTest::newRow("save blanks while adding") << Delivered << QStringList{"Add", "Type:   ", "Save"}
                                              << QStringList{notice(BlankAdding)} << 1 << Delivered;
    QTest::newRow("save blanks while editing") << Delivered << QStringList{"Select:Books", "Edit", "Type:  ", "Save"}
                                               << QStringList{notice(BlankEditing)} << 2 << Delivered;
    // "Videos" sorts after "Music", so adding it to the end of the list gives the stored order.
    QTest::newRow("add and save") << Delivered << QStringList{"Add", "Type:Videos", "Save"} << none << 0
                                  << (Delivered + QStringList{"Videos"});
    // Blanks around a description are stored as typed, and the leading one puts " Maps " first in
    // the order.
    QTest::newRow("add with blanks kept") << Delivered << QStringList{"Add", "Type: Maps ", "Save"} << none << 0
                                          << QStringList{" Maps ", "All Categories", "Books", "Music"};
    QTest::newRow("edit and save") << Delivered << QStringList{"Select:Books", "Edit", "Type:Novels", "Save"} << none
                                   << 0 << QStringList{"All Categories", "Music", "Novels"};
    QTest::newRow("cancel an addition") << Delivered << QStringList{"Add", "Type:Videos", "Cancel"} << none << 0
                                        << Delivered;
    QTest::newRow("cancel an edit") << Delivered << QStringList{"Select:Books", "Edit", "Type:Novels", "Cancel"} << none
                                    << 0 << Delivered;
    QTest::newRow("delete answered no") << Delivered << QStringList{"Select:Books", "Answer:No", "Delete"}
                                        << QStringList{question(DeleteWithTitles)} << 0 << Delivered;
    // No answer is prepared here and the row is still deleted: the scripted messages answer yes
    // unless told otherwise.
    QTest::newRow("delete answered yes") << Delivered << QStringList{"Select:Books", "Delete"}
                                         << QStringList{question(DeleteWithTitles)} << 0
                                         << QStringList{"All Categories", "Music"};
    QTest::newRow("edit the special category") << Delivered << QStringList{"Select:All Categories", "Edit"}
                                               << QStringList{notice(EditSpecial)} << 0 << Delivered;
    QTest::newRow("delete the special category answered no")
        << Delivered << QStringList{"Select:All Categories", "Answer:No", "Delete"} << QStringList{question(DeleteSpecial)}
        << 0 << Delivered;
    // The special category has a question of its own. The general one about titles must not follow
    // it, so exactly one message is expected.
    QTest::newRow("delete the special category once, with one question")
        << Delivered << QStringList{"Select:All Categories", "Delete"} << QStringList{question(DeleteSpecial)} << 0
        << QStringList{"Books", "Music"};
    // In small letters it is an ordinary category: Edit opens it without a warning, which shows as
    // mode 2.
    QTest::newRow("special only in its own letter case: edit") << lowerCase << QStringList{"Select:all categories", "Edit"}
                                                               << none << 2 << lowerCase;
    QTest::newRow("special only in its own letter case: delete")
        << lowerCase << QStringList{"Select:all categories", "Delete"} << QStringList{question(DeleteWithTitles)} << 0
        << QStringList{"Books"};
    // With a trailing blank the text is another category, and the exact "All Categories" beside it
    // must stay untouched, as the next row shows for deletion.
    QTest::newRow("special only without a trailing blank: edit")
        << lookAlikes << QStringList{"Select:All Categories ", "Edit"} << none << 2 << lookAlikes;
    QTest::newRow("special only without a trailing blank: delete")
        << lookAlikes << QStringList{"Select:All Categories ", "Delete"} << QStringList{question(DeleteWithTitles)} << 0
        << QStringList{"All Categories", "Books"};
    QTest::newRow("edit a description of blanks") << blanks << QStringList{"Select:   ", "Edit"}
                                                  << QStringList{notice(EditWithoutRecord)} << 0 << blanks;
    QTest::newRow("delete a description of blanks") << blanks << QStringList{"Select:   ", "Delete"}
                                                    << QStringList{notice(NoCurrentRecord)} << 0 << blanks;
    // With no rows there is no current record, so Edit and Delete give the same messages as for a
    // description of blanks.
    QTest::newRow("edit in an empty table") << none << QStringList{"Edit"} << QStringList{notice(EditWithoutRecord)} << 0
                                            << none;
    QTest::newRow("delete in an empty table") << none << QStringList{"Delete"} << QStringList{notice(NoCurrentRecord)}
                                              << 0 << none;
    // Add needs no current record, so it is the way out of an empty table.
    QTest::newRow("add in an empty table") << none << QStringList{"Add", "Type:Books", "Save"} << none << 0
                                           << QStringList{"Books"};
}

void TestFrmCat::recordOperationsAndTheirRefusals()
{
    QFETCH(QStringList, categories);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, messages);
    QFETCH(int, mode);
    QFETCH(QStringList, storedAfter);

    // The table is filled before the window opens, because the window reads its list then.
    setCategories(categories);
    openWindow();
    for (const QString &step : steps)
        perform(step);

    // The whole sequence is compared, so a message too many fails just as a missing one does; an
    // empty list means that nothing was shown.
    QCOMPARE(messages_->described(), messages);
    for (const ScriptedMessages::Shown &shown : messages_->shown())
        QCOMPARE(shown.caption, QStringLiteral("ABC Company"));
    QCOMPARE(int(lw::globals().CatMode), mode);
    QCOMPARE(stored(), storedAfter);
    // The list is usable only while browsing. During an add or edit it is locked, so that no click
    // can move away from the unsaved entry.
    QCOMPARE(window_->findChild<QTableView *>(lw::FrmCatNames::dbgCat)->isEnabled(), mode == lw::EditModeBrowse);
    // Cancel also serves as Exit, but during an add or edit it ends just that, and the window
    // stays open.
    QVERIFY(window_->isVisible());
}

void TestFrmCat::descriptionTakesAtMostTwentyFiveCharacters()
{
    openWindow();
    perform(QStringLiteral("Add"));
    // Thirty characters are typed and the box keeps the first 25; the rest are dropped without a
    // message.
    type(QString(30, QLatin1Char('x')));
    QCOMPARE(window_->findChild<QLineEdit *>(lw::FrmCatNames::TxtCat)->text(), QString(25, QLatin1Char('x')));
}

void TestFrmCat::descriptionRefusesTypingWhileBrowsing()
{
    openWindow();
    auto *box = window_->findChild<QLineEdit *>(lw::FrmCatNames::TxtCat);
    QTest::mouseClick(box, Qt::LeftButton);
    // While browsing, a click in the box passes the focus on to Edit. The macro waits for that,
    // since the focus need not move within the click itself.
    QTRY_COMPARE(QApplication::focusWidget()->objectName(), lw::FrmCatNames::CmdCatEdit);
    // The keys go to whatever holds the focus, now the Edit button, so the box keeps its text.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("zz"));
    QCOMPARE(box->text(), QStringLiteral("All Categories"));
    QVERIFY(messages_->shown().isEmpty());
}

void TestFrmCat::renameReachesEveryTitleOfTheOldDescription()
{
    db_->addTitle(QStringLiteral("Emma"), QStringLiteral("Books"));
    db_->addTitle(QStringLiteral("Ulysses"), QStringLiteral("Books"));
    // A title of another category, to show that the rename does not reach further than it should.
    db_->addTitle(QStringLiteral("Kind of Blue"), QStringLiteral("Music"));
    openWindow();
    for (const QString &step : {QStringLiteral("Select:Books"), QStringLiteral("Edit"), QStringLiteral("Type:Novels"),
                                QStringLiteral("Save")})
        perform(step);

    // The collation makes the comparison exact to the letter, so a title under "books" would not
    // count for "Books". Its name is asked of the connection, as it depends on the engine behind
    // it.
    const QString titlesOf = QStringLiteral("SELECT count(*) FROM Tit WHERE CatDesc = ? COLLATE %1").arg(db_->connection().binaryCollation());
    // Both titles must have moved, none may be left under the old description, and the one under
    // Music must still be there: 2, 0 and 1.
    QCOMPARE(db_->scalar(titlesOf, {QStringLiteral("Novels")}).toInt(), 2);
    QCOMPARE(db_->scalar(titlesOf, {QStringLiteral("Books")}).toInt(), 0);
    QCOMPARE(db_->scalar(titlesOf, {QStringLiteral("Music")}).toInt(), 1);
    QCOMPARE(window_->findChild<QLineEdit *>(lw::FrmCatNames::TxtCat)->text(), QStringLiteral("Novels"));
    QVERIFY(listed().contains(QStringLiteral("Novels")));
}

void TestFrmCat::deleteTakesTheCategoryTitlesWithIt()
{
    db_->addTitle(QStringLiteral("Emma"), QStringLiteral("Books"));
    db_->addTitle(QStringLiteral("Ulysses"), QStringLiteral("Books"));
    db_->addTitle(QStringLiteral("Kind of Blue"), QStringLiteral("Music"));
    openWindow();
    perform(QStringLiteral("Select:Books"));
    perform(QStringLiteral("Delete"));

    // The answer to the question is yes by default, so both titles of Books go and the one of
    // Music stays.
    QCOMPARE(db_->rows(QStringLiteral("SELECT TitleName FROM Tit")), QStringList{QStringLiteral("Kind of Blue")});
    // The list is read again and stands on its first row.
    QCOMPARE(listed(), (QStringList{QStringLiteral("All Categories"), QStringLiteral("Music")}));
    QCOMPARE(window_->findChild<QLineEdit *>(lw::FrmCatNames::TxtCat)->text(), QStringLiteral("All Categories"));
}

namespace {

// Clicks Cancel in the window's progress the first time a job's statement reaches a title, as a
// click there is heard while the job runs.
void cancelTheJob(sqlite3_context *context, int, sqlite3_value **)
{
    // SQLite hands back the pointer given when the function was registered, here the category
    // window.
    auto *window = static_cast<QWidget *>(sqlite3_user_data(context));
    // The dialog may not exist at this moment, hence the test for null. The test for wasCanceled()
    // makes it one click, although the trigger fires for every title the statement touches.
    if (auto *progress = window->findChild<QProgressDialog *>(QStringLiteral("DlgProgress")); progress && !progress->wasCanceled())
        progress->cancel();
    // The trigger calls this in a SELECT and throws the result away; null is enough.
    sqlite3_result_null(context);
}

} // namespace

void TestFrmCat::aJobCancelledAtItsProgressLeavesEverythingAsItWas_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("told");
    QTest::addColumn<int>("mode");
    // A cancelled rename goes back to the open edit (mode 2), so the typed text can be saved
    // again; a cancelled deletion goes back to browsing (mode 0).
    QTest::newRow("rename") << QStringList{"Select:Books", "Edit", "Type:Novels", "Save"}
                            << "The rename was cancelled; the category and its titles are as they were." << 2;
    QTest::newRow("deletion") << QStringList{"Select:Books", "Delete"}
                              << "The deletion was cancelled; the category and its titles are as they were." << 0;
}

void TestFrmCat::aJobCancelledAtItsProgressLeavesEverythingAsItWas()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, told);
    QFETCH(int, mode);
    // The cancelling click comes from a function registered with SQLite inside this process, which
    // a database server cannot call.
    if (db_->isServer())
        QSKIP("the job is reached through the file's engine; the library's tests cancel it on a server");
    // One statement makes the 5000 titles "Volume 1" to "Volume 5000": the recursion adds a row
    // while i is below 5000, so the last step makes 5000 out of 4999. The job then has many rows
    // to go through when it is cancelled.
    db_->execute(QStringLiteral("WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
                                "INSERT INTO Tit (CatNumb, CatDesc, TitleName, Status) "
                                "SELECT (SELECT CatNumb FROM Cat WHERE CatDesc = 'Books'), 'Books', 'Volume ' || i, 'In' FROM n"));
    db_->addTitle(QStringLiteral("Kind of Blue"), QStringLiteral("Music"));
    // Takes a picture of both tables, ordered by their keys, so that two pictures are equal only
    // if every category and the description on every title are the same.
    const auto library = [this] {
        return db_->rows(QStringLiteral("SELECT * FROM Cat ORDER BY CatNumb")) + db_->rows(QStringLiteral("SELECT TitID, CatDesc FROM Tit ORDER BY TitID"));
    };
    openWindow();
    // Taken before the triggers exist and before the first step, so it holds the state that the
    // cancelled job must restore.
    const QStringList before = library();
    // A registered function and a temporary trigger belong to one connection. They work here
    // because the window's statements run on the same connection as the fixture's.
    sqlite3 *handle = db_->connection().file().handle();
    // The window is passed as a plain pointer without a destructor, so SQLite does not own it; it
    // has to outlive every call of the function.
    QCOMPARE(sqlite3_create_function(handle, "cancel_the_job", 0, SQLITE_UTF8, window_.get(), cancelTheJob, nullptr, nullptr), SQLITE_OK);
    // Two triggers, because a rename updates CatDesc on the titles while a deletion removes them.
    // Being temporary, they leave no trace in the library's file.
    db_->execute(QStringLiteral("CREATE TEMP TRIGGER CancelAtRename AFTER UPDATE OF CatDesc ON Tit BEGIN SELECT cancel_the_job(); END; "
                                "CREATE TEMP TRIGGER CancelAtDeletion AFTER DELETE ON Tit BEGIN SELECT cancel_the_job(); END"));

    for (const QString &step : steps)
        perform(step);

    // The last message is read, since the deletion has asked its question before it.
    QCOMPARE(messages_->last().text, told);
    // All or nothing: titles that were already changed when the cancel was heard must be back as
    // well.
    QCOMPARE(library(), before);
    QCOMPARE(int(lw::globals().CatMode), mode);
    // The row with a Save step is the rename, and its box must still hold the typed "Novels". The
    // deletion leaves the selected "Books" in the box.
    QCOMPARE(window_->findChild<QLineEdit *>(lw::FrmCatNames::TxtCat)->text(), steps.contains("Save") ? QStringLiteral("Novels") : QStringLiteral("Books"));
    // The function holds a pointer to the window, so the triggers go before cleanup() destroys it.
    db_->execute(QStringLiteral("DROP TRIGGER temp.CancelAtRename; DROP TRIGGER temp.CancelAtDeletion"));
}

void TestFrmCat::descriptionAlreadyOnFileInOtherCaseIsRefused_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("mode");
    // "BOOKS" meets the stored "Books" while adding, and "books" meets it while "Music" is being
    // edited: the case of the letters does not make a new category.
    QTest::newRow("adding") << QStringList{"Add", "Type:BOOKS"} << 1;
    QTest::newRow("editing") << QStringList{"Select:Music", "Edit", "Type:books"} << 2;
}

void TestFrmCat::descriptionAlreadyOnFileInOtherCaseIsRefused()
{
    QFETCH(QStringList, steps);
    QFETCH(int, mode);
    openWindow();
    for (const QString &step : steps)
        perform(step);
    auto *box = window_->findChild<QLineEdit *>(lw::FrmCatNames::TxtCat);
    // Kept before Save, to compare it with the message and with the box afterwards.
    const QString typed = box->text();
    perform(QStringLiteral("Save"));

    QCOMPARE(messages_->shown().size(), 1);
    QCOMPARE(messages_->last().kind, MessageKind::Stop);
    QCOMPARE(messages_->last().caption, QStringLiteral("Lendwise - 32 Bit"));
    // The message quotes the description as it was typed, for example "BOOKS", and not the
    // spelling already stored.
    QVERIFY2(messages_->last().text.startsWith(QStringLiteral("The category \"%1\" is already on file").arg(typed)),
             qPrintable(messages_->last().text));
    // The refusal does not end the add or edit: mode and text stay, so the entry can be corrected
    // instead of typed again.
    QCOMPARE(int(lw::globals().CatMode), mode);
    QCOMPARE(box->text(), typed);
    QCOMPARE(stored(), Delivered);

    // The list stays locked: a click in it cannot drop what was typed.
    auto *list = window_->findChild<QTableView *>(lw::FrmCatNames::dbgCat);
    QVERIFY(!list->isEnabled());
    // The click is carried out on the locked list and must have no effect; the two checks after it
    // prove that.
    select(QStringLiteral("Books"));
    QCOMPARE(box->text(), typed);
    QCOMPARE(int(lw::globals().CatMode), mode);

    // Corrected, it saves, and the list is free again.
    type(QStringLiteral("Films"));
    perform(QStringLiteral("Save"));
    // Still the one message from the refusal; the corrected save adds none.
    QCOMPARE(messages_->shown().size(), 1);
    QCOMPARE(int(lw::globals().CatMode), int(lw::EditModeBrowse));
    QVERIFY(stored().contains(QStringLiteral("Films")));
    QVERIFY(list->isEnabled());
}

void TestFrmCat::deletingTheLastRowEmptiesListAndBox_data()
{
    QTest::addColumn<QString>("last");
    // The special and the ordinary category ask different questions before deletion, so the way to
    // an empty table is tried with each.
    QTest::newRow("the special category") << QStringLiteral("All Categories");
    QTest::newRow("an ordinary category") << QStringLiteral("Books");
}

void TestFrmCat::deletingTheLastRowEmptiesListAndBox()
{
    QFETCH(QString, last);
    setCategories({last});
    openWindow();
    // No selection is needed: the window opens on its first row, which here is also the last one
    // left.
    perform(QStringLiteral("Delete"));

    // One question and nothing more; emptying the table must not bring up a message about a
    // missing record.
    QCOMPARE(messages_->shown().size(), 1);
    QVERIFY(stored().isEmpty());
    QVERIFY(listed().isEmpty());
    QCOMPARE(window_->findChild<QLineEdit *>(lw::FrmCatNames::TxtCat)->text(), QString());
    // Forgets the question, so that the next check sees only what the second Delete shows.
    messages_->clear();
    // After the last row has gone there must be no current record left over, so Delete is refused
    // here as in a table that was empty from the start.
    perform(QStringLiteral("Delete"));
    QCOMPARE(messages_->described(), QStringList{notice(NoCurrentRecord)});
}

void TestFrmCat::enterWalksFromDescriptionToSaveAndLightsIt()
{
    openWindow();
    perform(QStringLiteral("Add"));
    auto *box = window_->findChild<QLineEdit *>(lw::FrmCatNames::TxtCat);
    // Add sends the focus to the description box; the check waits until it has arrived, or the
    // keys below could go elsewhere.
    QTRY_COMPARE(QApplication::focusWidget(), box);
    QTest::keyClicks(box, QStringLiteral("Videos"));
    QTest::keyClick(box, Qt::Key_Return);
    // Enter acts like Tab here: it leads from the description to the loan days and from there to
    // Save.
    QCOMPARE(QApplication::focusWidget()->objectName(), lw::FrmCatNames::TxtCatDays);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    QCOMPARE(QApplication::focusWidget()->objectName(), lw::FrmCatNames::CmdCatSave);
    // The light follows the focus: Save is lit on reaching it and Add is at rest, although the
    // addition is still open.
    QCOMPARE(panel(lw::FrmCatNames::PnlCatSave), lw::HighlightColour);
    QCOMPARE(panel(lw::FrmCatNames::PnlCatAdd), lw::NormalColour);
    QCOMPARE(box->text(), QStringLiteral("Videos"));
    // Enter in the boxes only moves on. The row is stored by pressing Save, not by arriving there.
    QVERIFY(!stored().contains(QStringLiteral("Videos")));

    // Enter on Save presses it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(stored().contains(QStringLiteral("Videos")));
    QCOMPARE(QApplication::focusWidget()->objectName(), lw::FrmCatNames::CmdCatAdd);
    QVERIFY(messages_->shown().isEmpty());
}

void TestFrmCat::captionPanelsMarkTheOperationUnderWay()
{
    openWindow();
    perform(QStringLiteral("Add"));
    QCOMPARE(panel(lw::FrmCatNames::PnlCatAdd), lw::HighlightColour);
    perform(QStringLiteral("Type:Videos"));
    perform(QStringLiteral("Save"));
    // The panel of Edit is checked too, though it was not used, so a light on the wrong panel is
    // noticed.
    for (const char *name : {"PnlCatAdd", "PnlCatEdit", "PnlCatSave"})
        QCOMPARE(panel(QString::fromLatin1(name)), lw::NormalColour);

    perform(QStringLiteral("Select:Books"));
    perform(QStringLiteral("Edit"));
    QCOMPARE(panel(lw::FrmCatNames::PnlCatEdit), lw::HighlightColour);
    // Leaving by Cancel must put the panels to rest just as Save does.
    perform(QStringLiteral("Cancel"));
    for (const char *name : {"PnlCatAdd", "PnlCatEdit", "PnlCatSave"})
        QCOMPARE(panel(QString::fromLatin1(name)), lw::NormalColour);
}

void TestFrmCat::peopleWindowLoadPutsAddingBackToBrowsing()
{
    openWindow();
    perform(QStringLiteral("Add"));
    perform(QStringLiteral("Type:Videos"));
    QCOMPARE(panel(lw::FrmCatNames::PnlCatAdd), lw::HighlightColour);
    {
        // Building the people window is enough to set the shared mode back to browsing; it need
        // not be shown. The block ends its life before the category window is used again.
        lw::FrmPeo people;
        QCOMPARE(int(lw::globals().CatMode), int(lw::EditModeBrowse));
    }

    // The focus can only be placed in an active window, so the category window is made active
    // again and waited for.
    QApplication::setActiveWindow(window_.get());
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    // Add, back at browse, loses the focus: its panel goes back to rest.
    window_->findChild<QWidget *>(lw::FrmCatNames::CmdCatAdd)->setFocus();
    // The mode is now browsing although "Videos" still stands in the box, so Save finds nothing to
    // save and stores no row. The click also takes the focus from Add.
    perform(QStringLiteral("Save"));
    QCOMPARE(panel(lw::FrmCatNames::PnlCatAdd), lw::NormalColour);
    QCOMPARE(messages_->described(), QStringList{notice(NothingToSave)});
    QCOMPARE(stored(), Delivered);
    // With the mode at browsing, Cancel means Exit and closes the window, where during an addition
    // it would have kept it open.
    perform(QStringLiteral("Cancel"));
    QVERIFY(!window_->isVisible());
    QCOMPARE(stored(), Delivered);
}

void TestFrmCat::closingByTheFrameDropsTheUnsavedRow_data()
{
    QTest::addColumn<QStringList>("steps");
    // Both rows leave unsaved text in the box, one for a new category and one for an existing one,
    // whose old description has to survive.
    QTest::newRow("adding") << QStringList{"Add", "Type:Videos"};
    QTest::newRow("editing") << QStringList{"Select:Books", "Edit", "Type:Novels"};
}

void TestFrmCat::closingByTheFrameDropsTheUnsavedRow()
{
    QFETCH(QStringList, steps);
    openWindow();
    for (const QString &step : steps)
        perform(step);
    QVERIFY(lw::test::closeByTheFrame(window_));

    // The mode is global and outlives the window. Left at adding or editing, it would make the
    // next window believe that an entry is still open.
    QCOMPARE(int(lw::globals().CatMode), int(lw::EditModeBrowse));
    QCOMPARE(stored(), Delivered);
    // The entry is dropped without a question.
    QVERIFY(messages_->shown().isEmpty());
}

void TestFrmCat::aCategoryKeepsItsOwnLoanPeriodOrNone_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("a week") << "7" << "7";
    // A blank box is stored as no value at all, which is different from a period of 0 days.
    QTest::newRow("blank: the setup period") << "" << "";
    // The box drops the letter and keeps the digits around it, so "1x2" becomes 12 and is accepted
    // without a message.
    QTest::newRow("only digits are taken") << "1x2" << "12";
}

void TestFrmCat::aCategoryKeepsItsOwnLoanPeriodOrNone()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    // A known period is written before the window opens, so the test sees it shown first. It also
    // makes the blank row a real change, from 30 to nothing.
    db_->execute(QStringLiteral("UPDATE Cat SET CatDays = 30 WHERE CatDesc = 'Books'"));
    openWindow();
    select(QStringLiteral("Books"));
    QCOMPARE(window_->findChild<QLineEdit *>(lw::FrmCatNames::TxtCatDays)->text(), QStringLiteral("30"));
    perform(QStringLiteral("Edit"));
    lw::test::retype(window_->findChild<QLineEdit *>(lw::FrmCatNames::TxtCatDays), typed);
    perform(QStringLiteral("Save"));

    QVERIFY(messages_->shown().isEmpty());
    // The description is not edited here, so the row is still found under "Books" and the days are
    // the only change.
    QCOMPARE(db_->rows(QStringLiteral("SELECT CatDays FROM Cat WHERE CatDesc = 'Books'")), QStringList{stored});
    // A missing value and an empty text look alike in the comparison above; this query tells them
    // apart and demands null exactly when the box was left blank.
    QCOMPARE(db_->scalar(QStringLiteral("SELECT CatDays IS NULL FROM Cat WHERE CatDesc = 'Books'")).toBool(), stored.isEmpty());
}

QTEST_MAIN(TestFrmCat)
#include "tst_frmcat.moc"
