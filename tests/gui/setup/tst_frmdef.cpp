/*
 * Drives the settings form FrmDef by clicks, keys and text set directly, and checks what its boxes
 * show, which mode it is in and what the Lab table holds. The form starts in browse mode; Edit
 * opens the boxes, Save writes them back, and Cancel restores them or, when nothing is being
 * edited, closes the window. The mode lives in globals().DefMode, outside the window, so the tests
 * read it there. Many tests start with showAndEdit, and those that save read the columns back
 * through stored.
 */
#include "gui/app/Globals.h"
#include "gui/conventions/EditMode.h"
#include "gui/conventions/Panel3D.h"
#include "gui/setup/FrmDef.h"
#include "support/ScriptedMessages.h"
#include "support/AppTestDatabase.h"
#include "library/Holds.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace lw;

class TestFrmDef : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void typingBeforeEditMovesTheFocusToEdit();
    void saveBeforeEditDoesNothingAndCancelCloses();
    void editThenSaveStoresEveryField();
    void cancelWhileEditingRestoresTheStoredValues();
    void enterWalksTheFieldsToSave();
    void dayCountTakesOnlyDigits_data();
    void dayCountTakesOnlyDigits();
    void dayCountKeepsTheEditingKeysOfEveryBox_data();
    void dayCountKeepsTheEditingKeysOfEveryBox();
    void labelsHoldAtMostNineCharacters();
    void dayCountAboveTheLimitIsRefusedAndEditingGoesOn();
    void loadingPutsEveryWindowBackToBrowsing();
    void holdDaysLeftEmptyAreAWeek();

private:
    // Names with an index, such as TxtCo(1), are object names just as they stand. A name that
    // matches no child gives a null pointer.
    QLineEdit *box(const char *name) const { return window->findChild<QLineEdit *>(QString::fromLatin1(name)); }
    QToolButton *button(const char *name) const { return window->findChild<QToolButton *>(QString::fromLatin1(name)); }
    QVariant stored(const char *column)
    {
        // The name is quoted because a column such as Address-3 has a hyphen in it. There is no
        // WHERE clause: the value is that of the single Lab row, and editThenSaveStoresEveryField
        // checks that a save leaves just one.
        return database->scalar(QStringLiteral("SELECT %1 FROM Lab").arg(database->connection().quoted(QString::fromLatin1(column))));
    }
    void showAndEdit()
    {
        window->show();
        window->activateWindow();
        // Keyboard focus belongs to the active window, so tests that read focusWidget need this
        // window active first.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTest::mouseClick(button("CmdLabEdit"), Qt::LeftButton);
        // QCOMPARE wants the same type on both sides, hence the cast to the qint16 of DefMode.
        QCOMPARE(globals().DefMode, qint16(EditModeEditing));
    }

    std::unique_ptr<test::AppTestDatabase> database;
    std::unique_ptr<test::ScriptedMessages> messages;
    std::unique_ptr<FrmDef> window;
};

// Runs before each test and each data row, so no row sees another's database or window. FrmDef
// takes no arguments and finds the database and the message script by itself, so both are put in
// place before it is built.
void TestFrmDef::init()
{
    database = std::make_unique<test::AppTestDatabase>();
    messages = std::make_unique<test::ScriptedMessages>();
    window = std::make_unique<FrmDef>();
}

// The window goes first, while the database and the messages it uses still exist.
void TestFrmDef::cleanup()
{
    window.reset();
    messages.reset();
    database.reset();
}

void TestFrmDef::typingBeforeEditMovesTheFocusToEdit()
{
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    box("TxtCo(1)")->setFocus();
    // Giving the box the focus is enough to send the user to Edit. QTRY_COMPARE lets events run
    // while it waits, so the move may come after setFocus has returned.
    QTRY_COMPARE(QApplication::focusWidget(), button("CmdLabEdit"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Acme"));
    QCOMPARE(box("TxtCo(1)")->text(), QString());
}

void TestFrmDef::saveBeforeEditDoesNothingAndCancelCloses()
{
    window->show();
    QTest::mouseClick(button("CmdLabSave"), Qt::LeftButton);
    QVERIFY(messages->shown().isEmpty());
    QVERIFY(window->isVisible());
    QTest::mouseClick(button("CmdLabCancel"), Qt::LeftButton);
    QVERIFY(!window->isVisible());
}

void TestFrmDef::editThenSaveStoresEveryField()
{
    showAndEdit();
    QCOMPARE(QApplication::focusWidget(), box("TxtDefPeoLab(0)"));
    const std::pair<const char *, const char *> typed[] = {
        {"TxtDefPeoLab(0)", "Phone"}, {"TxtDefPeoLab(3)", "Room"}, {"TxtDefTitLab(0)", "Author"},
        {"TxtDefTitLab(2)", "ISBN"}, {"TxtDefNumDays", "21"}, {"TxtDefHoldDays", "3"}, {"TxtCo(1)", "Acme Ltd"}, {"TxtCo(4)", "Springfield"}};
    for (const auto &[name, text] : typed)
        box(name)->setText(QString::fromLatin1(text));
    // An emptied box between two filled ones: L6 must come back empty while L5 and L7 keep their
    // own values.
    box("TxtDefTitLab(1)")->clear();
    QTest::mouseClick(button("CmdLabSave"), Qt::LeftButton);

    QCOMPARE(messages->described(), QStringList{test::notice(QStringLiteral("The settings were saved; the library that holds them is %1.")
                                                                  .arg(globals().AppDatabase.place()))});
    QCOMPARE(globals().DefMode, qint16(EditModeBrowse));
    QCOMPARE(stored("L1").toString(), QStringLiteral("Phone"));
    QCOMPARE(stored("L4").toString(), QStringLiteral("Room"));
    QCOMPARE(stored("L5").toString(), QStringLiteral("Author"));
    QCOMPARE(stored("L6").toString(), QString());
    QCOMPARE(stored("L7").toString(), QStringLiteral("ISBN"));
    QCOMPARE(stored("DefDaysNum").toString(), QStringLiteral("21"));
    QCOMPARE(stored("HoldDays").toInt(), 3);
    QCOMPARE(holds::holdDays(database->connection()), 3);
    QCOMPARE(stored("CompanyName").toString(), QStringLiteral("Acme Ltd"));
    QCOMPARE(stored("Address-3").toString(), QStringLiteral("Springfield"));
    // Saving changes the row that is there and adds none.
    QCOMPARE(database->scalar(QStringLiteral("SELECT count(*) FROM Lab")).toInt(), 1);
}

void TestFrmDef::cancelWhileEditingRestoresTheStoredValues()
{
    showAndEdit();
    box("TxtDefNumDays")->setText(QStringLiteral("99"));
    box("TxtCo(2)")->setText(QStringLiteral("1 High Street"));
    QTest::mouseClick(button("CmdLabCancel"), Qt::LeftButton);
    QVERIFY(window->isVisible());
    QCOMPARE(globals().DefMode, qint16(EditModeBrowse));
    QCOMPARE(box("TxtDefNumDays")->text(), QStringLiteral("14"));
    QCOMPARE(box("TxtCo(2)")->text(), QString());
    QCOMPARE(stored("DefDaysNum").toString(), QStringLiteral("14"));

    // The first Cancel ended the editing; with the form back in browse mode, the second one closes
    // it.
    QTest::mouseClick(button("CmdLabCancel"), Qt::LeftButton);
    QVERIFY(!window->isVisible());
}

void TestFrmDef::enterWalksTheFieldsToSave()
{
    showAndEdit();
    const char *order[] = {"TxtDefPeoLab(0)", "TxtDefPeoLab(1)", "TxtDefPeoLab(2)", "TxtDefPeoLab(3)",
                           "TxtDefTitLab(0)", "TxtDefTitLab(1)", "TxtDefTitLab(2)", "TxtDefNumDays",
                           "TxtDefHoldDays", "TxtCo(1)", "TxtCo(2)", "TxtCo(3)", "TxtCo(4)",
                           "TxtDefSmtpHost", "TxtDefSmtpPort", "CmbDefSmtpSecurity", "TxtDefSmtpUser", "TxtDefSmtpPassword",
                           "TxtDefMailFrom", "CmbDefMailField", "TxtDefRemindDays"};
    // The name is checked before Return is pressed, so a wrong turn is reported at the step where
    // it happened. The two Cmb entries pass Return on like the rest.
    for (const char *name : order) {
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(name));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    QCOMPARE(QApplication::focusWidget(), button("CmdLabSave"));
    // The label of the field left behind is back to normal, so only one label is ever lit.
    QCOMPARE(backColour(window->findChild<QLabel *>(QStringLiteral("LabDefRemindDays"))), NormalColour);
}

void TestFrmDef::dayCountTakesOnlyDigits_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // The box takes five characters, so the digits from 5 on are dropped.
    QTest::newRow("every digit, to the limit of five") << QStringLiteral("0123456789") << QStringLiteral("01234");
    QTest::newRow("zero") << QStringLiteral("0") << QStringLiteral("0");
    QTest::newRow("thirty") << QStringLiteral("30") << QStringLiteral("30");
    QTest::newRow("letters, blanks and punctuation") << QStringLiteral("1a 2-,3.") << QStringLiteral("123");
}

void TestFrmDef::dayCountTakesOnlyDigits()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    showAndEdit();
    QLineEdit *days = box("TxtDefNumDays");
    days->clear();
    days->setFocus();
    QTest::keyClicks(days, typed);
    QCOMPARE(days->text(), shown);
    QTest::keyClick(days, Qt::Key_Backspace);
    QCOMPARE(days->text(), shown);
}

namespace {

// The keys as an X11 display sends them: Delete, Tab, Shift+Tab and Backspace carry their
// control codes as text, the arrows, Home and End none.
QString x11Text(Qt::Key key)
{
    switch (key) {
    // A digit filter that reads the event's text meets these codes as non-digits, yet Delete and
    // Tab must still do their work; the rows below check this.
    case Qt::Key_Delete:
        return QString(QChar(127));
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return QString(QChar(9));
    case Qt::Key_Backspace:
        return QString(QChar(8));
    default:
        return {};
    }
}

} // namespace

void TestFrmDef::dayCountKeepsTheEditingKeysOfEveryBox_data()
{
    QTest::addColumn<QList<Qt::Key>>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("focus");
    const QString days = lw::FrmDefNames::TxtDefNumDays;
    QTest::newRow("Home, then Delete") << QList<Qt::Key>{Qt::Key_Home, Qt::Key_Delete} << QStringLiteral("23") << days;
    QTest::newRow("Delete empties the box")
        << QList<Qt::Key>{Qt::Key_Home, Qt::Key_Delete, Qt::Key_Delete, Qt::Key_Delete} << QString() << days;
    // The cursor starts behind the 3; two steps left put it between 1 and 2, and Delete takes the
    // 2.
    QTest::newRow("arrows, then Delete") << QList<Qt::Key>{Qt::Key_Left, Qt::Key_Left, Qt::Key_Delete}
                                         << QStringLiteral("13") << days;
    QTest::newRow("Home and End, then Backspace is still discarded")
        << QList<Qt::Key>{Qt::Key_Home, Qt::Key_End, Qt::Key_Backspace} << QStringLiteral("123") << days;
    QTest::newRow("Tab moves on") << QList<Qt::Key>{Qt::Key_Tab} << QStringLiteral("123") << QStringLiteral("TxtDefHoldDays");
    QTest::newRow("Shift+Tab moves back") << QList<Qt::Key>{Qt::Key_Backtab} << QStringLiteral("123")
                                          << QStringLiteral("TxtDefTitLab(2)");
}

void TestFrmDef::dayCountKeepsTheEditingKeysOfEveryBox()
{
    QFETCH(QList<Qt::Key>, keys);
    QFETCH(QString, shown);
    QFETCH(QString, focus);
    showAndEdit();
    QLineEdit *days = box("TxtDefNumDays");
    days->setFocus();
    // setText leaves the cursor at the end with nothing selected, which is the start the rows
    // count on.
    days->setText(QStringLiteral("123"));
    for (const Qt::Key key : keys) {
        const Qt::KeyboardModifiers modifiers = key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
        // The receiver is looked up for each key, because Tab moves the focus. sendKeyEvent takes
        // the text as an argument, so the X11 codes are sent on other platforms too.
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), key, x11Text(key), modifiers);
    }
    QCOMPARE(days->text(), shown);
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
}

void TestFrmDef::labelsHoldAtMostNineCharacters()
{
    showAndEdit();
    QTest::keyClicks(box("TxtDefPeoLab(0)"), QStringLiteral("Telephone"));
    QTest::keyClicks(box("TxtDefPeoLab(0)"), QStringLiteral("X"));
    QCOMPARE(box("TxtDefPeoLab(0)")->text(), QStringLiteral("Telephone"));
}

void TestFrmDef::dayCountAboveTheLimitIsRefusedAndEditingGoesOn()
{
    showAndEdit();
    // 40000 has five digits and fits the box, so the refusal has to come from Save. The mode and
    // the stored 14 stay as they were; further down, 32767 itself is accepted.
    box("TxtDefNumDays")->setText(QStringLiteral("40000"));
    QTest::mouseClick(button("CmdLabSave"), Qt::LeftButton);
    QCOMPARE(messages->last().kind, MessageKind::Notice);
    QVERIFY2(messages->last().text.contains(QStringLiteral("32767")), qPrintable(messages->last().text));
    QCOMPARE(globals().DefMode, qint16(EditModeEditing));
    QCOMPARE(stored("DefDaysNum").toString(), QStringLiteral("14"));

    box("TxtDefNumDays")->setText(QStringLiteral("32767"));
    QTest::mouseClick(button("CmdLabSave"), Qt::LeftButton);
    QCOMPARE(globals().DefMode, qint16(EditModeBrowse));
    QCOMPARE(stored("DefDaysNum").toString(), QStringLiteral("32767"));
}

void TestFrmDef::loadingPutsEveryWindowBackToBrowsing()
{
    ModuleGlobals &g = globals();
    g.CatMode = EditModeAdding;
    g.PeoMode = EditModeEditing;
    g.TitMode = EditModeAdding;
    g.DefMode = EditModeEditing;
    // Building the window, without showing it, is enough to put the four modes back.
    FrmDef another;
    QCOMPARE(g.CatMode, qint16(EditModeBrowse));
    QCOMPARE(g.PeoMode, qint16(EditModeBrowse));
    QCOMPARE(g.TitMode, qint16(EditModeBrowse));
    QCOMPARE(g.DefMode, qint16(EditModeBrowse));
}

void TestFrmDef::holdDaysLeftEmptyAreAWeek()
{
    // Starts from 3, so that the null found later must have been written by Save. The window is
    // built anew to load this value.
    database->execute(QStringLiteral("UPDATE Lab SET HoldDays = 3"));
    window = std::make_unique<FrmDef>();
    showAndEdit();
    QCOMPARE(box("TxtDefHoldDays")->text(), QStringLiteral("3"));
    box("TxtDefHoldDays")->clear();
    QTest::mouseClick(button("CmdLabSave"), Qt::LeftButton);

    QVERIFY(stored("HoldDays").isNull());
    // The table keeps the null; holdDays puts the default in its place when it reads the setting.
    QCOMPARE(holds::holdDays(database->connection()), holds::DefaultHoldDays);
}

QTEST_MAIN(TestFrmDef)
#include "tst_frmdef.moc"
