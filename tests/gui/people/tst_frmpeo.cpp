/*
 * Runs the people window through its buttons, boxes and list and compares the outcome with the Peo
 * table, the shown messages and the mode in globals().PeoMode. Most tests add three known people,
 * open the window and then play short text steps through perform, which hands them to the shared
 * scenario helper; select and type serve as its callbacks. People are told apart by the text
 * first|last, which the list, the queries and the expected values share. Database, messages and
 * window are members set up per test, and data has to be added before openWindow unless the test
 * is about a late change. Some tests open a second connection to play another desk.
 */
#include "gui/people/FrmPeo.h"

#include "gui/app/Globals.h"
#include "gui/categories/FrmCat.h"
#include "gui/conventions/EditMode.h"
#include "gui/conventions/Panel3D.h"
#include "store/ChangeFeed.h"
#include "store/DataControl.h"
#include "store/Library.h"
#include "support/ScenarioSteps.h"
#include "support/ScriptedMessages.h"
#include "support/AppTestDatabase.h"
#include "support/WindowDriver.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <memory>

using lw::MessageKind;
using lw::test::notice;
using lw::test::question;
using lw::test::ScriptedMessages;
using lw::test::stop;
using lw::test::AppTestDatabase;

namespace {

// These texts are compared in full, so a change of wording in the window has to be made here too.
// The helpers notice, question and stop wrap them with the kind of message expected.
const QString EditWhileUpdating = QStringLiteral(
    "You are already adding or editing a person. You must save or cancel the current before you can use this command.");
const QString EditWithoutRecord = QStringLiteral(
    "No record selected. To edit a pre-existing record, you must first click on it in the list to select it. Then you "
    "may edit it. If there are no personnel records, you click ADD to create one.");
const QString NothingToSave = QStringLiteral("Nothing to save. You are not in the add or edit mode in the personnel table.");
const QString BlankLastName = QStringLiteral(
    "You can't save a blank last name. If you don't want to add this record now, click the CANCEL button to cancel the "
    "addition.");
const QString DeleteWhileUpdating = QStringLiteral(
    "You are in the update mode. You cannot delete a record until you save or cancel the changes you are making on "
    "the current personnel record.");
const QString NoCurrentRecord = QStringLiteral("No Current Record ...");
const QString ConfirmDeletion = QStringLiteral(
    "This person does not have any titles currently checked out. Are you sure you want to delete this person now ?");
const QString OneTitleOut = QStringLiteral(
    "Warning! This person has 1 title checked out. You cannot delete the person until you check in the titles checked "
    "out under this name.");

// The count is passed as text because the sentence has two blanks before the number: the data rows
// give " 3", which makes "has  3 titles". One title has its own sentence, OneTitleOut, with the
// singular and a single blank.
QString titlesOut(const QString &count)
{
    return QStringLiteral("Warning! This person has ") + count
        + QStringLiteral(" titles checked out. You cannot delete the person until you check in the titles checked out "
                         "under this name.");
}

// The fixture's people in the order the store keeps them ("first|last").
const QStringList Stored{QStringLiteral("Zoe|Adams"), QStringLiteral("Amy|Zimmer"), QStringLiteral("Bob|Adams")};

} // namespace

// Qt Test calls init and cleanup around each test and, where there is a _data function, around
// each of its rows, so no row sees the people or modes left in the library by another.
class TestFrmPeo : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void controlsCarryTheirNamesCaptionsAndTabOrder();
    void labelsOfTheUserFieldsComeFromTheSettingsRow_data();
    void labelsOfTheUserFieldsComeFromTheSettingsRow();
    void listIsInStoreOrderUntilTheFirstCancel();
    void recordOperationsAndTheirRefusals_data();
    void recordOperationsAndTheirRefusals();
    void numberShownAtAddIsTheOneStored_data();
    void numberShownAtAddIsTheOneStored();
    void saveLeavesTheListUnreadAndLightsAdd();
    void deleteGuardCountsTheTitlesStillOut_data();
    void deleteGuardCountsTheTitlesStillOut();
    void deletingTheLastPersonEmptiesListAndNumber();
    void listFollowsAnotherDeskOnlyWhileBrowsing();
    void anIdleDeskConnectsAgainByItselfAndFollows();
    void tooLongValueIsRefusedWithTheStoreSentence_data();
    void tooLongValueIsRefusedWithTheStoreSentence();
    void enterWalksTheFieldsToSaveAndLightsIt();
    void fieldsRefuseTypingWhileBrowsing();
    void deleteAfterAnotherLoadGuardsThePersonOnFile();
    void editAfterAnotherLoadStartsFromThePersonOnFile();
    void loadPutsEveryWindowBackToBrowsing();
    void categoriesLoadLeavesAnAdditionHereAlone();
    void closingByTheFrameDropsTheUnsavedRow_data();
    void closingByTheFrameDropsTheUnsavedRow();
    void foundPersonBecomesCurrent_data();
    void foundPersonBecomesCurrent();

private:
    void addPeople();
    void openWindow();
    void perform(const QString &step);
    void click(const QString &button);
    void select(const QString &person);
    void type(int field, const QString &text);
    qint64 idOf(const QString &person);
    QStringList stored();
    QStringList listed();
    QLineEdit *box(const QString &name) const;
    QColor colour(const QString &name) const;

    // The window stands last and so would be destroyed first, while the database and the messages
    // it uses still exist.
    std::unique_ptr<AppTestDatabase> db_;
    std::unique_ptr<ScriptedMessages> messages_;
    std::unique_ptr<lw::FrmPeo> window_;
};

void TestFrmPeo::init()
{
    db_ = std::make_unique<AppTestDatabase>();
    messages_ = std::make_unique<ScriptedMessages>();
    // The four labels become the captions of boxes 2 to 5. The empty L3 covers a user field
    // without a caption. A test that needs other labels overwrites this row before opening the
    // window.
    db_->execute(QStringLiteral("UPDATE Lab SET L1 = 'Phone', L2 = 'Room', L3 = '', L4 = 'Badge'"));
    // The titles lent in the tests below are filed under this category.
    db_->addCategory(QStringLiteral("Books"));
}

void TestFrmPeo::cleanup()
{
    // The window goes before the database it reads from.
    window_.reset();
    messages_.reset();
    db_.reset();
}

void TestFrmPeo::addPeople()
{
    // Splits at the bar: Zoe|Adams gives Zoe and Adams. In the empty table the three get the
    // numbers 1, 2 and 3, which the number test counts on.
    for (const QString &person : Stored)
        db_->addPerson(person.section(QLatin1Char('|'), 0, 0), person.section(QLatin1Char('|'), 1));
}

void TestFrmPeo::openWindow()
{
    // On a second call the new window is complete before the assignment destroys the old one. The
    // load also puts all edit modes back to browsing, so a mode must be set after this call to
    // last.
    window_ = std::make_unique<lw::FrmPeo>();
    // A failed check in a helper like this one ends the helper, not the test that called it; the
    // test runs on and is reported as failed.
    QVERIFY(lw::test::showActive(window_.get()));
}

// Gives null when no box has that name, so a test that is unsure of the name checks the result
// first.
QLineEdit *TestFrmPeo::box(const QString &name) const
{
    return window_->findChild<QLineEdit *>(name);
}

QColor TestFrmPeo::colour(const QString &name) const
{
    return lw::backColour(window_->findChild<QWidget *>(name));
}

void TestFrmPeo::click(const QString &button)
{
    QVERIFY2(lw::test::clickButton(window_.get(), button), qPrintable(button));
}

// A person is told by both names, "first|last", as the list shows them.
void TestFrmPeo::select(const QString &person)
{
    // The row is looked up in the list as it stands now, because the order changes after the first
    // Cancel. An unknown person gives -1, and the check stops before any click.
    const int row = int(listed().indexOf(person));
    QVERIFY2(row >= 0 && lw::test::clickGridCell(window_.get(), lw::FrmPeoNames::dbgPeo, row),
             qPrintable(QStringLiteral("no row ") + person));
}

void TestFrmPeo::type(int field, const QString &text)
{
    lw::test::retype(box(lw::FrmPeoNames::TxtPeo(field)), text);
}

// Steps of a scenario: a button's role ("Add"), "Select:<first|last>", "Type<field>:<text>", "Answer:No".
void TestFrmPeo::perform(const QString &step)
{
    // The prefix is put before a button's role, so the step Add presses CmdPeoAdd. The two
    // functions let the shared helper choose a person and fill a box without knowing this window.
    const lw::test::ScenarioSteps steps{window_.get(), messages_.get(), QStringLiteral("CmdPeo"),
                                        [this](const QString &person) { select(person); },
                                        [this](int field, const QString &text) { type(field, text); }};
    steps.perform(step);
}

qint64 TestFrmPeo::idOf(const QString &person)
{
    // Joins the names in the same form as select and listed use, so one text serves for the list
    // and the table.
    return db_->scalar(QStringLiteral("SELECT PeoID FROM Peo WHERE PeoFname || '|' || PeoLname = ?"), {person}).toLongLong();
}

QStringList TestFrmPeo::stored()
{
    // Sorted by number and not by name, so the result does not depend on the order the list shows.
    // An edited person keeps the old place.
    return db_->rows(QStringLiteral("SELECT PeoFname, PeoLname FROM Peo ORDER BY PeoID"));
}

QStringList TestFrmPeo::listed()
{
    return lw::test::gridRows(window_.get(), lw::FrmPeoNames::dbgPeo, {0, 1});
}

void TestFrmPeo::controlsCarryTheirNamesCaptionsAndTabOrder()
{
    addPeople();
    openWindow();
    QCOMPARE(window_->objectName(), lw::FrmPeoNames::Window);
    QCOMPARE(window_->windowTitle(), QStringLiteral("  People "));
    const QAbstractItemModel *grid = window_->findChild<QTableView *>(lw::FrmPeoNames::dbgPeo)->model();
    QCOMPARE(grid->columnCount(), 2);
    QCOMPARE(grid->headerData(0, Qt::Horizontal).toString(), QStringLiteral("First Name"));
    QCOMPARE(grid->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Last Name"));
    // The number box is hidden but still holds the number of the current person. Several tests
    // read it to learn who is current; after opening that is Zoe, the first in store order.
    QVERIFY(box(lw::FrmPeoNames::TxtPeoID)->isHidden());
    QCOMPARE(box(lw::FrmPeoNames::TxtPeoID)->text(), QString::number(idOf(QStringLiteral("Zoe|Adams"))));
    // The first two captions are the window's own, spelled here exactly as shown. The other four
    // are L1 to L4 from init, the third of them empty.
    const QStringList captions{QStringLiteral(" First name"), QStringLiteral(" Lst Name"), QStringLiteral("Phone"),
                               QStringLiteral("Room"), QString(), QStringLiteral("Badge")};
    for (int i = 0; i < 6; ++i) {
        QLineEdit *field = box(lw::FrmPeoNames::TxtPeo(i));
        QVERIFY2(field, qPrintable(QString::number(i)));
        // The boxes keep the default limit of a QLineEdit, so they do not cut long text
        // themselves. The length is refused at Save instead, as the test of too long values shows.
        QCOMPARE(field->maxLength(), QLineEdit().maxLength());
        QCOMPARE(window_->findChild<QLabel *>(lw::FrmPeoNames::LabPeo(i))->text(), captions.at(i));
    }
    const QList<QPair<QString, QString>> buttons{{QStringLiteral("Add"), QStringLiteral("Add")},
                                                 {QStringLiteral("Edit"), QStringLiteral("Edit")},
                                                 {QStringLiteral("Save"), QStringLiteral("Save")},
                                                 {QStringLiteral("Delete"), QStringLiteral("Delete")},
                                                 {QStringLiteral("Cancel"), QStringLiteral("Cancel/Exit")},
                                                 {QStringLiteral("Print"), QStringLiteral("Print")}};
    // Each role has two widgets, the button CmdPeo and the caption panel PnlPeo, which also
    // carries the highlight. The role is the shared ending of both names.
    for (const auto &[role, caption] : buttons) {
        QVERIFY2(window_->findChild<QToolButton *>(QStringLiteral("CmdPeo") + role), qPrintable(role));
        auto *captionPanel = window_->findChild<QLabel *>(QStringLiteral("PnlPeo") + role);
        QVERIFY2(captionPanel, qPrintable(role));
        QCOMPARE(captionPanel->text(), caption);
    }

    // While adding: Add, the six fields and the card code in order, Save.
    perform(QStringLiteral("Add"));
    // The walk starts from Add, so eight presses of Tab must pass the six fields, the card code
    // and end on Save.
    window_->findChild<QWidget *>(lw::FrmPeoNames::CmdPeoAdd)->setFocus();
    QStringList visited;
    for (int i = 0; i < 8; ++i) {
        // The key is sent to whichever widget has the focus now, since each Tab moves it on.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(visited, (QStringList{"TxtPeo(0)", "TxtPeo(1)", "TxtPeo(2)", "TxtPeo(3)", "TxtPeo(4)", "TxtPeo(5)", "TxtPeoCardCode", "CmdPeoSave"}));
}

void TestFrmPeo::labelsOfTheUserFieldsComeFromTheSettingsRow_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QStringList>("labels");
    // The blank in front of Ext must come through, so labels are shown as stored and not trimmed.
    QTest::newRow("as set up") << QStringLiteral("UPDATE Lab SET L1 = 'Dept', L2 = ' Ext', L3 = 'Room', L4 = ''")
                               << QStringList{"Dept", " Ext", "Room", ""};
    // Without a row in Lab the labels are empty, and the window must open without complaint.
    QTest::newRow("no settings row") << QStringLiteral("DELETE FROM Lab") << QStringList{"", "", "", ""};
}

void TestFrmPeo::labelsOfTheUserFieldsComeFromTheSettingsRow()
{
    QFETCH(QString, settings);
    QFETCH(QStringList, labels);
    db_->execute(settings);
    openWindow();
    QStringList shown;
    for (int i = 2; i < 6; ++i)
        shown.append(window_->findChild<QLabel *>(lw::FrmPeoNames::LabPeo(i))->text());
    QCOMPARE(shown, labels);
    QVERIFY(messages_->shown().isEmpty());
}

void TestFrmPeo::listIsInStoreOrderUntilTheFirstCancel()
{
    addPeople();
    // Lower case shows which sorting is used: anna adams must come before Bob Adams, while a plain
    // comparison of character codes would put small letters after Zimmer.
    db_->addPerson(QStringLiteral("anna"), QStringLiteral("adams"));
    const QStringList storeOrder = Stored + QStringList{"anna|adams"};
    const QStringList nameOrder{"anna|adams", "Bob|Adams", "Zoe|Adams", "Amy|Zimmer"};
    openWindow();
    QCOMPARE(listed(), storeOrder);

    perform(QStringLiteral("Add"));
    perform(QStringLiteral("Cancel"));
    QCOMPARE(listed(), nameOrder);
    // The list is read again on Cancel, and its first row becomes the current person.
    QCOMPARE(box(QStringLiteral("TxtPeo(0)"))->text(), QStringLiteral("anna"));
    // The order lies in the query of the data control, not in a sorting of the grid.
    QCOMPARE(window_->findChild<lw::store::DataControl *>(lw::FrmPeoNames::DatPeo)->recordSource().wording,
             QStringLiteral("Select * From Peo Order by PeoLname, PeoFname"));
    // A second Cancel, this time out of an edit, must keep the name order and not switch back.
    perform(QStringLiteral("Select:Amy|Zimmer"));
    perform(QStringLiteral("Edit"));
    perform(QStringLiteral("Cancel"));
    QCOMPARE(listed(), nameOrder);

    // Opened afresh, the window is back in store order.
    openWindow();
    QCOMPARE(listed(), storeOrder);
}

void TestFrmPeo::recordOperationsAndTheirRefusals_data()
{
    // Each row says whether the three people exist, which steps are played, which messages must
    // appear in that order, the final mode (0 browsing, 1 adding, 2 editing) and the people on
    // file afterwards.
    QTest::addColumn<bool>("withPeople");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("storedAfter");

    const QStringList none;
    // A second Add is ignored without a message, whereas Edit and Delete in the same state are
    // refused with one. Both ways the addition stays open.
    QTest::newRow("add while adding does nothing") << true << QStringList{"Add", "Add"} << none << 1 << Stored;
    QTest::newRow("edit while adding") << true << QStringList{"Add", "Edit"} << QStringList{notice(EditWhileUpdating)} << 1
                                       << Stored;
    QTest::newRow("delete while adding") << true << QStringList{"Add", "Delete"} << QStringList{notice(DeleteWhileUpdating)}
                                         << 1 << Stored;
    QTest::newRow("edit while editing") << true << QStringList{"Edit", "Edit"} << QStringList{notice(EditWhileUpdating)} << 2
                                        << Stored;
    QTest::newRow("add while editing does nothing") << true << QStringList{"Edit", "Add"} << none << 2 << Stored;
    QTest::newRow("save while browsing") << true << QStringList{"Save"} << QStringList{notice(NothingToSave)} << 0 << Stored;
    // A last name of blanks counts as blank. The mode stays at adding, so what was typed is not
    // lost.
    QTest::newRow("save a last name of blanks while adding")
        << true << QStringList{"Add", "Type0:Ann", "Type1:   ", "Save"} << QStringList{notice(BlankLastName)} << 1 << Stored;
    // A step with nothing after the colon empties the box.
    QTest::newRow("save an empty last name while editing")
        << true << QStringList{"Select:Amy|Zimmer", "Edit", "Type1:", "Save"} << QStringList{notice(BlankLastName)} << 2
        << Stored;
    // Only the last name is required; an empty first name is stored and gives the text |Lee.
    QTest::newRow("add without a first name") << true << QStringList{"Add", "Type1:Lee", "Save"} << none << 0
                                              << (Stored + QStringList{"|Lee"});
    // The names are stored with their outer blanks, unlike the card code, which is trimmed.
    QTest::newRow("add keeps the blanks as typed")
        << true << QStringList{"Add", "Type0: Ann ", "Type1:Lee ", "Type2:555-1234", "Type5:B7", "Save"} << none << 0
        << (Stored + QStringList{" Ann |Lee "});
    QTest::newRow("edit and save") << true << QStringList{"Select:Amy|Zimmer", "Edit", "Type1:Zane", "Save"} << none << 0
                                   << QStringList{"Zoe|Adams", "Amy|Zane", "Bob|Adams"};
    QTest::newRow("cancel an addition") << true << QStringList{"Add", "Type1:Lee", "Cancel"} << none << 0 << Stored;
    QTest::newRow("cancel an edit") << true << QStringList{"Select:Amy|Zimmer", "Edit", "Type1:Zane", "Cancel"} << none << 0
                                    << Stored;
    // The answer has to be set before Delete, because the question is answered while the button's
    // click is still being handled. The next row sets none, and the question then counts as
    // answered with yes.
    QTest::newRow("delete answered no") << true << QStringList{"Select:Amy|Zimmer", "Answer:No", "Delete"}
                                        << QStringList{question(ConfirmDeletion)} << 0 << Stored;
    QTest::newRow("delete answered yes") << true << QStringList{"Select:Amy|Zimmer", "Delete"}
                                         << QStringList{question(ConfirmDeletion)} << 0
                                         << QStringList{"Zoe|Adams", "Bob|Adams"};
    // In an empty table Edit and Delete are refused with different sentences, but Add must work.
    QTest::newRow("edit in an empty table") << false << QStringList{"Edit"} << QStringList{notice(EditWithoutRecord)} << 0
                                            << none;
    QTest::newRow("delete in an empty table") << false << QStringList{"Delete"} << QStringList{notice(NoCurrentRecord)}
                                              << 0 << none;
    QTest::newRow("add in an empty table") << false << QStringList{"Add", "Type0:Ann", "Type1:Lee", "Save"} << none << 0
                                           << QStringList{"Ann|Lee"};
}

void TestFrmPeo::recordOperationsAndTheirRefusals()
{
    QFETCH(bool, withPeople);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, messages);
    QFETCH(int, mode);
    QFETCH(QStringList, storedAfter);

    if (withPeople)
        addPeople();
    openWindow();
    for (const QString &step : steps)
        perform(step);

    // The full list is compared, so a row that expects no message fails on any that appears.
    QCOMPARE(messages_->described(), messages);
    for (const ScriptedMessages::Shown &shown : messages_->shown())
        QCOMPARE(shown.caption, QStringLiteral("ABC Company"));
    QCOMPARE(int(lw::globals().PeoMode), mode);
    QCOMPARE(stored(), storedAfter);
    // The list can be clicked only while browsing. Otherwise a click could move to another person
    // in the middle of an edit.
    QCOMPARE(window_->findChild<QTableView *>(lw::FrmPeoNames::dbgPeo)->isEnabled(), mode == lw::EditModeBrowse);
    // The Cancel button also serves as Exit, so this makes sure that cancelling an addition or
    // edit did not close the window.
    QVERIFY(window_->isVisible());
}

void TestFrmPeo::numberShownAtAddIsTheOneStored_data()
{
    QTest::addColumn<bool>("withPeople");
    QTest::addColumn<bool>("dropHighest");
    QTest::addColumn<qint64>("expected");
    QTest::newRow("empty table") << false << false << qint64(1);
    QTest::newRow("after three people") << true << false << qint64(4);
    // Person 3 is removed from the file before the window opens. The next number must still be 4
    // and not the highest one left plus one, which would be 3 again.
    QTest::newRow("after the highest number was deleted") << true << true << qint64(4);
}

void TestFrmPeo::numberShownAtAddIsTheOneStored()
{
    QFETCH(bool, withPeople);
    QFETCH(bool, dropHighest);
    QFETCH(qint64, expected);
    if (withPeople)
        addPeople();
    if (dropHighest)
        db_->execute(QStringLiteral("DELETE FROM Peo WHERE PeoID = 3"));
    openWindow();
    perform(QStringLiteral("Add"));
    // The number is shown before anything is saved. The checks after Save make sure that the store
    // gave the same one and that the box still shows it.
    QCOMPARE(box(lw::FrmPeoNames::TxtPeoID)->text(), QString::number(expected));
    type(0, QStringLiteral("Ann"));
    type(1, QStringLiteral("Lee"));
    perform(QStringLiteral("Save"));

    QCOMPARE(idOf(QStringLiteral("Ann|Lee")), expected);
    QCOMPARE(box(lw::FrmPeoNames::TxtPeoID)->text(), QString::number(expected));
}

void TestFrmPeo::saveLeavesTheListUnreadAndLightsAdd()
{
    addPeople();
    openWindow();
    perform(QStringLiteral("Add"));
    perform(QStringLiteral("Cancel")); // the list is now in name order
    perform(QStringLiteral("Add"));
    // While adding, the panel of Add is lit to show the mode.
    QCOMPARE(colour(lw::FrmPeoNames::PnlPeoAdd), lw::HighlightColour);
    type(0, QStringLiteral("Aaron"));
    type(1, QStringLiteral("Aardvark"));
    perform(QStringLiteral("Save"));

    // Aardvark sorts before Adams, so the new person is expected at the top of the name order, and
    // stays current after Save.
    QCOMPARE(listed().first(), QStringLiteral("Aaron|Aardvark"));
    QCOMPARE(box(QStringLiteral("TxtPeo(1)"))->text(), QStringLiteral("Aardvark"));
    // Save gives the focus back to Add, which is why its panel is lit although the mode is
    // browsing again.
    QCOMPARE(QApplication::focusWidget()->objectName(), lw::FrmPeoNames::CmdPeoAdd);
    QCOMPARE(colour(lw::FrmPeoNames::PnlPeoAdd), lw::HighlightColour);
    QCOMPARE(colour(lw::FrmPeoNames::PnlPeoSave), lw::NormalColour);
    QCOMPARE(colour(lw::FrmPeoNames::PnlPeoEdit), lw::NormalColour);
    QVERIFY(window_->findChild<QTableView *>(lw::FrmPeoNames::dbgPeo)->isEnabled());

    // Add, at rest, is lit only while it holds the focus.
    window_->findChild<QWidget *>(lw::FrmPeoNames::dbgPeo)->setFocus();
    QCOMPARE(colour(lw::FrmPeoNames::PnlPeoAdd), lw::NormalColour);
    perform(QStringLiteral("Edit"));
    // Edit is lit for as long as the edit lasts, and Cancel must put out all four panels.
    QCOMPARE(colour(lw::FrmPeoNames::PnlPeoEdit), lw::HighlightColour);
    perform(QStringLiteral("Cancel"));
    for (const char *name : {"PnlPeoAdd", "PnlPeoEdit", "PnlPeoSave", "PnlPeoCancel"})
        QCOMPARE(colour(QString::fromLatin1(name)), lw::NormalColour);
}

void TestFrmPeo::deleteGuardCountsTheTitlesStillOut_data()
{
    // The number lent and the number checked in decide the result: with 3 lent and 1 checked in, 2
    // are still out, so the deletion is stopped and the sentence names 2.
    QTest::addColumn<int>("lent");
    QTest::addColumn<int>("checkedIn");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("no titles") << 0 << 0 << question(ConfirmDeletion) << true;
    QTest::newRow("one title out") << 1 << 0 << stop(OneTitleOut) << false;
    QTest::newRow("three titles out") << 3 << 0 << stop(titlesOut(QStringLiteral(" 3"))) << false;
    QTest::newRow("three lent, one checked in") << 3 << 1 << stop(titlesOut(QStringLiteral(" 2"))) << false;
    QTest::newRow("one lent and checked in") << 1 << 1 << question(ConfirmDeletion) << true;
}

void TestFrmPeo::deleteGuardCountsTheTitlesStillOut()
{
    QFETCH(int, lent);
    QFETCH(int, checkedIn);
    QFETCH(QString, message);
    QFETCH(bool, deleted);
    addPeople();
    const qint64 amy = idOf(QStringLiteral("Amy|Zimmer"));
    // The titles are named Lent 0, Lent 1 and so on, so the update below can pick the first ones
    // by name. With one checked in, only Lent 0 sorts before Lent 1; with none, nothing sorts
    // before Lent 0. This text comparison holds for single digits.
    for (int i = 0; i < lent; ++i)
        db_->addTitle(QStringLiteral("Lent %1").arg(i), QStringLiteral("Books"), {{"PeoID", amy}, {"Status", "Out"}});
    // Check-in writes 0 as the borrower.
    db_->execute(QStringLiteral("UPDATE Tit SET PeoID = 0, Status = 'In' WHERE TitleName < 'Lent %1'").arg(checkedIn));
    // Another borrower's titles never count.
    db_->addTitle(QStringLiteral("Other"), QStringLiteral("Books"), {{"PeoID", amy + 1}, {"Status", "Out"}});
    openWindow();
    perform(QStringLiteral("Select:Amy|Zimmer"));
    perform(QStringLiteral("Delete"));

    QCOMPARE(messages_->described(), QStringList{message});
    // A stop carries the program's caption, while notices and questions carry the company's. The
    // kind is read from the start of the expected text.
    QCOMPARE(messages_->last().caption,
             message.startsWith(QLatin1String("Stop")) ? QStringLiteral("Lendwise - 32 Bit") : QStringLiteral("ABC Company"));
    QCOMPARE(stored().contains(QStringLiteral("Amy|Zimmer")), !deleted);
    // Deleting a person must not touch titles: all those lent to Amy remain, plus the one of the
    // other borrower.
    QCOMPARE(db_->scalar(QStringLiteral("SELECT count(*) FROM Tit")).toInt(), lent + 1);
}

void TestFrmPeo::deletingTheLastPersonEmptiesListAndNumber()
{
    db_->addPerson(QStringLiteral("Ann"), QStringLiteral("Lee"));
    openWindow();
    // No selection is needed, as the only person is current from the start.
    perform(QStringLiteral("Delete"));

    QVERIFY(stored().isEmpty());
    QVERIFY(listed().isEmpty());
    // With nobody left the number box must be empty, not 0 or the number just deleted.
    QCOMPARE(box(lw::FrmPeoNames::TxtPeoID)->text(), QString());
    QCOMPARE(box(QStringLiteral("TxtPeo(1)"))->text(), QString());
    // Drops the question of the first Delete, so the second one's message stands alone. That
    // second press must find no current record.
    messages_->clear();
    perform(QStringLiteral("Delete"));
    QCOMPARE(messages_->described(), QStringList{notice(NoCurrentRecord)});
}

void TestFrmPeo::tooLongValueIsRefusedWithTheStoreSentence_data()
{
    // The width is the longest text the column takes. The test types one character more, so 16
    // letters for a width of 15.
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("mode");
    QTest::newRow("first name while adding") << QStringLiteral("Add") << 0 << QStringLiteral("PeoFname") << 15 << 1;
    QTest::newRow("last name while adding") << QStringLiteral("Add") << 1 << QStringLiteral("PeoLname") << 15 << 1;
    QTest::newRow("first user field while editing") << QStringLiteral("Edit") << 2 << QStringLiteral("PeoT1") << 50 << 2;
}

void TestFrmPeo::tooLongValueIsRefusedWithTheStoreSentence()
{
    QFETCH(QString, start);
    QFETCH(int, field);
    QFETCH(QString, column);
    QFETCH(int, width);
    QFETCH(int, mode);
    addPeople();
    openWindow();
    perform(start);
    // A last name is needed before Save gets as far as the length check. When the last name itself
    // is being tested, the long text fills it.
    if (field != 1)
        type(1, QStringLiteral("Lee"));
    const QString tooLong(width + 1, QLatin1Char('w'));
    type(field, tooLong);
    perform(QStringLiteral("Save"));

    QCOMPARE(messages_->shown().size(), 1);
    QCOMPARE(messages_->last().kind, MessageKind::Stop);
    QCOMPARE(messages_->last().caption, QStringLiteral("Lendwise - 32 Bit"));
    QVERIFY2(messages_->last().text.contains(QStringLiteral("at most %1 characters").arg(width)),
             qPrintable(messages_->last().text));
    // After the refusal both the mode and the typed text must be as before, so the user can
    // shorten the text and save again.
    QCOMPARE(int(lw::globals().PeoMode), mode);
    QCOMPARE(box(lw::FrmPeoNames::TxtPeo(field))->text(), tooLong);
    QCOMPARE(stored(), Stored);

    // The list stays locked: a click in it cannot drop what was typed.
    auto *list = window_->findChild<QTableView *>(lw::FrmPeoNames::dbgPeo);
    QVERIFY(!list->isEnabled());
    // Clicks the last row of the locked list; the checks after it show that neither the box nor
    // the mode moved.
    select(listed().constLast());
    QCOMPARE(box(lw::FrmPeoNames::TxtPeo(field))->text(), tooLong);
    QCOMPARE(int(lw::globals().PeoMode), mode);

    // Shortened, it saves, and the list is free again.
    type(field, tooLong.left(width));
    perform(QStringLiteral("Save"));
    // The count still includes the first refusal, so 1 means that the second Save brought no new
    // message.
    QCOMPARE(messages_->shown().size(), 1);
    QCOMPARE(int(lw::globals().PeoMode), int(lw::EditModeBrowse));
    QVERIFY(list->isEnabled());
    // The column name is put into the text because a name cannot be bound as a parameter; the
    // value is bound.
    QCOMPARE(db_->scalar(QStringLiteral("SELECT count(*) FROM Peo WHERE %1 = ?").arg(column), {tooLong.left(width)}).toInt(), 1);
}

void TestFrmPeo::enterWalksTheFieldsToSaveAndLightsIt()
{
    openWindow();
    perform(QStringLiteral("Add"));
    for (int i = 0; i < 6; ++i) {
        QLineEdit *field = box(lw::FrmPeoNames::TxtPeo(i));
        // The focus may move a little after the key press, so the test waits for it before it
        // looks at the colours.
        QTRY_COMPARE(QApplication::focusWidget(), field);
        QCOMPARE(colour(lw::FrmPeoNames::LabPeo(i)), lw::HighlightColour);
        // The light must move along with the focus, so the label just left has to be dark again.
        if (i > 0)
            QCOMPARE(colour(lw::FrmPeoNames::LabPeo(i - 1)), lw::NormalColour);
        // Each box gets its own text, v0 to v5, so two boxes saved into each other's columns would
        // show in the joined result.
        QTest::keyClicks(field, QStringLiteral("v%1").arg(i));
        QTest::keyClick(field, Qt::Key_Return);
    }
    // The card code is stored without the blanks around it, and compared exactly.
    QLineEdit *card = box(lw::FrmPeoNames::TxtPeoCardCode);
    QTRY_COMPARE(QApplication::focusWidget(), card);
    QCOMPARE(colour(lw::FrmPeoNames::LabPeoCardCode), lw::HighlightColour);
    QTest::keyClicks(card, QStringLiteral("  Badge-7 "));
    QTest::keyClick(card, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget()->objectName(), lw::FrmPeoNames::CmdPeoSave);
    QCOMPARE(colour(lw::FrmPeoNames::LabPeoCardCode), lw::NormalColour);
    QCOMPARE(colour(lw::FrmPeoNames::PnlPeoSave), lw::HighlightColour);
    QCOMPARE(colour(lw::FrmPeoNames::PnlPeoAdd), lw::NormalColour);

    // Return on the focused Save button must save, so a person can be entered without the mouse.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The table was empty at the start, so the query needs no condition to find the one person.
    QCOMPARE(db_->scalar(QStringLiteral("SELECT PeoFname || PeoLname || PeoT1 || PeoT2 || PeoT3 || PeoT4 FROM Peo")).toString(),
             QStringLiteral("v0v1v2v3v4v5"));
    QCOMPARE(db_->scalar(QStringLiteral("SELECT CardCode FROM Peo")).toString(), QStringLiteral("Badge-7"));
    QVERIFY(messages_->shown().isEmpty());
}

void TestFrmPeo::fieldsRefuseTypingWhileBrowsing()
{
    addPeople();
    openWindow();
    QLineEdit *field = box(QStringLiteral("TxtPeo(3)"));
    QTest::mouseClick(field, Qt::LeftButton);
    // A click into a box while browsing sends the focus on to the Edit button, so the letters
    // typed next never reach the box. The people added here have no user fields, hence the empty
    // text expected at the end.
    QTRY_COMPARE(QApplication::focusWidget()->objectName(), lw::FrmPeoNames::CmdPeoEdit);
    QCOMPARE(colour(QStringLiteral("LabPeo(3)")), lw::NormalColour);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("zz"));
    QCOMPARE(field->text(), QString());
}

void TestFrmPeo::deleteAfterAnotherLoadGuardsThePersonOnFile()
{
    addPeople();
    // Zoe is first in store order and so the person on file behind the unfinished addition. Her
    // one title out makes the guard's answer tell who was checked.
    const qint64 zoe = idOf(QStringLiteral("Zoe|Adams"));
    db_->addTitle(QStringLiteral("Emma"), QStringLiteral("Books"), {{"PeoID", zoe}, {"Status", "Out"}});
    openWindow();
    perform(QStringLiteral("Add"));
    type(0, QStringLiteral("New"));
    type(1, QStringLiteral("Person"));
    lw::resetAllEditModes(); // what the titles and setup windows' loads do

    // The boxes still show New Person, but the mode is browsing. Delete must go by Zoe's record
    // and be stopped, and the boxes must turn back to her number.
    perform(QStringLiteral("Delete"));
    QCOMPARE(messages_->described(), QStringList{stop(OneTitleOut)});
    QCOMPARE(stored(), Stored);
    QCOMPARE(box(lw::FrmPeoNames::TxtPeoID)->text(), QString::number(zoe));
}

void TestFrmPeo::editAfterAnotherLoadStartsFromThePersonOnFile()
{
    addPeople();
    openWindow();
    perform(QStringLiteral("Add"));
    type(0, QStringLiteral("New"));
    type(1, QStringLiteral("Person"));
    lw::resetAllEditModes();

    // The mode was reset from outside, so there is no addition left to save, although the boxes
    // still show its text.
    perform(QStringLiteral("Save"));
    QCOMPARE(messages_->described(), QStringList{notice(NothingToSave)});
    perform(QStringLiteral("Edit"));
    // Edit must fill the boxes again from Zoe's record. Without that, the Save that follows would
    // write New Person over her.
    QCOMPARE(box(QStringLiteral("TxtPeo(0)"))->text(), QStringLiteral("Zoe"));
    perform(QStringLiteral("Save"));
    QCOMPARE(stored(), Stored);
}

void TestFrmPeo::loadPutsEveryWindowBackToBrowsing()
{
    lw::ModuleGlobals &g = lw::globals();
    // All four modes are given values other than browsing first, so a zero afterwards can only
    // come from the window's load.
    g.CatMode = lw::EditModeAdding;
    g.PeoMode = lw::EditModeEditing;
    g.TitMode = lw::EditModeAdding;
    g.DefMode = lw::EditModeEditing;
    openWindow();
    QCOMPARE((QList<int>{g.CatMode, g.PeoMode, g.TitMode, g.DefMode}), (QList<int>{0, 0, 0, 0}));
}

void TestFrmPeo::categoriesLoadLeavesAnAdditionHereAlone()
{
    openWindow();
    perform(QStringLiteral("Add"));
    type(1, QStringLiteral("Lee"));
    // Set to a value that a reset would change, so the check below can tell whether the load of
    // the other window touched it.
    lw::globals().TitMode = lw::EditModeEditing;
    {
        // Building the categories window runs its load, and the end of the block destroys it.
        // Unlike the people window, it must leave the modes of people and titles as they are, so
        // the addition can still be saved.
        lw::FrmCat categories;
    }
    QCOMPARE(int(lw::globals().PeoMode), int(lw::EditModeAdding));
    QCOMPARE(int(lw::globals().TitMode), int(lw::EditModeEditing));
    QApplication::setActiveWindow(window_.get());
    perform(QStringLiteral("Save"));
    QCOMPARE(stored(), QStringList{"|Lee"});
}

void TestFrmPeo::closingByTheFrameDropsTheUnsavedRow_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("adding") << QStringList{"Add", "Type1:Lee"};
    QTest::newRow("editing") << QStringList{"Select:Amy|Zimmer", "Edit", "Type1:Zane"};
}

void TestFrmPeo::closingByTheFrameDropsTheUnsavedRow()
{
    QFETCH(QStringList, steps);
    addPeople();
    openWindow();
    for (const QString &step : steps)
        perform(step);
    // Closing by the frame drops the edit without asking: the mode is back to browsing, the file
    // is unchanged and no message was shown. The helper is given the owning pointer itself, not
    // just the window's address.
    QVERIFY(lw::test::closeByTheFrame(window_));

    QCOMPARE(int(lw::globals().PeoMode), int(lw::EditModeBrowse));
    QCOMPARE(stored(), Stored);
    QVERIFY(messages_->shown().isEmpty());
}

// Another desk on the server, or another copy of the program on the same file.
void TestFrmPeo::listFollowsAnotherDeskOnlyWhileBrowsing()
{
    addPeople();
    openWindow();
    // Amy is not the first row, so the check of her number after the refresh shows that the
    // current person was kept and not set back to the top.
    select(QStringLiteral("Amy|Zimmer"));
    // A connection of its own to the same library, so its inserts reach the window only through
    // the change feed.
    const lw::store::Connection otherDesk = lw::store::openLibrary(db_->path());

    otherDesk.execute(QStringLiteral("INSERT INTO Peo (PeoFname, PeoLname) VALUES ('Cy', 'Young')"));

    // The news comes by way of the event loop, so the test keeps it running and looks again for up
    // to ten seconds.
    QTRY_VERIFY_WITH_TIMEOUT(listed().contains(QStringLiteral("Cy|Young")), 10000);
    QCOMPARE(box(QStringLiteral("TxtPeoID"))->text(), QString::number(idOf(QStringLiteral("Amy|Zimmer"))));

    perform(QStringLiteral("Edit"));
    type(1, QStringLiteral("Typed"));
    // Watched from before the insert, so the signal cannot slip by. Once it has arrived, a missing
    // Di is due to the edit in progress and not to news still on its way.
    QSignalSpy told(&lw::store::changeFeed(), &lw::store::ChangeFeed::tablesChanged);
    otherDesk.execute(QStringLiteral("INSERT INTO Peo (PeoFname, PeoLname) VALUES ('Di', 'Evans')"));
    QVERIFY(told.wait(10000));

    QVERIFY(!listed().contains(QStringLiteral("Di|Evans")));
    // A refresh during the edit would have put the stored last name over the typed one.
    QCOMPARE(box(QStringLiteral("TxtPeo(1)"))->text(), QStringLiteral("Typed"));
    QCOMPARE(int(lw::globals().PeoMode), int(lw::EditModeEditing));

    // What it missed while editing it reads once it browses again.
    perform(QStringLiteral("Cancel"));
    QTRY_VERIFY_WITH_TIMEOUT(listed().contains(QStringLiteral("Di|Evans")), 10000);
}

// A desk left idle while the server dropped its connection (a restart, a network cut) connects
// again by itself and hears what another desk changed meanwhile.
void TestFrmPeo::anIdleDeskConnectsAgainByItselfAndFollows()
{
    if (!db_->isServer())
        QSKIP("Only a server tells of other desks' changes.");
    addPeople();
    openWindow();
    const lw::store::Connection otherDesk = lw::store::openLibrary(db_->path());
    // The process number of this program's own server connection, which the other desk then ends
    // with PostgreSQL's pg_terminate_backend.
    const int pid = lw::globals().AppDatabase.server().backendPid();
    lw::store::Statement kill(otherDesk, QStringLiteral("SELECT pg_terminate_backend(?)"));
    kill.bind(1, pid);
    QVERIFY(kill.step());

    // This insert comes right after the cut, so its notice may be lost. The window must therefore
    // read the list anew once it is connected again.
    otherDesk.execute(QStringLiteral("INSERT INTO Peo (PeoFname, PeoLname) VALUES ('Cy', 'Young')"));

    // Allows more time than the other waits, since the lost connection has to be noticed and made
    // again first.
    QTRY_VERIFY_WITH_TIMEOUT(listed().contains(QStringLiteral("Cy|Young")), 15000);
    // A different process number proves that a new connection was made, and the empty problem text
    // that the feed has recovered.
    QVERIFY(lw::globals().AppDatabase.server().backendPid() != pid);
    QVERIFY(lw::store::changeFeed().problem().isEmpty());
}

void TestFrmPeo::foundPersonBecomesCurrent_data()
{
    // The columns are the text typed into the search box, the rows it must find in order, and the
    // first name that is current after Enter. A found row has six parts: first name, last name and
    // the four user fields, so Desk 9 in PeoT3 stands fifth.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("found");
    QTest::addColumn<QString>("current");
    // The search runs across both names: bob ad is found in Bob Adams, although neither name holds
    // it alone.
    QTest::newRow("first and last name as one") << "bob ad" << QStringList{"Bob|Adams||||"} << "Bob";
    // Cy was added before Zoë, yet Ängström comes before Dunn, so the result is sorted by last
    // name with the accent ignored. Enter takes the first one, Zoë.
    QTest::newRow("a user field, letter case aside, by name") << "DESK" << QStringList{"Zoë|Ängström|||Desk 2|", "Cy|Dunn|||Desk 9|"}
                                                              << "Zoë";
    // Plain letters must find accented ones, while Zoe Adams is not found because her last name
    // does not begin with ang.
    QTest::newRow("accents aside") << "zoe ang" << QStringList{"Zoë|Ängström|||Desk 2|"} << "Zoë";
    QTest::newRow("added since the window read its list") << "late" << QStringList{"Kim|Late||||"} << "Kim";
}

// Found through the Find button (or Ctrl+F); Enter makes the first one found current.
void TestFrmPeo::foundPersonBecomesCurrent()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, found);
    QFETCH(QString, current);
    addPeople();
    db_->addPerson(QStringLiteral("Cy"), QStringLiteral("Dunn"), {{QStringLiteral("PeoT3"), QStringLiteral("Desk 9")}});
    db_->addPerson(QStringLiteral("Zoë"), QStringLiteral("Ängström"), {{QStringLiteral("PeoT3"), QStringLiteral("Desk 2")}});
    openWindow();
    // Kim is added after the window has read its list, so the search must ask the library, and
    // Enter must make her current although the list did not have her.
    db_->addPerson(QStringLiteral("Kim"), QStringLiteral("Late"));
    click(lw::FrmPeoNames::CmdPeoFind);
    auto *find = window_->findChild<QWidget *>(QStringLiteral("FrmFind"));
    QVERIFY(find && find->isVisible());
    auto *text = find->findChild<QLineEdit *>(QStringLiteral("TxtFind"));
    // The results are read straight after this with no wait, so the search has to run at once when
    // the text changes.
    text->insert(typed);
    const QAbstractItemModel *rows = find->findChild<QTableView *>(QStringLiteral("dbgFind"))->model();
    QStringList shown;
    for (int row = 0; row < rows->rowCount(); ++row) {
        QStringList columns;
        for (int column = 0; column < rows->columnCount(); ++column)
            columns.append(rows->index(row, column).data().toString());
        shown.append(columns.join(QLatin1Char('|')));
    }
    QCOMPARE(shown, found);

    QTest::keyClick(text, Qt::Key_Return);

    QCOMPARE(box(QStringLiteral("TxtPeo(0)"))->text(), current);
    // The names looked up here are exact, so Zoë does not match Zoe Adams and each first name in
    // the data belongs to one person.
    QCOMPARE(box(lw::FrmPeoNames::TxtPeoID)->text().toLongLong(),
             db_->scalar(QStringLiteral("SELECT PeoID FROM Peo WHERE PeoFname = ?"), {current}).toLongLong());
    QVERIFY(messages_->shown().isEmpty());
}

QTEST_MAIN(TestFrmPeo)
#include "tst_frmpeo.moc"
