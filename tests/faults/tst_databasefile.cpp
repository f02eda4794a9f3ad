/*
 * Puts damaged, foreign, protected and healthy files where the library's database belongs and
 * checks that the store code either opens them or refuses with a sentence and leaves them as they
 * were. init gives each test and each data row a fresh folder with path_ inside it. A test
 * prepares that folder, calls openLendwiseDatabase (mostly through refusalToOpen) or
 * createEmptyDatabase, then looks at the sentence, the bytes and the folder. The sample databases
 * are built once in scratch_, and their bytes are read only after the connection that built them
 * has gone out of scope.
 */
#include "FaultFigures.h"

#include "store/DatabaseFile.h"
#include "store/Sqlite.h"
#include "store/StoreError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace lw;
using store::SqliteConnection;
using store::SqliteStatement;
using store::StoreError;

namespace {

// Keeps "no file" apart from "an empty file": nullopt when the path cannot be opened, which also
// covers a folder, and an empty array when it opens but holds nothing. The comparisons below rely
// on that difference.
std::optional<QByteArray> contentOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// A failed check in here returns from this helper only; the test is marked as failed but its next
// line still runs. The bytes are sure to be in the file once the QFile goes out of scope on
// return.
void write(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
}

// The sentence openLendwiseDatabase refuses the file with; empty when it opened.
// What start-up says of the file, once the checks after the first window are done too.
QString refusalToOpen(const QString &path)
{
    try {
        // The connection lives inside the try block, so it is gone before the sentence is
        // returned, whether the checks passed or threw. Callers can therefore compare bytes and
        // list the folder without a connection of this helper in the way.
        const SqliteConnection connection = store::openLendwiseDatabase(path);
        store::checkOpenedDatabase(connection, path);
    } catch (const StoreError &e) {
        return e.sentence();
    }
    return {};
}

// Write protection that holds even for the superuser, who ignores the permission bits.
class WriteProtection {
public:
    explicit WriteProtection(QString path) : path_(std::move(path))
    {
        // The execute bit stays on because the path may be a folder, and a folder without it could
        // not be entered to reach the file inside.
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther | QFile::ExeOwner);
        // For an ordinary user the permission bits are enough, and immutable_ stays false so that
        // the destructor leaves chattr alone.
        if (!QFileInfo(path_).isWritable())
            return;
        // Only exit code 0 counts. A chattr that cannot be started, or a file system that refuses
        // the flag, leaves immutable_ false, and holds() then reports that the path can still be
        // written.
        immutable_ = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path_}) == 0;
    }
    // The flag has to go first, since an immutable file refuses a change of its permissions.
    // Without this the temporary folder could not be removed afterwards.
    ~WriteProtection()
    {
        if (immutable_)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), path_});
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Asks the file system again instead of trusting the steps of the constructor, so the answer
    // is right whichever of the two means worked.
    bool holds() const { return !QFileInfo(path_).isWritable(); }

private:
    QString path_;
    bool immutable_ = false;
};

} // namespace

class TestDatabaseFile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void openRefusesWhatIsNoLendwiseDatabaseAndLeavesItAsItWas_data();
    void openRefusesWhatIsNoLendwiseDatabaseAndLeavesItAsItWas();
    void openRefusesAFileThatCannotBeWritten_data();
    void openRefusesAFileThatCannotBeWritten();
    void openRefusesALinkIntoAFolderThatCannotBeWritten();
    void openRefusesAFileAnotherProgramIsWriting();
    void ourDatabaseKeptWithAWriteAheadLogGoesBackToOneFile();

    void deliveredDatabaseHoldsTheTablesAndTheRowsItComesWith();
    void existingFileIsNeverOverwritten_data();
    void existingFileIsNeverOverwritten();
    void failedCreationLeavesNoFileBehind();

private:
    // A delivered database with enough titles to fill many pages.
    QByteArray filledDatabase();
    // Holds the one table Contacts and nothing of ours; the flag picks the journal mode that its
    // header records.
    QByteArray foreignDatabase(bool writeAheadLog);

    // Lives as long as the test object, so the sample databases in it are built once and shared by
    // all rows.
    QTemporaryDir scratch_;
    // Optional so that init can replace it: emplace destroys the previous QTemporaryDir, which
    // removes that test's files.
    std::optional<QTemporaryDir> folder_;
    // The place of the library's file within folder_. init only works out the name; nothing exists
    // there until a test makes it.
    QString path_;
};

void TestDatabaseFile::initTestCase()
{
    QVERIFY(scratch_.isValid());
}

void TestDatabaseFile::cleanupTestCase()
{
    faults::Figures::instance().save();
}

void TestDatabaseFile::init()
{
    folder_.emplace();
    QVERIFY(folder_->isValid());
    path_ = folder_->filePath(QString::fromLatin1(store::DatabaseFileName));
}

QByteArray TestDatabaseFile::filledDatabase()
{
    const QString path = scratch_.filePath(QStringLiteral("filled.mdb"));
    if (!QFileInfo::exists(path)) {
        store::createEmptyDatabase(path);
        const SqliteConnection connection = SqliteConnection::open(path);
        // Counts i from 1 to 400 and gives each title a T1 of 60 digits, so that column alone
        // brings 24,000 bytes and the tables and indexes spread over many pages.
        connection.execute(QStringLiteral(
            "INSERT INTO Cat (CatDesc) VALUES ('Books');"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
            "INSERT INTO Tit (CatDesc, TitleName, T1, Status) SELECT 'Books', 'Title ' || i, printf('%060d', i), 'In' FROM n;"));
    }
    // A file that cannot be read becomes an empty array, which the size check in the data function
    // then catches.
    return contentOf(path).value_or(QByteArray());
}

QByteArray TestDatabaseFile::foreignDatabase(bool writeAheadLog)
{
    const QString path = scratch_.filePath(writeAheadLog ? QStringLiteral("foreign-wal.sqlite") : QStringLiteral("foreign.sqlite"));
    if (!QFileInfo::exists(path)) {
        const SqliteConnection connection = SqliteConnection::open(path, SqliteConnection::OpenMode::CreateNew);
        // The mode is set before the first table is made. When the last connection to a WAL
        // database closes, SQLite folds the log into the main file, so the bytes read below hold
        // the whole database while the header still says WAL.
        connection.execute(QStringLiteral("PRAGMA journal_mode = %1; CREATE TABLE Contacts (Name TEXT); INSERT INTO Contacts VALUES ('Ann');")
                               .arg(writeAheadLog ? QStringLiteral("WAL") : QStringLiteral("DELETE")));
    }
    return contentOf(path).value_or(QByteArray());
}

void TestDatabaseFile::openRefusesWhatIsNoLendwiseDatabaseAndLeavesItAsItWas_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("problem");
    const QByteArray database = filledDatabase();
    // 16 * 4096 is 65,536 bytes. The rows below cut the file after 8 pages and overwrite its sixth
    // one, so both places must lie well inside it.
    QVERIFY(database.size() > 16 * 4096);
    // The length is given because the bytes contain zeros, at which a plain C string would end.
    QByteArray png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    png += QByteArray(2048, '\x5a');
    QByteArray damagedHeader = database;
    // A SQLite file begins with a fixed text of 16 bytes. The replacement is 15 characters and its
    // closing zero, so nothing after it moves.
    damagedHeader.replace(0, 16, QByteArray("Lendwise file 3", 16));
    QByteArray damagedPageSize = database;
    // Bytes 16 and 17 hold the page size, high byte first. 0x0003 makes it 3, which is no power of
    // two and below SQLite's smallest page of 512.
    damagedPageSize[16] = '\x00';
    damagedPageSize[17] = '\x03';
    QByteArray damagedPage = database;
    // Bytes 20,480 to 24,575, the sixth page. The header stays valid, so this damage shows only
    // when the pages themselves are looked at.
    damagedPage.replace(5 * 4096, 4096, QByteArray(4096, '\xa5'));

    QTest::newRow("missing") << false << QByteArray() << "was not found";
    QTest::newRow("empty") << true << QByteArray() << "is empty";
    const QString notOurs = QStringLiteral("is not a database of the kind Lendwise uses");
    QTest::newRow("text") << true << QByteArray("Titles, people and categories\n").repeated(100) << notOurs;
    QTest::newRow("an image") << true << png << notOurs;
    // 1000 bytes keep the 100-byte header whole but not the first page; the next row keeps 8 whole
    // pages, fewer than the file had.
    QTest::newRow("truncated within its first page") << true << database.left(1000) << "is damaged";
    QTest::newRow("truncated after some pages") << true << database.left(8 * 4096) << "is damaged";
    const QString foreign = QStringLiteral("is a database, but not a Lendwise database: it has no table Cat, Tit, Peo, Lab");
    QTest::newRow("another program's database") << true << foreignDatabase(false) << foreign;
    // Switching such a file to a rollback journal would rewrite its header.
    QTest::newRow("another program's database kept with a write-ahead log") << true << foreignDatabase(true) << foreign;
    QTest::newRow("damaged header") << true << damagedHeader << notOurs;
    QTest::newRow("damaged page size") << true << damagedPageSize << notOurs;
    QTest::newRow("damaged page") << true << damagedPage << "is damaged";
    QTest::newRow("a folder") << false << QByteArray() << "is a folder";
}

void TestDatabaseFile::openRefusesWhatIsNoLendwiseDatabaseAndLeavesItAsItWas()
{
    QFETCH(bool, present);
    QFETCH(QByteArray, content);
    QFETCH(QString, problem);
    if (present)
        write(path_, content);
    // Finds its row by name, so renaming the row "a folder" must be followed here. The tag is
    // wrapped in a QByteArray because comparing two char pointers would compare addresses.
    if (QByteArray(QTest::currentDataTag()) == "a folder")
        QVERIFY(QDir().mkdir(path_));

    faults::Figures::instance().badFileTried();
    const QString refusal = refusalToOpen(path_);

    QVERIFY2(refusal.contains(problem), qPrintable(refusal));
    QVERIFY2(refusal.contains(path_), qPrintable(refusal));
    // For the rows that write no file the expected value is nullopt: refusing a path must not
    // create a file there.
    QCOMPARE(contentOf(path_), present ? std::optional<QByteArray>(content) : std::nullopt);
    // No journal, log or shared-memory file may be left beside the database. The folder row
    // expects an empty list because QDir::Files does not list folders.
    QCOMPARE(QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden),
             present ? QStringList{QString::fromLatin1(store::DatabaseFileName)} : QStringList{});
}

void TestDatabaseFile::openRefusesAFileThatCannotBeWritten_data()
{
    QTest::addColumn<bool>("folderProtected");
    QTest::addColumn<QString>("problem");
    QTest::newRow("read-only file") << false << "is read-only. Lendwise needs to write to the file and its folder.";
    QTest::newRow("read-only folder") << true << "is read-only (its folder cannot be written).";
}

void TestDatabaseFile::openRefusesAFileThatCannotBeWritten()
{
    QFETCH(bool, folderProtected);
    QFETCH(QString, problem);
    QVERIFY(store::createEmptyDatabase(path_));
    const std::optional<QByteArray> before = contentOf(path_);
    // Made after the file and its bytes are in place, since neither could be created under it.
    // With the folder protected the file itself stays writable, but no journal can be made beside
    // it.
    WriteProtection protection(folderProtected ? folder_->path() : path_);
    if (!protection.holds())
        QSKIP("This system cannot take write permission away from the test's own user.");

    const QString refusal = refusalToOpen(path_);

    QVERIFY2(refusal.contains(problem), qPrintable(refusal));
    QVERIFY2(refusal.contains(path_), qPrintable(refusal));
    QCOMPARE(contentOf(path_), before);
}

void TestDatabaseFile::openRefusesALinkIntoAFolderThatCannotBeWritten()
{
    // The link's own folder can be written; the journal would have to go beside the file itself.
    const QString target = folder_->filePath(QStringLiteral("shelf/lndw32.mdb"));
    QVERIFY(QDir(folder_->path()).mkdir(QStringLiteral("shelf")));
    QVERIFY(store::createEmptyDatabase(target));
    // path_ is the link and target the real file, so opening path_ leads into the protected shelf.
    QVERIFY(QFile::link(target, path_));
    const std::optional<QByteArray> before = contentOf(target);
    WriteProtection protection(folder_->filePath(QStringLiteral("shelf")));
    if (!protection.holds())
        QSKIP("This system cannot take write permission away from the test's own user.");
    faults::Figures::instance().badFileTried();

    const QString refusal = refusalToOpen(path_);

    QVERIFY2(refusal.contains(QStringLiteral("is read-only (its folder cannot be written).")), qPrintable(refusal));
    // The sentence has to name the path that was asked for, the link, and not the file it leads
    // to.
    QVERIFY2(refusal.contains(path_), qPrintable(refusal));
    QCOMPARE(contentOf(target), before);
}

void TestDatabaseFile::openRefusesAFileAnotherProgramIsWriting()
{
    QVERIFY(store::createEmptyDatabase(path_));
    const std::optional<QByteArray> before = contentOf(path_);
    const SqliteConnection other = SqliteConnection::open(path_);
    // Takes the write lock at once, without changing a byte, and keeps it until the ROLLBACK
    // below.
    other.execute(QStringLiteral("BEGIN IMMEDIATE"));

    const QString refusal = refusalToOpen(path_);

    QVERIFY2(refusal.contains(QStringLiteral("is held by another program")), qPrintable(refusal));
    QVERIFY2(refusal.contains(path_), qPrintable(refusal));
    other.execute(QStringLiteral("ROLLBACK"));
    QCOMPARE(contentOf(path_), before);
    // The same file opens once the lock is gone, so the refusal came from the lock and not from
    // the file.
    QCOMPARE(refusalToOpen(path_), QString());
}

void TestDatabaseFile::ourDatabaseKeptWithAWriteAheadLogGoesBackToOneFile()
{
    QVERIFY(store::createEmptyDatabase(path_));
    // The connection is a temporary that closes at the end of the statement; the WAL mode stays,
    // because SQLite records it in the file.
    SqliteConnection::open(path_).execute(QStringLiteral("PRAGMA journal_mode = WAL"));
    // Bytes 18 and 19 of the header are the write and read versions: 2 for a write-ahead log, 1
    // for a rollback journal.
    QCOMPARE(contentOf(path_).value_or(QByteArray()).mid(18, 2), QByteArray("\x02\x02"));

    {
        const SqliteConnection connection = store::openLendwiseDatabase(path_);
        QCOMPARE(connection.journalMode(), QStringLiteral("delete"));
        connection.execute(QStringLiteral("INSERT INTO Cat (CatDesc) VALUES ('Books')"));
    }

    QCOMPARE(contentOf(path_).value_or(QByteArray()).mid(18, 2), QByteArray("\x01\x01"));
    QCOMPARE(QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden), QStringList{QString::fromLatin1(store::DatabaseFileName)});
    QCOMPARE(refusalToOpen(path_), QString());
}

void TestDatabaseFile::deliveredDatabaseHoldsTheTablesAndTheRowsItComesWith()
{
    QVERIFY(store::createEmptyDatabase(path_));

    const SqliteConnection connection = store::openLendwiseDatabase(path_);
    // Gathers the first column of every row as text, in the order the query gives them.
    const auto texts = [&](const QString &sql) {
        QStringList values;
        SqliteStatement statement(connection, sql);
        while (statement.step())
            values.append(statement.value(0).toString());
        return values;
    };
    // The search indexes keep tables of their own beside them.
    QCOMPARE(texts(QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite%' "
                                  "AND name NOT LIKE '%Fts%' ORDER BY name")),
             (QStringList{"Cat", "Hold", "KeyLocale", "Lab", "Loan", "LoanMonth", "LoanRenewal", "Notice", "Peo", "PersonLoans", "RepairedLoan", "Tit", "TitGroup", "TitTally", "TitleLoans", "UnreadDate"}));
    QCOMPARE(texts(QStringLiteral("SELECT CatDesc FROM Cat")), QStringList{"All Categories"});
    QCOMPARE(texts(QStringLiteral("SELECT count(*) FROM Tit UNION ALL SELECT count(*) FROM Peo")), (QStringList{"0", "0"}));

    SqliteStatement settings(connection, QStringLiteral("SELECT * FROM Lab"));
    QVERIFY(settings.step());
    for (int c = 0; c < settings.columnCount(); ++c) {
        const QString name = settings.columnName(c);
        const QVariant value = settings.value(c);
        // Compared as a text, so the 14 must come back as a string and not as a number.
        if (name == QLatin1String("DefDaysNum"))
            QCOMPARE(value, QVariant(QStringLiteral("14")));
        // The texts are empty; a number the setup leaves blank, such as a loan limit, is none.
        else if (name != QLatin1String("LabID"))
            QVERIFY2(value.isNull() || (value.typeId() == QMetaType::QString && value.toString().isEmpty()), qPrintable(name));
    }
    // A second step that finds nothing proves that Lab holds exactly one row.
    QVERIFY(!settings.step());

    QCOMPARE(texts(QStringLiteral("PRAGMA integrity_check")), QStringList{"ok"});
    QCOMPARE(texts(QStringLiteral("PRAGMA journal_mode")), QStringList{"delete"});
}

void TestDatabaseFile::existingFileIsNeverOverwritten_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("a database in use") << filledDatabase();
    QTest::newRow("another file") << QByteArray("keep me");
    QTest::newRow("an empty file") << QByteArray();
}

void TestDatabaseFile::existingFileIsNeverOverwritten()
{
    QFETCH(QByteArray, content);
    write(path_, content);

    // A file already there is answered with false, not with an exception, and an empty file counts
    // as one too.
    QVERIFY(!store::createEmptyDatabase(path_));

    QCOMPARE(contentOf(path_), std::optional<QByteArray>(content));
}

void TestDatabaseFile::failedCreationLeavesNoFileBehind()
{
    // The engine cannot start its journal where a folder of that name stands.
    QVERIFY(QDir().mkdir(path_ + QStringLiteral("-journal")));

    QVERIFY_THROWS_EXCEPTION(StoreError, store::createEmptyDatabase(path_));

    // The exception alone is not enough: a half-made file left here would make the next attempt
    // return false, as for any existing file.
    QVERIFY(!QFileInfo::exists(path_));
    // rmdir removes only an empty folder, so this also shows that nothing was put into it.
    QVERIFY(QDir().rmdir(path_ + QStringLiteral("-journal")));
    QVERIFY(store::createEmptyDatabase(path_));
    QCOMPARE(refusalToOpen(path_), QString());
}

QTEST_GUILESS_MAIN(TestDatabaseFile)
#include "tst_databasefile.moc"
