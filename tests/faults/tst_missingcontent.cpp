// A database whose content is not what the windows expect: the settings row or the special
// category gone, a table without one of its columns. The window that needs the missing part
// says so in a sentence instead of failing, and the other windows go on working.
#include "FaultFigures.h"
#include "MaintenanceWindows.h"

#include "gui/conventions/EditMode.h"
#include "support/ScriptedMessages.h"
#include "support/AppTestDatabase.h"
#include "support/WindowDriver.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

using namespace lw;
using namespace lw::faults;
using test::click;
using test::control;
using test::typeInto;

namespace {

// The same table made again with only some of its columns and none of its keys or rules, as an
// older or foreign tool might leave it.
QString withoutColumn(const QString &table, const QStringList &keptColumns)
{
    // For L1 and L2 the join gives "L1", "L2". The quotes let a column name hold characters such
    // as a hyphen, which plain SQL would read as a minus sign.
    const QString kept = QLatin1Char('"') + keptColumns.join(QStringLiteral("\", \"")) + QLatin1Char('"');
    return QStringLiteral("PRAGMA foreign_keys = OFF; CREATE TABLE Rebuilt AS SELECT %2 FROM %1; DROP TABLE %1; "
                          "ALTER TABLE Rebuilt RENAME TO %1; PRAGMA foreign_keys = ON;")
        .arg(table, kept);
}

// A column dropped as a tool that knows nothing of the width triggers would leave the table.
QString droppedColumn(const QString &table, const QString &column)
{
    // The triggers that name the column go with it: the width and text rules, and the one that empties a
    // row's derived texts when one of their sources changes.
    const QString derived = table == QLatin1String("Tit") ? QStringLiteral("DROP TRIGGER TitTextChanged; ")
                            : table == QLatin1String("Peo") ? QStringLiteral("DROP TRIGGER PeoNameChanged; ")
                                                            : QString();
    // The triggers go first because SQLite refuses to drop a column that a trigger still names.
    // For Peo and PeoT4 the batch drops PeoNameChanged, then the four width and text triggers of
    // Peo, then the column; for Lab it starts with the four. There is no IF EXISTS, so a trigger
    // renamed in the schema has to be renamed here too.
    return derived
        + QStringLiteral("DROP TRIGGER \"width %1 insert\"; DROP TRIGGER \"width %1 update\"; DROP TRIGGER \"text %1 insert\"; "
                         "DROP TRIGGER \"text %1 update\"; ALTER TABLE %1 DROP COLUMN \"%2\"")
              .arg(table, column);
}

// Folds kind, wording, number and order of the messages into one text, so that a single comparison
// covers them all. With no message the result is empty, which is what a row with QString()
// expects.
QString described(const test::ScriptedMessages &messages)
{
    QStringList texts;
    for (const test::ScriptedMessages::Shown &shown : messages.shown())
        texts.append((shown.kind == MessageKind::Stop ? QStringLiteral("Stop: ") : QStringLiteral("Other: ")) + shown.text);
    return texts.join(QLatin1Char('\n'));
}

// Two rows expect this sentence: alone when the settings row is deleted, and as the second line
// when the table Lab has lost its key.
const QString NoSettingsRow = QStringLiteral("Stop: The database has no settings row, so the setup cannot be edited. Nothing was changed.");

} // namespace

// Each data row gets its own database and message recorder, breaks the database with SQL, drives
// one window through its steps and then saves in a window opened afterwards on the same broken
// database.
class TestMissingContent : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void cleanupTestCase();

    void windowThatNeedsTheMissingPartSaysSoAndTheOthersGoOn_data();
    void windowThatNeedsTheMissingPartSaysSoAndTheOthersGoOn();

private:
    // Not a slot, since Qt Test would run a private slot as a test of its own.
    void perform(QWidget *window, const QString &step);

    std::unique_ptr<test::AppTestDatabase> db_;
    std::unique_ptr<test::ScriptedMessages> messages_;
};

void TestMissingContent::init()
{
    db_ = std::make_unique<test::AppTestDatabase>();
    messages_ = std::make_unique<test::ScriptedMessages>();
}

void TestMissingContent::cleanup()
{
    // Runs after each row, also one that a failed check ended early. The windows are locals of the
    // test function, so they are already gone when the messages and the database go.
    messages_.reset();
    db_.reset();
}

void TestMissingContent::cleanupTestCase()
{
    Figures::instance().save();
}

// "Click:<button>" or "Type:<box>=<text>".
void TestMissingContent::perform(QWidget *window, const QString &step)
{
    // Only the first colon and the first equals sign divide the step. "Type:TxtPeo(1)=Lee" leaves
    // "TxtPeo(1)=Lee" here, then box TxtPeo(1) and text Lee; a further equals sign would stay in
    // the text. A step that does not start with "Click:" is taken as typing.
    const QString argument = step.section(QLatin1Char(':'), 1);
    if (step.startsWith(QLatin1String("Click:")))
        click(*window, argument);
    else
        typeInto(control<QLineEdit>(*window, argument.section(QLatin1Char('='), 0, 0)), argument.section(QLatin1Char('='), 1));
}

void TestMissingContent::windowThatNeedsTheMissingPartSaysSoAndTheOthersGoOn_data()
{
    // The breakage is SQL, the messages are the exact text that described() must give, and the
    // mode is the one the window must be in after its steps. The last column names the window that
    // must still take a save.
    QTest::addColumn<QString>("breakage");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("messages");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("other");

    const QString noSettings = QStringLiteral("DELETE FROM Lab");
    QTest::newRow("no settings row: setup") << noSettings << "FrmDef" << QStringList{"Click:CmdLabEdit"} << NoSettingsRow << 0 << "FrmCat";
    QTest::newRow("no settings row: people") << noSettings << "FrmPeo" << QStringList{"Click:CmdPeoAdd", "Type:TxtPeo(1)=Lee", "Click:CmdPeoSave"}
                                             << QString() << 0 << "FrmCat";
    // With no steps, opening the window is the whole trial; it must stay silent, and the same
    // window is then opened again for the save.
    QTest::newRow("no settings row: titles") << noSettings << "FrmTit" << QStringList{} << QString() << 0 << "FrmTit";

    const QString noSpecialRow = QStringLiteral("DELETE FROM Cat WHERE CatDesc = 'All Categories'");
    QTest::newRow("no All Categories row: titles") << noSpecialRow << "FrmTit" << QStringList{} << QString() << 0 << "FrmTit";
    QTest::newRow("no All Categories row: categories") << noSpecialRow << "FrmCat" << QStringList{} << QString() << 0 << "FrmCat";

    const QString noAddress3 = droppedColumn(QStringLiteral("Lab"), QStringLiteral("Address-3"));
    // The typed text has no column to go to, so Save must refuse and leave the window in mode 2.
    // The setup window opened next must still save, although the column is still gone.
    QTest::newRow("settings without a column")
        << noAddress3 << "FrmDef"
        << QStringList{"Click:CmdLabEdit", "Type:TxtCo(4)=Main Street", "Click:CmdLabSave"}
        << "Stop: Address line 3 cannot be stored: the table Lab in the database has no column Address-3. Nothing was saved."
        << 2 << "FrmDef";
    // The missing column matters only when there is text for it, so this save goes through. The %1
    // is filled in by the test, because these rows are built before any row's database exists.
    QTest::newRow("settings without a column, nothing typed for it")
        << noAddress3 << "FrmDef" << QStringList{"Click:CmdLabEdit", "Type:TxtCo(1)=ABC Ltd", "Click:CmdLabSave"}
        << "Other: The settings were saved; the library that holds them is %1." << 0
        << "FrmPeo";
    // The kept columns leave out the key. Two Stops are expected, in this order, joined by the
    // line break that described() puts between messages.
    QTest::newRow("settings without their key")
        << withoutColumn(QStringLiteral("Lab"), {"L1", "L2", "L3", "L4", "L5", "L6", "L7", "DefDaysNum", "CompanyName"}) << "FrmDef"
        << QStringList{"Click:CmdLabEdit"}
        << "Stop: The table Lab in the database has no key column, so its rows cannot be shown or changed here; the file may "
           "have been changed by another program.\n" + NoSettingsRow
        << 0 << "FrmTit";
    QTest::newRow("people without a column")
        << droppedColumn(QStringLiteral("Peo"), QStringLiteral("PeoT4")) << "FrmPeo"
        << QStringList{"Click:CmdPeoAdd", "Type:TxtPeo(1)=Lee", "Type:TxtPeo(5)=Room 4", "Click:CmdPeoSave"}
        << "Stop: The fourth user-defined person field cannot be stored: the table Peo in the database has no column PeoT4. "
           "Nothing was saved."
        << 1 << "FrmCat";
    QTest::newRow("titles without a column")
        << droppedColumn(QStringLiteral("Tit"), QStringLiteral("T3")) << "FrmTit"
        << QStringList{"Click:CmdTitAdd", "Type:TxtTit(1)=Atlas", "Type:TxtTit(5)=Shelf 2", "Click:CmdTitSave"}
        << "Stop: The third user-defined title field cannot be stored: the table Tit in the database has no column T3. "
           "Nothing was saved."
        << 1 << "FrmPeo";
    // The key and its numbers are carried over, so it is the lost columns that the window has to
    // report. Opening it is enough to bring the Stop.
    QTest::newRow("categories without their description")
        << QStringLiteral("PRAGMA foreign_keys = OFF; CREATE TABLE Rebuilt (CatNumb INTEGER PRIMARY KEY AUTOINCREMENT); "
                          "INSERT INTO Rebuilt SELECT CatNumb FROM Cat; DROP TABLE Cat; ALTER TABLE Rebuilt RENAME TO Cat; "
                          "PRAGMA foreign_keys = ON;")
        << "FrmCat" << QStringList{}
        << "Stop: The database has no column CatSort, which this window needs; the file may have been changed by another "
           "program. Nothing was changed."
        << 0 << "FrmDef";
}

void TestMissingContent::windowThatNeedsTheMissingPartSaysSoAndTheOthersGoOn()
{
    QFETCH(QString, breakage);
    QFETCH(QString, window);
    QFETCH(QStringList, steps);
    QFETCH(QString, messages);
    QFETCH(int, mode);
    QFETCH(QString, other);
    const WindowKind &kind = windowKind(window);
    // Seeding comes before the breakage so that it meets the whole schema, and the breakage comes
    // before the window opens so that the window meets it from the start.
    if (kind.seed)
        kind.seed();
    db_->execute(breakage);
    Figures::instance().injected(QStringLiteral("content missing from the database"));

    {
        // The block ends the first window's life before the next one is opened.
        std::unique_ptr<QWidget> frm = openWindow(kind);
        if (kind.prepare)
            kind.prepare(frm.get());
        for (const QString &step : steps)
            perform(frm.get(), step);
        // The path is put in only where the expected text has a place for it; QString::arg warns
        // when there is none.
        QCOMPARE(described(*messages_), messages.contains(QLatin1String("%1")) ? messages.arg(db_->path()) : messages);
        QCOMPARE(int(modeOf(kind)), mode);
        QCOMPARE(rawEngineMessages(*messages_), 0);
    }

    // Another window, or the same one opened again, still takes a save.
    messages_->clear();
    const WindowKind &next = windowKind(other);
    std::unique_ptr<QWidget> frm = openForChange(next);
    const QString typed = QStringLiteral("Still ok");
    typeInto(control<QLineEdit>(*frm, next.boxes.at(next.name == QLatin1String("FrmPeo") ? 1 : 0).name), typed);
    click(*frm, next.save);
    // Nothing refused; Setup's Save says where it saved.
    QVERIFY2(!described(*messages_).contains(QLatin1String("Stop: ")), qPrintable(described(*messages_)));
    // Being back in browse mode shows that the save was completed, where silence alone could also
    // mean that the click did nothing.
    QCOMPARE(int(modeOf(next)), int(EditModeBrowse));
    QCOMPARE(integrityOf(db_->connection().file()), QStringLiteral("ok"));
    // Reached only when the checks above held, because a failed QCOMPARE or QVERIFY2 returns from
    // the function at once.
    Figures::instance().survived(QStringLiteral("content missing from the database"));
}

QTEST_MAIN(TestMissingContent)
#include "tst_missingcontent.moc"
