/*
 * Checks which titles the titles window lists, in what order, and which one becomes current
 * through filters, letter buttons and search, both while browsing and while a title is being
 * edited. A test fills the database with addLibrary, addAlphabet or its own rows, opens the
 * window, acts through the fixture and compares the listed titles, the current row and the
 * recorded messages. Answers to prompts and questions are queued before the click that raises
 * them. Tests of jumps first select a title away from the target, so that a jump and a standstill
 * give different results.
 */
#include "gui/titles/FrmTit.h"
#include "TitlesFixture.h"

#include "gui/app/Globals.h"
#include "gui/conventions/EditMode.h"
#include "support/WindowDriver.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include <optional>

using namespace lw;
using Fixture = test::TitlesFixture;

// Lets optional strings travel through test data columns. It has to stand at global scope, ahead
// of the first addColumn or QFETCH that uses the type. An empty optional means a cancelled prompt,
// which differs from an empty or blank text.
Q_DECLARE_METATYPE(std::optional<QString>)

class TestTitleList : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void filtersListTheChosenCategoryAndStatusByTitle_data();
    void filtersListTheChosenCategoryAndStatusByTitle();
    void opensOnTheAlphabeticallyFirstCategoryWithStatusAll();
    void withoutCategoriesEveryTitleShowsInStoreOrderAndOptionsChangeNothing();
    void loadReadsTheUserFieldLabelsAndTheLoanPeriod();
    void peopleListShowsFirstAndLastNameByLastName();
    void letterButtonsStandInAlphabeticalOrderWhateverTheirIndex();
    void letterJumpsToTheFirstTitleAtOrAfterItsCaption_data();
    void letterJumpsToTheFirstTitleAtOrAfterItsCaption();
    void searchLandsOnTheFirstTitleAtOrAfterTheTypedText_data();
    void searchLandsOnTheFirstTitleAtOrAfterTheTypedText();
    void foundTitleHeadsTheGrid_data();
    void foundTitleHeadsTheGrid();
    void lettersAndSearchCompareAsTheListSortsInAnyScript_data();
    void lettersAndSearchCompareAsTheListSortsInAnyScript();
    void failingSearchIsReportedAsAStop();
    void lettersAndSearchDoNothingWhileATitleIsEdited();
    void categoryChosenWhileEditingIsAssignedToTheTitle_data();
    void categoryChosenWhileEditingIsAssignedToTheTitle();
    void statusOptionWhileEditingChangesOnlyWhatIsShown();

private:
    void addLibrary();
    void addAlphabet();
    // Uses the first character only, so the string must not be empty.
    void clickLetter(const QString &letter) { test::clickLetter(fx->window(), letter.at(0)); }

    std::unique_ptr<Fixture> fx;
    // Category numbers set by addLibrary. Qt Test runs all tests on one object, so a test that
    // does not call addLibrary may find values from an earlier database here.
    qint64 books = 0;
    qint64 tapes = 0;
};

void TestTitleList::init()
{
    // The window is not opened yet: tests add titles, categories and settings first, so that
    // loading finds them.
    fx = std::make_unique<Fixture>();
}

void TestTitleList::cleanup()
{
    fx.reset();
}

// Two categories with titles in and out; one title names Tapes but carries the number of Books,
// as typing a category name over a title leaves it.
void TestTitleList::addLibrary()
{
    books = fx->database.addCategory(QStringLiteral("Books"));
    tapes = fx->database.addCategory(QStringLiteral("Tapes"));
    // Added without a status, this title is expected among those that are in.
    fx->database.addTitle(QStringLiteral("Moby Dick"), QStringLiteral("Books"));
    fx->database.addTitle(QStringLiteral("Atlas of Birds"), QStringLiteral("Books"), {{QStringLiteral("Status"), QStringLiteral("Out")}});
    fx->database.addTitle(QStringLiteral("Zen Garden"), QStringLiteral("Books"));
    fx->database.addTitle(QStringLiteral("Harbour Guide"), QStringLiteral("Tapes"), {{QStringLiteral("Status"), QStringLiteral("Out")}});
    fx->database.addTitle(QStringLiteral("Harvest"), QStringLiteral("Tapes"));
    // Tells filtering by number from filtering by name: the title must appear under Books and be
    // missing under Tapes.
    fx->database.addTitle(QStringLiteral("Quiet Mind"), QStringLiteral("Tapes"), {{QStringLiteral("CatNumb"), books}});
}

void TestTitleList::addAlphabet()
{
    fx->database.addCategory(QStringLiteral("Books"));
    // Added out of order and in mixed case. Sorted, they run apple pie, Banana Split, Cherry Tart,
    // Harbour Guide, Harvest, Rhubarb Crumble, Say "Cheese", so nothing begins with P and nothing
    // sorts at or after T.
    for (const char *name : {"Rhubarb Crumble", "apple pie", "Harvest", "Banana Split", "Say \"Cheese\"", "Cherry Tart", "Harbour Guide"})
        fx->database.addTitle(QString::fromUtf8(name), QStringLiteral("Books"));
}

// The buttons are found by their captions, which do not run in step with their indexes.
void TestTitleList::filtersListTheChosenCategoryAndStatusByTitle_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QStringList>("listed");
    const QString all = QStringLiteral("All Categories");
    QTest::newRow("every category, all") << all << "OptAll"
                                         << QStringList{"Atlas of Birds", "Harbour Guide", "Harvest", "Moby Dick", "Quiet Mind", "Zen Garden"};
    QTest::newRow("every category, in") << all << "OptIn" << QStringList{"Harvest", "Moby Dick", "Quiet Mind", "Zen Garden"};
    QTest::newRow("every category, out") << all << "OptOut" << QStringList{"Atlas of Birds", "Harbour Guide"};
    // Four titles, because Quiet Mind carries the number of Books; by name there would be three.
    QTest::newRow("one category by its number, all") << "Books" << "OptAll"
                                                     << QStringList{"Atlas of Birds", "Moby Dick", "Quiet Mind", "Zen Garden"};
    QTest::newRow("one category, in") << "Books" << "OptIn" << QStringList{"Moby Dick", "Quiet Mind", "Zen Garden"};
    QTest::newRow("one category, out") << "Books" << "OptOut" << QStringList{"Atlas of Birds"};
    QTest::newRow("other category, all") << "Tapes" << "OptAll" << QStringList{"Harbour Guide", "Harvest"};
    // Harbour Guide is out and Quiet Mind counts under Books, which leaves Harvest alone.
    QTest::newRow("other category, in") << "Tapes" << "OptIn" << QStringList{"Harvest"};
}

void TestTitleList::filtersListTheChosenCategoryAndStatusByTitle()
{
    QFETCH(QString, category);
    QFETCH(QString, option);
    QFETCH(QStringList, listed);
    addLibrary();
    fx->open();

    // Both orders of choosing end in the same list.
    fx->chooseStatus(option);
    fx->chooseCategory(category);
    QCOMPARE(fx->listedTitles(), listed);
    // Goes back to the full list between the two passes, so the second result cannot simply be
    // left over from the first.
    fx->chooseCategory(QStringLiteral("All Categories"));
    fx->chooseStatus(lw::FrmTitNames::OptAll);
    fx->chooseCategory(category);
    fx->chooseStatus(option);
    QCOMPARE(fx->listedTitles(), listed);

    // Filtering puts the first listed title in front. first() needs a list that is not empty, so
    // each data row must expect at least one title.
    QCOMPARE(fx->currentRow(), 0);
    QCOMPARE(fx->currentTitle(), listed.first());
}

void TestTitleList::opensOnTheAlphabeticallyFirstCategoryWithStatusAll()
{
    addLibrary();
    // Lower case on purpose: compared by character code, "apples" would come after "Tapes" instead
    // of before "Books".
    fx->database.addCategory(QStringLiteral("apples"));
    fx->open();
    QComboBox *list = fx->categoryList();
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries.append(list->itemText(i));
    QCOMPARE(entries, (QStringList{"All Categories", "apples", "Books", "Tapes"}));
    // The entry carries the category's number beside its name; two categories with titles filed by
    // number depend on it.
    QCOMPARE(list->itemData(list->findText(QStringLiteral("Tapes"))).toLongLong(), tapes);
    QCOMPARE(list->currentText(), QStringLiteral("All Categories"));
    QVERIFY(fx->window().findChild<QRadioButton *>(lw::FrmTitNames::OptAll)->isChecked());
    // All six titles of addLibrary, whatever their category or status.
    QCOMPARE(fx->listedTitles().size(), 6);
    QCOMPARE(fx->currentTitle(), QStringLiteral("Atlas of Birds"));
    QCOMPARE(fx->window().windowTitle(), QStringLiteral("  Lendwise :  32 Bit Version"));
}

void TestTitleList::withoutCategoriesEveryTitleShowsInStoreOrderAndOptionsChangeNothing()
{
    // Titles are added in reverse alphabetical order, so store order and sorted order can be told
    // apart. SQLite ignores the foreign key switch inside a transaction, so none may be open when
    // the categories are deleted.
    fx->database.addCategory(QStringLiteral("Books"));
    fx->database.addTitle(QStringLiteral("Zen Garden"), QStringLiteral("Books"));
    fx->database.addTitle(QStringLiteral("Atlas of Birds"), QStringLiteral("Books"), {{QStringLiteral("Status"), QStringLiteral("Out")}});
    // Without foreign keys for a moment, so the titles outlive their categories.
    fx->database.execute(QStringLiteral("PRAGMA foreign_keys = OFF; DELETE FROM Cat; PRAGMA foreign_keys = ON;"));
    fx->open();
    // Without categories even the "All Categories" entry is missing.
    QCOMPARE(fx->categoryList()->count(), 0);
    QCOMPARE(fx->listedTitles(), (QStringList{"Zen Garden", "Atlas of Birds"}));
    // If the option took effect, only Atlas of Birds would be left.
    fx->chooseStatus(lw::FrmTitNames::OptOut);
    QCOMPARE(fx->listedTitles(), (QStringList{"Zen Garden", "Atlas of Birds"}));
    QVERIFY(fx->messages.shown().isEmpty());
}

void TestTitleList::loadReadsTheUserFieldLabelsAndTheLoanPeriod()
{
    // Settings L5 to L7 feed labels 3 to 5, two lower than their number, and an empty setting
    // gives an empty label. The loan period of 99999 has to be limited, not cut to 16 bits, which
    // would make it -31073.
    fx->settings({{QStringLiteral("L5"), QStringLiteral(" Author")}, {QStringLiteral("L6"), QString()},
                  {QStringLiteral("L7"), QStringLiteral("ISBN")}, {QStringLiteral("DefDaysNum"), QStringLiteral("99999")}});
    fx->open();
    QCOMPARE(fx->label(3)->text(), QStringLiteral(" Author"));
    QCOMPARE(fx->label(4)->text(), QString());
    QCOMPARE(fx->label(5)->text(), QStringLiteral("ISBN"));
    // Labels 0 and 11 have no setting in this test and show these texts.
    QCOMPARE(fx->label(0)->text(), QStringLiteral(" Category"));
    QCOMPARE(fx->label(11)->text(), QStringLiteral("Status"));
    // A loan period the 16-bit count cannot hold is taken as the longest it can.
    QCOMPARE(globals().DefaultDueDays, qint16(32767));
}

void TestTitleList::peopleListShowsFirstAndLastNameByLastName()
{
    const qint64 ann = fx->database.addPerson(QStringLiteral("Ann"), QStringLiteral("Smith"));
    // The small j must not push this name behind Smith and Young, as character codes would.
    fx->database.addPerson(QStringLiteral("Bob"), QStringLiteral("jones"));
    // Without a first name the separating blank stays, so the entry reads " Young".
    fx->database.addPerson(QString(), QStringLiteral("Young"));
    fx->open();
    const QListView *people = fx->people();
    const QAbstractItemModel *entries = people->model();
    QStringList shown;
    for (int i = 0; i < entries->rowCount(); ++i)
        shown.append(entries->index(i, 0).data().toString());
    QCOMPARE(shown, (QStringList{"Bob jones", "Ann Smith", " Young"}));
    // Row 1 is Ann Smith. Her entry carries the number the database gave her, although she was
    // added first and is shown second.
    QCOMPARE(entries->index(1, 0).data(Qt::UserRole).toLongLong(), ann);
    // Loading must not leave a person selected.
    QVERIFY(people->selectionModel()->selectedIndexes().isEmpty());
}

void TestTitleList::letterButtonsStandInAlphabeticalOrderWhateverTheirIndex()
{
    fx->open();
    QString captions;
    // Collected by index, so a position in captions is the index of the button with that letter.
    for (int index = 0; index < 26; ++index)
        captions.append(fx->button(lw::FrmTitNames::CmdLtr(index))->text());
    QCOMPARE(captions.at(2), QLatin1Char('P'));
    QCOMPARE(captions.at(15), QLatin1Char('C'));
    // Sorting a copy shows that each letter occurs exactly once, while captions keeps the index
    // order that place relies on.
    QString sorted = captions;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(sorted, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));

    // Goes from letter to index to button: 'C' is found at position 15, so the geometry is that of
    // CmdLtr(15).
    const auto place = [&](QChar letter) {
        return fx->button(lw::FrmTitNames::CmdLtr(int(captions.indexOf(letter))))->geometry();
    };
    for (char letter = 'B'; letter <= 'Z'; ++letter) {
        // N begins the second row, so it has no left neighbour to compare with; the two checks
        // after the loop place it below M and flush with A.
        if (letter == 'N')
            continue;
        QCOMPARE(place(QLatin1Char(letter)).top(), place(QLatin1Char(letter - 1)).top());
        QVERIFY(place(QLatin1Char(letter)).left() > place(QLatin1Char(letter - 1)).left());
    }
    QVERIFY(place(QLatin1Char('N')).top() > place(QLatin1Char('M')).bottom());
    QCOMPARE(place(QLatin1Char('N')).left(), place(QLatin1Char('A')).left());
}

void TestTitleList::letterJumpsToTheFirstTitleAtOrAfterItsCaption_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("current");
    QTest::newRow("a title in other letter case") << "A" << "apple pie";
    QTest::newRow("C by the button of index 15") << "C" << "Cherry Tart";
    // P falls between Harvest and Rhubarb Crumble, and the first title at or after it wins.
    QTest::newRow("no title with P: the next letter that has one") << "P" << "Rhubarb Crumble";
    QTest::newRow("an exact letter") << "H" << "Harbour Guide";
    // The last title begins with S, so nothing is found and the cursor must not move, not even to
    // the last row.
    QTest::newRow("past the end: the current title stays") << "T" << "Banana Split";
}

void TestTitleList::letterJumpsToTheFirstTitleAtOrAfterItsCaption()
{
    QFETCH(QString, button);
    QFETCH(QString, current);
    addAlphabet();
    fx->open();
    // The second row of the list: a jump to A has to go backwards, and staying put cannot be
    // mistaken for landing on the first row.
    fx->clickTitleRow(QStringLiteral("Banana Split"));
    clickLetter(button);
    QCOMPARE(fx->currentTitle(), current);
    QCOMPARE(fx->listedTitles().at(fx->currentRow()), current);
    // The jump hands the keyboard to the grid, so the button does not keep it.
    QCOMPARE(fx->focused(), fx->grid());
    QVERIFY(fx->messages.shown().isEmpty());
}

void TestTitleList::searchLandsOnTheFirstTitleAtOrAfterTheTypedText_data()
{
    QTest::addColumn<std::optional<QString>>("typed");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("refusal");
    // "har" sorts before both Harbour Guide and Harvest, and the earlier of the two is taken.
    QTest::newRow("a portion lands on the first that sorts after it") << std::optional<QString>("har") << "Harbour Guide" << QString();
    QTest::newRow("letter case is ignored") << std::optional<QString>("HARV") << "Harvest" << QString();
    QTest::newRow("double quotes are searched for as typed") << std::optional<QString>("Say \"") << "Say \"Cheese\"" << QString();
    // A blank sorts before the letters, so the search lands on the first title. With the blank
    // trimmed it would land on Cherry Tart.
    QTest::newRow("leading blanks count as typed") << std::optional<QString>(" cherry") << "apple pie" << QString();
    QTest::newRow("past the end: the current title stays") << std::optional<QString>("zz") << "Banana Split" << QString();
    // Searched for like " cherry", blanks would lead to apple pie; staying on Banana Split shows
    // that no search ran.
    QTest::newRow("only blanks: nothing happens") << std::optional<QString>("   ") << "Banana Split" << QString();
    QTest::newRow("cancelled: nothing happens") << std::optional<QString>() << "Banana Split" << QString();
    // The search would otherwise land on Rhubarb Crumble, the first title after O.
    QTest::newRow("an apostrophe is refused") << std::optional<QString>("O'Brien") << "Banana Split"
                                              << "Please do not include the apostrophe or quote marks in your search string.";
}

void TestTitleList::searchLandsOnTheFirstTitleAtOrAfterTheTypedText()
{
    QFETCH(std::optional<QString>, typed);
    QFETCH(QString, current);
    QFETCH(QString, refusal);
    addAlphabet();
    fx->open();
    fx->clickTitleRow(QStringLiteral("Banana Split"));
    // Queued first, because the prompt is answered while the click is still being handled.
    fx->messages.typeNext(typed);
    fx->click(lw::FrmTitNames::CmdTitSearch);

    // The prompt appears once in every case, including the refused and the cancelled one; caption
    // and text are joined by a bar.
    QCOMPARE(fx->messages.prompts, (QStringList{"Lendwise|Enter title <or portion> to search for in current category :"}));
    QCOMPARE(fx->currentTitle(), current);
    QCOMPARE(fx->listedTitles().at(fx->currentRow()), current);
    if (refusal.isEmpty()) {
        QVERIFY(fx->messages.shown().isEmpty());
    } else {
        QCOMPARE(fx->messages.texts(), QStringList{refusal});
        QCOMPARE(fx->messages.last().kind, MessageKind::Stop);
        QCOMPARE(fx->messages.last().caption, QStringLiteral("Lendwise - 32 Bit"));
    }
}

void TestTitleList::foundTitleHeadsTheGrid_data()
{
    QTest::addColumn<QString>("letter");
    QTest::addColumn<std::optional<QString>>("typed");
    QTest::addColumn<QString>("found");
    // With four titles to a letter, this is row 48 counted from zero, and "P title 3" in the next
    // case is row 62.
    QTest::newRow("letter jump") << "M" << std::optional<QString>() << "M title 1";
    QTest::newRow("search") << QString() << std::optional<QString>("P title 3") << "P title 3";
}

// Four titles to each letter: far more than the grid shows at once.
void TestTitleList::foundTitleHeadsTheGrid()
{
    QFETCH(QString, letter);
    QFETCH(std::optional<QString>, typed);
    QFETCH(QString, found);
    fx->database.addCategory(QStringLiteral("Books"));
    for (char first = 'A'; first <= 'Z'; ++first) {
        for (int i = 1; i <= 4; ++i)
            fx->database.addTitle(QStringLiteral("%1 title %2").arg(QLatin1Char(first)).arg(i), QStringLiteral("Books"));
    }
    fx->open();
    // Keeps the test meaningful: both targets start below the visible part. It also leaves room to
    // scroll, since only 42 rows run from row 62 to the end and a taller grid could not bring that
    // row to the top.
    QVERIFY(fx->grid()->rowAt(fx->grid()->viewport()->height() - 1) < 40);

    // A filled optional means search; otherwise the letter is clicked, so each data row fills just
    // one of the two.
    if (typed) {
        fx->messages.typeNext(typed);
        fx->click(lw::FrmTitNames::CmdTitSearch);
    } else {
        clickLetter(letter);
    }
    QCOMPARE(fx->currentTitle(), found);
    // Being visible is not enough: the row at the viewport's upper edge has to be the current one.
    QCOMPARE(fx->grid()->rowAt(0), fx->currentRow());
}

void TestTitleList::lettersAndSearchCompareAsTheListSortsInAnyScript_data()
{
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("searched");
    QTest::addColumn<QString>("current");
    // Ü counts as U, and b comes before m, so Über Land precedes Umbrella.
    QTest::newRow("letter U, Über among the U's") << "U" << QString() << "Über Land";
    QTest::newRow("search ub") << QString() << "ub" << "Über Land";
    // By character code É would come after Z, and a search that disagreed with the list's order
    // could stop at the wrong title.
    QTest::newRow("search école, not Apple Trees") << QString() << "école" << "École du soir";
    QTest::newRow("letter E") << "E" << QString() << "École du soir";
    // Capitals must match small letters outside the Latin alphabet too; folding only A to Z would
    // not do this.
    QTest::newRow("search in Cyrillic capitals") << QString() << "ЖУР" << "журналы";
}

void TestTitleList::lettersAndSearchCompareAsTheListSortsInAnyScript()
{
    QFETCH(QString, letter);
    QFETCH(QString, searched);
    QFETCH(QString, current);
    fx->database.addCategory(QStringLiteral("Books"));
    for (const char *name : {"Zebra Tales", "Über Land", "Apple Trees", "École du soir", "Umbrella", "журналы"})
        fx->database.addTitle(QString::fromUtf8(name), QStringLiteral("Books"));
    fx->open();
    // Confirms the sort order first, since the expected jumps follow from it.
    QCOMPARE(fx->listedTitles(), (QStringList{"Apple Trees", "École du soir", "Über Land", "Umbrella", "Zebra Tales", "журналы"}));
    // Second to last in the list and the target of no case, so each jump shows, forwards or
    // backwards.
    fx->clickTitleRow(QStringLiteral("Zebra Tales"));

    if (!letter.isEmpty()) {
        clickLetter(letter);
    } else {
        fx->messages.typeNext(searched);
        fx->click(lw::FrmTitNames::CmdTitSearch);
    }

    QCOMPARE(fx->currentTitle(), current);
    QVERIFY(fx->messages.shown().isEmpty());
}

void TestTitleList::failingSearchIsReportedAsAStop()
{
    addAlphabet();
    // Opened while the column still has its name, so that loading works and only the search fails.
    fx->open();
    // The search compares the names' sort keys.
    fx->database.execute(QStringLiteral("ALTER TABLE Tit RENAME COLUMN TitSort TO Sorted"));
    fx->messages.typeNext(QStringLiteral("har"));
    fx->click(lw::FrmTitNames::CmdTitSearch);
    // One message only, and its text must name the missing column, so the cause reaches the user.
    QCOMPARE(fx->messages.shown().size(), 1);
    QCOMPARE(fx->messages.last().kind, MessageKind::Stop);
    QVERIFY2(fx->messages.last().text.contains(QStringLiteral("TitSort"), Qt::CaseInsensitive), qPrintable(fx->messages.last().text));
}

void TestTitleList::lettersAndSearchDoNothingWhileATitleIsEdited()
{
    addAlphabet();
    fx->open();
    fx->clickTitleRow(QStringLiteral("Banana Split"));
    fx->click(lw::FrmTitNames::CmdTitEdit);
    // The edit also locks the grid, so the current title cannot be changed by clicking a row.
    QVERIFY(!fx->grid()->isEnabled());
    // Index 15 is the letter C, which would lead to Cherry Tart; the search below would lead to
    // Harbour Guide.
    fx->click(QStringLiteral("CmdLtr(15)"));
    fx->messages.typeNext(QStringLiteral("har"));
    fx->click(lw::FrmTitNames::CmdTitSearch);
    QCOMPARE(fx->currentTitle(), QStringLiteral("Banana Split"));
    // The search stops before it asks, so the queued answer is not used.
    QVERIFY(fx->messages.prompts.isEmpty());
    QCOMPARE(globals().TitMode, qint16(EditModeEditing));
}

void TestTitleList::categoryChosenWhileEditingIsAssignedToTheTitle_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<qint16>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("numberOf");
    // Blanks alone count as an empty box. numberOf names the category whose number the title must
    // carry afterwards, and an empty question means that none is asked.
    QTest::newRow("blank box: filled without a question") << "  " << "Tapes" << qint16(AnswerOk) << QString() << "Tapes" << "Tapes";
    // Surrounding blanks are ignored in the comparison but stay in the box, because nothing is
    // written to it.
    QTest::newRow("the same category: nothing") << " Books " << "Books" << qint16(AnswerOk) << QString() << " Books " << "Books";
    QTest::newRow("another category, OK") << "Books" << "Tapes" << qint16(AnswerOk) << "Change category to Tapes?" << "Tapes" << "Tapes";
    // Cancel keeps both the name and the number; changing just one of them would split the title
    // between two categories.
    QTest::newRow("another category, Cancel") << "Books" << "Tapes" << qint16(AnswerCancel) << "Change category to Tapes?" << "Books" << "Books";
    QTest::newRow("other letter case counts as another") << "books" << "Books" << qint16(AnswerOk) << "Change category to Books?" << "Books" << "Books";
    // The entry is a filter and no category, so choosing it must neither ask nor touch the title.
    QTest::newRow("All Categories is never assigned") << "Books" << "All Categories" << qint16(AnswerOk) << QString() << "Books" << "Books";
}

void TestTitleList::categoryChosenWhileEditingIsAssignedToTheTitle()
{
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    QFETCH(qint16, answer);
    QFETCH(QString, question);
    QFETCH(QString, category);
    QFETCH(QString, numberOf);
    addLibrary();
    fx->open();
    // Atlas of Birds becomes current, so the number box starts with the number of Books in each
    // case.
    fx->chooseCategory(QStringLiteral("Books"));
    const QStringList listed = fx->listedTitles();
    fx->click(lw::FrmTitNames::CmdTitEdit);
    fx->box(0)->setText(typed);
    // Where no question is expected the answer stays unused; the comparison of the message texts
    // would reveal a question that was asked anyway.
    fx->messages.answerNext(answer);
    fx->chooseCategory(chosen);

    QCOMPARE(fx->messages.texts(), question.isEmpty() ? QStringList() : QStringList{question});
    if (!question.isEmpty())
        QCOMPARE(fx->messages.last().kind, MessageKind::OkCancel);
    QCOMPARE(fx->box(0)->text(), category);
    // Box 6 holds the category's number, which has to move together with the name in box 0.
    QCOMPARE(fx->box(6)->text().toLongLong(), numberOf == QLatin1String("Tapes") ? tapes : books);
    // The category list keeps the chosen entry even after Cancel, while the listed titles stay
    // those of Books until the edit is over.
    QCOMPARE(fx->categoryList()->currentText(), chosen);
    QCOMPARE(fx->listedTitles(), listed);
    QCOMPARE(globals().TitMode, qint16(EditModeEditing));
}

void TestTitleList::statusOptionWhileEditingChangesOnlyWhatIsShown()
{
    addLibrary();
    fx->open();
    const QStringList listed = fx->listedTitles();
    fx->click(lw::FrmTitNames::CmdTitEdit);
    // Applied at once, the option would cut the six titles to two, Atlas of Birds and Harbour
    // Guide.
    fx->chooseStatus(lw::FrmTitNames::OptOut);
    QCOMPARE(fx->listedTitles(), listed);
    fx->click(lw::FrmTitNames::CmdTitSave);
    QCOMPARE(globals().TitMode, qint16(EditModeBrowse));
    QVERIFY(fx->window().findChild<QRadioButton *>(lw::FrmTitNames::OptOut)->isChecked());
    // Saving does not apply the option either: it stays checked while all six titles are still
    // listed.
    QCOMPARE(fx->listedTitles(), listed);
}

// Runs the slots above in the order of their declaration, each data function ahead of its test.
QTEST_MAIN(TestTitleList)
#include "tst_titlelist.moc"
