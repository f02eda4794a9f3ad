/*
 * Drives the people window lw::FrmPeo through its print panel and compares what reaches a
 * recording printer, line by line and page by page. Each test gets a fresh database, scripted
 * message answers and recording printer from init(), then opens the window itself, so it can still
 * change the data first. The usual path is openPanel(), toggling boxes, clicking CmdPrintGo and
 * reading the recorded jobs. Other tests cover when the panel opens or refuses to, how its boxes
 * are set, and what the window shows afterwards.
 */
#include "gui/people/FrmPeo.h"

#include "gui/app/Globals.h"
#include "gui/conventions/BusyPointer.h"
#include "gui/conventions/EditMode.h"
#include "support/RecordingPrinterSource.h"
#include "support/ScriptedMessages.h"
#include "support/AppTestDatabase.h"
#include "support/WindowDriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QLayout>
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

// The six lines expected at the top of each page: three empty, the title with the page number, a
// rule of 50 dashes and one more empty. The page-size test relies on this count of six.
QStringList heading(int page = 1)
{
    return {Blank,
            Blank,
            Blank,
            QStringLiteral("     List of People for Lendwise  Page #:  %1").arg(page),
            QStringLiteral("     ") + QString(50, QLatin1Char('-')),
            Blank};
}

// Expected entry lines are compared whole, so the leading blanks and the padding after the value
// count too.
const QString AnnName = QStringLiteral("     Name             Ann Lee                                 ");
const QString AnnPhone = QStringLiteral("      Phone            555-0101                                ");
// An empty label leaves blanks in its place, so the value stays in the same column as the phone
// number.
const QString AnnLocker = QStringLiteral("                       Locker 7                                ");
const QString AnnDept = QStringLiteral("      Dept             Sales                                   ");
// The first name is empty but the space between the names is still expected, so Brown starts one
// column further right than Ann.
const QString BrownName = QStringLiteral("     Name              Brown                                  ");
const QString BrownDept = QStringLiteral("      Dept             IT                                      ");
const QString CaraName = QStringLiteral("     Name             Cara                                    ");

} // namespace

class TestPeoplePrint : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() by name around each test function and around each row of
    // its _data function, so nothing carries over between rows.
    void init();
    void cleanup();

    void printsEveryPersonFromTheFirstWhoeverIsSelected_data();
    void printsEveryPersonFromTheFirstWhoeverIsSelected();
    void printoutLeavesTheListWithoutACurrentPersonAndHidesThePanel();
    void lastEntryFillingAPageLeavesAPageWithTheHeadingAlone_data();
    void lastEntryFillingAPageLeavesAPageWithTheHeadingAlone();
    void openingRequeriesTheListAndCaptionsTheBoxesFromTheLabels();
    void checkOneKeepsItsStateWhileTheOthersAreSetAfresh();
    void closeHidesThePanelAndPrintsNothing();
    void printButtonDoesNothingWhileUpdatingOrWithAnEmptyList_data();
    void printButtonDoesNothingWhileUpdatingOrWithAnEmptyList();
    void panelPrintDoesNothingOnceAPersonIsBeingAdded();
    void missingPrinterOffersAPdfAndDecliningLeavesThePanelOpen();

private:
    void openWindow();
    void openPanel();
    void click(const QString &button);
    void select(const QString &firstName);
    QCheckBox *check(int number) const;
    QWidget *panel() const;
    QLineEdit *box(const QString &name) const;

    // Members are destroyed in reverse order of declaration, so window_ stays last to go before
    // the objects above it, as in cleanup().
    std::unique_ptr<AppTestDatabase> db_;
    std::unique_ptr<ScriptedMessages> messages_;
    std::unique_ptr<RecordingPrinterSource> printers_;
    std::unique_ptr<lw::FrmPeo> window_;
};

void TestPeoplePrint::init()
{
    db_ = std::make_unique<AppTestDatabase>();
    messages_ = std::make_unique<ScriptedMessages>();
    printers_ = std::make_unique<RecordingPrinterSource>();
    // L1 to L4 are the labels for PeoT1 to PeoT4. Emptying L2 gives the tests one field without a
    // label.
    db_->execute(QStringLiteral("UPDATE Lab SET L1 = 'Phone', L2 = '', L3 = 'Dept', L4 = 'Room'"));
    db_->addPerson("Ann", "Lee", {{"PeoT1", "555-0101"}, {"PeoT2", "Locker 7"}, {"PeoT3", "Sales"}});
    // The blanks in PeoT4 count as no value: Room is labelled and checked, yet no Room line is
    // expected for Brown.
    db_->addPerson("", "Brown", {{"PeoT3", "IT"}, {"PeoT4", "  "}});
    db_->addPerson("Cara", "");
}

void TestPeoplePrint::cleanup()
{
    // The window goes first, while the printer source, messages and database it was opened with
    // still exist.
    window_.reset();
    printers_.reset();
    messages_.reset();
    db_.reset();
}

// Kept apart from init() so that a test can empty or refill the table before the window is
// created. A failed check in a helper returns from the helper only; the calling test runs on.
void TestPeoplePrint::openWindow()
{
    window_ = std::make_unique<lw::FrmPeo>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void TestPeoplePrint::openPanel()
{
    openWindow();
    click("CmdPeoPrint");
    QVERIFY(panel()->isVisible());
}

void TestPeoplePrint::click(const QString &button)
{
    QVERIFY2(lw::test::clickButton(window_.get(), button), qPrintable(button));
}

void TestPeoplePrint::select(const QString &firstName)
{
    QVERIFY2(lw::test::clickGridRow(window_.get(), "dbgPeo", firstName, 0), qPrintable("nobody called " + firstName));
}

// Box 1 belongs to the name and boxes 2 to 5 to PeoT1 to PeoT4, so box 3 is the unlabeled PeoT2.
// The result is null when no box has that number.
QCheckBox *TestPeoplePrint::check(int number) const
{
    return window_->findChild<QCheckBox *>(QStringLiteral("Check%1").arg(number));
}

QWidget *TestPeoplePrint::panel() const
{
    return window_->findChild<QWidget *>("PnlPrintOption");
}

QLineEdit *TestPeoplePrint::box(const QString &name) const
{
    return window_->findChild<QLineEdit *>(name);
}

void TestPeoplePrint::printsEveryPersonFromTheFirstWhoeverIsSelected_data()
{
    // The numbers are boxes to click once, which flips them from their opening state: 3 goes from
    // unchecked to checked, while 2 and 4 go from checked to unchecked.
    QTest::addColumn<QList<int>>("toggled");
    QTest::addColumn<QStringList>("entries");

    QTest::newRow("labelled fields; the unlabeled one starts unchecked")
        << QList<int>{} << QStringList{AnnName, AnnPhone, AnnDept, Blank, BrownName, BrownDept, Blank, CaraName, Blank};
    QTest::newRow("the unlabeled field, once checked, prints under a label of blanks")
        << QList<int>{3}
        << QStringList{AnnName, AnnPhone, AnnLocker, AnnDept, Blank, BrownName, BrownDept, Blank, CaraName, Blank};
    // The name line is printed whatever the state of box 1, so the expected entries equal those of
    // the first row.
    QTest::newRow("Name unchecked changes nothing")
        << QList<int>{1} << QStringList{AnnName, AnnPhone, AnnDept, Blank, BrownName, BrownDept, Blank, CaraName, Blank};
    QTest::newRow("phone and department unchecked")
        << QList<int>{2, 4} << QStringList{AnnName, Blank, BrownName, Blank, CaraName, Blank};
}

void TestPeoplePrint::printsEveryPersonFromTheFirstWhoeverIsSelected()
{
    QFETCH(QList<int>, toggled);
    QFETCH(QStringList, entries);

    openPanel();
    for (int number : toggled)
        check(number)->click();
    // Selecting comes after opening because opening the panel moves the list back to Ann. With
    // Cara current, a printout starting at the current person would lack Ann and Brown.
    select("Cara");
    QCOMPARE(box("TxtPeo(0)")->text(), QStringLiteral("Cara"));
    click("CmdPrintGo");

    QCOMPARE(printers_->jobs().size(), size_t(1));
    QCOMPARE(printers_->jobs().front()->pages(), (QList<QStringList>{heading() + entries}));
    QVERIFY(printers_->jobs().front()->ended());
    QVERIFY(messages_->shown().isEmpty());
}

void TestPeoplePrint::printoutLeavesTheListWithoutACurrentPersonAndHidesThePanel()
{
    openPanel();
    bool busyThroughout = true;
    // The results are combined with AND, so a single line printed without the busy pointer makes
    // the final value false, even if later lines find it busy.
    printers_->atEveryLine = [&] { busyThroughout = busyThroughout && lw::isPointerBusy(); };
    click("CmdPrintGo");

    QVERIFY(busyThroughout);
    QVERIFY(!lw::isPointerBusy());
    QVERIFY(!panel()->isVisible());
    QCOMPARE(box("TxtPeoID")->text(), QString());
    QCOMPARE(box("TxtPeo(1)")->text(), QString());
    QCOMPARE(window_->findChild<QTableView *>("dbgPeo")->currentIndex().row(), -1);
}

// Five lines to an entry: seven people bring the page to 35 lines, eight go on to page 2.
void TestPeoplePrint::lastEntryFillingAPageLeavesAPageWithTheHeadingAlone_data()
{
    QTest::addColumn<int>("people");
    QTest::addColumn<QList<int>>("pageSizes");
    // The sizes are heading plus entries. The break comes as soon as an entry brings the page to
    // 35 lines, not when the next one needs room: 7 x 5 = 35 starts page 2 with nothing left to
    // print, giving 41 and 6. With eight, the last entry follows that heading, giving 6 + 5 = 11.
    QTest::newRow("six entries fit one page") << 6 << QList<int>{6 + 30};
    QTest::newRow("seven entries reach 35 lines") << 7 << QList<int>{6 + 35, 6};
    QTest::newRow("eight entries") << 8 << QList<int>{6 + 35, 6 + 5};
}

void TestPeoplePrint::lastEntryFillingAPageLeavesAPageWithTheHeadingAlone()
{
    QFETCH(int, people);
    QFETCH(QList<int>, pageSizes);
    db_->execute("DELETE FROM Peo");
    // PeoT1, PeoT3 and PeoT4 are the labelled fields, so each person takes a name line, three
    // field lines and a closing blank. Changing the filled fields would upset the expected page
    // sizes.
    for (int i = 1; i <= people; ++i)
        db_->addPerson("Pat", QStringLiteral("Person %1").arg(i), {{"PeoT1", "1"}, {"PeoT3", "3"}, {"PeoT4", "4"}});

    openPanel();
    click("CmdPrintGo");

    const QList<QStringList> &pages = printers_->jobs().back()->pages();
    QCOMPARE(lw::test::linesPerPage(pages), pageSizes);
    // The index starts at 0 but printed page numbers start at 1.
    for (int page = 0; page < pages.size(); ++page)
        QCOMPARE(pages.at(page).mid(0, 6), heading(page + 1));
}

void TestPeoplePrint::openingRequeriesTheListAndCaptionsTheBoxesFromTheLabels()
{
    openWindow();
    select("Cara");
    QVERIFY(!panel()->isVisible());
    click("CmdPeoPrint");

    QVERIFY(panel()->isVisible());
    // Cara was current before the click; Ann in the box shows that opening went back to the first
    // person.
    QCOMPARE(box("TxtPeo(0)")->text(), QStringLiteral("Ann"));
    // Box 1 has a fixed caption ending in a space, and the rest repeat L1 to L4. A field box
    // starts checked only if its label has text, hence false for the third.
    const QStringList captions{"Name ", "Phone", "", "Dept", "Room"};
    const QList<bool> checked{true, true, false, true, true};
    for (int number = 1; number <= 5; ++number) {
        QCOMPARE(check(number)->text(), captions.at(number - 1));
        QCOMPARE(check(number)->isChecked(), checked.at(number - 1));
    }
    QVERIFY(!check(6));
    // Over the lower right: the lower fields and the right-hand buttons.
    const QRect inside = window_->rect().marginsRemoved(window_->layout()->contentsMargins());
    // The panel has to end where the window's layout margins begin, not at the window's edge.
    QCOMPARE(panel()->geometry().bottomRight(), inside.bottomRight());
    const QWidget *print = window_->findChild<QWidget *>("CmdPeoPrint");
    // The button's centre is mapped to window coordinates first, so that it can be compared with
    // the panel's geometry.
    QVERIFY(panel()->geometry().contains(print->mapTo(window_.get(), print->rect().center())));
    const QWidget *lowestField = box("TxtPeo(5)");
    QVERIFY(panel()->geometry().contains(lowestField->mapTo(window_.get(), lowestField->rect().center())));
    QCOMPARE(QApplication::focusWidget(), window_->findChild<QWidget *>("CmdPrintGo"));
}

void TestPeoplePrint::checkOneKeepsItsStateWhileTheOthersAreSetAfresh()
{
    openPanel();
    // After these clicks box 1 and box 2 are off and box 3 is on, each the opposite of how it
    // opened. On reopening, only box 1 keeps that; 2 and 3 go back to what their labels call for.
    for (int number : {1, 2, 3})
        check(number)->click();
    click("CmdPrintClose");
    click("CmdPeoPrint");

    QCOMPARE(check(1)->isChecked(), false);
    QCOMPARE(check(2)->isChecked(), true);
    QCOMPARE(check(3)->isChecked(), false);
}

void TestPeoplePrint::closeHidesThePanelAndPrintsNothing()
{
    openPanel();
    select("Cara");
    click("CmdPrintClose");

    QVERIFY(!panel()->isVisible());
    QVERIFY(printers_->jobs().empty());
    // Closing keeps the current person, unlike printing, which leaves the list without one.
    QCOMPARE(box("TxtPeo(0)")->text(), QStringLiteral("Cara"));
}

void TestPeoplePrint::printButtonDoesNothingWhileUpdatingOrWithAnEmptyList_data()
{
    QTest::addColumn<bool>("empty");
    QTest::addColumn<QString>("operation");
    // The mode is held as qint16 to match the type that PeoMode is compared with below.
    QTest::addColumn<qint16>("mode");
    QTest::newRow("adding") << false << "CmdPeoAdd" << qint16(lw::EditModeAdding);
    QTest::newRow("editing") << false << "CmdPeoEdit" << qint16(lw::EditModeEditing);
    QTest::newRow("empty list") << true << QString() << qint16(lw::EditModeBrowse);
}

void TestPeoplePrint::printButtonDoesNothingWhileUpdatingOrWithAnEmptyList()
{
    QFETCH(bool, empty);
    QFETCH(QString, operation);
    QFETCH(qint16, mode);
    if (empty)
        db_->execute("DELETE FROM Peo");
    openWindow();
    if (!operation.isEmpty())
        click(operation);
    // Read after the operation has started, since adding or editing may itself change the box. The
    // comparison then covers the print button alone.
    const QString shown = box("TxtPeo(0)")->text();
    click("CmdPeoPrint");

    QVERIFY(!panel()->isVisible());
    QVERIFY(messages_->shown().isEmpty());
    QCOMPARE(lw::globals().PeoMode, mode);
    QCOMPARE(box("TxtPeo(0)")->text(), shown);
}

void TestPeoplePrint::panelPrintDoesNothingOnceAPersonIsBeingAdded()
{
    // The panel is opened while browsing and the add begins afterwards, so the refusal has to come
    // from CmdPrintGo itself, not from the button that opens the panel. The typed name must
    // survive it.
    openPanel();
    click("CmdPeoAdd");
    box("TxtPeo(1)")->setText("Dunn");
    click("CmdPrintGo");

    QVERIFY(printers_->jobs().empty());
    QCOMPARE(lw::globals().PeoMode, qint16(lw::EditModeAdding));
    QCOMPARE(box("TxtPeo(1)")->text(), QStringLiteral("Dunn"));
    QVERIFY(panel()->isVisible());
}

void TestPeoplePrint::missingPrinterOffersAPdfAndDecliningLeavesThePanelOpen()
{
    printers_->withoutDefaultPrinter();
    openPanel();
    // Answers are queued before the click because the question is raised and answered while the
    // click is being handled.
    messages_->answerNext(lw::AnswerNo);
    click("CmdPrintGo");

    QCOMPARE(messages_->shown().size(), 1);
    QCOMPARE(messages_->last().kind, MessageKind::StopQuestion);
    QVERIFY(panel()->isVisible());
    QVERIFY(!lw::isPointerBusy());

    // Saying Yes the next time puts the whole list into the file and closes the panel.
    messages_->answerNext(lw::AnswerYes);
    messages_->chooseFileNext(QStringLiteral("/nowhere/people.pdf"));
    click("CmdPrintGo");
    QCOMPARE(printers_->pdfFileNames(), QStringList{"/nowhere/people.pdf"});
    // Index 6 is the first line after the six heading lines, so the file starts with Ann just as a
    // printed list does.
    QCOMPARE(printers_->jobs().back()->pages().first().mid(6, 1), QStringList{AnnName});
    QVERIFY(!panel()->isVisible());
}

// Supplies main() with the QApplication that widgets need. The moc file is included after it
// because a Q_OBJECT class defined in a source file needs its generated code in the same file.
QTEST_MAIN(TestPeoplePrint)
#include "tst_peopleprint.moc"
