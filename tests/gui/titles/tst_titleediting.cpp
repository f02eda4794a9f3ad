/*
 * Runs the add, edit, save, cancel and delete commands of the titles window as a user would, and
 * checks the notices, the update mode, the focus, the colours and the stored rows after them. Each
 * test gets a fresh fixture from init(), and most fill it with addBooks() before opening the
 * window. The update mode lives in globals(), outside the window, so tests read it there and some
 * set it directly. Tests with a _data slot run once for each of its rows.
 */
#include "gui/titles/FrmTit.h"
#include "TitlesFixture.h"

#include "gui/app/Globals.h"
#include "gui/conventions/EditMode.h"
#include "gui/conventions/Panel3D.h"
#include "store/DataControl.h"
#include "support/WindowDriver.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTableView>
#include <QTest>

#include <algorithm>

using namespace lw;
using Fixture = test::TitlesFixture;
using Field = FrmTit::TitleField;

namespace {

// The notices are compared in full, so a change of wording in the window has to be repeated here.
const QString AlreadyUpdating = QStringLiteral(
    "You are already in update mode. You must save or cancel the current entry before you can add another title.");
const QString NoCategories = QStringLiteral(
    "You don't have any categories on file. Before you add any titles, you must have at least one category on file. "
    "Each title must be assigned to a category.");
const QString ChooseCategory = QStringLiteral("Please select a category for the new title first");
const QString BlankCategory = QStringLiteral(
    "You can't save a title under blank category. If you don't want to add this record now, click the CANCEL button "
    "to cancel the addition.");
const QString BlankTitle = QStringLiteral(
    "You can't save a blank title. If you don't want to add this record now, click the CANCEL button to cancel the "
    "addition.");
// Raised on leaving the category box, not by the save, and shown as a plain message under another
// caption than the notices above.
const QString InvalidCategory = QStringLiteral(
    "Invalid category. Perhaps you did not spell the category correctly. Either correct the spelling or click on on one "
    "of the available categories in the categories drop-down list control.");

} // namespace

class TestTitleEditing : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void addIsRefusedInThisOrder_data();
    void addIsRefusedInThisOrder();
    void addBeginsANewTitleInTheChosenCategory();
    void savedNewTitleStaysInViewAndCurrent();
    void aSavedTitleTakesItsSortedPlaceAndTheLetterJumpLandsOnIt_data();
    void aSavedTitleTakesItsSortedPlaceAndTheLetterJumpLandsOnIt();
    void editIsRefusedWhileUpdatingOrWithoutATitle();
    void editedTitleIsStoredInPlace();
    void saveChecksInThisOrderAndKeepsTheMode_data();
    void saveChecksInThisOrderAndKeepsTheMode();
    void saveWhileBrowsingStoresWhatTheBoxesShow();
    void cancelDropsTheChangeAndListsTheCategoryByName();
    void cancelWithAllCategoriesListsNoTitle();
    void cancelWhileBrowsingClosesTheWindow();
    void deleteIsRefused_data();
    void deleteIsRefused();
    void deleteMakesTheFollowingTitleCurrent_data();
    void deleteMakesTheFollowingTitleCurrent();
    void leavingADateBoxTestsTheDate_data();
    void leavingADateBoxTestsTheDate();
    void aDateBoxLeftUnchangedIsNeitherTestedNorRewritten_data();
    void aDateBoxLeftUnchangedIsNeitherTestedNorRewritten();
    void aDateTypedUnderOneLocaleReadsTheSameUnderAnother();
    void leavingTheCategoryBoxLooksTheCategoryUp_data();
    void leavingTheCategoryBoxLooksTheCategoryUp();
    void typedCategoryChangesTheNameButNotTheNumber();
    void typedCategoryInAnyScriptIsSavedUnderItsCategory();
    void fieldsRefuseTheFocusWhileBrowsing();
    void enterWalksTheFieldsToSave();
    void loanBoxesPassTheFocusOn();
    void storeRefusalKeepsTheModeAndTheTypedValues_data();
    void storeRefusalKeepsTheModeAndTheTypedValues();
    void titleDeletedMeanwhileIsNotReportedAsSaved();
    void additionLeftByAnotherWindowsLoadIsNeverWrittenOverAnotherTitle();
    void closingWhileAddingStoresNothingAndTestsNothing();

private:
    void addBooks();
    void type(int index, const QString &text);
    QColor panelColour(const QString &name) const;

    std::unique_ptr<Fixture> fx;
    // Both numbers stay 0 until addBooks() has run, so only tests that call it may compare with
    // them.
    qint64 books = 0;
    qint64 tapes = 0;
};

void TestTitleEditing::init()
{
    // QtTest calls this before every test function and again for every data row, so no row sees
    // the titles or the mode changes of another.
    fx = std::make_unique<Fixture>();
}

void TestTitleEditing::cleanup()
{
    fx.reset();
}

// Fills the database with two categories and five titles, two of which carry the name of one
// category and the number of the other. That tells apart the window's two ways of listing:
// choosing Books goes by number and gives Atlas of Birds, Quiet Mind and Zen Garden, while
// cancelling goes by name and gives Zen Garden, Atlas of Birds and Moby Dick. Many expected lists
// and counts below rest on these rows.
void TestTitleEditing::addBooks()
{
    books = fx->database.addCategory(QStringLiteral("Books"));
    tapes = fx->database.addCategory(QStringLiteral("Tapes"));
    // Added out of alphabetical order on purpose of the checks: a sorted list starts with Atlas of
    // Birds, one in the store's order with Zen Garden.
    fx->database.addTitle(QStringLiteral("Zen Garden"), QStringLiteral("Books"));
    // The only title that is out, so Books with status In drops it, and Tapes with status Out
    // lists nothing.
    fx->database.addTitle(QStringLiteral("Atlas of Birds"), QStringLiteral("Books"), {{QStringLiteral("Status"), QStringLiteral("Out")}});
    // Named under Tapes but numbered under Books, so it appears when Books is chosen from the
    // list.
    fx->database.addTitle(QStringLiteral("Quiet Mind"), QStringLiteral("Tapes"), {{QStringLiteral("CatNumb"), books}});
    // The reverse case: it appears under Books only when the titles are listed by category name.
    fx->database.addTitle(QStringLiteral("Moby Dick"), QStringLiteral("Books"), {{QStringLiteral("CatNumb"), tapes}});
    fx->database.addTitle(QStringLiteral("Harvest"), QStringLiteral("Tapes"));
}

// Types into a box as a user would: clicking into it first, so that its events run.
void TestTitleEditing::type(int index, const QString &text)
{
    QLineEdit *box = fx->box(index);
    // Taking the focus makes the box left behind run its own checks, so the order in which a test
    // types into boxes matters.
    box->setFocus(Qt::MouseFocusReason);
    // With everything selected the new text replaces the old instead of being added to it.
    box->selectAll();
    const bool keyable = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    // Empty text is handled first, because all_of is true for an empty range and typing no keys
    // would leave the old text in place. Delete removes the selection.
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    else if (keyable)
        QTest::keyClicks(box, text);
    else
        box->insert(text); // the test's keyboard has keys for ASCII only; an input method puts the rest in
}

QColor TestTitleEditing::panelColour(const QString &name) const
{
    return backColour(fx->window().findChild<QWidget *>(name));
}

void TestTitleEditing::addIsRefusedInThisOrder_data()
{
    QTest::addColumn<bool>("categoriesOnFile");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("notice");
    QTest::newRow("while adding") << true << "CmdTitAdd" << AlreadyUpdating;
    QTest::newRow("while editing") << true << "CmdTitEdit" << AlreadyUpdating;
    // "editing" is no button name. The test sets the mode itself for this row, since the Edit
    // button needs a title.
    QTest::newRow("updating comes before an empty category list") << false << "editing" << AlreadyUpdating;
    QTest::newRow("no category on file") << false << QString() << NoCategories;
    // The window opens on All Categories, so this row gets its situation by choosing nothing.
    QTest::newRow("All Categories chosen") << true << QString() << ChooseCategory;
}

void TestTitleEditing::addIsRefusedInThisOrder()
{
    QFETCH(bool, categoriesOnFile);
    QFETCH(QString, before);
    QFETCH(QString, notice);
    // The rows without categories also clear the table, so the result doesn't depend on what a
    // fresh database brings along.
    if (categoriesOnFile)
        addBooks();
    else
        fx->database.execute(QStringLiteral("DELETE FROM Cat"));
    fx->open();
    if (before == QLatin1String("editing")) {
        // With no category there is no title to edit; the mode is what counts.
        globals().TitMode = EditModeEditing;
    } else if (!before.isEmpty()) {
        // The remaining values are button names. Add needs a chosen category, or the first click
        // would itself be refused.
        fx->chooseCategory(QStringLiteral("Books"));
        fx->click(before);
    }
    // Taken after the first command, so the last check shows that a refused Add leaves either
    // update mode as it was.
    const qint16 mode = globals().TitMode;
    fx->messages.clear();
    fx->click(lw::FrmTitNames::CmdTitAdd);
    QCOMPARE(fx->messages.texts(), QStringList{notice});
    QCOMPARE(fx->messages.last().kind, MessageKind::Notice);
    QCOMPARE(fx->messages.last().caption, QStringLiteral("ABC Company"));
    QCOMPARE(globals().TitMode, mode);
}

void TestTitleEditing::addBeginsANewTitleInTheChosenCategory()
{
    addBooks();
    fx->open();
    fx->chooseCategory(QStringLiteral("Books"));
    fx->click(lw::FrmTitNames::CmdTitAdd);
    QCOMPARE(globals().TitMode, qint16(EditModeAdding));
    QCOMPARE(fx->box(Field::FieldCategory)->text(), QStringLiteral("Books"));
    QCOMPARE(fx->box(Field::FieldCategoryNumber)->text(), QString::number(books));
    QCOMPARE(fx->box(Field::FieldStatus)->text(), QStringLiteral("In"));
    // The indexes left out belong to the three boxes checked just above, which an addition fills
    // in beforehand.
    for (const int empty : {1, 2, 3, 4, 5, 7, 8, 9, 10})
        QVERIFY2(fx->box(empty)->text().isEmpty(), qPrintable(QString::number(empty)));
    // The list is locked during an update, so no other row can become current under the typed
    // values.
    QVERIFY(!fx->grid()->isEnabled());
    QCOMPARE(panelColour(lw::FrmTitNames::PnlTitAdd), HighlightColour);
    QCOMPARE(fx->focused(), fx->box(Field::FieldTitle));
    QCOMPARE(backColour(fx->label(Field::FieldTitle)), HighlightColour);
    QVERIFY(fx->messages.shown().isEmpty());
}

void TestTitleEditing::savedNewTitleStaysInViewAndCurrent()
{
    addBooks();
    fx->open();
    fx->chooseCategory(QStringLiteral("Books"));
    fx->click(lw::FrmTitNames::CmdTitAdd);
    // Aardvarks sorts before every title of addBooks(), which is why row 0 is expected after the
    // save.
    type(Field::FieldTitle, QStringLiteral("Aardvarks"));
    type(Field::FieldCost, QStringLiteral("12.50"));
    type(Field::FieldUser3, QStringLiteral("third field"));
    fx->click(lw::FrmTitNames::CmdTitSave);

    QVERIFY(fx->messages.shown().isEmpty());
    QCOMPARE(globals().TitMode, qint16(EditModeBrowse));
    QCOMPARE(fx->stored(QStringLiteral("CatDesc"), QStringLiteral("Aardvarks")).toString(), QStringLiteral("Books"));
    QCOMPARE(fx->stored(QStringLiteral("CatNumb"), QStringLiteral("Aardvarks")).toLongLong(), books);
    QCOMPARE(fx->stored(QStringLiteral("Status"), QStringLiteral("Aardvarks")).toString(), QStringLiteral("In"));
    // The cost comes back as it was typed, with its trailing zero, and not as the number 12.5.
    QCOMPARE(fx->stored(QStringLiteral("TitleCost"), QStringLiteral("Aardvarks")).toString(), QStringLiteral("12.50"));
    QCOMPARE(fx->stored(QStringLiteral("T3"), QStringLiteral("Aardvarks")).toString(), QStringLiteral("third field"));
    // Added on the clock's day, which the labels choose by.
    QCOMPARE(fx->stored(QStringLiteral("Added"), QStringLiteral("Aardvarks")).toString(), QStringLiteral("2026-12-20"));
    // The new title takes its sorted place and stays current.
    QCOMPARE(fx->listedTitles().first(), QStringLiteral("Aardvarks"));
    // Grid row and text boxes are checked apart, since the grid could show the right row while the
    // boxes still hold another title.
    QCOMPARE(fx->currentRow(), 0);
    QCOMPARE(fx->currentTitle(), QStringLiteral("Aardvarks"));
    QVERIFY(fx->grid()->isEnabled());
    for (const char *panel : {"PnlTitAdd", "PnlTitEdit", "PnlTitSave"})
        QCOMPARE(panelColour(QString::fromLatin1(panel)), NormalColour);
    QCOMPARE(fx->focused(), fx->button(lw::FrmTitNames::CmdTitAdd));
}

void TestTitleEditing::aSavedTitleTakesItsSortedPlaceAndTheLetterJumpLandsOnIt_data()
{
    // The expected lists hold the titles numbered under Books. Renaming Atlas of Birds to Yak, for
    // example, moves it from the first place to the one between Quiet Mind and Zen Garden.
    QTest::addColumn<QString>("edited"); // empty: a new title
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("a new title") << "" << "Lions" << QStringList{"Atlas of Birds", "Lions", "Quiet Mind", "Zen Garden"};
    QTest::newRow("renamed from Z to L") << "Zen Garden" << "Lions" << QStringList{"Atlas of Birds", "Lions", "Quiet Mind"};
    QTest::newRow("renamed from A to Y") << "Atlas of Birds" << "Yak" << QStringList{"Quiet Mind", "Yak", "Zen Garden"};
    // Two titles begin with A here, so the letter jump has to land on the first of them in sorted
    // order.
    QTest::newRow("renamed to sort first") << "Quiet Mind" << "Aardvarks" << QStringList{"Aardvarks", "Atlas of Birds", "Zen Garden"};
}

void TestTitleEditing::aSavedTitleTakesItsSortedPlaceAndTheLetterJumpLandsOnIt()
{
    QFETCH(QString, edited);
    QFETCH(QString, saved);
    QFETCH(QStringList, listed);
    addBooks();
    fx->open();
    fx->chooseCategory(QStringLiteral("Books"));
    if (edited.isEmpty()) {
        fx->click(lw::FrmTitNames::CmdTitAdd);
    } else {
        fx->clickTitleRow(edited);
        fx->click(lw::FrmTitNames::CmdTitEdit);
    }
    type(Field::FieldTitle, saved);
    fx->click(lw::FrmTitNames::CmdTitSave);

    QVERIFY(fx->messages.shown().isEmpty());
    QCOMPARE(fx->listedTitles(), listed);
    QCOMPARE(fx->currentTitle(), saved);
    // Another title is made current first, or the jump would pass without moving at all. For
    // Aardvarks, which is first, that is Zen Garden; for Lions it is Atlas of Birds.
    fx->clickTitleRow(listed.first() == saved ? listed.last() : listed.first());
    // The jump works from the sorted order, so it would miss a title that the save had left in its
    // old place.
    test::clickLetter(fx->window(), saved.at(0));
    QCOMPARE(fx->currentTitle(), saved);
}

void TestTitleEditing::editIsRefusedWhileUpdatingOrWithoutATitle()
{
    addBooks();
    fx->open();
    fx->chooseCategory(QStringLiteral("Books"));
    fx->click(lw::FrmTitNames::CmdTitAdd);
    // Edit is refused during an addition too, and the mode must stay at adding instead of
    // switching to editing.
    fx->click(lw::FrmTitNames::CmdTitEdit);
    QCOMPARE(fx->messages.texts(), QStringList{QStringLiteral("You are already adding or editing a title. You must save or "
                                                              "cancel the current before you can use this command.")});
    QCOMPARE(globals().TitMode, qint16(EditModeAdding));

    // Back to browsing first, so that the second refusal comes from the missing title and not from
    // the mode.
    fx->click(lw::FrmTitNames::CmdTitCancel);
    fx->database.execute(QStringLiteral("DELETE FROM Tit"));
    // The rows were deleted behind the window's back. Choosing a category makes it list again and
    // find nothing to select.
    fx->chooseCategory(QStringLiteral("Tapes"));
    fx->messages.clear();
    fx->click(lw::FrmTitNames::CmdTitEdit);
    QCOMPARE(fx->messages.texts(),
             QStringList{QStringLiteral("No record selected. To edit a pre-existing record, you must first click on it in "
                                        "the list to select it. Then you may edit it. If there are no titles records, you "
                                        "click ADD to create one.")});
    QCOMPARE(globals().TitMode, qint16(EditModeBrowse));
}

void TestTitleEditing::editedTitleIsStoredInPlace()
{
    addBooks();
    fx->open();
    fx->chooseCategory(QStringLiteral("Books"));
    fx->clickTitleRow(QStringLiteral("Zen Garden"));
    fx->click(lw::FrmTitNames::CmdTitEdit);
    QCOMPARE(globals().TitMode, qint16(EditModeEditing));
    QCOMPARE(panelColour(lw::FrmTitNames::PnlTitEdit), HighlightColour);
    QVERIFY(!fx->grid()->isEnabled());
    QCOMPARE(fx->focused(), fx->box(Field::FieldTitle));
    // The new name is used to look up the row from here on, so finding it also shows that the
    // rename was stored.
    type(Field::FieldTitle, QStringLiteral("Zen Gardens"));
    type(Field::FieldUser1, QStringLiteral("Kyoto"));
    fx->click(lw::FrmTitNames::CmdTitSave);

    QCOMPARE(globals().TitMode, qint16(EditModeBrowse));
    QCOMPARE(fx->stored(QStringLiteral("T1"), QStringLiteral("Zen Gardens")).toString(), QStringLiteral("Kyoto"));
    // An edit is no addition: a title of no known day keeps none.
    QVERIFY(fx->stored(QStringLiteral("Added"), QStringLiteral("Zen Gardens")).toString().isEmpty());
    // Still the five titles of addBooks(): the save changed the row and didn't add a second one.
    QCOMPARE(fx->titleCount(), 5);
    QCOMPARE(fx->currentTitle(), QStringLiteral("Zen Gardens"));
    // A rename can move the row, so the grid's current row is checked against the name and not
    // against a fixed number.
    QCOMPARE(fx->listedTitles().at(fx->currentRow()), QStringLiteral("Zen Gardens"));
    QCOMPARE(panelColour(lw::FrmTitNames::PnlTitEdit), NormalColour);
}

void TestTitleEditing::saveChecksInThisOrderAndKeepsTheMode_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("notice");
    // With both boxes blank two notices would be due, and only the one about the category may
    // appear.
    QTest::newRow("adding, both blank: the category first") << "CmdTitAdd" << "" << "" << BlankCategory;
    // Blanks alone count as empty, for the category here and for the title in the next row.
    QTest::newRow("adding, category of blanks") << "CmdTitAdd" << "   " << "Aardvarks" << BlankCategory;
    QTest::newRow("adding, title of blanks") << "CmdTitAdd" << "Books" << "   " << BlankTitle;
    QTest::newRow("editing uses the same words, category") << "CmdTitEdit" << "" << "Zen" << BlankCategory;
    QTest::newRow("editing uses the same words, title") << "CmdTitEdit" << "Books" << "" << BlankTitle;
}

void TestTitleEditing::saveChecksInThisOrderAndKeepsTheMode()
{
    QFETCH(QString, operation);
    QFETCH(QString, category);
    QFETCH(QString, title);
    QFETCH(QString, notice);
    addBooks();
    fx->open();
    fx->chooseCategory(QStringLiteral("Books"));
    fx->click(operation);
    const qint16 mode = globals().TitMode;
    // setText moves no focus, so the check made on leaving the category box doesn't run and the
    // save meets the bad values itself.
    fx->box(Field::FieldCategory)->setText(category);
    fx->box(Field::FieldTitle)->setText(title);
    fx->click(lw::FrmTitNames::CmdTitSave);

    QCOMPARE(fx->messages.texts(), QStringList{notice});
    QCOMPARE(fx->messages.last().kind, MessageKind::Notice);
    QCOMPARE(globals().TitMode, mode);
    // The typed title is still there after the refusal, so the user can correct the entry and save
    // again.
    QCOMPARE(fx->box(Field::FieldTitle)->text(), title);
    QCOMPARE(fx->titleCount(), 5);
    // The blank category of the editing rows must not have reached the first listed title, Atlas
    // of Birds, which is filed under Books.
    QCOMPARE(fx->stored(QStringLiteral("CatDesc"), fx->listedTitles().first()).toString(), QStringLiteral("Books"));
}

void TestTitleEditing::saveWhileBrowsingStoresWhatTheBoxesShow()
{
    addBooks();
    fx->open();
    fx->chooseCategory(QStringLiteral("Books"));
    fx->clickTitleRow(QStringLiteral("Zen Garden"));
    // The boxes refuse the focus while browsing, so the value is set from code and not typed.
    fx->box(Field::FieldCost)->setText(QStringLiteral("9.99"));
    fx->click(lw::FrmTitNames::CmdTitSave);
    QCOMPARE(fx->stored(QStringLiteral("TitleCost"), QStringLiteral("Zen Garden")).toString(), QStringLiteral("9.99"));
    QVERIFY(fx->messages.shown().isEmpty());
    QCOMPARE(globals().TitMode, qint16(EditModeBrowse));

    fx->chooseCategory(QStringLiteral("Tapes"));
    // Harvest and Moby Dick carry the number of Tapes and neither is out, so the list is empty.
    fx->chooseStatus(lw::FrmTitNames::OptOut);
    QVERIFY(fx->listedTitles().isEmpty());
    // With no current title, Save has no row to write to. It must neither complain nor add one.
    fx->click(lw::FrmTitNames::CmdTitSave);
    QVERIFY(fx->messages.shown().isEmpty());
    QCOMPARE(fx->titleCount(), 5);
}

void TestTitleEditing::cancelDropsTheChangeAndListsTheCategoryByName()
{
    addBooks();
    fx->open();
    fx->chooseCategory(QStringLiteral("Books"));
    fx->chooseStatus(lw::FrmTitNames::OptIn);
    // Listed by number and status: Atlas of Birds is numbered under Books but is out, so it is
    // missing.
    QCOMPARE(fx->listedTitles(), (QStringList{"Quiet Mind", "Zen Garden"}));

    fx->click(lw::FrmTitNames::CmdTitAdd);
    type(Field::FieldTitle, QStringLiteral("Aardvarks"));
    fx->click(lw::FrmTitNames::CmdTitCancel);
    QCOMPARE(fx->titleCount(), 5);
    QCOMPARE(globals().TitMode, qint16(EditModeBrowse));
    QVERIFY(fx->grid()->isEnabled());
    QCOMPARE(panelColour(lw::FrmTitNames::PnlTitAdd), NormalColour);
    // Every title that names the category, whatever its number and status, in the store's order.
    QCOMPARE(fx->listedTitles(), (QStringList{"Zen Garden", "Atlas of Birds", "Moby Dick"}));
    QCOMPARE(fx->currentTitle(), QStringLiteral("Zen Garden"));
    // The category is a parameter of the query and not part of its text, so the wording stays the
    // same for any name.
    QCOMPARE(fx->window().findChild<store::DataControl *>(lw::FrmTitNames::DatTit)->recordSource().wording,
             QStringLiteral("Select * From Tit Where CatDesc = ?"));

    // This title can be clicked only because the cancel before listed by name; its number belongs
    // to Tapes.
    fx->clickTitleRow(QStringLiteral("Moby Dick"));
    fx->click(lw::FrmTitNames::CmdTitEdit);
    type(Field::FieldTitle, QStringLiteral("Moby"));
    fx->click(lw::FrmTitNames::CmdTitCancel);
    // The row is still found under its old name, so the shortened one was dropped.
    QCOMPARE(fx->stored(QStringLiteral("CatDesc"), QStringLiteral("Moby Dick")).toString(), QStringLiteral("Books"));
    QCOMPARE(panelColour(lw::FrmTitNames::PnlTitEdit), NormalColour);
    // Cancel closes the window only while browsing. Here it ended an update, so the window must
    // still be open.
    QVERIFY(fx->window().isVisible());
    QVERIFY(fx->messages.shown().isEmpty());
}

void TestTitleEditing::cancelWithAllCategoriesListsNoTitle()
{
    addBooks();
    fx->open();
    fx->chooseCategory(QStringLiteral("Books"));
    // No row is clicked, as the first listed title is already current after choosing the category.
    fx->click(lw::FrmTitNames::CmdTitEdit);
    fx->chooseCategory(QStringLiteral("All Categories"));
    // Cancel looks for titles that carry the chosen category's name, and none is filed under the
    // words All Categories, so the list comes out empty.
    fx->click(lw::FrmTitNames::CmdTitCancel);
    QVERIFY(fx->listedTitles().isEmpty());
    QCOMPARE(fx->currentTitle(), QString());
    // Choosing a status lists by the usual rule again, under which All Categories sets no limit
    // and all five titles return.
    fx->chooseStatus(lw::FrmTitNames::OptAll);
    QCOMPARE(fx->listedTitles().size(), 5);
}

void TestTitleEditing::cancelWhileBrowsingClosesTheWindow()
{
    fx->open();
    // With no update to drop, the same button serves to close the window, and it does so without a
    // question.
    fx->click(lw::FrmTitNames::CmdTitCancel);
    QVERIFY(!fx->window().isVisible());
    QVERIFY(fx->messages.shown().isEmpty());
}

void TestTitleEditing::deleteIsRefused_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("notice");
    QTest::newRow("while adding") << "adding"
                                  << "You are in the update mode. You cannot delete a record until you save or cancel the "
                                     "changes you are making on the current title record.";
    QTest::newRow("empty list") << "empty list" << "No Current Record";
    QTest::newRow("a title without a name") << "nameless" << "No Current Record";
}

void TestTitleEditing::deleteIsRefused()
{
    QFETCH(QString, situation);
    QFETCH(QString, notice);
    addBooks();
    // The test clicks no row in this case, so it counts on the title of blanks being current when
    // the window opens.
    if (situation == QLatin1String("nameless"))
        fx->database.addTitle(QStringLiteral("  "), QStringLiteral("Books"), {{QStringLiteral("CatNumb"), 0}});
    fx->open();
    if (situation == QLatin1String("adding")) {
        fx->chooseCategory(QStringLiteral("Books"));
        fx->click(lw::FrmTitNames::CmdTitAdd);
    } else if (situation == QLatin1String("empty list")) {
        // The same empty combination as in the browsing test: no title numbered under Tapes is
        // out.
        fx->chooseCategory(QStringLiteral("Tapes"));
        fx->chooseStatus(lw::FrmTitNames::OptOut);
    }
    const qint64 before = fx->titleCount();
    // No answer is queued, because each refusal has to come before the question whether to delete.
    fx->click(lw::FrmTitNames::CmdTitDelete);
    QCOMPARE(fx->messages.texts(), QStringList{notice});
    QCOMPARE(fx->titleCount(), before);
}

void TestTitleEditing::deleteMakesTheFollowingTitleCurrent_data()
{
    QTest::addColumn<QString>("deleted");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("current");
    // The following title takes over: with Quiet Mind gone from between the two others, Zen Garden
    // is current.
    QTest::newRow("from the middle: the next title") << "Quiet Mind" << QStringList{"Atlas of Birds", "Zen Garden"} << "Zen Garden";
    // Nothing follows Zen Garden, so the first title, Atlas of Birds, becomes current and the
    // boxes don't go empty.
    QTest::newRow("the last: the list runs again from its first") << "Zen Garden" << QStringList{"Atlas of Birds", "Quiet Mind"}
                                                                  << "Atlas of Birds";
}

void TestTitleEditing::deleteMakesTheFollowingTitleCurrent()
{
    QFETCH(QString, deleted);
    QFETCH(QStringList, listed);
    QFETCH(QString, current);
    addBooks();
    fx->open();
    fx->chooseCategory(QStringLiteral("Books"));
    fx->clickTitleRow(deleted);

    // Answering No comes first, to show that the question alone changes neither the rows nor the
    // current title.
    fx->messages.answerNext(AnswerNo);
    fx->click(lw::FrmTitNames::CmdTitDelete);
    QCOMPARE(fx->messages.texts(), QStringList{QStringLiteral("Are you sure you want to delete this title?")});
    QCOMPARE(fx->messages.last().kind, MessageKind::YesNo);
    QCOMPARE(fx->titleCount(), 5);
    QCOMPARE(fx->currentTitle(), deleted);

    fx->messages.answerNext(AnswerYes);
    fx->click(lw::FrmTitNames::CmdTitDelete);
    // One row fewer in the whole table, so only the confirmed title went, and the refused attempt
    // before it removed nothing.
    QCOMPARE(fx->titleCount(), 4);
    QCOMPARE(fx->listedTitles(), listed);
    QCOMPARE(fx->currentTitle(), current);
    QCOMPARE(fx->listedTitles().at(fx->currentRow()), current);
}

void TestTitleEditing::leavingADateBoxTestsTheDate_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    // Index 9 is the date out box and index 8 the date due box; the rows spread over both, as each
    // has to run the test.
    QTest::newRow("date out, short date") << us << 9 << "12/20/2026" << true;
    QTest::newRow("date out, two-digit year") << us << 9 << "12/20/26" << true;
    QTest::newRow("date due, month name") << us << 8 << "Jan 3, 2027" << true;
    QTest::newRow("date due, blanks pass") << us << 8 << "   " << true;
    // The form is right but February has no day 30, so matching the pattern alone isn't enough.
    QTest::newRow("date out, no such day") << us << 9 << "2/30/2027" << false;
    QTest::newRow("date due, words") << us << 8 << "next week" << false;
    QTest::newRow("de_DE date out") << de << 9 << "20.12.2026" << true;
    // Read in the German order of day and month this would need a month 20, so the same text that
    // passes under en_US is refused.
    QTest::newRow("de_DE refuses the US order") << de << 8 << "12/20/2026" << false;
}

void TestTitleEditing::leavingADateBoxTestsTheDate()
{
    QFETCH(QLocale, locale);
    QFETCH(int, index);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    // Set before the window is opened, so that loading and testing dates both use the row's
    // locale. The fixture's destructor puts the default back.
    QLocale::setDefault(locale);
    addBooks();
    fx->open();
    fx->click(lw::FrmTitNames::CmdTitEdit);
    type(index, typed);
    QCOMPARE(backColour(fx->label(index)), HighlightColour);
    // Moving the focus away is what starts the date test; until then the typed text stands
    // unchecked.
    fx->box(Field::FieldTitle)->setFocus(Qt::MouseFocusReason);
    // A label is highlighted while its box has the focus. After a refusal the focus returns to the
    // date box, so its label stays highlighted.
    QCOMPARE(backColour(fx->label(index)), accepted ? NormalColour : HighlightColour);

    if (accepted) {
        QVERIFY(fx->messages.shown().isEmpty());
        // An accepted date stays as typed: "12/20/26" isn't rewritten with four digits of the year
        // while the box is merely left.
        QCOMPARE(fx->box(index)->text(), typed);
        QCOMPARE(fx->focused(), fx->box(Field::FieldTitle));
    } else {
        QCOMPARE(fx->messages.texts(), QStringList{QStringLiteral("Invalid Date Format !")});
        QCOMPARE(fx->messages.last().kind, MessageKind::Notice);
        // A refused date is cleared, and since blanks pass, the user can then leave the box
        // without typing a new one.
        QCOMPARE(fx->box(index)->text(), QString());
        QCOMPARE(fx->focused(), fx->box(index));
    }
    QCOMPARE(globals().TitMode, qint16(EditModeEditing));
}

void TestTitleEditing::aDateBoxLeftUnchangedIsNeitherTestedNorRewritten_data()
{
    QTest::addColumn<QString>("storedOut");
    QTest::addColumn<QString>("shownOut");
    QTest::addColumn<QString>("storedDue");
    QTest::addColumn<QString>("shownDue");
    // Under de_DE: ISO dates show as German short dates; a date the upgrade could not read
    // shows as it is, and would fail the box's test.
    QTest::newRow("ISO dates") << "2026-12-01" << "01.12.2026" << "2026-12-15" << "15.12.2026";
    QTest::newRow("dates left by the upgrade") << "10/11/2026" << "10/11/2026" << "3/24/2026" << "3/24/2026";
}

void TestTitleEditing::aDateBoxLeftUnchangedIsNeitherTestedNorRewritten()
{
    QFETCH(QString, storedOut);
    QFETCH(QString, shownOut);
    QFETCH(QString, storedDue);
    QFETCH(QString, shownDue);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    fx->database.addCategory(QStringLiteral("Books"));
    // The only title on file, so it is current as soon as the window opens and no row has to be
    // clicked.
    fx->database.addTitle(QStringLiteral("Atlas"), QStringLiteral("Books"),
                          {{QStringLiteral("DateOut"), storedOut}, {QStringLiteral("DateDue"), storedDue}});
    fx->open();
    QCOMPARE(fx->box(Field::FieldDateOut)->text(), shownOut);
    QCOMPARE(fx->box(Field::FieldDateDue)->text(), shownDue);
    fx->click(lw::FrmTitNames::CmdTitEdit);
    // Clicked into and out of again, and the title changed.
    for (int index : {int(Field::FieldDateOut), int(Field::FieldDateDue), int(Field::FieldTitle)})
        fx->box(index)->setFocus(Qt::MouseFocusReason);
    type(Field::FieldTitle, QStringLiteral("Atlas, second edition"));
    fx->click(lw::FrmTitNames::CmdTitSave);

    QVERIFY(fx->messages.shown().isEmpty());
    QCOMPARE(fx->stored(QStringLiteral("TitleName"), QStringLiteral("Atlas, second edition")).toString(), QStringLiteral("Atlas, second edition"));
    // Compared with the text first stored. An ISO date shown as 01.12.2026 must still be
    // 2026-12-01, and 10/11/2026 must stay as it is though the German format can't read it.
    QCOMPARE(fx->stored(QStringLiteral("DateOut"), QStringLiteral("Atlas, second edition")).toString(), storedOut);
    QCOMPARE(fx->stored(QStringLiteral("DateDue"), QStringLiteral("Atlas, second edition")).toString(), storedDue);
}

void TestTitleEditing::aDateTypedUnderOneLocaleReadsTheSameUnderAnother()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    addBooks();
    fx->open();
    fx->click(lw::FrmTitNames::CmdTitEdit);
    // Day and month can be swapped here without an error: en_US reads March 4, a British reader
    // April 3. A wrong reading would therefore show only in the stored value.
    type(Field::FieldDateDue, QStringLiteral("3/4/2026"));
    fx->click(lw::FrmTitNames::CmdTitSave);
    // Kept by name, because the row is looked up again in each of the windows opened below.
    const QString title = fx->currentTitle();
    QCOMPARE(fx->stored(QStringLiteral("DateDue"), title).toString(), QStringLiteral("2026-03-04"));

    for (const auto &[locale, shown] : {std::pair{QLocale(QLocale::German, QLocale::Germany), "04.03.2026"},
                                        std::pair{QLocale(QLocale::English, QLocale::UnitedKingdom), "04/03/2026"}}) {
        QLocale::setDefault(locale);
        // A new window loads the stored date under the new default locale. ISO storage is what
        // lets 2026-03-04 show as 04.03.2026 and as 04/03/2026.
        fx->open();
        fx->clickTitleRow(title);
        QCOMPARE(fx->box(Field::FieldDateDue)->text(), QString::fromLatin1(shown));
    }
}

void TestTitleEditing::leavingTheCategoryBoxLooksTheCategoryUp_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("a category on file") << "Tapes" << true;
    QTest::newRow("other letter case, kept as typed") << "tAPES" << true;
    QTest::newRow("blanks around") << "  Tapes " << true;
    QTest::newRow("the special category") << "All Categories" << true;
    // The category isn't in the list that the window loaded, so the lookup has to ask the store.
    QTest::newRow("added by another window after the load") << "Maps" << true;
    QTest::newRow("accented, in small letters") << "écoles" << true;
    QTest::newRow("accented, in capitals") << "ÉCOLES" << true;
    QTest::newRow("Greek in capitals") << "ΩMEGA" << true;
    // Letter case is ignored but accents are not, so this doesn't find Écoles.
    QTest::newRow("without its accent") << "Ecoles" << false;
    QTest::newRow("misspelt") << "Tapez" << false;
    QTest::newRow("an apostrophe is only a character") << "Tapes' OR 'x'='x" << false;
    // Leaving the box blank is allowed here; the save is what refuses a blank category.
    QTest::newRow("blank: not tested") << "   " << true;
}

void TestTitleEditing::leavingTheCategoryBoxLooksTheCategoryUp()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    addBooks();
    fx->open();
    // Added after open() on purpose of the row with Maps, which needs a category that the loaded
    // list doesn't have.
    fx->database.addCategory(QStringLiteral("Maps"));
    fx->database.addCategory(QStringLiteral("Écoles"));
    fx->database.addCategory(QStringLiteral("ωmega"));
    fx->chooseCategory(QStringLiteral("Books"));
    fx->click(lw::FrmTitNames::CmdTitEdit);
    // Remembered because the lookup only tests the name. The number must be the same afterwards,
    // whether the name was accepted or refused.
    const QString number = fx->box(Field::FieldCategoryNumber)->text();
    type(Field::FieldCategory, typed);
    fx->box(Field::FieldTitle)->setFocus(Qt::MouseFocusReason);

    if (accepted) {
        QVERIFY(fx->messages.shown().isEmpty());
        QCOMPARE(fx->box(Field::FieldCategory)->text(), typed);
        QCOMPARE(fx->focused(), fx->box(Field::FieldTitle));
    } else {
        QCOMPARE(fx->messages.texts(), QStringList{InvalidCategory});
        QCOMPARE(fx->messages.last().kind, MessageKind::Plain);
        QCOMPARE(fx->messages.last().caption, QStringLiteral("Lendwise"));
        // A refused name is cleared and the focus comes back, as with a refused date.
        QCOMPARE(fx->box(Field::FieldCategory)->text(), QString());
        QCOMPARE(fx->focused(), fx->box(Field::FieldCategory));
    }
    QCOMPARE(fx->box(Field::FieldCategoryNumber)->text(), number);
}

void TestTitleEditing::typedCategoryChangesTheNameButNotTheNumber()
{
    addBooks();
    fx->open();
    fx->chooseCategory(QStringLiteral("Books"));
    fx->clickTitleRow(QStringLiteral("Zen Garden"));
    fx->click(lw::FrmTitNames::CmdTitEdit);
    type(Field::FieldCategory, QStringLiteral("tAPES"));
    fx->click(lw::FrmTitNames::CmdTitSave);
    QVERIFY(fx->messages.shown().isEmpty());
    QCOMPARE(fx->stored(QStringLiteral("CatDesc"), QStringLiteral("Zen Garden")).toString(), QStringLiteral("tAPES"));
    // Typing a name doesn't touch the number, so the title now names Tapes and is still numbered
    // under Books.
    QCOMPARE(fx->stored(QStringLiteral("CatNumb"), QStringLiteral("Zen Garden")).toLongLong(), books);
    // Going to Tapes and back makes the window list Books afresh. The list goes by number, so the
    // title is still in it.
    fx->chooseCategory(QStringLiteral("Tapes"));
    fx->chooseCategory(QStringLiteral("Books"));
    QVERIFY(fx->listedTitles().contains(QStringLiteral("Zen Garden")));
}

// A category typed in another letter case of any script is saved, linked to its category.
void TestTitleEditing::typedCategoryInAnyScriptIsSavedUnderItsCategory()
{
    addBooks();
    // The number is kept to delete exactly this category at the end, without comparing an accented
    // name in SQL.
    const qint64 ecoles = fx->database.addCategory(QStringLiteral("Écoles"));
    fx->open();
    fx->chooseCategory(QStringLiteral("Books"));
    fx->clickTitleRow(QStringLiteral("Zen Garden"));
    fx->click(lw::FrmTitNames::CmdTitEdit);
    type(Field::FieldCategory, QStringLiteral("écoles"));
    // Leaving the box runs the category lookup, so the test covers that check as well as the save.
    fx->box(Field::FieldTitle)->setFocus(Qt::MouseFocusReason);
    fx->click(lw::FrmTitNames::CmdTitSave);

    QVERIFY(fx->messages.shown().isEmpty());
    QCOMPARE(globals().TitMode, qint16(EditModeBrowse));
    // A file's link holds other letter cases only from A to Z; a server's holds the name as typed.
    QCOMPARE(fx->stored(QStringLiteral("CatDesc"), QStringLiteral("Zen Garden")).toString(),
             fx->database.isServer() ? QStringLiteral("écoles") : QStringLiteral("Écoles"));
    // Deleting the category takes its titles along. The title kept the number of Books, so its
    // disappearance shows that the link runs through the name.
    fx->database.execute(QStringLiteral("DELETE FROM Cat WHERE CatNumb = %1").arg(ecoles));
    QCOMPARE(fx->stored(QStringLiteral("TitleName"), QStringLiteral("Zen Garden")), QVariant());
}

void TestTitleEditing::fieldsRefuseTheFocusWhileBrowsing()
{
    addBooks();
    fx->open();
    const QString stored = fx->currentTitle();
    // Every one of these boxes hands the focus to the Edit button, which is where a user has to go
    // before typing.
    for (const int index : {0, 1, 2, 5, 8, 9, 10, 11}) {
        QTest::mouseClick(fx->box(index), Qt::LeftButton);
        QCOMPARE(fx->focused(), fx->button(lw::FrmTitNames::CmdTitEdit));
        // The key goes to the button that now has the focus, so the title must come out unchanged
        // below.
        QTest::keyClicks(fx->focused(), QStringLiteral("x"));
    }
    QCOMPARE(fx->currentTitle(), stored);
    QVERIFY(fx->messages.shown().isEmpty());
}

void TestTitleEditing::enterWalksTheFieldsToSave()
{
    addBooks();
    fx->open();
    fx->chooseCategory(QStringLiteral("Books"));
    fx->click(lw::FrmTitNames::CmdTitAdd);
    for (const int index : {1, 2, 3, 4, 5}) {
        QCOMPARE(fx->focused(), fx->box(index));
        // Enter leaves the box as Tab would, so the label it belongs to loses its highlight and
        // the next pass finds the focus one box further on.
        QTest::keyClick(fx->focused(), Qt::Key_Return);
        QCOMPARE(backColour(fx->label(index)), NormalColour);
    }
    // The barcode box comes after the numbered ones and is found by its own name, since it isn't
    // reached by an index here.
    QCOMPARE(fx->focused()->objectName(), lw::FrmTitNames::TxtTitBarcode);
    QTest::keyClick(fx->focused(), Qt::Key_Return);
    QCOMPARE(fx->focused(), fx->button(lw::FrmTitNames::CmdTitSave));
    // Walking through with Enter neither typed anything nor started a save, so the title is still
    // blank.
    QCOMPARE(fx->box(Field::FieldTitle)->text(), QString());
}

void TestTitleEditing::loanBoxesPassTheFocusOn()
{
    addBooks();
    fx->open();
    fx->click(lw::FrmTitNames::CmdTitEdit);
    // The borrower is picked from the list of people and not typed, so a click into this box leads
    // to that list.
    QTest::mouseClick(fx->box(Field::FieldBorrowerName), Qt::LeftButton);
    QCOMPARE(fx->focused(), fx->people());
    // The status box can't be typed into either, and sends the focus on to Save.
    QTest::mouseClick(fx->box(Field::FieldStatus), Qt::LeftButton);
    QCOMPARE(fx->focused(), fx->button(lw::FrmTitNames::CmdTitSave));
    // Passing through must also take the highlight back, or a label would stay marked with no
    // focus in its box.
    QCOMPARE(backColour(fx->label(Field::FieldBorrowerName)), NormalColour);
    QCOMPARE(backColour(fx->label(Field::FieldStatus)), NormalColour);
}

void TestTitleEditing::storeRefusalKeepsTheModeAndTheTypedValues_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("adding") << "CmdTitAdd";
    QTest::newRow("editing") << "CmdTitEdit";
}

// The category of the title is deleted in the categories window before the save.
void TestTitleEditing::storeRefusalKeepsTheModeAndTheTypedValues()
{
    QFETCH(QString, operation);
    addBooks();
    fx->database.addCategory(QStringLiteral("Maps"));
    fx->open();
    fx->chooseCategory(QStringLiteral("Tapes"));
    fx->clickTitleRow(QStringLiteral("Harvest"));
    fx->click(operation);
    const qint16 mode = globals().TitMode;
    // Maps is still on file at this point. Typing the title next moves the focus away, and the
    // lookup passes.
    type(Field::FieldCategory, QStringLiteral("Maps"));
    type(Field::FieldTitle, QStringLiteral("Sea Charts"));
    // Deleted only after the lookup has accepted it, so the save itself runs into the missing
    // category and the store refuses it.
    fx->database.execute(QStringLiteral("DELETE FROM Cat WHERE CatDesc = 'Maps'"));
    fx->click(lw::FrmTitNames::CmdTitSave);

    QCOMPARE(fx->messages.shown().size(), 1);
    QCOMPARE(fx->messages.last().kind, MessageKind::Stop);
    QCOMPARE(fx->messages.last().caption, QStringLiteral("Lendwise - 32 Bit"));
    // Only this part of the text is compared, which leaves the rest of the message free to vary.
    QVERIFY2(fx->messages.last().text.contains(QStringLiteral("\"Maps\" is not on file")), qPrintable(fx->messages.last().text));
    QCOMPARE(globals().TitMode, mode);
    QCOMPARE(fx->box(Field::FieldCategory)->text(), QStringLiteral("Maps"));
    QCOMPARE(fx->box(Field::FieldTitle)->text(), QStringLiteral("Sea Charts"));
    QVERIFY(!fx->grid()->isEnabled());
    // A null QVariant means that no row has this name, so the refused save left nothing behind.
    QCOMPARE(fx->stored(QStringLiteral("TitleName"), QStringLiteral("Sea Charts")), QVariant());

    // Correcting the category lets the same save go through.
    fx->messages.answerNext(AnswerOk);
    // In update mode this choice can ask whether to change the category, which is why an answer is
    // queued before it.
    fx->chooseCategory(QStringLiteral("Books"));
    fx->click(lw::FrmTitNames::CmdTitSave);
    QCOMPARE(globals().TitMode, qint16(EditModeBrowse));
    // Choosing from the list sets the number together with the name, unlike typing the name, so
    // the title moves from Tapes to Books in both columns.
    QCOMPARE(fx->stored(QStringLiteral("CatNumb"), QStringLiteral("Sea Charts")).toLongLong(), books);
    // The addition makes six of the five titles, while the edit renames Harvest and keeps the
    // count.
    QCOMPARE(fx->titleCount(), operation == QLatin1String("CmdTitAdd") ? 6 : 5);
    QCOMPARE(fx->currentTitle(), QStringLiteral("Sea Charts"));
}

void TestTitleEditing::titleDeletedMeanwhileIsNotReportedAsSaved()
{
    addBooks();
    fx->open();
    fx->chooseCategory(QStringLiteral("Tapes"));
    // Harvest is edited: it sorts before Moby Dick, the other title numbered under Tapes, and is
    // therefore current.
    fx->click(lw::FrmTitNames::CmdTitEdit);
    type(Field::FieldTitle, QStringLiteral("Harvest Moon"));
    // Deleting the category in the categories window takes its titles along.
    fx->database.execute(QStringLiteral("DELETE FROM Cat WHERE CatDesc = 'Tapes'"));
    fx->click(lw::FrmTitNames::CmdTitSave);
    // The row to update is gone, so the save changes nothing. It has to report that instead of
    // ending the update as if it had worked.
    QCOMPARE(fx->messages.last().kind, MessageKind::Stop);
    QVERIFY2(fx->messages.last().text.contains(QStringLiteral("no longer on file")), qPrintable(fx->messages.last().text));
    // The window stays in editing mode, so the typed values aren't lost with the deleted row.
    QCOMPARE(globals().TitMode, qint16(EditModeEditing));
    QCOMPARE(fx->stored(QStringLiteral("TitleName"), QStringLiteral("Harvest Moon")), QVariant());
}

void TestTitleEditing::additionLeftByAnotherWindowsLoadIsNeverWrittenOverAnotherTitle()
{
    addBooks();
    fx->open();
    fx->chooseCategory(QStringLiteral("Books"));
    // The first listed title, Atlas of Birds, is the one a save while browsing could write to.
    const QString current = fx->listedTitles().first();
    fx->click(lw::FrmTitNames::CmdTitAdd);
    type(Field::FieldTitle, QStringLiteral("Aardvarks"));
    // The mode now says browsing although the boxes hold an addition. A save that trusted it alone
    // would write Aardvarks over the current title.
    resetAllEditModes(); // as the people or setup window does when it loads
    fx->click(lw::FrmTitNames::CmdTitSave);
    // Six titles, so the entry was added as a new row.
    QCOMPARE(fx->titleCount(), 6);
    // The old title is looked up by its own name. Had it been overwritten, no row would answer and
    // the text would be empty.
    QCOMPARE(fx->stored(QStringLiteral("CatDesc"), current).toString(), QStringLiteral("Books"));
    QCOMPARE(fx->stored(QStringLiteral("Status"), QStringLiteral("Aardvarks")).toString(), QStringLiteral("In"));
}

void TestTitleEditing::closingWhileAddingStoresNothingAndTestsNothing()
{
    addBooks();
    fx->open();
    fx->chooseCategory(QStringLiteral("Books"));
    fx->click(lw::FrmTitNames::CmdTitAdd);
    type(Field::FieldTitle, QStringLiteral("Aardvarks"));
    // The focus stays in this box, so its unknown category is still untested when the window is
    // closed.
    type(Field::FieldCategory, QStringLiteral("Nonsense"));
    // Closing takes the focus away from the box, which would normally start the lookup; here no
    // notice may appear.
    fx->window().close();
    QVERIFY(!fx->window().isVisible());
    QVERIFY(fx->messages.shown().isEmpty());
    QCOMPARE(fx->titleCount(), 5);
    // Closing ends the addition as well. The mode is shared outside the window, so leaving it at
    // adding would outlast the closed window.
    QCOMPARE(globals().TitMode, qint16(EditModeBrowse));
    QVERIFY(fx->grid()->isEnabled());
    // The boxes show the first listed title again and no longer the abandoned entry.
    QCOMPARE(fx->currentTitle(), fx->listedTitles().first());
}

QTEST_MAIN(TestTitleEditing)
#include "tst_titleediting.moc"
