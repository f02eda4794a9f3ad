/*
 * Checks the printed category list by clicking Print in a real category window while a recording
 * printer source keeps the lines of each page. Every test starts from a fresh database, scripted
 * messages and printer source, opens the window on them and compares the recorded jobs with the
 * expected pages. Page breaks, the lit panel and busy pointer, an unsaved entry, a missing printer
 * and one that breaks down midway are covered. Answers and printer faults must be set up before
 * the click, because the whole printout runs within it.
 */
#include "gui/categories/FrmCat.h"

#include "gui/app/Globals.h"
#include "gui/conventions/BusyPointer.h"
#include "gui/conventions/EditMode.h"
#include "gui/conventions/Panel3D.h"
#include "support/RecordingPrinterSource.h"
#include "support/ScriptedMessages.h"
#include "support/AppTestDatabase.h"
#include "support/WindowDriver.h"

#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <memory>

using lw::MessageKind;
using lw::test::RecordingPrinterSource;
using lw::test::ScriptedMessages;
using lw::test::AppTestDatabase;

namespace {

const QString Blank;
// Must equal the number of lines heading() returns: three blank, the company, the title, the rule
// and two blank, 8 in all. The page sizes and the cut between heading and list rest on it.
constexpr int HeadingLines = 8;

// Only the page number varies, so a printout that forgets to count its pages fails on page 2.
QStringList heading(int page = 1)
{
    return {Blank,
            Blank,
            Blank,
            QStringLiteral("     ABC Company"),
            QStringLiteral("     List of Valid Categories in Lendwise  Page:  %1").arg(page),
            QStringLiteral("     ") + QString(63, QLatin1Char('-')),
            Blank,
            Blank};
}

// The fixture's categories as the list orders them, each after the five margin blanks.
const QStringList Listed{"       Indented", "     All Categories", "     Books", "     music"};

} // namespace

class TestCatPrint : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void printsTheDescriptionsAsTheListShowsThem();
    void printsThirtyCategoriesToAPage_data();
    void printsThirtyCategoriesToAPage();
    void printLightsItsPanelAndEndsOnTheFirstCategory();
    void printWhileAddingOrEditingKeepsTheUnsavedCategory_data();
    void printWhileAddingOrEditingKeepsTheUnsavedCategory();
    void missingPrinterOffersAPdfAndLeavesThePanelAtRest();
    void pdfAfterABrokenPrinterHoldsTheWholeList();

private:
    void openWindow();
    void click(const QString &button);
    void select(const QString &description);
    QLineEdit *description() const;
    QWidget *printPanel() const;
    QStringList stored();

    // Members are destroyed in reverse order, so the window, declared last, goes before the three
    // objects it works with.
    std::unique_ptr<AppTestDatabase> db_;
    std::unique_ptr<ScriptedMessages> messages_;
    std::unique_ptr<RecordingPrinterSource> printers_;
    std::unique_ptr<lw::FrmCat> window_;
};

void TestCatPrint::init()
{
    db_ = std::make_unique<AppTestDatabase>();
    messages_ = std::make_unique<ScriptedMessages>();
    printers_ = std::make_unique<RecordingPrinterSource>();
    // Added out of order, so the expected order has to come from the list. "All Categories" is not
    // added here but is expected in the list: the fixture's database brings it along.
    db_->addCategory("music");
    db_->addCategory("  Indented");
    db_->addCategory("Books");
}

void TestCatPrint::cleanup()
{
    // The window goes first, while the database, messages and printer source it uses still exist.
    window_.reset();
    printers_.reset();
    messages_.reset();
    db_.reset();
}

void TestCatPrint::openWindow()
{
    window_ = std::make_unique<lw::FrmCat>();
    window_->show();
    // A failed check returns from this helper only; the test itself goes on.
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void TestCatPrint::click(const QString &button)
{
    QVERIFY2(lw::test::clickButton(window_.get(), button), qPrintable(button));
}

void TestCatPrint::select(const QString &text)
{
    QVERIFY2(lw::test::clickGridRow(window_.get(), "dbgCat", text), qPrintable("no category " + text));
}

QLineEdit *TestCatPrint::description() const
{
    return window_->findChild<QLineEdit *>("TxtCat");
}

QWidget *TestCatPrint::printPanel() const
{
    return window_->findChild<QWidget *>("PnlCatPrint");
}

QStringList TestCatPrint::stored()
{
    // Reads the table and not the window, so it shows what was really saved.
    return db_->rows("SELECT CatDesc FROM Cat ORDER BY CatDesc");
}

void TestCatPrint::printsTheDescriptionsAsTheListShowsThem()
{
    openWindow();
    click("CmdCatPrint");

    QCOMPARE(printers_->jobs().size(), size_t(1));
    // Whole pages are compared, which covers order, margin and page count at once. The blanks of a
    // description are kept: "  Indented" has two of its own and stands after seven.
    QCOMPARE(printers_->jobs().front()->pages(), (QList<QStringList>{heading() + Listed}));
    QVERIFY(printers_->jobs().front()->ended());
    QVERIFY(messages_->shown().isEmpty());
}

void TestCatPrint::printsThirtyCategoriesToAPage_data()
{
    QTest::addColumn<int>("categories");
    QTest::addColumn<QList<int>>("pageSizes");
    QTest::newRow("none: the heading block alone") << 0 << QList<int>{HeadingLines};
    // A page holds 8 heading lines and 30 categories, 38 in all. The break comes as soon as the
    // 30th is printed, so exactly thirty give pages of 38 and 8 lines, and thirty-one give 38 and
    // 9.
    QTest::newRow("thirty: a second page with the heading block alone")
        << 30 << QList<int>{HeadingLines + 30, HeadingLines};
    QTest::newRow("thirty-one: one line on page 2") << 31 << QList<int>{HeadingLines + 30, HeadingLines + 1};
}

void TestCatPrint::printsThirtyCategoriesToAPage()
{
    QFETCH(int, categories);
    QFETCH(QList<int>, pageSizes);
    // Removes the fixture's categories too, so the count in the row is the count in the table.
    db_->execute("DELETE FROM Cat");
    // Numbers are padded to two digits, so that order by text is order by number: "Category 02"
    // comes before "Category 10".
    for (int i = 1; i <= categories; ++i)
        db_->addCategory(QStringLiteral("Category %1").arg(i, 2, 10, QLatin1Char('0')));

    openWindow();
    click("CmdCatPrint");

    const QList<QStringList> &pages = printers_->jobs().back()->pages();
    QCOMPARE(lw::test::linesPerPage(pages), pageSizes);
    QStringList lines;
    // Each page is cut after its heading. The headings must count up from 1, and the remainders
    // are joined to show that no category is lost or doubled at a break.
    for (int page = 0; page < pages.size(); ++page) {
        QCOMPARE(pages.at(page).mid(0, HeadingLines), heading(page + 1));
        lines += pages.at(page).mid(HeadingLines);
    }
    QCOMPARE(lines.size(), categories);
    if (categories > 0)
        QCOMPARE(lines.last(), QStringLiteral("     Category %1").arg(categories));
}

void TestCatPrint::printLightsItsPanelAndEndsOnTheFirstCategory()
{
    openWindow();
    // The last row is selected first, so that ending on row 0 is a change that the printout has to
    // bring about.
    select("music");
    bool litAndBusy = true;
    // Called during printing, at each line. The flag is joined with "and", so one line with the
    // panel at rest or the pointer free leaves it false for good.
    printers_->atEveryLine = [&] {
        litAndBusy = litAndBusy && lw::backColour(printPanel()) == lw::HighlightColour && lw::isPointerBusy();
    };
    click("CmdCatPrint");

    QVERIFY(litAndBusy);
    QCOMPARE(lw::backColour(printPanel()), lw::NormalColour);
    QVERIFY(!lw::isPointerBusy());
    QCOMPARE(description()->text(), QStringLiteral("  Indented"));
    QCOMPARE(window_->findChild<QTableView *>("dbgCat")->currentIndex().row(), 0);
}

// The printout lists what is stored, and Save then stores the typing on the row it was meant for.
void TestCatPrint::printWhileAddingOrEditingKeepsTheUnsavedCategory_data()
{
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("storedAfterSave");
    // Both rows start on "music". Adding leaves it and puts "Tapes" beside it; editing turns it
    // into "Tapes", so the table keeps four rows.
    QTest::newRow("adding") << "music" << "CmdCatAdd"
                            << QStringList{"  Indented", "All Categories", "Books", "music", "Tapes"};
    QTest::newRow("editing") << "music" << "CmdCatEdit" << QStringList{"  Indented", "All Categories", "Books", "Tapes"};
}

void TestCatPrint::printWhileAddingOrEditingKeepsTheUnsavedCategory()
{
    QFETCH(QString, selected);
    QFETCH(QString, operation);
    QFETCH(QStringList, storedAfterSave);
    openWindow();
    select(selected);
    click(operation);
    description()->setText("Tapes");
    click("CmdCatPrint");

    // "Tapes" stands in the box but not yet in the table, so it must not be on the page.
    QCOMPARE(printers_->jobs().back()->pages(), (QList<QStringList>{heading() + Listed}));
    QCOMPARE(description()->text(), QStringLiteral("Tapes"));
    // Printing moves through the list, yet the add or edit must still be open, or the Save below
    // would have nothing to store.
    QVERIFY(lw::isUpdating(lw::globals().CatMode));

    click("CmdCatSave");
    QVERIFY(messages_->shown().isEmpty());
    QCOMPARE(stored(), storedAfterSave);
}

void TestCatPrint::missingPrinterOffersAPdfAndLeavesThePanelAtRest()
{
    printers_->withoutDefaultPrinter();
    openWindow();
    // The answer is queued before the click, because the question is asked while the click is
    // still being handled.
    messages_->answerNext(lw::AnswerNo);
    click("CmdCatPrint");

    QCOMPARE(messages_->shown().size(), 1);
    QCOMPARE(messages_->last().kind, MessageKind::StopQuestion);
    QCOMPARE(messages_->last().caption, QStringLiteral("Lendwise - 32 Bit"));
    QCOMPARE(lw::backColour(printPanel()), lw::NormalColour);
    QVERIFY(!lw::isPointerBusy());
}

void TestCatPrint::pdfAfterABrokenPrinterHoldsTheWholeList()
{
    // The printer fails after 8 + 2 = 10 lines, so two of the four categories are already out.
    printers_->breakDefaultPrinterAfter(HeadingLines + 2);
    openWindow();
    messages_->answerNext(lw::AnswerYes);
    messages_->chooseFileNext(QStringLiteral("/nowhere/categories.pdf"));
    click("CmdCatPrint");

    QCOMPARE(printers_->pdfFileNames(), QStringList{"/nowhere/categories.pdf"});
    QCOMPARE(printers_->jobs().size(), size_t(2));
    // The first job is the broken one, the second the PDF. The PDF must start again at page 1 with
    // the whole list, not go on from the third category.
    QCOMPARE(printers_->jobs().back()->pages(), (QList<QStringList>{heading() + Listed}));
    QCOMPARE(description()->text(), QStringLiteral("  Indented"));
}

QTEST_MAIN(TestCatPrint)
#include "tst_catprint.moc"
