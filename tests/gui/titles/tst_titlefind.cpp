/*
 * Searches for titles by typed text and checks which rows come up and what choosing one does to
 * the titles window. init gives each test a new fixture with three titles; the test then opens the
 * titles window, brings up the find window and types through typeToFind. Results are read with
 * foundRows or from the fixture, and refusals from fx->messages. The find window must exist before
 * findBox or foundGrid is called, because both dereference what findWindow returns.
 */
#include "gui/titles/FrmTit.h"
#include "TitlesFixture.h"

#include "gui/app/Globals.h"
#include "gui/conventions/EditMode.h"
#include "gui/find/FrmFind.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

using namespace lw;
using Fixture = test::TitlesFixture;

class TestTitleFind : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void typingListsEveryTitleThatContainsTheText();
    void chosenTitleBecomesCurrentInTheTitlesWindow_data();
    void chosenTitleBecomesCurrentInTheTitlesWindow();
    void ctrlFOpensTheFindWindowReadyForTyping();
    void choosingWhileATitleIsEditedIsRefused();
    void aTextThatMatchesTooManySaysSo();
    void aPastedNulIsRefusedAsInEveryBox();

private:
    // Null as long as the titles window has no child of this name. Widgets are looked up again at
    // each call, so no pointer outlives the fixture it came from.
    FrmFind *findWindow() const { return fx->window().findChild<FrmFind *>(QStringLiteral("FrmFind")); }
    QLineEdit *findBox() const { return findWindow()->findChild<QLineEdit *>(QStringLiteral("TxtFind")); }
    QTableView *foundGrid() const { return findWindow()->findChild<QTableView *>(QStringLiteral("dbgFind")); }
    QStringList foundRows() const;
    void typeToFind(const QString &text);

    std::unique_ptr<Fixture> fx;
};

void TestTitleFind::init()
{
    fx = std::make_unique<Fixture>();
    fx->database.addCategory(QStringLiteral("Books"));
    fx->database.addCategory(QStringLiteral("Tapes"));
    // "Land" stands here behind an umlaut word and in the last title at the front, so one search
    // can show matching inside a name, letter case and sort order together.
    fx->database.addTitle(QStringLiteral("Über Land"), QStringLiteral("Books"),
                          {{QStringLiteral("Status"), QStringLiteral("Out")}, {QStringLiteral("PeoName"), QStringLiteral("Zoë Lee")},
                           {QStringLiteral("DateDue"), QStringLiteral("2027-01-05")}}); // shown as every window shows a date
    fx->database.addTitle(QStringLiteral("Harbour Guide"), QStringLiteral("Tapes"));
    // T1 is not among the columns the find list shows, so a hit on this text proves that the
    // search looks further than what it displays.
    fx->database.addTitle(QStringLiteral("Land of O'Brien"), QStringLiteral("Tapes"), {{QStringLiteral("T1"), QStringLiteral("<b>50%</b>")}});
}

void TestTitleFind::cleanup()
{
    // Qt Test calls cleanup after a failed test too, so a broken test does not leave its window to
    // the next one.
    fx.reset();
}

QStringList TestTitleFind::foundRows() const
{
    // Reads the model rather than the painted grid. Empty cells keep their separator: a title that
    // is in, with no borrower and no date, ends in "In||".
    QStringList rows;
    const QAbstractItemModel *model = foundGrid()->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList columns;
        for (int column = 0; column < model->columnCount(); ++column)
            columns.append(model->index(row, column).data().toString());
        rows.append(columns.join(QLatin1Char('|')));
    }
    return rows;
}

void TestTitleFind::typeToFind(const QString &text)
{
    // Starts from an empty box, since insert adds at the cursor. "LAND" makes the box hold L, LA,
    // LAN and LAND in turn, and only the list after the last one is checked.
    findBox()->clear();
    // Each character as it is typed: the list follows every one.
    for (const QChar c : text)
        findBox()->insert(c);
}

void TestTitleFind::typingListsEveryTitleThatContainsTheText()
{
    fx->open();
    fx->click(lw::FrmTitNames::CmdTitFind);
    QVERIFY(findWindow()->isVisible());

    typeToFind(QStringLiteral("LAND"));
    // Capitals match "Land" in both names. Ü sorts with U and so comes after L, and a title added
    // without a status shows as In.
    QCOMPARE(foundRows(), (QStringList{"Land of O'Brien|Tapes|In||", "Über Land|Books|Out|Zoë Lee|1/5/2027"}));
    QCOMPARE(findWindow()->findChild<QLabel *>(QStringLiteral("LabFind"))->text(), QStringLiteral("2 found."));

    typeToFind(QStringLiteral("50%<"));
    QCOMPARE(foundRows(), QStringList{"Land of O'Brien|Tapes|In||"});
    // Matches the borrower's last name, in another letter case.
    typeToFind(QStringLiteral("lee"));
    QCOMPARE(foundRows(), QStringList{"Über Land|Books|Out|Zoë Lee|1/5/2027"});
    // No match leaves an empty list and, as the last check shows, brings no message.
    typeToFind(QStringLiteral("x"));
    QCOMPARE(foundRows(), QStringList{});
    QVERIFY(fx->messages.shown().isEmpty());
}

void TestTitleFind::chosenTitleBecomesCurrentInTheTitlesWindow_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("category");
    QTest::addColumn<bool>("allOption");
    // The list shows Tapes with In: a title of another category, or one that is out, brings every title.
    QTest::newRow("double click, another category") << "double click" << "uber" << "Über Land" << "All Categories" << true;
    // "uber" without the umlaut must find "Über Land". That title is in Books and out, so both
    // filters have to give way before it can become current.
    QTest::newRow("Enter in the grid, another category") << "Enter in the grid" << "uber" << "Über Land" << "All Categories" << true;
    QTest::newRow("Down from the box, Enter in the grid") << "Down from the box" << "uber" << "Über Land" << "All Categories" << true;
    // "Harbour Guide" passes both filters already, so category and status must stay as they were
    // chosen.
    QTest::newRow("Enter in the box, in the list already") << "Enter in the box" << "harb" << "Harbour Guide" << "Tapes" << false;
}

void TestTitleFind::chosenTitleBecomesCurrentInTheTitlesWindow()
{
    QFETCH(QString, how);
    QFETCH(QString, typed);
    QFETCH(QString, current);
    QFETCH(QString, category);
    QFETCH(bool, allOption);
    fx->open();
    fx->chooseCategory(QStringLiteral("Tapes"));
    fx->chooseStatus(lw::FrmTitNames::OptIn);
    fx->click(lw::FrmTitNames::CmdTitFind);
    typeToFind(typed);

    // The text in how picks the branch. A value that matches none of the three comparisons falls
    // through to Enter in the box.
    if (how == QLatin1String("double click")) {
        const QRect row = foundGrid()->visualRect(foundGrid()->model()->index(0, 0));
        // An item view takes mouse events on its viewport, and visualRect gives viewport
        // coordinates, so the row's centre can be used unchanged.
        QTest::mouseClick(foundGrid()->viewport(), Qt::LeftButton, {}, row.center());
        QTest::mouseDClick(foundGrid()->viewport(), Qt::LeftButton, {}, row.center());
    } else if (how == QLatin1String("Enter in the grid")) {
        foundGrid()->setFocus();
        QTest::keyClick(foundGrid(), Qt::Key_Return);
    } else if (how == QLatin1String("Down from the box")) {
        // Keyboard focus is only held in the active window, so activation comes first. The focus
        // change may need the event loop, hence the waiting comparison below.
        findWindow()->activateWindow();
        findBox()->setFocus();
        QTest::keyClick(findBox(), Qt::Key_Down);
        QTRY_COMPARE(QApplication::focusWidget(), foundGrid());
        QTest::keyClick(foundGrid(), Qt::Key_Return);
    } else {
        QTest::keyClick(findBox(), Qt::Key_Return);
    }

    QCOMPARE(fx->currentTitle(), current);
    // Ties the grid's cursor to the current title: a record found without moving the row would
    // fail here.
    QCOMPARE(fx->listedTitles().at(fx->currentRow()), current);
    QCOMPARE(fx->categoryList()->currentText(), category);
    QCOMPARE(fx->window().findChild<QRadioButton *>(lw::FrmTitNames::OptAll)->isChecked(), allOption);
    QVERIFY(fx->messages.shown().isEmpty());
}

void TestTitleFind::ctrlFOpensTheFindWindowReadyForTyping()
{
    fx->open();
    QTest::keyClick(&fx->window(), Qt::Key_F, Qt::ControlModifier);
    // Stops the test before the next line would dereference a null pointer.
    QVERIFY(findWindow());
    QVERIFY(findWindow()->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), findBox());
}

void TestTitleFind::choosingWhileATitleIsEditedIsRefused()
{
    fx->open();
    fx->chooseCategory(QStringLiteral("Tapes"));
    fx->clickTitleRow(QStringLiteral("Harbour Guide"));
    fx->click(lw::FrmTitNames::CmdTitEdit);
    // The find window still opens and lists during an edit; the refusal comes only when a title is
    // chosen.
    fx->click(lw::FrmTitNames::CmdTitFind);
    typeToFind(QStringLiteral("uber"));
    QTest::keyClick(findBox(), Qt::Key_Return);

    QCOMPARE(fx->messages.texts(),
             QStringList{"You are adding or editing a title. Save or cancel it before you go to another title."});
    QCOMPARE(fx->currentTitle(), QStringLiteral("Harbour Guide"));
    // The edit has to survive the refusal, with the same title current.
    QCOMPARE(globals().TitMode, qint16(EditModeEditing));
}

void TestTitleFind::aTextThatMatchesTooManySaysSo()
{
    // One transaction for all 600 rows; otherwise each insert would commit by itself and slow the
    // test down.
    fx->database.execute(QStringLiteral("BEGIN"));
    for (int n = 0; n < 600; ++n)
        fx->database.addTitle(QStringLiteral("Volume %1").arg(n), QStringLiteral("Books"));
    fx->database.execute(QStringLiteral("COMMIT"));
    fx->open();
    fx->click(lw::FrmTitNames::CmdTitFind);
    typeToFind(QStringLiteral("volume"));
    // All 600 volumes match and none of the three titles from init does, so exactly 500 rows can
    // only come from the limit.
    QCOMPARE(foundGrid()->model()->rowCount(), 500);
    QCOMPARE(findWindow()->findChild<QLabel *>(QStringLiteral("LabFind"))->text(),
             QStringLiteral("The first 500 found are shown; type more to narrow the list."));
}

void TestTitleFind::aPastedNulIsRefusedAsInEveryBox()
{
    fx->open();
    fx->click(lw::FrmTitNames::CmdTitFind);
    typeToFind(QStringLiteral("land"));
    const QStringList found = foundRows();

    // With everything selected, the insert replaces "land" as a whole, as pasting over it would.
    findBox()->selectAll();
    findBox()->insert(QStringLiteral("la") + QChar(0) + QStringLiteral("nd"));
    // Lets queued events run first, so the checks see the settled box, list and messages.
    QCoreApplication::processEvents();

    // The refused text is dropped whole and the former text returns; "land" is not what remains
    // after cutting out the NUL, since the list and the single notice are checked too.
    QCOMPARE(findBox()->text(), QStringLiteral("land"));
    QCOMPARE(foundRows(), found);
    QCOMPARE(fx->messages.texts().size(), 1);
    QCOMPARE(fx->messages.last().kind, MessageKind::Notice);
    QVERIFY2(fx->messages.last().text.startsWith(QStringLiteral("This box does not take control characters")),
             qPrintable(fx->messages.last().text));
}

// Supplies main with a QApplication. The moc output is included below because the Q_OBJECT class
// is defined in this source file.
QTEST_MAIN(TestTitleFind)
#include "tst_titlefind.moc"
