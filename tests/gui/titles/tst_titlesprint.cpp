/*
 * Works the print panel of the titles window through its buttons and compares what reached a
 * recording printer, line by line, with expected pages. A test brings the window to the open panel
 * with openPanelOn, changes boxes, category or current title, clicks CmdPrintGo and reads the last
 * job back through printedPage. The expected pages are put together from the heading and entry
 * constants at the top, which mirror the titles that init stores. Printer faults and the answers
 * to message boxes have to be set up before that click, because the printout and its questions are
 * over when the click returns.
 */
#include "TitlesFixture.h"

#include "gui/app/Globals.h"
#include "gui/conventions/BusyPointer.h"
#include "gui/conventions/EditMode.h"
#include "support/RecordingPrinterSource.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using lw::FrmTit;
using lw::MessageKind;
using lw::test::RecordingPrinterSource;
using lw::test::TitlesFixture;

namespace {

// Has to stay above the entry lists that use it: objects at namespace scope in one file are
// initialized in the order of their definitions.
const QString Blank;
const QString Rule = QStringLiteral("     ") + QString(50, QLatin1Char('-'));

// The seven lines that open a page. The tests rely on that number when they split a page with
// mid(0, 7) or add up line counts such as 7 + 30.
QStringList heading(const QString &category, int page = 1)
{
    return {Blank,
            Blank,
            Blank,
            QStringLiteral("     List of Titles for Lendwise - 32 Bit  Page #:  %1").arg(page),
            QStringLiteral("     Selected Category : ") + category,
            Rule,
            Blank};
}

// Four lines and a closing blank. The stored title also has a T2 value, "Map room", which is
// missing here because the box for it starts unchecked.
const QStringList AtlasEntry{"     Title            Atlas                                   ",
                             "       Cost            9.00                                    ",
                             "      Author           Rand                                    ",
                             "      Status           Available                               ", Blank};
// The value column holds 40 characters, and the status fills it: "Out to " takes 7, the name 22
// and " Due: " 6, which leaves 5 for the date, so 12/31/2026 ends as 12/31.
const QStringList MobyDickEntry{"     Title            Moby Dick                               ",
                                "       Cost            12.50                                   ",
                                "      Author           Melville                                ",
                                "      ISBN             0142437247                              ",
                                "      Status           Out to Bartholomew Fitzgerald Due: 12/31", Blank};
// Title line and closing blank only. The title is stored without cost or label fields, and its
// status "Lost" is expected to give no Status line even though that box is checked.
const QStringList ZenGardenEntry{"     Title            Zen Garden                              ", Blank};
// Just the first line of the entry; the test that uses it compares title lines and leaves the rest
// of the page aside.
const QString BlueTrainTitle = QStringLiteral("     Title            Blue Train                              ");

// A page as the text of a PDF gives it back, word for word: blank lines leave no trace there,
// and the runs of blanks between words are not read back to the character (the columns of the
// printed page are proved with the printer itself).
QStringList wordsOfLines(const QStringList &lines)
{
    QStringList kept;
    for (const QString &line : lines) {
        if (!line.trimmed().isEmpty())
            kept.append(line.simplified());
    }
    return kept;
}

} // namespace

// Qt Test runs the private slots as tests, except init and cleanup, which it calls around each
// data row, and the slots ending in _data, which supply the rows for the test of the same name.
// One object serves the whole run, so anything a test changes must live in the two members that
// init replaces.
class TestTitlesPrint : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void printsFromTheCurrentTitleToTheEndOfTheList_data();
    void printsFromTheCurrentTitleToTheEndOfTheList();
    void printsTheCategoryChosenWhileThePanelIsOpen_data();
    void printsTheCategoryChosenWhileThePanelIsOpen();
    void printoutLeavesTheListPastItsLastTitleAndHidesThePanel();
    void lastEntryFillingAPageLeavesAPageWithTheHeadingAlone_data();
    void lastEntryFillingAPageLeavesAPageWithTheHeadingAlone();
    void openingRequeriesTheListAndCaptionsTheBoxesFromTheLabels();
    void openingKeepsTheCurrentTitleWhileTheListHoldsIt_data();
    void openingKeepsTheCurrentTitleWhileTheListHoldsIt();
    void checkOneAndSixKeepTheirStateWhileTheOthersAreSetAfresh();
    void closeHidesThePanelAndPrintsNothing();
    void printButtonDoesNothingWhileUpdatingOrWithAnEmptyList_data();
    void printButtonDoesNothingWhileUpdatingOrWithAnEmptyList();
    void panelPrintDoesNothingOnceATitleIsBeingAdded();
    void missingPrinterOffersAPdfAndDecliningLeavesThePanelOpen();
    void pdfAfterABrokenPrinterStartsAtTheTitleThePrintoutStartedAt();
    void printedPdfCarriesTheLinesOfTheReport();

private:
    void openPanelOn(const QString &category);
    QCheckBox *check(int number) const;
    QWidget *panel() const;
    QStringList printedPage(int page = 0) const;

    // Declared before printers_ and therefore destroyed after it, the same order that cleanup
    // follows.
    std::unique_ptr<TitlesFixture> f_;
    std::unique_ptr<RecordingPrinterSource> printers_;
};

// Stores the titles out of name order, Zen Garden first and Atlas last, so a printout that comes
// out sorted shows that the list did the sorting.
void TestTitlesPrint::init()
{
    f_ = std::make_unique<TitlesFixture>();
    printers_ = std::make_unique<RecordingPrinterSource>();
    lw::test::AppTestDatabase &db = f_->database;
    db.addCategory("Books");
    db.addCategory("Music");
    db.addCategory("Tapes");
    // L5, L6 and L7 are the labels for T1, T2 and T3. The empty L6 gives the tests a field without
    // a label: its box has no caption and starts unchecked.
    f_->settings({{"L5", "Author"}, {"L6", ""}, {"L7", "ISBN"}});
    db.addTitle("Zen Garden", "Books", {{"Status", "Lost"}});
    db.addTitle("Moby Dick", "Books",
                {{"TitleCost", "12.50"}, {"T1", "Melville"}, {"T3", "0142437247"}, {"Status", "Out"},
                 {"PeoName", "Bartholomew Fitzgerald"}, {"DateDue", "12/31/2026"}});
    db.addTitle("Atlas", "Books", {{"TitleCost", "9.00"}, {"T1", "Rand"}, {"T2", "Map room"}});
    // The one title outside Books; it should turn up only under Music or All Categories.
    db.addTitle("Blue Train", "Music");
}

void TestTitlesPrint::cleanup()
{
    printers_.reset();
    f_.reset();
}

// Needs a category that holds titles, because CmdTitPrint does not open the panel on an empty
// list. A failed QVERIFY returns from this helper only, so the calling test still runs on after
// the failure is recorded.
void TestTitlesPrint::openPanelOn(const QString &category)
{
    f_->open();
    f_->chooseCategory(category);
    f_->click("CmdTitPrint");
    QVERIFY(panel()->isVisible());
}

QCheckBox *TestTitlesPrint::check(int number) const
{
    return f_->window().findChild<QCheckBox *>(QStringLiteral("Check%1").arg(number));
}

QWidget *TestTitlesPrint::panel() const
{
    return f_->window().findChild<QWidget *>("PnlPrintOption");
}

// Reads from the last job, which is the PDF when a broken printer has left an earlier job behind.
// A page that was never printed comes back as an empty list, so the test fails in a comparison
// instead of reading out of range.
QStringList TestTitlesPrint::printedPage(int page) const
{
    // The check for no jobs has to come first, since back() on an empty container is undefined.
    if (printers_->jobs().empty() || printers_->jobs().back()->pages().size() <= page)
        return {};
    return printers_->jobs().back()->pages().at(page);
}

void TestTitlesPrint::printsFromTheCurrentTitleToTheEndOfTheList_data()
{
    QTest::addColumn<QString>("start");
    // Numbers of the boxes to click once. A click reverses the starting state, so 4 switches its
    // field on, while 1, 2, 3 and 6 switch theirs off.
    QTest::addColumn<QList<int>>("toggled");
    QTest::addColumn<QStringList>("entries");

    QTest::newRow("from the first title; the unlabeled field starts unchecked")
        << "Atlas" << QList<int>{} << AtlasEntry + MobyDickEntry + ZenGardenEntry;
    QTest::newRow("from the title chosen in the grid") << "Moby Dick" << QList<int>{} << MobyDickEntry + ZenGardenEntry;

    QStringList atlasWithShelf = AtlasEntry;
    // Index 3 lies behind Title, Cost and Author and ahead of Status, the place of the second
    // label field.
    atlasWithShelf.insert(3, "                       Map room                                ");
    QTest::newRow("the unlabeled field, once checked, prints under a label of blanks")
        << "Atlas" << QList<int>{4} << atlasWithShelf + MobyDickEntry + ZenGardenEntry;

    // mid(0, 4) keeps Title, Cost, Author and ISBN. It drops the Status line at index 4 along with
    // the closing blank at index 5, so the blank is added again.
    QTest::newRow("status unchecked")
        << "Moby Dick" << QList<int>{6}
        << MobyDickEntry.mid(0, 4) + QStringList{Blank} + ZenGardenEntry;
    // The title line is printed whatever Check1 says, so the expected entries are the same as with
    // the box checked.
    QTest::newRow("Title unchecked changes nothing") << "Moby Dick" << QList<int>{1} << MobyDickEntry + ZenGardenEntry;
    QTest::newRow("cost and author unchecked")
        << "Atlas" << QList<int>{2, 3}
        << QStringList{AtlasEntry.first(), AtlasEntry.at(3), Blank, MobyDickEntry.first(), MobyDickEntry.at(3),
                       MobyDickEntry.at(4), Blank}
               + ZenGardenEntry;
}

void TestTitlesPrint::printsFromTheCurrentTitleToTheEndOfTheList()
{
    QFETCH(QString, start);
    QFETCH(QList<int>, toggled);
    QFETCH(QStringList, entries);

    openPanelOn("Books");
    for (int number : toggled)
        check(number)->click();
    // The boxes are clicked before the row is chosen, and the current title is compared ahead of
    // printing, so a click that missed its row is not mistaken for a printing error.
    f_->clickTitleRow(start);
    QCOMPARE(f_->currentTitle(), start);
    f_->click("CmdPrintGo");

    QCOMPARE(printers_->jobs().size(), size_t(1));
    QCOMPARE(printers_->jobs().front()->pages().size(), 1);
    // Compares the whole page, so a surplus line fails the test just as a missing one does.
    QCOMPARE(printedPage(), heading("Books") + entries);
    QVERIFY(printers_->jobs().front()->ended());
    QVERIFY(f_->messages.shown().isEmpty());
}

void TestTitlesPrint::printsTheCategoryChosenWhileThePanelIsOpen_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QStringList>("titleLines");

    QTest::newRow("another category") << "Music" << QStringList{BlueTrainTitle};
    // The titles of Books and Music are merged by name, which puts Blue Train between Atlas and
    // Moby Dick.
    QTest::newRow("the special entry for every category")
        << "All Categories"
        << QStringList{AtlasEntry.first(), BlueTrainTitle, MobyDickEntry.first(), ZenGardenEntry.first()};
    // The button that opens the panel refuses an empty list, but a panel already open does print
    // one, as a page of seven heading lines.
    QTest::newRow("a category without titles: the heading block alone") << "Tapes" << QStringList{};
}

void TestTitlesPrint::printsTheCategoryChosenWhileThePanelIsOpen()
{
    QFETCH(QString, category);
    QFETCH(QStringList, titleLines);

    openPanelOn("Books");
    f_->chooseCategory(category);
    f_->click("CmdPrintGo");

    const QStringList page = printedPage();
    QCOMPARE(printers_->jobs().back()->pages().size(), 1);
    QCOMPARE(page.mid(0, 7), heading(category));
    // The pattern wants "Title " right after five blanks at the start of the line. The heading
    // line "List of Titles" does not match, so the filter returns one line per entry, in printed
    // order.
    QCOMPARE(page.filter(QRegularExpression("^     Title ")), titleLines);
}

void TestTitlesPrint::printoutLeavesTheListPastItsLastTitleAndHidesThePanel()
{
    openPanelOn("Books");
    bool busyThroughout = true;
    // Runs while lines are being printed. A single line printed with a normal pointer turns the
    // flag false, and the && keeps it false from then on.
    printers_->atEveryLine = [&] { busyThroughout = busyThroughout && lw::isPointerBusy(); };
    f_->click("CmdPrintGo");

    QVERIFY(busyThroughout);
    QVERIFY(!lw::isPointerBusy());
    QVERIFY(!panel()->isVisible());
    // Printing moves the current row of the list itself and stops beyond the last title: no title
    // and row -1, though the three rows are still listed.
    QCOMPARE(f_->currentTitle(), QString());
    QCOMPARE(f_->currentRow(), -1);
    QCOMPARE(f_->listedTitles(), (QStringList{"Atlas", "Moby Dick", "Zen Garden"}));

    // The list is not empty, so Print opens again, on the first title.
    f_->click("CmdTitPrint");
    QVERIFY(panel()->isVisible());
    QCOMPARE(f_->currentTitle(), QStringLiteral("Atlas"));
}

// Five lines to an entry: seven of them bring the page to 35 lines, eight go on to page 2.
void TestTitlesPrint::lastEntryFillingAPageLeavesAPageWithTheHeadingAlone_data()
{
    // The page ends after the entry that brings it to 35 lines, whether or not another title
    // follows. Seven entries therefore give 7 + 35 = 42 lines and a second page of 7, and an
    // eighth adds its 5 lines to that second page.
    QTest::addColumn<int>("titles");
    QTest::addColumn<QList<int>>("pageSizes");
    QTest::newRow("six entries fit one page") << 6 << QList<int>{7 + 30};
    QTest::newRow("seven entries reach 35 lines") << 7 << QList<int>{7 + 35, 7};
    QTest::newRow("eight entries") << 8 << QList<int>{7 + 35, 7 + 5};
}

void TestTitlesPrint::lastEntryFillingAPageLeavesAPageWithTheHeadingAlone()
{
    QFETCH(int, titles);
    QFETCH(QList<int>, pageSizes);
    f_->database.addCategory("Bulk");
    // Cost and T1 are filled and T3 is left out, which makes each entry Title, Cost, Author,
    // Status and a blank: the five lines the page sizes are worked out from.
    for (int i = 1; i <= titles; ++i)
        f_->database.addTitle(QStringLiteral("Bulk title %1").arg(i), "Bulk", {{"TitleCost", "1.00"}, {"T1", "Anon"}});

    openPanelOn("Bulk");
    f_->click("CmdPrintGo");

    const QList<QStringList> &pages = printers_->jobs().back()->pages();
    QCOMPARE(lw::test::linesPerPage(pages), pageSizes);
    // Page numbers in the heading count from 1, the list index from 0.
    for (int page = 0; page < pages.size(); ++page)
        QCOMPARE(pages.at(page).mid(0, 7), heading("Bulk", page + 1));
}

void TestTitlesPrint::openingRequeriesTheListAndCaptionsTheBoxesFromTheLabels()
{
    f_->open();
    f_->chooseCategory("Books");
    f_->clickTitleRow("Moby Dick");
    QVERIFY(!panel()->isVisible());
    f_->click("CmdTitPrint");

    QVERIFY(panel()->isVisible());
    QCOMPARE(f_->currentTitle(), QStringLiteral("Moby Dick"));
    // Captions are compared to the character, including the blank before Cost. Box n stands at
    // index n - 1 here and in the list of checked states, so the empty fourth caption goes with
    // the one box that starts unchecked.
    const QStringList captions{"Title", " Cost", "Author", "", "ISBN", "Status"};
    const QList<bool> checked{true, true, true, false, true, true};
    for (int number = 1; number <= 6; ++number) {
        QCOMPARE(check(number)->text(), captions.at(number - 1));
        QCOMPARE(check(number)->isChecked(), checked.at(number - 1));
    }
    // The panel opens over this area: same top left corner, and covering more than half of its
    // height. geometry() counts from the parent widget, so the comparison only makes sense while
    // both have the same parent.
    const QWidget *loanArea = f_->window().findChild<QWidget *>("PnlTit2");
    QCOMPARE(panel()->geometry().topLeft(), loanArea->geometry().topLeft());
    QVERIFY(panel()->geometry().intersected(loanArea->geometry()).height() > loanArea->height() / 2);
    // QCOMPARE wants the same type on both sides, hence the cast of the button to QWidget.
    QCOMPARE(f_->focused(), static_cast<QWidget *>(f_->button("CmdPrintGo")));
}

void TestTitlesPrint::openingKeepsTheCurrentTitleWhileTheListHoldsIt_data()
{
    QTest::addColumn<QString>("changedMeanwhile");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("nothing changed") << QString() << "Moby Dick" << QStringList{"Atlas", "Moby Dick", "Zen Garden"};
    // Dune sorts ahead of Moby Dick and pushes it from row 1 to row 2. The title must stay current
    // all the same, which shows that it is found again as a title and not by its row number.
    QTest::newRow("a title added before it") << "INSERT INTO Tit (TitleName, CatNumb, CatDesc) SELECT 'Dune', CatNumb, CatDesc FROM Cat WHERE CatDesc = 'Books'"
                                             << "Moby Dick" << QStringList{"Atlas", "Dune", "Moby Dick", "Zen Garden"};
    QTest::newRow("the title gone from the store: the first title") << "DELETE FROM Tit WHERE TitleName = 'Moby Dick'"
                                                                   << "Atlas" << QStringList{"Atlas", "Zen Garden"};
}

void TestTitlesPrint::openingKeepsTheCurrentTitleWhileTheListHoldsIt()
{
    QFETCH(QString, changedMeanwhile);
    QFETCH(QString, current);
    QFETCH(QStringList, listed);
    f_->open();
    f_->chooseCategory("Books");
    f_->clickTitleRow("Moby Dick");
    // Goes straight to the database behind the window, so the change can only appear in the list
    // if opening the panel queries again.
    if (!changedMeanwhile.isEmpty())
        f_->database.execute(changedMeanwhile);
    f_->click("CmdTitPrint");

    QVERIFY(panel()->isVisible());
    QCOMPARE(f_->listedTitles(), listed);
    QCOMPARE(f_->currentTitle(), current);
    // The grid row and the title shown in the boxes have to agree after the requery.
    QCOMPARE(f_->listedTitles().at(f_->currentRow()), current);
}

// The boxes start as on, on, on, off, on, on. The clicks turn 1, 3 and 6 off and 4 on; after
// closing and reopening, 3 is on and 4 is off again, while 1 and 6 are still off as the user left
// them.
void TestTitlesPrint::checkOneAndSixKeepTheirStateWhileTheOthersAreSetAfresh()
{
    openPanelOn("Books");
    for (int number : {1, 3, 4, 6})
        check(number)->click();
    f_->click("CmdPrintClose");
    f_->click("CmdTitPrint");

    QCOMPARE(check(1)->isChecked(), false);
    QCOMPARE(check(3)->isChecked(), true);
    QCOMPARE(check(4)->isChecked(), false);
    QCOMPARE(check(6)->isChecked(), false);
}

// Unlike a printout, closing the panel leaves the current title where it was.
void TestTitlesPrint::closeHidesThePanelAndPrintsNothing()
{
    openPanelOn("Books");
    f_->clickTitleRow("Moby Dick");
    f_->click("CmdPrintClose");

    QVERIFY(!panel()->isVisible());
    QVERIFY(printers_->jobs().empty());
    QCOMPARE(f_->currentTitle(), QStringLiteral("Moby Dick"));
}

void TestTitlesPrint::printButtonDoesNothingWhileUpdatingOrWithAnEmptyList_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("operation");
    // The edit mode that must still be set after the click: the refused button may neither end an
    // update nor start one.
    QTest::addColumn<qint16>("mode");
    QTest::newRow("adding") << "Books" << "CmdTitAdd" << qint16(lw::EditModeAdding);
    QTest::newRow("editing") << "Books" << "CmdTitEdit" << qint16(lw::EditModeEditing);
    QTest::newRow("empty list") << "Tapes" << QString() << qint16(lw::EditModeBrowse);
}

void TestTitlesPrint::printButtonDoesNothingWhileUpdatingOrWithAnEmptyList()
{
    QFETCH(QString, category);
    QFETCH(QString, operation);
    QFETCH(qint16, mode);
    f_->open();
    f_->chooseCategory(category);
    if (!operation.isEmpty())
        f_->click(operation);
    // Read after the operation, since CmdTitAdd may itself change what the title box shows; only
    // the effect of the print button is to be compared.
    const QString current = f_->currentTitle();
    f_->click("CmdTitPrint");

    QVERIFY(!panel()->isVisible());
    QVERIFY(f_->messages.shown().isEmpty());
    QCOMPARE(lw::globals().TitMode, mode);
    QCOMPARE(f_->currentTitle(), current);
}

// The panel can still be open when an update begins, so CmdPrintGo has to check the mode for
// itself. A printout moves through the list, and the unsaved "Odyssey" must still be in its box
// afterwards.
void TestTitlesPrint::panelPrintDoesNothingOnceATitleIsBeingAdded()
{
    openPanelOn("Books");
    f_->click("CmdTitAdd");
    f_->box(FrmTit::FieldTitle)->setText("Odyssey");
    f_->click("CmdPrintGo");

    QVERIFY(printers_->jobs().empty());
    QCOMPARE(lw::globals().TitMode, qint16(lw::EditModeAdding));
    QCOMPARE(f_->currentTitle(), QStringLiteral("Odyssey"));
    QVERIFY(panel()->isVisible());
}

void TestTitlesPrint::missingPrinterOffersAPdfAndDecliningLeavesThePanelOpen()
{
    printers_->withoutDefaultPrinter();
    openPanelOn("Books");
    // Queued ahead of the click because the question is asked and answered while the click is
    // being handled.
    f_->messages.answerNext(lw::AnswerNo);
    f_->click("CmdPrintGo");

    QCOMPARE(f_->messages.shown().size(), 1);
    QCOMPARE(f_->messages.last().kind, MessageKind::StopQuestion);
    QCOMPARE(f_->messages.last().caption, QStringLiteral("Lendwise - 32 Bit"));
    QCOMPARE(f_->messages.last().text,
             QStringLiteral("No default printer is set up on this computer, so nothing was printed. Do you want to save "
                            "the report as a PDF file instead?"));
    QVERIFY(panel()->isVisible());
    QVERIFY(!lw::isPointerBusy());
    // After No, no PDF may have been started, and the panel stays open so that the user can try
    // again.
    QVERIFY(printers_->pdfFileNames().isEmpty());
}

// The printer fails with the printout under way, when the list has already moved on from its
// starting title. The PDF must hold the whole report from Moby Dick on, not only what was left to
// print.
void TestTitlesPrint::pdfAfterABrokenPrinterStartsAtTheTitleThePrintoutStartedAt()
{
    printers_->breakDefaultPrinterAfter(14);
    openPanelOn("Books");
    f_->clickTitleRow("Moby Dick");
    f_->messages.answerNext(lw::AnswerYes);
    // This test does not call writePdfFiles; it looks only at the file name and the pages that
    // were recorded.
    f_->messages.chooseFileNext(QStringLiteral("/nowhere/titles.pdf"));
    f_->click("CmdPrintGo");

    QCOMPARE(printers_->pdfFileNames(), QStringList{"/nowhere/titles.pdf"});
    // It ends by saying where the report went instead.
    QCOMPARE(f_->messages.last().kind, MessageKind::Notice);
    QCOMPARE(f_->messages.last().text, QStringLiteral("The report was not printed; it was saved as the PDF file /nowhere/titles.pdf."));
    // The broken job is kept as the first one, and the PDF is the second.
    QCOMPARE(printers_->jobs().size(), size_t(2));
    // The heading is expected with page number 1, so the numbering starts again too.
    QCOMPARE(printers_->jobs().back()->pages(), (QList<QStringList>{heading("Books") + MobyDickEntry + ZenGardenEntry}));
    QVERIFY(!panel()->isVisible());
    QCOMPARE(f_->currentRow(), -1);
}

void TestTitlesPrint::printedPdfCarriesTheLinesOfTheReport()
{
    const QString pdfToText = QStandardPaths::findExecutable("pdftotext");
    if (pdfToText.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    // Deletes the folder and the PDF in it when the test ends.
    QTemporaryDir folder;
    const QString pdf = folder.filePath("titles.pdf");
    f_->database.addCategory("Bulk");
    // No T1 this time but a T3, so an entry is Title, Cost, ISBN, Status and a blank. Nine entries
    // make 45 lines: 35 on the first page and 10 on the second, which gives the two pages checked
    // below.
    for (int i = 1; i <= 9; ++i)
        f_->database.addTitle(QStringLiteral("Bulk title %1").arg(i), "Bulk",
                              {{"TitleCost", QStringLiteral("%1.25").arg(i)}, {"T3", QStringLiteral("978-%1").arg(i)}});
    printers_->withoutDefaultPrinter();
    // The other tests only record PDF jobs; here a real file is needed for pdftotext to read.
    printers_->writePdfFiles();
    openPanelOn("Bulk");
    f_->messages.answerNext(lw::AnswerYes);
    f_->messages.chooseFileNext(pdf);
    f_->click("CmdPrintGo");
    QVERIFY(!panel()->isVisible());

    QProcess process;
    // "-layout" keeps the text in its printed lines, and "-" as the target sends it to standard
    // output.
    process.start(pdfToText, {"-layout", pdf, "-"});
    QVERIFY(process.waitForFinished());
    QCOMPARE(process.exitCode(), 0);
    // pdftotext closes every page with a form feed, so two pages split into three pieces. The
    // empty last piece is dropped, or the page counts would differ by one.
    QStringList printed = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!printed.isEmpty() && printed.last().trimmed().isEmpty())
        printed.removeLast();

    const QList<QStringList> &expected = printers_->jobs().back()->pages();
    QCOMPARE(expected.size(), 2);
    QCOMPARE(printed.size(), expected.size());
    for (int page = 0; page < expected.size(); ++page)
        QCOMPARE(wordsOfLines(printed.at(page).split(QLatin1Char('\n'))), wordsOfLines(expected.at(page)));
}

// Q_OBJECT stands in a .cpp file here, so the moc output must be included after the class for the
// test to link.
QTEST_MAIN(TestTitlesPrint)
#include "tst_titlesprint.moc"
