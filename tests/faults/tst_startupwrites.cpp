// Starts of the program on files it must refuse: damaged ones (also where an upgrade, a part of
// the schema made again or a write-ahead log would be written first, and where the unread-dates
// list would be emptied), one with a trigger of another program's, one of a newer data version,
// first-version ones that the upgrade must not reach. Each start ends with one Stop naming the
// file, and the file is byte for byte what it was, with nothing left beside it.
#include "FaultFigures.h"

#include "gui/app/Startup.h"
#include "store/DatabaseFile.h"
#include "store/Migrations.h"
#include "store/Sqlite.h"
#include "store/WriteGate.h"
#include "support/ScriptedMessages.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <optional>

using namespace lw;
using namespace lw::faults;
using store::SqliteConnection;

namespace {

// Used for both the injected and the survived count, so that the two are kept under the same name.
const QString RefusedStart = QStringLiteral("start on a file that is refused (left byte for byte)");

// A file that cannot be opened gives nullopt and an empty file gives an empty array, so the two do
// not compare as equal.
std::optional<QByteArray> contentOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// Hidden files count too, and QDir sorts by name unless told otherwise, so lists taken before and
// after a start can be compared directly.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

// The file as the build delivers it, with enough titles to fill many pages.
void currentFile(const QString &path)
{
    QVERIFY(store::createEmptyDatabase(path));
    // The recursive query counts i from 1 to 1500; i = 7 gives the name "Title 0007" and a T1 of
    // 40 digits, zeros with a 7 at the end. The category goes in first because the titles refer to
    // it.
    SqliteConnection::open(path).execute(QStringLiteral(
        "INSERT INTO Cat (CatDesc) VALUES ('Books');"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1500) "
        "INSERT INTO Tit (CatDesc, TitleName, T1, Status) SELECT 'Books', printf('Title %04d', i), printf('%040d', i), 'In' FROM n;"));
}

// A file as this program wrote it before data versions were kept.
void firstVersionFile(const QString &path)
{
    // The journal mode is set before BEGIN because SQLite does not change it inside a transaction.
    // Schema, first rows and titles then go in with one commit.
    SqliteConnection::open(path, SqliteConnection::OpenMode::CreateNew)
        .execute(QStringLiteral("PRAGMA journal_mode = DELETE; BEGIN;") + store::schemaText() + store::firstStartText()
                 + QStringLiteral("INSERT INTO Cat (CatDesc) VALUES ('Books');"
                                  "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1500) "
                                  "INSERT INTO Tit (CatDesc, TitleName, T1, Status) "
                                  "SELECT 'Books', printf('Title %04d', i), printf('%040d', i), 'In' FROM n; COMMIT;"));
}

void rewriteSchema(const QString &path, const QString &change)
{
    // With writable_schema on, SQLite accepts a plain UPDATE of its own schema table. Such a
    // change does not make open connections read the schema again, so it takes effect for
    // connections opened later.
    SqliteConnection::open(path).execute(QStringLiteral("PRAGMA writable_schema = ON; %1; PRAGMA writable_schema = OFF;").arg(change));
}

// Two look-ups of one column each swap their pages: each is a sound tree, of the other column.
void swapIndexes(const QString &path, const QString &first, const QString &second)
{
    qint64 roots[2] = {};
    {
        // The block closes this reading connection before the schema is rewritten through another.
        const SqliteConnection connection = SqliteConnection::open(path);
        store::SqliteStatement root(connection, QStringLiteral("SELECT rootpage FROM sqlite_schema WHERE name = ?"));
        for (int i = 0; i < 2; ++i) {
            // SQLite refuses to bind a new value to a statement that has been stepped and not
            // reset.
            root.reset();
            root.bind(1, i == 0 ? first : second);
            QVERIFY(root.step());
            roots[i] = root.int64(0);
        }
    }
    // Both root pages were read beforehand, so the second update does not depend on the first.
    // With roots 5 and 9, the first index gets 9 and the second gets 5.
    rewriteSchema(path, QStringLiteral("UPDATE sqlite_schema SET rootpage = %1 WHERE name = '%2'; "
                                       "UPDATE sqlite_schema SET rootpage = %3 WHERE name = '%4'")
                            .arg(roots[1]).arg(first).arg(roots[0]).arg(second));
}

void noteUnreadDate(const QString &path)
{
    SqliteConnection::open(path).execute(QStringLiteral(
        "INSERT INTO UnreadDate (TitID, TitleName, Field, Stored) VALUES (7, 'Title 0007', 'DateDue', 'soon')"));
}

using Recipe = std::function<void(const QString &)>;

} // namespace

// Qt Test keeps column values as meta types, so Recipe must be declared as one, outside any
// namespace and before addColumn uses it.
Q_DECLARE_METATYPE(Recipe)

class TestStartupWrites : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase();

    void aRefusedFileIsLeftByteForByteAndTheProgramEnds_data();
    void aRefusedFileIsLeftByteForByteAndTheProgramEnds();
};

void TestStartupWrites::cleanupTestCase()
{
    Figures::instance().save();
}

void TestStartupWrites::aRefusedFileIsLeftByteForByteAndTheProgramEnds_data()
{
    // A row holds the recipe and not a file, so the test makes each file in a temporary folder of
    // its own. The other column is only a part of the expected sentence.
    QTest::addColumn<Recipe>("make");
    QTest::addColumn<QString>("told");
    const QString damaged = QStringLiteral("is damaged");

    // Both tables now start at the same page, so emptying the unread dates would delete titles.
    // The date is noted before the change, as afterwards the insert would land among the titles.
    QTest::newRow("damaged: the unread dates' table laid over the titles") << Recipe([](const QString &path) {
        currentFile(path);
        noteUnreadDate(path);
        rewriteSchema(path, QStringLiteral("UPDATE sqlite_schema SET rootpage = (SELECT rootpage FROM sqlite_schema WHERE name = 'Tit') "
                                           "WHERE name = 'UnreadDate'"));
    }) << damaged;
    // The noted date gives the start something to tell and then clear, so the damage must be found
    // before the list is emptied.
    QTest::newRow("damaged look-ups, with a date to tell") << Recipe([](const QString &path) {
        currentFile(path);
        noteUnreadDate(path);
        swapIndexes(path, QStringLiteral("TitBySort"), QStringLiteral("TitByCategoryName"));
    }) << damaged;
    // The look-ups named must exist in the file, or the step in swapIndexes() fails; a
    // first-version file is tried here with TitByName in place of TitBySort.
    QTest::newRow("damaged, of the first data version") << Recipe([](const QString &path) {
        firstVersionFile(path);
        swapIndexes(path, QStringLiteral("TitByName"), QStringLiteral("TitByCategoryName"));
    }) << damaged;
    QTest::newRow("damaged, lacking a trigger that would be made again") << Recipe([](const QString &path) {
        currentFile(path);
        SqliteConnection::open(path).execute(QStringLiteral("DROP TRIGGER CatRespelled"));
        swapIndexes(path, QStringLiteral("TitBySort"), QStringLiteral("TitByCategoryName"));
    }) << damaged;
    // WAL mode is recorded in the file itself, so it outlasts this connection. Opening such a file
    // can create a log and a shared-memory file next to it, which the comparison of the folder
    // would show.
    QTest::newRow("damaged, kept with a write-ahead log") << Recipe([](const QString &path) {
        currentFile(path);
        swapIndexes(path, QStringLiteral("TitBySort"), QStringLiteral("TitByCategoryName"));
        SqliteConnection::open(path).execute(QStringLiteral("PRAGMA journal_mode = WAL"));
    }) << damaged;
    // The trigger would delete all titles as soon as one title was updated, so a single write by
    // the start could empty the table.
    QTest::newRow("a trigger of another program's") << Recipe([](const QString &path) {
        currentFile(path);
        noteUnreadDate(path);
        SqliteConnection::open(path).execute(QStringLiteral("CREATE TRIGGER Tidy AFTER UPDATE ON Tit BEGIN DELETE FROM Tit; END"));
    }) << "holds the trigger \"Tidy\", which Lendwise did not make";
    // One above the current version is the smallest that counts as newer: were the current one 3,
    // the file would say 4.
    QTest::newRow("a newer data version") << Recipe([](const QString &path) {
        currentFile(path);
        SqliteConnection::open(path).execute(QStringLiteral("PRAGMA user_version = %1").arg(store::currentSchemaVersion() + 1));
    }) << "was written by a newer Lendwise";
    // Cutting the clause out of the stored table text leaves the rows and the file's structure
    // sound; only the rule that passes category changes on to the titles is gone.
    QTest::newRow("the first data version without the category cascade") << Recipe([](const QString &path) {
        firstVersionFile(path);
        rewriteSchema(path, QStringLiteral("UPDATE sqlite_schema SET sql = replace(sql, 'ON UPDATE CASCADE ON DELETE CASCADE', '') "
                                           "WHERE name = 'Tit'"));
    }) << "has lost the link of its Category to the table Cat";
    QTest::newRow("the first data version with a trigger of another program's") << Recipe([](const QString &path) {
        firstVersionFile(path);
        SqliteConnection::open(path).execute(QStringLiteral("CREATE TRIGGER Tidy AFTER UPDATE ON Tit BEGIN DELETE FROM Tit; END"));
    }) << "holds the trigger \"Tidy\", which Lendwise did not make";
}

void TestStartupWrites::aRefusedFileIsLeftByteForByteAndTheProgramEnds()
{
    QFETCH(Recipe, make);
    QFETCH(QString, told);
    Figures::instance().injected(RefusedStart);
    Figures::instance().badFileTried();
    QTemporaryDir folder;
    const QString path = folder.filePath(QString::fromLatin1(store::DatabaseFileName));
    make(path);
    // Content and folder are recorded after the recipe has finished and before the program starts,
    // so whatever differs later comes from the start.
    const std::optional<QByteArray> before = contentOf(path);
    const QStringList beside = filesIn(folder.path());

    test::ScriptedMessages messages;
    const auto stopShown = [&] {
        for (const test::ScriptedMessages::Shown &shown : messages.shown()) {
            if (shown.kind == MessageKind::Stop)
                return true;
        }
        return false;
    };
    // A notice stays up until the user reads it, and the check behind the window goes on meanwhile.
    messages.whileShown = [&](const test::ScriptedMessages::Shown &shown) {
        // The wait keeps the event loop running and ends as soon as a Stop is shown, or after 5000
        // ms. Running out of time only warns; the checks at the end decide.
        if (shown.kind == MessageKind::Notice && !QTest::qWaitFor(stopShown, 5000))
            qWarning("The check found nothing while the notice was up");
    };
    // A program that stays open is ended from outside, with a status of its own.
    QTimer stillOpen;
    // After 20 seconds the event loop is left with status 99, so a start that never ends shows up
    // as a wrong status, distinct from the 1 of a refusal, and does not hang the test.
    stillOpen.setSingleShot(true);
    connect(&stillOpen, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    stillOpen.start(20000);

    const int status = runLendwise(*qApp, path);
    store::releaseWrites(path);

    QCOMPARE(status, 1);
    QCOMPARE(messages.shown().size(), 1);
    QCOMPARE(messages.last().kind, MessageKind::Stop);
    QVERIFY2(messages.last().text.contains(path) && messages.last().text.contains(told), qPrintable(messages.last().text));
    QCOMPARE(rawEngineMessages(messages), 0);
    // QVERIFY reports only that the contents differ, without printing the bytes.
    QVERIFY(contentOf(path) == before);
    // A journal, a write-ahead log or an upgrade copy left in the folder would make the lists
    // differ, even with the file itself unchanged.
    QCOMPARE(filesIn(folder.path()), beside);
    Figures::instance().survived(RefusedStart);
}

QTEST_MAIN(TestStartupWrites)
#include "tst_startupwrites.moc"
