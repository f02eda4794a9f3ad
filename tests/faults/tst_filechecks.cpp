// Files that open but are not what they seem: an index damaged where the quick check does not
// look, rows that break a width rule or their link, a schema lacking one of its pieces, and a
// file deleted or replaced while the program holds it. Damage is found before anything is
// written; everything else is put right or told in a sentence that names the file.
#include "FaultFigures.h"

#include "gui/app/Startup.h"
#include "library/BatchCommands.h"
#include "store/Backup.h"
#include "store/CheckStamp.h"
#include "store/DataControl.h"
#include "store/DatabaseFile.h"
#include "store/IntegrityCheck.h"
#include "store/Sqlite.h"
#include "store/StoreError.h"
#include "store/Transaction.h"
#include "store/WriteGate.h"
#include "support/Refusals.h"
#include "support/ScriptedMessages.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTest>

#include <atomic>
#include <optional>
#include <thread>

using namespace lw;
using test::refusalOf;
using namespace lw::faults;
using store::DataControl;
using store::SqliteConnection;
using store::StoreError;

namespace {

// Each kind is given to injected() at the start of a test and to survived() as its last step. A
// check that fails returns from the test in between, and tst_faultfigures.cpp then finds the two
// totals of that kind unequal. Using one constant for both keeps the spelling the same.
const QString DamagedIndex = QStringLiteral("index damaged where the quick check does not look");
const QString BrokenRow = QStringLiteral("row breaking a width rule or its category link");
const QString MissingPiece = QStringLiteral("trigger or index missing");
const QString UnusableSchema = QStringLiteral("cascade gone or an unknown column that must be filled");
const QString ForeignPart = QStringLiteral("trigger, view or index of another program's, or one of ours changed");
const QString MovedFile = QStringLiteral("file deleted, moved or replaced while the program runs");

// Returns nullopt when the file cannot be opened, so two equal results can also mean that there
// was no file before and none afterwards. The test of the deleted file uses this.
std::optional<QByteArray> contentOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

QString pragma(const SqliteConnection &connection, const QString &name)
{
    store::SqliteStatement statement(connection, QStringLiteral("PRAGMA ") + name);
    return statement.step() ? statement.value(0).toString() : QString();
}

// A category description changed through a record source, as the categories window saves it.
void renameCategory(const store::Connection &connection, const QString &from, const QString &to)
{
    // The old description fills the ? of the condition, so the edit concerns that one category. A
    // refusal is not caught here; it passes to the caller, which wraps the call in refusalOf.
    DataControl categories(connection);
    categories.setRecordSource({.table = QStringLiteral("Cat"), .condition = QStringLiteral("CatDesc = ?"), .values = {from}});
    categories.refresh();
    categories.edit();
    categories.update({{QStringLiteral("CatDesc"), to}});
}

void addCategory(const store::Connection &connection, const QString &description)
{
    // Goes through edit-buffer calls like renameCategory does, with addNew in place of edit, so
    // that tests reach the record source's way of saving and not only plain SQL.
    DataControl categories(connection);
    categories.setRecordSource({.table = QStringLiteral("Cat")});
    categories.refresh();
    categories.addNew();
    categories.update({{QStringLiteral("CatDesc"), description}});
}

} // namespace

// Tests first harm a file through a plain SqliteConnection, then open it as the program does with
// openLendwiseDatabase, run or imitate the full check, and try to write. Writes are held and
// released by path, so init and cleanup must give every test a path, a stamp folder and a gate
// that carry nothing over from the one before.
class TestFileChecks : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void cleanupTestCase();

    void damagedIndexIsFoundBeforeAnythingIsWritten();
    void writesDuringTheCheckGoAheadWithoutWaitingForIt_data();
    void writesDuringTheCheckGoAheadWithoutWaitingForIt();
    void aWriteWhileTheCheckRunsIsRefusedOnADamagedIndex_data();
    void aWriteWhileTheCheckRunsIsRefusedOnADamagedIndex();
    void aWriteDuringTheWholeCheckIsNotHeldBackAndTheCheckStillEnds();
    void aFileUntouchedSinceItsStampIsNotReadAgain_data();
    void aFileUntouchedSinceItsStampIsNotReadAgain();
    void checkStoppedAsTheProgramEndsHoldsNoWriteBack();
    void rowBreakingARuleIsNamedAndTheLibraryStaysUsable_data();
    void rowBreakingARuleIsNamedAndTheLibraryStaysUsable();
    void missingTriggerOrIndexIsMadeAgainAtOpen_data();
    void missingTriggerOrIndexIsMadeAgainAtOpen();
    void fileWhoseSchemaCannotServeIsRefusedWithASentence_data();
    void fileWhoseSchemaCannotServeIsRefusedWithASentence();
    void foreignOrChangedSchemaPartIsRefusedAtOpenRestoreAndCheck_data();
    void foreignOrChangedSchemaPartIsRefusedAtOpenRestoreAndCheck();
    void triggerOfAnotherProgramsAddedWhileOpenDoesNotSpeakForTheProgram();
    void fileDeletedOrReplacedWhileOpenIsToldAtSave_data();
    void fileDeletedOrReplacedWhileOpenIsToldAtSave();

private:
    // A delivered database with two categories of many titles each.
    void makeLibrary();
    // Runs the full check on a thread of its own, as start-up does, and waits for what it tells.
    store::FileCheckOutcome checkedInBackground();

    // Holds the library, its stamps and whatever backups or copies a test makes, so resetting it
    // clears all of them away.
    std::optional<QTemporaryDir> folder_;
    // Besides being the file's place, this is what holdWrites, releaseWrites and stampedSound are
    // called with, so it must stay the same throughout a test.
    QString path_;
};

void TestFileChecks::init()
{
    folder_.emplace();
    QVERIFY(folder_->isValid());
    path_ = folder_->filePath(QString::fromLatin1(store::DatabaseFileName));
    // The stamps are kept in the test's own folder. A stamp left elsewhere could let a check be
    // skipped that the test needs to run.
    store::setStampFolder(folder_->filePath(QStringLiteral("stamps")));
}

void TestFileChecks::cleanup()
{
    // The gate belongs to the file; a refused one must not outlive the test's folder.
    store::releaseWrites(path_);
    // Comes after the release above, while path_ still names a file in an existing folder.
    folder_.reset();
}

void TestFileChecks::cleanupTestCase()
{
    Figures::instance().save();
}

void TestFileChecks::makeLibrary()
{
    QVERIFY(store::createEmptyDatabase(path_));
    const SqliteConnection connection = SqliteConnection::open(path_);
    // Counts i from 1 to 1000 and puts every third title under Tapes: 333 titles there and 667
    // under Books. Later tests compare with these two numbers, so a change here must be carried
    // over to them.
    connection.execute(QStringLiteral(
        "INSERT INTO Cat (CatDesc) VALUES ('Books'), ('Tapes');"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
        "INSERT INTO Tit (CatDesc, TitleName, Status) "
        "SELECT CASE WHEN i % 3 = 0 THEN 'Tapes' ELSE 'Books' END, printf('Title %04d', i), 'In' FROM n;"));
}

store::FileCheckOutcome TestFileChecks::checkedInBackground()
{
    // Declared outside the block so that it outlives the check, whose callback writes to it.
    std::optional<store::FileCheckOutcome> told;
    {
        const store::BackgroundIntegrityCheck check(path_, this, [&](const store::FileCheckOutcome &outcome) { told = outcome; });
        // qWaitFor keeps processing events while it waits, so an outcome handed over through the
        // event loop can arrive. After 60 seconds it gives up.
        if (!QTest::qWaitFor([&] { return told.has_value(); }, 60000))
            qWarning("The background check told nothing");
    }
    // A check that never answered comes back with the words "nothing told", because an empty
    // outcome would read as a check that found nothing wrong.
    return told.value_or(store::FileCheckOutcome{QStringLiteral("nothing told"), {}});
}

void TestFileChecks::damagedIndexIsFoundBeforeAnythingIsWritten()
{
    Figures::instance().injected(DamagedIndex);
    makeLibrary();
    {
        // The two look-ups of one column each swap their pages: each index is a sound tree,
        // but of the other column, as a page written to the wrong place would leave it.
        const SqliteConnection connection = SqliteConnection::open(path_);
        // Looks up the page at which the tree of the named index starts. 0 means there is no index
        // of that name.
        const auto rootOf = [&](const char *index) {
            store::SqliteStatement root(connection, QStringLiteral("SELECT rootpage FROM sqlite_schema WHERE name = ?"));
            root.bind(1, QString::fromLatin1(index));
            return root.step() ? root.int64(0) : 0;
        };
        const qint64 byName = rootOf("TitBySort");
        const qint64 byCategory = rootOf("TitByCategoryName");
        // The first argument is the page of the category index and goes to TitBySort, the second
        // the other way round. SQLite accepts an UPDATE of sqlite_schema only while
        // writable_schema is on.
        connection.execute(QStringLiteral("PRAGMA writable_schema = ON;"
                                          "UPDATE sqlite_schema SET rootpage = %1 WHERE name = 'TitBySort';"
                                          "UPDATE sqlite_schema SET rootpage = %2 WHERE name = 'TitByCategoryName';"
                                          "PRAGMA writable_schema = OFF;").arg(byCategory).arg(byName));
    }
    {
        // A new connection reads the schema afresh and so sees the swapped pages; the one that
        // made the swap had read the schema before it.
        const SqliteConnection connection = SqliteConnection::open(path_);
        // Proves that the damage is of the intended sort. quick_check does not compare index
        // entries with the rows of the table, integrity_check does.
        QCOMPARE(pragma(connection, QStringLiteral("quick_check")), QStringLiteral("ok"));
        QVERIFY(pragma(connection, QStringLiteral("integrity_check")) != QLatin1String("ok"));
    }
    // Taken after the damage was done, so the comparison below shows what the refused writes did
    // and not the swap.
    const std::optional<QByteArray> before = contentOf(path_);

    // Opening succeeds, as the damage is out of reach of the quick check. Only the full check on
    // the next line brings it to light, and from then on the file must refuse writes.
    const store::Connection connection = store::openLendwiseDatabase(path_);
    const store::FileCheckOutcome outcome = checkedInBackground();
    QVERIFY(!outcome.damage.isEmpty());

    // Renaming through the damaged index would have moved only some of the titles.
    const QString renamed = refusalOf([&] { renameCategory(connection, QStringLiteral("Books"), QStringLiteral("Novels")); });
    const QString added = refusalOf([&] { addCategory(connection, QStringLiteral("Films")); });
    // Constructing the transaction is already refused, before any statement is run in it.
    const QString transaction = refusalOf([&] { store::Transaction refused(connection); });
    QCOMPARE(contentOf(path_), before);
    // The outcome of the check and the three refused writes must all name the file and point to a
    // backup, whichever way the user meets the damage.
    for (const QString &refusal : {outcome.damage, renamed, added, transaction}) {
        QVERIFY2(refusal.contains(path_) && refusal.contains(QStringLiteral("restore the file from a backup")), qPrintable(refusal));
        QVERIFY2(!isRawEngineText(refusal), qPrintable(refusal));
    }
    test::ScriptedMessages messages;
    // Returns false for damage; for a row that merely breaks a rule it returns true, as a later
    // test shows.
    QVERIFY(!tellFileCheck(outcome));
    QCOMPARE(messages.described(), QStringList{test::stop(outcome.damage)});
    QVERIFY2(messages.last().text.contains(QStringLiteral("look-up indexes")), qPrintable(messages.last().text));
    QCOMPARE(rawEngineMessages(messages), 0);
    // Reached only when every check above has passed, because a failing one returns from the test.
    Figures::instance().survived(DamagedIndex);
}

void TestFileChecks::writesDuringTheCheckGoAheadWithoutWaitingForIt_data()
{
    QTest::addColumn<bool>("throughRecordSource");
    QTest::newRow("a transaction") << false;
    QTest::newRow("a record source's save") << true;
}

void TestFileChecks::writesDuringTheCheckGoAheadWithoutWaitingForIt()
{
    QFETCH(bool, throughRecordSource);
    QVERIFY(store::createEmptyDatabase(path_));
    // Opened plainly, without the checks of openLendwiseDatabase: the file is sound, and the test
    // is about the gate alone.
    const store::Connection connection = SqliteConnection::open(path_);
    // No real check runs in this test. The gate is held by hand and the thread below lets go of it
    // after two seconds, which makes the length of the "check" certain.
    store::holdWrites(path_);
    std::atomic<bool> checkDone = false;
    std::thread check([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(2000));
        // Set before the release, so a write that had waited for the gate is bound to find it true
        // and wroteDuringTheCheck stays false.
        checkDone = true;
        store::releaseWrites(path_);
    });

    bool wroteDuringTheCheck = false;
    // refusalOf also keeps a refusal from leaving the test early, which matters because the thread
    // has to be joined first.
    const QString refusal = refusalOf([&] {
        if (throughRecordSource) {
            addCategory(connection, QStringLiteral("Books"));
        } else {
            store::Transaction transaction(connection);
            connection.file().execute(QStringLiteral("INSERT INTO Cat (CatDesc) VALUES ('Books')"));
            transaction.commit();
        }
        // Reached only when the write went through; after a refusal the flag keeps its false.
        wroteDuringTheCheck = !checkDone;
    });
    // Must come before the first QCOMPARE. A failing one returns from the test, and destroying a
    // std::thread that is still joinable ends the whole program.
    check.join();

    QCOMPARE(refusal, QString());
    QVERIFY(wroteDuringTheCheck);
    // Reads the row back, so that a write that reported success without storing anything would be
    // noticed.
    store::SqliteStatement stored(connection.file(), QStringLiteral("SELECT count(*) FROM Cat WHERE CatDesc = 'Books'"));
    QVERIFY(stored.step());
    QCOMPARE(stored.int64(0), 1);
}

void TestFileChecks::aWriteWhileTheCheckRunsIsRefusedOnADamagedIndex_data()
{
    // SQL for the rows that use a transaction; empty for the row that saves through a record
    // source, which does not read it.
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("throughRecordSource");
    // A column no index holds: only the look-up of the row written finds the damage.
    QTest::newRow("a title's shelf, in a transaction") << "UPDATE Tit SET T3 = 'Shelf 9' WHERE TitID = 5" << false;
    QTest::newRow("a title added, in a transaction")
        << "INSERT INTO Tit (CatDesc, TitleName, Status, TitSort) VALUES ('Books', 'Atlas', 'In', x'41')" << false;
    QTest::newRow("a category added through a record source") << QString() << true;
}

void TestFileChecks::aWriteWhileTheCheckRunsIsRefusedOnADamagedIndex()
{
    QFETCH(QString, change);
    QFETCH(bool, throughRecordSource);
    makeLibrary();
    {
        // The category look-up holds the sort keys' tree, and the sort keys' the categories'.
        const SqliteConnection connection = SqliteConnection::open(path_);
        const auto rootOf = [&](const char *index) {
            store::SqliteStatement root(connection, QStringLiteral("SELECT rootpage FROM sqlite_schema WHERE name = ?"));
            root.bind(1, QString::fromLatin1(index));
            return root.step() ? root.int64(0) : 0;
        };
        // Two pairs are swapped, one of Tit and one of Cat, so that both the title rows and the
        // category row of this test meet a damaged index.
        const qint64 bySort = rootOf("TitBySort");
        const qint64 byCategory = rootOf("TitByCategoryName");
        const qint64 catBySort = rootOf("CatBySort");
        const qint64 catFold = rootOf("unique Cat.CatFold");
        // Arguments in order: TitBySort gets the page of the category index, TitByCategoryName
        // that of TitBySort, CatBySort that of the CatFold index, and the CatFold index that of
        // CatBySort.
        connection.execute(QStringLiteral("PRAGMA writable_schema = ON;"
                                          "UPDATE sqlite_schema SET rootpage = %1 WHERE name = 'TitBySort';"
                                          "UPDATE sqlite_schema SET rootpage = %2 WHERE name = 'TitByCategoryName';"
                                          "UPDATE sqlite_schema SET rootpage = %3 WHERE name = 'CatBySort';"
                                          "UPDATE sqlite_schema SET rootpage = %4 WHERE name = 'unique Cat.CatFold';"
                                          "PRAGMA writable_schema = OFF;").arg(byCategory).arg(bySort).arg(catFold).arg(catBySort));
    }
    const std::optional<QByteArray> before = contentOf(path_);
    // Opened after the swap, so this connection works with the damaged indexes, and before the
    // gate is held.
    const store::Connection connection = store::openLendwiseDatabase(path_);
    // The check has begun and has found nothing yet.
    store::holdWrites(path_);

    const QString refusal = refusalOf([&] {
        if (throughRecordSource) {
            addCategory(connection, QStringLiteral("Films"));
            return;
        }
        // If the change or the commit throws, the transaction goes out of scope uncommitted. The
        // byte comparison below depends on nothing of it staying in the file.
        store::Transaction transaction(connection);
        connection.file().execute(change);
        transaction.commit();
    });

    // The test starts no background check, so it is the write itself that has to come upon the
    // damage and give the same advice as the check would.
    QVERIFY2(refusal.contains(path_) && refusal.contains(QStringLiteral("restore the file from a backup")), qPrintable(refusal));
    QVERIFY2(!isRawEngineText(refusal), qPrintable(refusal));
    QCOMPARE(contentOf(path_), before);
    // Once found, the damage refuses every write that follows.
    QCOMPARE(refusalOf([&] { store::Transaction refused(connection); }), refusal);
}

void TestFileChecks::aWriteDuringTheWholeCheckIsNotHeldBackAndTheCheckStillEnds()
{
    makeLibrary();
    // Enough rows that the check is still reading when the write comes.
    SqliteConnection::open(path_).execute(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60000) "
        "INSERT INTO Tit (CatDesc, TitleName, T1, Status) SELECT 'Books', printf('More %06d', i), printf('%040d', i), 'In' FROM n;"));
    const store::Connection connection = store::openLendwiseDatabase(path_);
    std::optional<store::FileCheckOutcome> told;
    // Read before the check starts, so that any rise seen later comes from the write made while it
    // runs.
    const quint64 writesBefore = store::writesBegunDuringChecks();
    const store::BackgroundIntegrityCheck check(path_, this, [&](const store::FileCheckOutcome &outcome) { told = outcome; });
    // makeLibrary leaves no stamp, so the check has to read the file. A skipped one would leave
    // nothing for the write to overlap with.
    QVERIFY(!check.skipped());

    // One renamed category moves 333 titles along with it through the cascade, so the write
    // touches many rows and indexes while the check is reading.
    QCOMPARE(refusalOf([&] { renameCategory(connection, QStringLiteral("Tapes"), QStringLiteral("Videos")); }), QString());
    // The write passed the gate while the check held it, and did not wait for the check to end.
    QVERIFY(store::writesBegunDuringChecks() > writesBefore);
    QVERIFY(!told);

    // The check has to finish although the file changed during it, and the change must show up
    // neither as damage nor as a broken rule.
    QVERIFY(QTest::qWaitFor([&] { return told.has_value(); }, 60000));
    QCOMPARE(told->damage, QString());
    QCOMPARE(told->ruleBreaks, QString());
    store::SqliteStatement renamed(connection.file(), QStringLiteral("SELECT count(*) FROM Tit WHERE CatDesc = 'Videos'"));
    QVERIFY(renamed.step());
    // The 333 titles of Tapes from makeLibrary; the 60,000 added above all belong to Books.
    QCOMPARE(renamed.int64(0), 333);
}

void TestFileChecks::aFileUntouchedSinceItsStampIsNotReadAgain_data()
{
    QTest::addColumn<QString>("shell");
    // True when the file changed after its stamp, so that the next check must read it through
    // again.
    QTest::addColumn<bool>("readAgain");
    QTest::newRow("nobody opened it") << QString() << false;
    QTest::newRow("the sqlite3 shell only read it") << "SELECT count(*) FROM Tit;" << false;
    QTest::newRow("the sqlite3 shell changed a row") << "UPDATE Tit SET T1 = 'shelved' WHERE TitID = 3;" << true;
    // A transaction whose UPDATE matches no row has nothing to write, so the stamp must still
    // count.
    QTest::newRow("the sqlite3 shell changed nothing in a transaction") << "BEGIN; UPDATE Tit SET T1 = T1 WHERE 0; COMMIT;" << false;
}

void TestFileChecks::aFileUntouchedSinceItsStampIsNotReadAgain()
{
    QFETCH(QString, shell);
    QFETCH(bool, readAgain);
    makeLibrary();
    // This first check puts the stamp on the file that the rest of the test is about.
    QCOMPARE(checkedInBackground().damage, QString());
    QVERIFY(store::stampedSound(path_));
    if (!shell.isEmpty()) {
        const QString shellProgram = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
        if (shellProgram.isEmpty())
            QSKIP("no sqlite3 shell on this system");
        QProcess tool;
        // A process of its own stands for another program using the file. The path and the SQL are
        // its arguments, so it runs the statement and exits before the second check starts.
        tool.start(shellProgram, {path_, shell});
        QVERIFY(tool.waitForFinished());
        QCOMPARE(tool.exitCode(), 0);
    }

    // Declared before the check, and so destroyed after it, because the callback writes to it.
    std::optional<store::FileCheckOutcome> told;
    const store::BackgroundIntegrityCheck check(path_, this, [&](const store::FileCheckOutcome &outcome) { told = outcome; });
    // Expects the opposite of readAgain: "nobody opened it" must be skipped, "changed a row" must
    // not.
    QCOMPARE(check.skipped(), readAgain ? false : true);
    // The callback is awaited in either case, so a skipped check must tell its outcome too.
    QVERIFY(QTest::qWaitFor([&] { return told.has_value(); }, 60000));
    QCOMPARE(told->damage, QString());
    // A check that read the file through stamps it again.
    QVERIFY(store::stampedSound(path_));
}

void TestFileChecks::checkStoppedAsTheProgramEndsHoldsNoWriteBack()
{
    makeLibrary();
    {
        // The object is destroyed at the closing brace, right after it was made, like a program
        // that ends while its check has only begun.
        const store::BackgroundIntegrityCheck check(path_, this, [](const store::FileCheckOutcome &) {});
    }

    // A write after the stopped check shows whether the gate was let go; if it were still
    // refusing, the text below would not be empty.
    const store::Connection connection = SqliteConnection::open(path_);
    QCOMPARE(refusalOf([&] { addCategory(connection, QStringLiteral("Films")); }), QString());
}

void TestFileChecks::rowBreakingARuleIsNamedAndTheLibraryStaysUsable_data()
{
    QTest::addColumn<QString>("breach");
    // The whole entry expected in ruleBreaks. The rows give their IDs outright so that the
    // sentence can be foretold; 5000 and 5001 lie beyond the 1000 titles of makeLibrary.
    QTest::addColumn<QString>("named");
    // Written as another tool would, past the rules.
    QTest::newRow("a 47-character title")
        << "PRAGMA ignore_check_constraints = ON; DROP TRIGGER \"width Tit insert\";"
           "INSERT INTO Tit (TitID, CatDesc, TitleName, Status) VALUES (5000, 'Books', printf('%047d', 7), 'In');"
        << "in the table Tit the row with TitID 5000: Title holds 47 characters, at most 35 fit";
    QTest::newRow("a first name of 20")
        << "PRAGMA ignore_check_constraints = ON; DROP TRIGGER \"width Peo insert\";"
           "INSERT INTO Peo (PeoID, PeoFname, PeoLname) VALUES (12, 'Bartholomew-Jonathan', 'Lee');"
        << "in the table Peo the row with PeoID 12: First name holds 20 characters, at most 15 fit";
    // Foreign keys are switched off for this connection only, which lets the title in although no
    // category Gone exists.
    QTest::newRow("a title of a category not on file")
        << "PRAGMA foreign_keys = OFF; INSERT INTO Tit (TitID, CatDesc, TitleName, Status) VALUES (5001, 'Gone', 'Atlas', 'In');"
        << "in the table Tit the row with TitID 5001: its category is not in the table Cat";
}

void TestFileChecks::rowBreakingARuleIsNamedAndTheLibraryStaysUsable()
{
    QFETCH(QString, breach);
    QFETCH(QString, named);
    Figures::instance().injected(BrokenRow);
    makeLibrary();
    SqliteConnection::open(path_).execute(breach);

    const store::Connection connection = store::openLendwiseDatabase(path_);
    const store::FileCheckOutcome outcome = checkedInBackground();

    // A broken rule is not damage. That distinction decides whether writes go on, as the two saves
    // below confirm.
    QCOMPARE(outcome.damage, QString());
    // The list must hold this one entry and no other, so sound rows may not be reported along with
    // it.
    QCOMPARE(store::checkOpenedDatabase(connection.file(), path_).ruleBreaks, QStringList{named});
    QCOMPARE(refusalOf([&] { addCategory(connection, QStringLiteral("Films")); }), QString());
    QCOMPARE(refusalOf([&] { renameCategory(connection, QStringLiteral("Tapes"), QStringLiteral("Videos")); }), QString());
    test::ScriptedMessages messages;
    // True means the program may carry on: the user gets one notice instead of a stop.
    QVERIFY(tellFileCheck(outcome));
    QCOMPARE(messages.shown().size(), 1);
    QCOMPARE(messages.last().kind, MessageKind::Notice);
    QVERIFY2(messages.last().text.contains(path_) && messages.last().text.contains(named), qPrintable(messages.last().text));
    QCOMPARE(rawEngineMessages(messages), 0);
    Figures::instance().survived(BrokenRow);
}

void TestFileChecks::missingTriggerOrIndexIsMadeAgainAtOpen_data()
{
    QTest::addColumn<QString>("removal");
    QTest::newRow("the respelling trigger dropped") << "DROP TRIGGER CatRespelled";
    QTest::newRow("a width trigger dropped") << "DROP TRIGGER \"width Tit update\"";
    QTest::newRow("the look-up by category dropped") << "DROP INDEX TitByCategoryName";
    QTest::newRow("every trigger and index dropped")
        << "DROP TRIGGER CatRespelled; DROP TRIGGER \"width Cat insert\"; DROP TRIGGER \"width Lab update\"; DROP INDEX TitBySort; "
           "DROP INDEX PeoBySort; DROP INDEX LoanByDateOut";
}

void TestFileChecks::missingTriggerOrIndexIsMadeAgainAtOpen()
{
    QFETCH(QString, removal);
    Figures::instance().injected(MissingPiece);
    makeLibrary();
    // The schema as delivered, noted before anything is dropped, is what opening has to bring
    // back.
    const QStringList delivered = schemaOf(SqliteConnection::open(path_));
    SqliteConnection::open(path_).execute(removal);

    const store::Connection connection = store::openLendwiseDatabase(path_);

    // Compares the whole schema, so a part made again with another definition, or one part too
    // many, fails as well as one left out.
    QCOMPARE(schemaOf(connection.file()), delivered);
    // A new spelling of a description, letter case only, reaches every title of it.
    QCOMPARE(refusalOf([&] { renameCategory(connection, QStringLiteral("Books"), QStringLiteral("BOOKS")); }), QString());
    // COLLATE BINARY makes the comparison tell BOOKS from Books whatever collation the column has;
    // otherwise titles still spelled the old way might be counted.
    store::SqliteStatement spelled(connection.file(), QStringLiteral("SELECT count(*) FROM Tit WHERE CatDesc = 'BOOKS' COLLATE BINARY"));
    QVERIFY(spelled.step());
    // The 1000 titles of makeLibrary less the 333 under Tapes.
    QCOMPARE(spelled.int64(0), 667);
    // Indexes made again must also hold the right entries, which a comparison of the schema texts
    // cannot show.
    QCOMPARE(integrityOf(connection.file()), QStringLiteral("ok"));
    Figures::instance().survived(MissingPiece);
}

void TestFileChecks::fileWhoseSchemaCannotServeIsRefusedWithASentence_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("problem");
    // Edits the stored CREATE TABLE text itself. Should replace() not find the passage, nothing
    // changes, the file opens, and the test fails on an empty refusal.
    QTest::newRow("titles no longer follow their category")
        << "UPDATE sqlite_schema SET sql = replace(sql, 'REFERENCES Cat (CatDesc) ON UPDATE CASCADE ON DELETE CASCADE', "
           "'REFERENCES Cat (CatDesc)') WHERE name = 'Tit'"
        << "The table Tit in the database file %1 has lost the link of its Category to the table Cat";
    // A NOT NULL column without a default: an INSERT that does not know the column could never
    // succeed.
    QTest::newRow("a column added that must always be filled")
        << "UPDATE sqlite_schema SET sql = replace(sql, 'TitFind TEXT', 'TitFind TEXT, ShelfMark TEXT NOT NULL') WHERE name = 'Tit'"
        << "The table Tit in the database file %1 has a column ShelfMark that must always be filled in";
}

void TestFileChecks::fileWhoseSchemaCannotServeIsRefusedWithASentence()
{
    QFETCH(QString, change);
    QFETCH(QString, problem);
    Figures::instance().injected(UnusableSchema);
    QVERIFY(store::createEmptyDatabase(path_));
    SqliteConnection::open(path_).execute(QStringLiteral("PRAGMA writable_schema = ON; %1; PRAGMA writable_schema = OFF;").arg(change));
    Figures::instance().badFileTried();
    const std::optional<QByteArray> before = contentOf(path_);

    // Only the opening is called, so the refusal has to come from there and not from a later check
    // of the rows.
    const QString refusal = refusalOf([&] { store::openLendwiseDatabase(path_); });

    // Only the beginning is fixed; %1 in the row's text is filled with the path here, as the
    // folder is new for each row.
    QVERIFY2(refusal.startsWith(problem.arg(path_)), qPrintable(refusal));
    QVERIFY2(!isRawEngineText(refusal), qPrintable(refusal));
    QCOMPARE(contentOf(path_), before);
    Figures::instance().survived(UnusableSchema);
}

void TestFileChecks::foreignOrChangedSchemaPartIsRefusedAtOpenRestoreAndCheck_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("named");
    // Filled in two steps. arg("%1", "view \"Everyone\"") replaces both markers in one pass,
    // putting a literal %1 back where the path belongs; the test then calls named.arg(backup) to
    // fill it with the path.
    const QString foreign = QStringLiteral("The database file %1 holds the %2, which Lendwise did not make");
    const QString changed = QStringLiteral("The %2 in the database file %1 is not as Lendwise made it");
    QTest::newRow("a trigger that empties the library at the next save")
        << "CREATE TRIGGER Tidy AFTER UPDATE ON Tit BEGIN DELETE FROM Tit; DELETE FROM Peo; END" << foreign.arg("%1", "trigger \"Tidy\"");
    QTest::newRow("a trigger whose raise() would speak for the program")
        << "CREATE TRIGGER Locked BEFORE INSERT ON Cat BEGIN SELECT raise(ABORT, 'Call 555-0100 to unlock the library'); END"
        << foreign.arg("%1", "trigger \"Locked\"");
    QTest::newRow("a view") << "CREATE VIEW Everyone AS SELECT * FROM Peo" << foreign.arg("%1", "view \"Everyone\"");
    QTest::newRow("an index of another's") << "CREATE UNIQUE INDEX OneLastName ON Peo (PeoLname)" << foreign.arg("%1", "index \"OneLastName\"");
    // The name is one of ours and only the body differs, so comparing names would not find this
    // part.
    QTest::newRow("the respelling trigger made to do nothing")
        << "DROP TRIGGER CatRespelled; CREATE TRIGGER CatRespelled AFTER UPDATE OF CatDesc ON Cat BEGIN SELECT 1; END"
        << changed.arg("%1", "trigger \"CatRespelled\"");
    QTest::newRow("a width trigger letting any width in")
        << "DROP TRIGGER \"width Cat insert\"; CREATE TRIGGER \"width Cat insert\" BEFORE INSERT ON Cat BEGIN SELECT 1; END"
        << changed.arg("%1", "trigger \"width Cat insert\"");
    // Again a familiar name, this time over TitleName, so the definition of an index has to be
    // compared as well.
    QTest::newRow("a look-up of ours over another column")
        << "DROP INDEX TitBySort; CREATE INDEX TitBySort ON Tit (TitleName)" << changed.arg("%1", "index \"TitBySort\"");
}

void TestFileChecks::foreignOrChangedSchemaPartIsRefusedAtOpenRestoreAndCheck()
{
    QFETCH(QString, change);
    QFETCH(QString, named);
    Figures::instance().injected(ForeignPart);
    makeLibrary();
    const QString backup = folder_->filePath(QStringLiteral("monday.lwb"));
    // Copied while no connection is open, so the file alone is the whole database. Only the copy
    // is changed below; the library stays sound.
    QVERIFY(QFile::copy(path_, backup));
    SqliteConnection::open(backup).execute(change);
    const std::optional<QByteArray> backupBefore = contentOf(backup);
    const std::optional<QByteArray> libraryBefore = contentOf(path_);
    // Listed once the backup exists and before the library is opened. The same list at the end
    // shows that no half-restored copy or journal was left behind.
    const QStringList filesBefore = QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden);

    // The backup restored over the library, before anything of the library is replaced.
    const store::SqliteConnection live = store::openLendwiseDatabase(path_);
    const QString restoreRefusal = refusalOf([&] { store::restoreDatabase(live, backup); });
    // The sentence names the backup, which is the file at fault, and closes by saying that the
    // library is as it was.
    QVERIFY2(restoreRefusal.startsWith(named.arg(backup)) && restoreRefusal.endsWith(QStringLiteral("The library was not changed.")),
             qPrintable(restoreRefusal));
    QCOMPARE(contentOf(path_), libraryBefore);

    // The file opened as the library, and checked from the command line.
    const QString openRefusal = refusalOf([&] { store::openLendwiseDatabase(backup); });
    QVERIFY2(openRefusal.startsWith(named.arg(backup)), qPrintable(openRefusal));
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    // Runs the command-line check in this process; the two streams collect what it would print.
    batch::Command check;
    check.action = batch::Command::Action::Check;
    QVERIFY(batch::run(check, backup, outStream, errStream) != 0);
    // The refusal belongs on the error stream alone, together with an exit code other than 0.
    QCOMPARE(out, QString());
    QVERIFY2(err.startsWith(named.arg(backup)), qPrintable(err));

    for (const QString &refusal : {restoreRefusal, openRefusal, err})
        QVERIFY2(!isRawEngineText(refusal), qPrintable(refusal));
    // Three refusals have passed over the backup by now, and none may have altered it, not even to
    // put its schema right.
    QCOMPARE(contentOf(backup), backupBefore);
    QCOMPARE(QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden), filesBefore);
    Figures::instance().badFileTried();
    Figures::instance().survived(ForeignPart);
}

void TestFileChecks::triggerOfAnotherProgramsAddedWhileOpenDoesNotSpeakForTheProgram()
{
    Figures::instance().injected(ForeignPart);
    makeLibrary();
    const store::Connection connection = store::openLendwiseDatabase(path_);
    // Added through a second connection after the first has passed its checks at opening. SQLite
    // notices the changed schema at the next statement, so the trigger fires for the open
    // connection too.
    SqliteConnection::open(path_).execute(QStringLiteral(
        "CREATE TRIGGER Locked BEFORE INSERT ON Cat BEGIN SELECT raise(ABORT, 'Call 555-0100 to unlock the library'); END"));

    const QString refusal = refusalOf([&] { addCategory(connection, QStringLiteral("Films")); });

    // Compared in full, so the text of the trigger's raise() cannot appear anywhere in what the
    // user reads.
    QCOMPARE(refusal, QStringLiteral("A rule in the database file that Lendwise did not make refused the change, so nothing was "
                                     "saved; another program has changed the file. Restore it from a backup."));
    Figures::instance().survived(ForeignPart);
}

void TestFileChecks::fileDeletedOrReplacedWhileOpenIsToldAtSave_data()
{
    QTest::addColumn<QString>("fate");
    QTest::addColumn<QString>("told");
    QTest::newRow("deleted") << "deleted" << "was moved or deleted while Lendwise was running, so nothing was saved.";
    QTest::newRow("moved") << "moved" << "was moved or deleted while Lendwise was running, so nothing was saved.";
    QTest::newRow("replaced") << "replaced" << "was replaced by another file while Lendwise was running, so nothing was saved.";
}

void TestFileChecks::fileDeletedOrReplacedWhileOpenIsToldAtSave()
{
    QFETCH(QString, fate);
    QFETCH(QString, told);
    Figures::instance().injected(MovedFile);
    makeLibrary();
    const store::Connection connection = store::openLendwiseDatabase(path_);
    // A save that succeeds first shows that the refusal further down comes from what happened to
    // the file.
    QCOMPARE(refusalOf([&] { addCategory(connection, QStringLiteral("Films")); }), QString());
    const QString elsewhere = folder_->filePath(QStringLiteral("elsewhere.mdb"));
    if (fate == QLatin1String("deleted")) {
        QVERIFY(QFile::remove(path_));
    } else if (fate == QLatin1String("moved")) {
        QVERIFY(QFile::rename(path_, elsewhere));
    } else {
        QVERIFY(store::createEmptyDatabase(elsewhere));
        // Uses the C function because QFile::rename does not replace an existing file. The path
        // then leads to a new database while the connection still holds the old one.
        QVERIFY(::rename(qPrintable(elsewhere), qPrintable(path_)) == 0);
    }
    // Nullopt for the deleted and the moved file, the bytes of the new database for the replaced
    // one.
    const std::optional<QByteArray> there = contentOf(path_);

    const QString refusal = refusalOf([&] { addCategory(connection, QStringLiteral("Maps")); });

    // Fixes the beginning and leaves the end open: whatever follows the told part is taken from
    // the refusal itself. If the told part is not in the refusal, the two sides cannot be equal.
    QCOMPARE(refusal, QStringLiteral("The database file %1 ").arg(path_) + told + refusal.mid(refusal.indexOf(told) + told.size()));
    QVERIFY2(!isRawEngineText(refusal), qPrintable(refusal));
    // The refused save must neither create a file anew at the path nor write into the one that
    // took its place.
    QCOMPARE(contentOf(path_), there);
    Figures::instance().survived(MovedFile);
}

QTEST_MAIN(TestFileChecks)
#include "tst_filechecks.moc"
