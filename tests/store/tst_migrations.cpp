/*
 * Writes SQLite files as earlier versions of the program left them, opens them with
 * store::openLendwiseDatabase and checks what the upgrade made of them. Each test works on one
 * path in a temporary folder of its own, so the folder's list of files shows which copies were
 * kept. Files are compared by hash, taken before the opening and after it, to show that a copy or
 * a refused file is the same to the byte. The upgrade reads dates by the default QLocale, which
 * the tests share and cleanup sets back.
 */
#include "store/DatabaseFile.h"
#include "store/Migrations.h"
#include "store/Sqlite.h"
#include "store/StoreError.h"
#include "store/TextKeys.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

using namespace lw;
using store::SqliteConnection;
using store::SqliteStatement;
using store::StoreError;

namespace {

// A file as this program wrote it before data versions were kept: the first schema, no version.
void writeVersionOneFile(const QString &path, const QString &extra = {})
{
    // The journal mode is set before BEGIN, since SQLite does not leave or enter WAL mode inside a
    // transaction. With a rollback journal everything committed is in the one file, so its hash
    // covers all of it. The script passed as extra runs before the COMMIT and must end with a
    // semicolon, because COMMIT is joined straight to it.
    SqliteConnection connection = SqliteConnection::open(path, SqliteConnection::OpenMode::CreateNew);
    connection.execute(QStringLiteral("PRAGMA journal_mode = DELETE; BEGIN;") + store::schemaText() + store::firstStartText()
                       + QStringLiteral("INSERT INTO Cat (CatDesc) VALUES ('Books');"
                                        "INSERT INTO Tit (CatNumb, CatDesc, TitleName, Status) VALUES (2, 'Books', 'Walden', 'In');")
                       + extra + QStringLiteral("COMMIT;"));
}

// A file of the given data version, as the program of that version left it, with its search
// texts made as that version made them.
void writeFileOfVersion(const QString &path, int version, const QString &rows)
{
    writeVersionOneFile(path);
    SqliteConnection connection = SqliteConnection::open(path);
    connection.execute(QStringLiteral("BEGIN"));
    // Stops at the first step above the wanted version, which relies on migrations() being in
    // rising order.
    for (const store::Migration &step : store::migrations()) {
        if (step.version > version)
            break;
        connection.execute(step.script);
        // Comes after the step's script, so the row-by-row part finds the tables as the script
        // leaves them. Not every step has such a part.
        if (step.rewriteRows)
            step.rewriteRows(connection);
    }
    connection.execute(rows + QStringLiteral("PRAGMA user_version = %1; COMMIT;").arg(version));
}

// A file that cannot be read gives an empty result, which differs from any real hash. Comparing a
// copy that is not there with the hash taken before therefore fails, as it should.
QByteArray fingerprint(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Opens the file with SqliteConnection and not with openLendwiseDatabase, so a look at an old copy
// does not upgrade it. The connection closes on return. -1 means that the query gave no row.
qint64 scalar(const QString &path, const QString &sql)
{
    SqliteConnection connection = SqliteConnection::open(path);
    SqliteStatement statement(connection, sql);
    return statement.step() ? statement.int64(0) : -1;
}

// Lists everything in the folder but the database itself, so a journal or an unfinished copy left
// behind shows up as well as a finished copy.
QStringList filesBeside(const QString &path)
{
    QStringList names = QFileInfo(path).dir().entryList(QDir::Files);
    names.removeAll(QFileInfo(path).fileName());
    return names;
}

// Gives the sentence of the refusal, or an empty text if the file opened. The connection is not
// kept, so the file is closed again when the caller hashes or reads it.
QString refusalOpening(const QString &path)
{
    try {
        store::openLendwiseDatabase(path);
    } catch (const StoreError &e) {
        return e.sentence();
    }
    return {};
}

} // namespace

class TestMigrations : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aVersionOneFileIsUpgradedAndItsCopyKept();
    void aFirstVersionFileLackingItsLookUpsAndTriggerIsUpgradedWhole();
    void anExistingCopyIsNeverOverwritten();
    void anUnfinishedCopyOfAnUpgradeCutOffIsWrittenAnew();
    void anUpgradeCutOffAfterItsCommitHasItsCopyNamedAtTheNextStart();
    void aNewDatabaseIsMadeAtTheCurrentVersionWithNoCopy();
    void aFileOfANewerVersionIsRefusedAndLeftByteIdentical();
    void aMigrationThatFailsMidwayLeavesTheFileAsItWasAndNoFinishedLookingCopy();
    void theUpgradeStoresDatesAsIsoAndOpensALoanForEveryTitleOut_data();
    void theUpgradeStoresDatesAsIsoAndOpensALoanForEveryTitleOut();
    void theUpgradeTakesTheCategoryOutOfTheSearchTextsAndIndexesThemAgain();
    void aFirstVersionFileGetsTheKeysAndSearchTextsASaveWrites();
    void theUpgradeCountsTheLoansAndTitlesOnFileForTheStatistics();

private:
    std::unique_ptr<QTemporaryDir> folder_;
    QString path_;
};

void TestMigrations::cleanup()
{
    // A test may have switched to the German or British locale, and the upgrade of the next test
    // would then read its dates by that one.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestMigrations::init()
{
    // Replacing the pointer deletes the folder of the test before with all its files.
    folder_ = std::make_unique<QTemporaryDir>();
    // Only the name is fixed here and no file is made. The content is SQLite's in spite of the
    // extension.
    path_ = folder_->filePath(QStringLiteral("lndw32.mdb"));
}

void TestMigrations::aVersionOneFileIsUpgradedAndItsCopyKept()
{
    writeVersionOneFile(path_);
    // Must be taken before the opening, which rewrites the file.
    const QByteArray before = fingerprint(path_);

    store::openLendwiseDatabase(path_);

    const int current = store::currentSchemaVersion();
    QCOMPARE(scalar(path_, QStringLiteral("PRAGMA user_version")), current);
    QCOMPARE(scalar(path_, QStringLiteral("SELECT count(*) FROM Tit WHERE TitleName = 'Walden'")), 1);
    // A title from before the day of adding was kept has none: it was added since no day.
    QCOMPARE(scalar(path_, QStringLiteral("SELECT count(*) FROM Tit WHERE Added IS NULL")), 1);
    // The copy is named after the version upgraded to, not the one the file came from.
    const QString copy = path_ + QStringLiteral(".before-v%1").arg(current);
    // The list holds this one name, so neither a journal nor a .partial file was left.
    QCOMPARE(filesBeside(path_), QStringList{QFileInfo(copy).fileName()});
    // The copy is the file as it was, byte for byte: no version, no loans table, the title there.
    QCOMPARE(fingerprint(copy), before);
    // A file from before versions were kept reads as 0, the value SQLite gives when none was set.
    QCOMPARE(scalar(copy, QStringLiteral("PRAGMA user_version")), 0);
    QCOMPARE(scalar(copy, QStringLiteral("SELECT count(*) FROM sqlite_schema WHERE name = 'Loan'")), 0);
    QCOMPARE(scalar(copy, QStringLiteral("SELECT count(*) FROM Tit WHERE TitleName = 'Walden'")), 1);
    // Opening again finds nothing to do and keeps no second copy.
    store::openLendwiseDatabase(path_);
    QCOMPARE(filesBeside(path_).size(), 1);
}

void TestMigrations::aFirstVersionFileLackingItsLookUpsAndTriggerIsUpgradedWhole()
{
    // As the first build of the program left its files; the upgrade replaces two of these look-ups.
    writeVersionOneFile(path_, QStringLiteral("DROP INDEX TitByName; DROP INDEX TitByCategoryStatus; DROP TRIGGER CatRespelled;"));
    const QByteArray before = fingerprint(path_);

    // An empty text means that the file opened: steps that replace a look-up must put up with its
    // not being there.
    QCOMPARE(refusalOpening(path_), QString());

    QCOMPARE(scalar(path_, QStringLiteral("PRAGMA user_version")), store::currentSchemaVersion());
    // Both have to be there although the file had lost the trigger, so the upgrade makes anew what
    // it finds missing.
    QCOMPARE(scalar(path_, QStringLiteral("SELECT count(*) FROM sqlite_schema WHERE name IN ('TitByCategory', 'CatRespelled')")), 2);
    QCOMPARE(scalar(path_, QStringLiteral("SELECT count(*) FROM sqlite_schema WHERE name IN ('TitByName', 'TitByCategoryStatus')")), 0);
    QCOMPARE(fingerprint(path_ + QStringLiteral(".before-v%1").arg(store::currentSchemaVersion())), before);
}

void TestMigrations::anExistingCopyIsNeverOverwritten()
{
    writeVersionOneFile(path_);
    const QString taken = path_ + QStringLiteral(".before-v%1").arg(store::currentSchemaVersion());
    {
        // Closed at the end of the block, so the text is on disk before the upgrade looks for a
        // free name.
        QFile file(taken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("the office's own file");
    }

    store::openLendwiseDatabase(path_);

    QCOMPARE(fingerprint(taken), QCryptographicHash::hash("the office's own file", QCryptographicHash::Sha256));
    // With the usual name taken, the copy goes to the same name with .1 added, and the upgrade
    // still goes ahead.
    QVERIFY(QFile::exists(taken + QStringLiteral(".1")));
}

void TestMigrations::anUnfinishedCopyOfAnUpgradeCutOffIsWrittenAnew()
{
    writeVersionOneFile(path_);
    const QByteArray before = fingerprint(path_);
    const QString copy = path_ + QStringLiteral(".before-v%1").arg(store::currentSchemaVersion());
    // The copy is written under a .partial name first, and SQLite names a journal after its
    // database with -journal added. A stale journal left there could be taken for that of the new
    // copy, so both must go.
    for (const QString &left : {QStringLiteral(".partial"), QStringLiteral(".partial-journal")}) {
        QFile unfinished(copy + left);
        QVERIFY(unfinished.open(QIODevice::WriteOnly));
        unfinished.write("cut off");
    }

    store::openLendwiseDatabase(path_);

    // Neither leftover is still there, and the finished copy has its usual name.
    QCOMPARE(filesBeside(path_), QStringList{QFileInfo(copy).fileName()});
    QCOMPARE(fingerprint(copy), before);
}

void TestMigrations::anUpgradeCutOffAfterItsCommitHasItsCopyNamedAtTheNextStart()
{
    writeVersionOneFile(path_);
    const QByteArray before = fingerprint(path_);
    // A full upgrade, so that the file is at the current version and the copy is whole. Giving the
    // copy its .partial name back then makes the state the cut-off would have left.
    store::openLendwiseDatabase(path_);
    // Killed between the commit and the naming of the copy.
    const QString copy = path_ + QStringLiteral(".before-v%1").arg(store::currentSchemaVersion());
    QVERIFY(QFile::rename(copy, copy + QStringLiteral(".partial")));

    // The file needs no upgrade now, so no new copy of its old state could be made. The .partial
    // one must therefore be kept and given its name, while in the test above, with the file still
    // at its old version, it is written anew.
    store::openLendwiseDatabase(path_);

    QCOMPARE(filesBeside(path_), QStringList{QFileInfo(copy).fileName()});
    QCOMPARE(fingerprint(copy), before);
    QCOMPARE(scalar(path_, QStringLiteral("PRAGMA user_version")), store::currentSchemaVersion());
}

void TestMigrations::aNewDatabaseIsMadeAtTheCurrentVersionWithNoCopy()
{
    QVERIFY(store::createEmptyDatabase(path_));
    // Read before the database is opened the usual way, so the version comes from the making
    // itself and not from an upgrade at the first opening.
    QCOMPARE(scalar(path_, QStringLiteral("PRAGMA user_version")), store::currentSchemaVersion());
    store::openLendwiseDatabase(path_);
    QVERIFY(filesBeside(path_).isEmpty());
}

void TestMigrations::aFileOfANewerVersionIsRefusedAndLeftByteIdentical()
{
    writeVersionOneFile(path_, QStringLiteral("PRAGMA user_version = %1;").arg(store::currentSchemaVersion() + 1));
    const QByteArray before = fingerprint(path_);

    const QString refusal = refusalOpening(path_);

    QVERIFY2(refusal.contains(QStringLiteral("newer")), qPrintable(refusal));
    // The sentence has to name both versions, the file's and the program's.
    QVERIFY(refusal.contains(QString::number(store::currentSchemaVersion() + 1)));
    QVERIFY(refusal.contains(QString::number(store::currentSchemaVersion())));
    // Even a change of journal mode would show here, since SQLite records WAL mode in the file's
    // header.
    QCOMPARE(fingerprint(path_), before);
    QVERIFY(filesBeside(path_).isEmpty());
}

void TestMigrations::aMigrationThatFailsMidwayLeavesTheFileAsItWasAndNoFinishedLookingCopy()
{
    // A table of that name already there makes the first statement of the upgrade fail.
    writeVersionOneFile(path_, QStringLiteral("CREATE TABLE Loan (Anything TEXT);"));
    const QByteArray before = fingerprint(path_);

    const QString refusal = refusalOpening(path_);

    QVERIFY2(refusal.contains(QStringLiteral("could not be upgraded")), qPrintable(refusal));
    QVERIFY(refusal.contains(path_));
    // The steps that ran must be rolled back whole; a half-upgraded file would have neither the
    // old layout nor the new one.
    QCOMPARE(fingerprint(path_), before);
    // The file still has its old content, so there is nothing for a copy to preserve, and a
    // .partial one must not stay either.
    QVERIFY2(filesBeside(path_).isEmpty(), qPrintable(filesBeside(path_).join(QLatin1Char(','))));
}

void TestMigrations::theUpgradeStoresDatesAsIsoAndOpensALoanForEveryTitleOut_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("certainOut");
    QTest::addColumn<QString>("certainDue");
    // A text the upgrade must leave as it stands and list in UnreadDate.
    QTest::addColumn<QString>("uncertain");
    // Each desk's own short date, and a text that desk cannot read for certain.
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "12/1/2026" << "12/15/2026" << "soon";
    // "1.12." has no year, so it names no certain day.
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << "01.12.2026" << "15.12.2026" << "1.12.";
    // Day and month of 10/11/2026 can change places: it may be 10 November or 11 October. The test
    // expects it to be left alone, while 01/12/2026 on the same desk is read as 1 December.
    QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "01/12/2026" << "15/12/2026" << "10/11/2026";
}

void TestMigrations::theUpgradeStoresDatesAsIsoAndOpensALoanForEveryTitleOut()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, certainOut);
    QFETCH(QString, certainDue);
    QFETCH(QString, uncertain);
    // Must be set before the file is opened, because the dates are read during the upgrade.
    QLocale::setDefault(locale);
    // Atlas has two dates that can be read, Birds no certain date out, Clocks only blanks, and
    // Dunes no certain due date. The 24 in Dunes' 3/24/2026 cannot be a month, so this date is
    // read month first on all three desks.
    writeVersionOneFile(path_, QStringLiteral(
        "INSERT INTO Peo (PeoID, PeoFname, PeoLname) VALUES (7, 'Ann', 'Lee');"
        "INSERT INTO Tit (TitID, CatDesc, TitleName, Status, PeoID, PeoName, DateOut, DateDue) VALUES "
        "(10, 'Books', 'Atlas', 'Out', 7, 'Ann Lee', '%1', '%2'),"
        "(11, 'Books', 'Birds', 'Out', 7, 'Ann Lee', '%3', '%2'),"
        "(12, 'Books', 'Clocks', 'In', 0, ' ', ' ', ' '),"
        "(13, 'Books', 'Dunes', 'Out', 7, 'Ann Lee', '3/24/2026', '%3');").arg(certainOut, certainDue, uncertain));

    SqliteConnection connection = store::openLendwiseDatabase(path_);

    const auto rows = [&](const QString &sql) {
        QStringList found;
        SqliteStatement statement(connection, sql);
        while (statement.step()) {
            QStringList columns;
            for (int c = 0; c < statement.columnCount(); ++c)
                columns.append(statement.value(c).toString());
            found.append(columns.join(QLatin1Char('|')));
        }
        return found;
    };
    // Titles from 10 on leave out Walden, which the writer puts in each file. The blanks of Clocks
    // become empty, and an uncertain text stays in the title, where somebody can still read it.
    QCOMPARE(rows(QStringLiteral("SELECT TitID, DateOut, DateDue FROM Tit WHERE TitID >= 10 ORDER BY TitID")),
             (QStringList{QStringLiteral("10|2026-12-01|2026-12-15"), QStringLiteral("11|%1|2026-12-15").arg(uncertain),
                          QStringLiteral("12||"), QStringLiteral("13|2026-03-24|%1").arg(uncertain)}));
    // Birds' date out could not be read: its loan is made when it next comes back or is renewed.
    QCOMPARE(rows(QStringLiteral("SELECT TitID, PeoID, TitleName, PeoName, DateOut, DateDue, DateIn, Renewals FROM Loan ORDER BY TitID")),
             (QStringList{QStringLiteral("10|7|Atlas|Ann Lee|2026-12-01|2026-12-15||0"),
                          QStringLiteral("13|7|Dunes|Ann Lee|2026-03-24|||0")}));
    // One row for each date that could not be read, with the title, the field and the text as it
    // was. Blank dates, such as those of Clocks, are not listed.
    QCOMPARE(rows(QStringLiteral("SELECT TitleName, Field, Stored FROM UnreadDate ORDER BY TitID")),
             (QStringList{QStringLiteral("Birds|DateOut|%1").arg(uncertain), QStringLiteral("Dunes|DateDue|%1").arg(uncertain)}));
    // The copy kept beside the file still holds the dates as they were written.
    QCOMPARE(scalar(path_ + QStringLiteral(".before-v%1").arg(store::currentSchemaVersion()),
                    QStringLiteral("SELECT count(*) FROM Tit WHERE DateOut = '%1'").arg(certainOut)), 1);
}

void TestMigrations::theUpgradeCountsTheLoansAndTitlesOnFileForTheStatistics()
{
    // Set here because the dates below are month first, and cleanup sets this locale only after a
    // test has run; the result would otherwise depend on the machine when this test runs alone.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // "books" and "out" in Birds differ from the other titles in case, to show that the tally and
    // the loans take such spellings for the same category and status.
    writeVersionOneFile(path_, QStringLiteral(
        "INSERT INTO Cat (CatDesc) VALUES ('Maps');"
        "INSERT INTO Peo (PeoID, PeoFname, PeoLname) VALUES (7, 'Ann', 'Lee');"
        "INSERT INTO Tit (TitID, CatDesc, TitleName, Status, PeoID, PeoName, DateOut, DateDue) VALUES "
        "(10, 'Books', 'Atlas', 'Out', 7, 'Ann Lee', '11/2/2026', '11/16/2026'),"
        "(11, 'books', 'Birds', 'out', 7, 'Ann Lee', '12/1/2026', '12/15/2026'),"
        "(12, 'Maps', 'Clocks', 'Out', 7, 'Ann Lee', '12/3/2026', '12/15/2026'),"
        "(13, 'Maps', 'Dunes', 'In', 0, ' ', ' ', ' ');"));

    SqliteConnection connection = store::openLendwiseDatabase(path_);

    // Reads exactly four columns, so the query on LoanMonth adds an empty one. Lower case makes
    // the result the same whichever spelling the tally has kept.
    const auto rows = [&](const QString &sql) {
        QStringList found;
        SqliteStatement statement(connection, sql);
        while (statement.step())
            found.append(QStringList{statement.value(0).toString(), statement.value(1).toString(), statement.value(2).toString(),
                                     statement.value(3).toString()}.join(QLatin1Char('|')).toLower());
        return found;
    };
    // The old file has no loans table; these loans are the ones the upgrade opens for the titles
    // out. Atlas went out in November, Birds and Clocks in December, which gives 1 and 2, and none
    // has been returned.
    QCOMPARE(rows(QStringLiteral("SELECT Month, Started, ReturnedLate, '' FROM LoanMonth ORDER BY Month")),
             (QStringList{"2026-11|1|0|", "2026-12|2|0|"}));
    // Walden is the Books title that is in, and Dunes the one of Maps. Titles that are in have no
    // due date in the tally, while Atlas, Birds and Clocks each make a group of their own.
    QCOMPARE(rows(QStringLiteral("SELECT CatDesc, Status, DateDue, Titles FROM TitTally WHERE Titles <> 0 ORDER BY 1, 2, 3")),
             (QStringList{"books|in||1", "books|out|2026-11-16|1", "books|out|2026-12-15|1", "maps|in||1", "maps|out|2026-12-15|1"}));
}

void TestMigrations::aFirstVersionFileGetsTheKeysAndSearchTextsASaveWrites()
{
    // Every field a search looks at, the cost among them, which a later step's rewrite of the
    // texts must not take for the category it once held.
    writeVersionOneFile(path_, QStringLiteral(
        "INSERT INTO Peo (PeoFname, PeoLname, PeoT1) VALUES ('Åsa', 'Öberg', 'Room 4');"
        "INSERT INTO Tit (CatNumb, CatDesc, TitleName, TitleCost, T1, T2, T3, Status, PeoID, PeoName) "
        "VALUES (2, 'Books', 'Émile', '12.50', 'Shelf 4', 'ISBN 1', 'Ward', 'Out', 1, 'Åsa Öberg');"));

    store::openLendwiseDatabase(path_);

    SqliteConnection connection = SqliteConnection::open(path_);
    // Works out the search and sort texts again from each stored row and gives the first column
    // that differs, such as "Tit.TitFind of row 2", or an empty text if all agree. The accented
    // names matter: SQLite's built-in lower() folds only ASCII letters, so texts made with it
    // would differ from these.
    const auto sameAsASave = [&](const QString &table, const QStringList &columns) {
        SqliteStatement rows(connection, QStringLiteral("SELECT * FROM %1").arg(table));
        int compared = 0;
        while (rows.step()) {
            QVariantMap row;
            for (int c = 0; c < rows.columnCount(); ++c)
                row.insert(rows.columnName(c), rows.value(c));
            const QVariantMap derived = store::textkeys::derivedColumns(table, row);
            for (const QString &column : columns) {
                if (row.value(column) != derived.value(column))
                    return QStringLiteral("%1.%2 of row %3").arg(table, column, rows.value(0).toString());
            }
            ++compared;
        }
        // A table without rows counts as a failure, since otherwise nothing would have been
        // compared.
        return compared > 0 ? QString() : QStringLiteral("no rows in %1").arg(table);
    };
    QCOMPARE(sameAsASave(QStringLiteral("Tit"), {QStringLiteral("TitFind"), QStringLiteral("TitSort")}), QString());
    QCOMPARE(sameAsASave(QStringLiteral("Peo"), {QStringLiteral("PeoFind"), QStringLiteral("PeoSort")}), QString());
    // The run 2.5 lies inside 12.50, so this finds the title only if the index matches parts of a
    // word and the cost is still in the text. The inner quotes are needed because a bare dot is
    // not allowed in an FTS5 query.
    SqliteStatement byCost(connection, QStringLiteral("SELECT count(*) FROM TitFts WHERE TitFts MATCH '\"2.5\"'"));
    QVERIFY(byCost.step());
    QCOMPARE(byCost.int64(0), 1);
}

// The test defined below still runs, because Qt Test finds the slots from the class declaration
// and not from their place in the file.
QTEST_GUILESS_MAIN(TestMigrations)
#include "tst_migrations.moc"

void TestMigrations::theUpgradeTakesTheCategoryOutOfTheSearchTextsAndIndexesThemAgain()
{
    // Up to data version 11 a title's search text held its category as its second field.
    writeFileOfVersion(path_, 11, QStringLiteral(
        "INSERT INTO Tit (CatNumb, CatDesc, TitleName, TitleCost, T1, Status, PeoName) "
        "VALUES (2, 'Books', 'Emma', '9.50', 'Shelf 4', 'Out', 'Ann Lee');"
        "UPDATE Tit SET TitFind = lower(TitleName) || char(10) || 'books' || char(10) || coalesce(TitleCost, '') || char(10) "
        "|| lower(coalesce(T1, '')) || char(10) || char(10) || char(10) || lower(coalesce(PeoName, '')) || char(10) || char(10);"));

    // The file stands at 11, so only the steps after that one run on it.
    store::openLendwiseDatabase(path_);

    QCOMPARE(scalar(path_, QStringLiteral("PRAGMA user_version")), store::currentSchemaVersion());
    SqliteConnection connection = SqliteConnection::open(path_);
    SqliteStatement texts(connection, QStringLiteral("SELECT TitleName, TitFind FROM Tit ORDER BY TitID"));
    QStringList found;
    while (texts.step())
        found.append(texts.value(0).toString() + QLatin1Char('=') + texts.value(1).toString());
    // Emma's old text had nine fields, and without "books" eight are left, parted by seven line
    // breaks. Empty fields keep their line breaks, so the cost stays second and the borrower
    // sixth.
    QCOMPARE(found, (QStringList{QStringLiteral("Walden=walden\n\n\n\n\n\n\n"),
                                 QStringLiteral("Emma=emma\n9.50\nshelf 4\n\n\nann lee\n\n")}));
    // The index holds the texts as they are now, and no longer the category.
    connection.execute(QStringLiteral("INSERT INTO TitFts (TitFts) VALUES ('integrity-check'); "
                                      "INSERT INTO PeoFts (PeoFts) VALUES ('integrity-check')"));
    // Counts the titles whose indexed text holds the run. The quotes make it one phrase, so
    // nothing in it is read as a query operator.
    const auto indexed = [&](const QString &run) {
        SqliteStatement rows(connection, QStringLiteral("SELECT count(*) FROM TitFts WHERE TitFts MATCH ?"));
        rows.bind(1, QStringLiteral("\"%1\"").arg(run));
        rows.step();
        return rows.int64(0);
    };
    QCOMPARE(indexed(QStringLiteral("lee")), 1);
    // A run from the middle of "walden", so the index must still find parts of words after it was
    // filled again.
    QCOMPARE(indexed(QStringLiteral("lde")), 1);
    // Both titles are in Books, so a single entry left from the old texts would be found here.
    QCOMPARE(indexed(QStringLiteral("boo")), 0);
}
