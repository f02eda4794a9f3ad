/*
 * Backs up an open library, checks a backup and restores one over the library, with a TestDatabase
 * for each test. A good backup is opened again and its rows are read, while a refused one must
 * leave the library's rows or bytes and the files beside it as they were. Backups lie in a
 * separate temporary folder, so a listing of the library's folder shows just what restoring leaves
 * there.
 */
#include "store/Backup.h"

#include "store/DatabaseFile.h"
#include "store/StoreError.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace lw;

namespace {

// A file that cannot be opened gives an empty array, the same as a file without bytes.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hidden files are listed too, so a leftover with a leading dot would be seen. The order by name
// puts a library before the file kept from it, whose name starts with the library's.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

class TestBackup : public QObject {
    Q_OBJECT

private slots:
    void aBackupIsACheckedCopyOfTheOpenLibrary();
    void aBackupIsNotWrittenOverTheLibrary();
    void restoreSwapsTheOpenLibraryAndKeepsTheReplacedOne();
    void aBackupThatFailsItsCheckChangesNothing_data();
    void aBackupThatFailsItsCheckChangesNothing();
    void aBackupLackingATableOfThisVersionChangesNothing_data();
    void aBackupLackingATableOfThisVersionChangesNothing();
    void problemsNameBrokenLinks();
    void aLibraryThatFailsItsCheckCanBeRestoredOver();
};

void TestBackup::aBackupIsACheckedCopyOfTheOpenLibrary()
{
    test::TestDatabase db;
    db.addCategory(QStringLiteral("Books"));
    db.addTitle(QStringLiteral("Dune"), QStringLiteral("Books"));
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("copy.lwb"));
    // An older backup of the same name is replaced.
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    // Closing writes out the buffered bytes, so the older file is complete before the backup
    // starts.
    old.close();
    store::backupDatabase(db.connection().file(), target);
    // The whole list is compared, so a temporary file left beside the copy would fail here.
    QCOMPARE(filesIn(folder.path()), QStringList{QStringLiteral("copy.lwb")});
    const store::SqliteConnection copy = store::openLendwiseDatabase(target);
    QVERIFY(store::problemsOf(copy).isEmpty());
    store::SqliteStatement titles(copy, QStringLiteral("SELECT TitleName FROM Tit"));
    QVERIFY(titles.step());
    QCOMPARE(titles.value(0).toString(), QStringLiteral("Dune"));
}

void TestBackup::aBackupIsNotWrittenOverTheLibrary()
{
    test::TestDatabase db;
    const QByteArray before = contentsOf(db.path());
    // The target is the open library's own path; the bytes compared below show that the refusal
    // left the file as it was.
    QVERIFY_THROWS_EXCEPTION(store::StoreError, store::backupDatabase(db.connection().file(), db.path()));
    QCOMPARE(contentsOf(db.path()), before);
    QVERIFY_THROWS_EXCEPTION(store::StoreError,
                             store::backupDatabase(db.connection().file(), QStringLiteral("/nonexistent-folder/x.lwb")));
}

void TestBackup::restoreSwapsTheOpenLibraryAndKeepsTheReplacedOne()
{
    test::TestDatabase db;
    db.addCategory(QStringLiteral("Books"));
    QTemporaryDir folder;
    const QString backup = folder.filePath(QStringLiteral("monday.lwb"));
    store::backupDatabase(db.connection().file(), backup);
    const QByteArray backupBytes = contentsOf(backup);
    // This third category is in the library but not in the backup, so a count of 3 tells the
    // library from the backup's 2.
    db.addCategory(QStringLiteral("Added after the backup"));

    // Checking alone replaces nothing: the count is still 3 afterwards.
    store::checkBackup(db.connection().file(), backup);
    QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Cat")).toInt(), 3);
    const QString kept = store::restoreDatabase(db.connection().file(), backup);
    // The same connection sees the restored rows at once.
    QCOMPARE(db.rows(QStringLiteral("SELECT CatDesc FROM Cat ORDER BY CatDesc")),
             (QStringList{QStringLiteral("All Categories"), QStringLiteral("Books")}));
    QCOMPARE(contentsOf(backup), backupBytes);
    QVERIFY(kept.startsWith(db.path() + QStringLiteral(".before-restore-")));
    const store::SqliteConnection replaced = store::openLendwiseDatabase(kept);
    store::SqliteStatement count(replaced, QStringLiteral("SELECT count(*) FROM Cat"));
    QVERIFY(count.step());
    QCOMPARE(count.int64(0), 3);
    // Nothing else is left beside the library.
    QCOMPARE(filesIn(QFileInfo(db.path()).path()),
             (QStringList{QFileInfo(db.path()).fileName(), QFileInfo(kept).fileName()}));
}

void TestBackup::aBackupThatFailsItsCheckChangesNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("words");
    QTest::newRow("text") << QByteArray("not a database at all, only some text that is long enough") << QStringLiteral("is not a database");
    QTest::newRow("empty") << QByteArray() << QStringLiteral("is empty");
    // The lone dash marks the row for which no file is written.
    QTest::newRow("missing") << QByteArray("-") << QStringLiteral("was not found");
}

void TestBackup::aBackupThatFailsItsCheckChangesNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, words);
    test::TestDatabase db;
    db.addCategory(QStringLiteral("Books"));
    QTemporaryDir folder;
    const QString backup = folder.filePath(QStringLiteral("bad.lwb"));
    if (bytes != "-") {
        QFile file(backup);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Each lambda has its own type, so both are wrapped in std::function to share one list.
    // Checking and restoring must both refuse the file with the words of the data row.
    for (const auto &attempt : {std::function<void()>([&] { store::checkBackup(db.connection().file(), backup); }),
                                std::function<void()>([&] { store::restoreDatabase(db.connection().file(), backup); })}) {
        try {
            attempt();
            QFAIL("the backup was taken");
        } catch (const store::StoreError &e) {
            QVERIFY2(e.sentence().contains(words) && e.sentence().contains(backup), qPrintable(e.sentence()));
        }
    }
    QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Cat")).toInt(), 2);
    QCOMPARE(filesIn(QFileInfo(db.path()).path()), QStringList{QFileInfo(db.path()).fileName()});
}

void TestBackup::aBackupLackingATableOfThisVersionChangesNothing_data()
{
    QTest::addColumn<QString>("table");
    // Every check-out would fail, or every search, once it replaced the library.
    QTest::newRow("the loans") << QStringLiteral("Loan");
    QTest::newRow("the title search") << QStringLiteral("TitFts");
}

void TestBackup::aBackupLackingATableOfThisVersionChangesNothing()
{
    QFETCH(QString, table);
    test::TestDatabase db;
    db.addCategory(QStringLiteral("Books"));
    QTemporaryDir folder;
    const QString backup = folder.filePath(QStringLiteral("monday.lwb"));
    store::backupDatabase(db.connection().file(), backup);
    // The backup is sound until this drop, so the missing table is its one defect. The connection
    // is a temporary that ends with this statement, before the backup is read.
    store::SqliteConnection::open(backup).execute(QStringLiteral("DROP TABLE %1").arg(table));
    const QByteArray library = contentsOf(db.path());

    for (const auto &attempt : {std::function<void()>([&] { store::checkBackup(db.connection().file(), backup); }),
                                std::function<void()>([&] { store::restoreDatabase(db.connection().file(), backup); })}) {
        try {
            attempt();
            QFAIL("the backup was taken");
        } catch (const store::StoreError &e) {
            // Both values go into one arg call, so a percent sign in the path is not taken for the
            // next place marker.
            QCOMPARE(e.sentence(), QStringLiteral("The database file %1 has no table %2, which this Lendwise needs. The library "
                                                  "was not changed.").arg(backup, table));
        }
    }
    // Bytes are compared rather than rows, so a change outside the category table would show too.
    QCOMPARE(contentsOf(db.path()), library);
    QCOMPARE(filesIn(QFileInfo(db.path()).path()), QStringList{QFileInfo(db.path()).fileName()});
}

void TestBackup::problemsNameBrokenLinks()
{
    test::TestDatabase db;
    QVERIFY(store::problemsOf(db.connection().file()).isEmpty());
    db.execute(QStringLiteral("PRAGMA foreign_keys = OFF; INSERT INTO Tit (CatDesc, TitleName) VALUES ('Gone', 'x'); PRAGMA foreign_keys = ON;"));
    const QStringList problems = store::problemsOf(db.connection().file());
    QCOMPARE(problems.size(), 1);
    QVERIFY2(problems.first().contains(QStringLiteral("Tit")), qPrintable(problems.first()));
}

void TestBackup::aLibraryThatFailsItsCheckCanBeRestoredOver()
{
    test::TestDatabase db;
    QTemporaryDir folder;
    const QString backup = folder.filePath(QStringLiteral("sound.lwb"));
    store::backupDatabase(db.connection().file(), backup);
    db.execute(QStringLiteral("PRAGMA foreign_keys = OFF; INSERT INTO Tit (CatDesc, TitleName) VALUES ('Gone', 'x'); PRAGMA foreign_keys = ON;"));
    // No sound backup can be made of it, but it is kept as it is when a backup replaces it.
    QVERIFY_THROWS_EXCEPTION(store::StoreError, store::backupDatabase(db.connection().file(), folder.filePath(QStringLiteral("x.lwb"))));
    const QString kept = store::restoreDatabase(db.connection().file(), backup);
    QVERIFY(store::problemsOf(db.connection().file()).isEmpty());
    // The kept file still holds its one broken link, so it was set aside without repair.
    const store::SqliteConnection replaced = store::SqliteConnection::open(kept);
    QCOMPARE(store::problemsOf(replaced).size(), 1);
}

// Q_OBJECT stands in a source file here, so the generated moc code is included at its end; no GUI
// application is started.
QTEST_GUILESS_MAIN(TestBackup)
#include "tst_backup.moc"
