/*
 * Checks that a library on a database server can be saved to a file and brought back, by comparing
 * the rows of both as plain text. Each test starts from a new server database with one title on
 * loan, and is skipped when no test server is configured. Backups go to a temporary folder that
 * all the tests share, so the order in which they run matters.
 */
#include "store/Backup.h"
#include "store/DatabaseFile.h"
#include "store/Library.h"
#include "store/LibraryCopy.h"
#include "store/StoreError.h"
#include "support/PgTestDatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace lw;

namespace {

// The rows that make a library, as text, whichever engine holds them.
QStringList libraryRows(const store::Connection &library)
{
    QStringList rows;
    // Each query sorts by key and names its columns, so two libraries with the same content give
    // the same list whatever order their engines store rows in.
    for (const QString &query : {QStringLiteral("SELECT CatNumb, CatDesc FROM Cat ORDER BY CatNumb"),
                                 QStringLiteral("SELECT TitID, CatDesc, TitleName, Status, PeoID, DateDue FROM Tit ORDER BY TitID"),
                                 QStringLiteral("SELECT PeoID, PeoFname, PeoLname FROM Peo ORDER BY PeoID"),
                                 QStringLiteral("SELECT LoanID, TitID, PeoID, DateOut FROM Loan ORDER BY LoanID")}) {
        store::Statement statement(library, query);
        while (statement.step()) {
            QStringList values;
            // Values are joined as text, so a person reads as key|first name|last name. A null
            // becomes an empty piece between two bars.
            for (int c = 0; c < statement.columnCount(); ++c)
                values.append(statement.value(c).toString());
            rows.append(values.join(QLatin1Char('|')));
        }
    }
    return rows;
}

} // namespace

class TestServerBackup : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aBackupIsALibraryFileThatGoesBackToAServer();
    void aRestoreReplacesTheServersRowsAndTellsTheOtherDesks();
    void aBackupThatIsNoLibraryChangesNothing();

private:
    std::unique_ptr<test::PgTestDatabase> server;
    store::Connection library;
    // Made once for the test object and not emptied by cleanup(). QTest runs the slots in the
    // order declared, and the first test expects to find its backup alone here, so a test that
    // leaves other files has to come after it.
    QTemporaryDir folder;
};

void TestServerBackup::init()
{
    if (test::PgTestDatabase::serverUri().isEmpty())
        QSKIP("No test server (LENDWISE_TEST_PG)");
    server = std::make_unique<test::PgTestDatabase>();
    library = store::openLibrary(server->uri());
    // The title looks up its category's key by name. Person and title are written as 1, being the
    // first rows of their tables. The accented names also have to survive the way to the file and
    // back.
    library.execute(QStringLiteral(
        "INSERT INTO Cat (CatDesc) VALUES ('Tapes');"
        "INSERT INTO Peo (PeoFname, PeoLname) VALUES ('Zoë', 'Ängström');"
        "INSERT INTO Tit (CatNumb, CatDesc, TitleName, Status, PeoID, PeoName, DateOut, DateDue) "
        "SELECT CatNumb, CatDesc, 'Alien', 'Out', 1, 'Zoë Ängström', '2026-12-01', '2026-12-15' FROM Cat WHERE CatDesc = 'Tapes';"
        "INSERT INTO Loan (TitID, PeoID, TitleName, PeoName, DateOut, DateDue) VALUES (1, 1, 'Alien', 'Zoë Ängström', '2026-12-01', '2026-12-15')"));
}

void TestServerBackup::cleanup()
{
    // The connection is let go before the test database it is open on.
    library = store::Connection();
    server.reset();
}

void TestServerBackup::aBackupIsALibraryFileThatGoesBackToAServer()
{
    const QString backup = folder.filePath(QStringLiteral("monday.mdb"));
    store::backupLibrary(library, backup);
    // Hidden files are listed too, so a working file left beside the backup would fail the test.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("monday.mdb")});

    // It opens on its own, as any library file, and holds the server's rows.
    const store::Connection file = store::openLibrary(backup);
    QVERIFY(store::problemsOf(file).isEmpty());
    const QStringList rows = libraryRows(library);
    QCOMPARE(libraryRows(file), rows);

    // And goes to a fresh server database as a file does.
    test::PgTestDatabase fresh(test::PgTestDatabase::Tables::None);
    store::copyLibrary(file.file(), fresh.connection());
    QCOMPARE(libraryRows(store::openLibrary(fresh.uri())), rows);
}

void TestServerBackup::aRestoreReplacesTheServersRowsAndTellsTheOtherDesks()
{
    const QString backup = folder.filePath(QStringLiteral("monday.mdb"));
    store::backupLibrary(library, backup);
    const QStringList before = libraryRows(library);
    // The changes go both ways: a restore has to bring back the loan and the title, and also take
    // away the person added since the backup.
    library.execute(QStringLiteral("DELETE FROM Loan; DELETE FROM Tit; INSERT INTO Peo (PeoFname, PeoLname) VALUES ('Ann', 'Lee')"));
    const QStringList changed = libraryRows(library);
    store::PgConnection otherDesk = server->connect();
    // PostgreSQL notifies only sessions that are already listening, so this has to come before the
    // restore.
    otherDesk.listen(QStringLiteral("lendwise_changes"));

    const QString kept = store::restoreLibrary(library, backup);

    QCOMPARE(libraryRows(library), before);
    // restoreLibrary() returns the path of a library file with the rows as they stood just before
    // the restore.
    QCOMPARE(libraryRows(store::openLibrary(kept)), changed);
    QStringList told;
    // Notices may arrive a few at a time, so each look adds to those before it, for up to ten
    // seconds.
    QVERIFY2(QTest::qWaitFor([&] { told += otherDesk.takeNotifications(); return told.contains(QStringLiteral("tit")); }, 10000),
             qPrintable(told.join(QLatin1Char(','))));
    // New rows take keys after the restored ones.
    library.execute(QStringLiteral("INSERT INTO Peo (PeoFname, PeoLname) VALUES ('Bo', 'Berg')"));
    // The restored person has key 1, so the new one must get 2. A counter left at 1 would clash
    // with that row, and one carried on from the person since removed would give 3.
    QCOMPARE(library.server().query(QStringLiteral("SELECT max(PeoID) FROM Peo")).value(0, 0).toLongLong(), 2);
}

void TestServerBackup::aBackupThatIsNoLibraryChangesNothing()
{
    const QString notes = folder.filePath(QStringLiteral("notes.mdb"));
    QFile text(notes);
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("Not a library, only a few words of text, long enough to be looked at.\n");
    // Closed first, so that the text is in the file when the restore opens it.
    text.close();
    const QStringList before = libraryRows(library);
    try {
        store::restoreLibrary(library, notes);
        // Reached only if the restore throws nothing. The refusal has to name the file that was
        // chosen.
        QFAIL("a text file was restored");
    } catch (const store::StoreError &e) {
        QVERIFY2(e.sentence().contains(notes), qPrintable(e.sentence()));
    }
    QCOMPARE(libraryRows(library), before);
}

QTEST_GUILESS_MAIN(TestServerBackup)
#include "tst_serverbackup.moc"
