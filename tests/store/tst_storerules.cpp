/*
 * Stores rows that keep or break the store's rules and checks what is refused, with which sentence
 * or kind, and what the tables hold afterwards. Every test function gets a fresh TestDatabase from
 * init for each of its data rows, and cleanup drops it. Rows go in through a DataControl by way of
 * storeRow or straight to the engine by way of run; refusalOf turns a refusal into its sentence
 * and gives an empty text when there was none. The tests branch on isServer where a server differs
 * from a file, and the connection and lock tests apply to a file only.
 */
#include "store/DataControl.h"
#include "store/DatabaseFile.h"
#include "library/TitleLists.h"
#include "library/CategoryLists.h"
#include "library/PeopleLists.h"
#include "store/Snapshot.h"
#include "store/Sqlite.h"
#include "store/StoreError.h"
#include "store/TextKeys.h"
#include "support/Refusals.h"
#include "support/TestDatabase.h"

#include <QElapsedTimer>
#include <QTest>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

using namespace lw;
using test::refusalOf;
using store::DataControl;
using store::SqliteConnection;
using store::SqliteStatement;
using store::StoreError;

namespace {

// Appends whole strings because a character outside the basic plane takes two QChars: nine emoji
// make a text of 18 UTF-16 units. Zero times gives an empty text.
QString repeated(const QString &character, int times)
{
    QString text;
    for (int i = 0; i < times; ++i)
        text += character;
    return text;
}

} // namespace

class TestStoreRules : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void categoryRenameReachesEveryTitleOfItInAnyLetterCase_data();
    void categoryRenameReachesEveryTitleOfItInAnyLetterCase();
    void categoryDeleteRemovesEveryTitleOfItInAnyLetterCase();
    void secondCategoryWithTheSameDescriptionIsRefusedInAnyLetterCase_data();
    void secondCategoryWithTheSameDescriptionIsRefusedInAnyLetterCase();
    void titleOfACategoryNotOnFileIsRefused();
    void eachRefusalHasTheSameKindOnBothEngines_data();
    void eachRefusalHasTheSameKindOnBothEngines();

    void everyWidthTakesItsLimitAndRefusesOneMoreWithItsSentence_data();
    void everyWidthTakesItsLimitAndRefusesOneMoreWithItsSentence();
    // Borrows the other test's table, so a column added there is tried for its width, for control
    // characters and for invisible ones alike.
    void controlCharactersAreRefusedByEveryWidthRuleTabsKept_data() { everyWidthTakesItsLimitAndRefusesOneMoreWithItsSentence_data(); }
    void controlCharactersAreRefusedByEveryWidthRuleTabsKept();
    void invisibleFormatCharactersAreRefusedByEveryWidthRule_data() { everyWidthTakesItsLimitAndRefusesOneMoreWithItsSentence_data(); }
    void invisibleFormatCharactersAreRefusedByEveryWidthRule();
    void rowWithoutAValueItsTableRequiresIsRefusedWithASentence();
    void aCodeIsOnOneRowOnlyComparedExactly_data();
    void aCodeIsOnOneRowOnlyComparedExactly();
    void widthsCountCharactersNotEncodingUnits_data();
    void widthsCountCharactersNotEncodingUnits();

    void tableAndColumnNamesIgnoreLetterCase_data();
    void tableAndColumnNamesIgnoreLetterCase();
    void textComparisonsIgnoreLetterCase_data();
    void textComparisonsIgnoreLetterCase();
    void textOrderIgnoresLetterCase_data();
    void textOrderIgnoresLetterCase();

    void keysAreNeverReusedAfterADelete_data();
    void keysAreNeverReusedAfterADelete();
    void foreignKeysAreOnForEveryConnection_data();
    void foreignKeysAreOnForEveryConnection();
    void everyConnectionJournalsAndSyncsEachSaveAndWaitsForALock_data() { foreignKeysAreOnForEveryConnection_data(); }
    void everyConnectionJournalsAndSyncsEachSaveAndWaitsForALock();
    void aDeskWaitingForTheLockGetsItBetweenAnotherDesksWrites();

private:
    // Stores one row the way the windows do: a new row through a record source, or, for the
    // settings table, an edit of its one row.
    void storeRow(const QString &table, const QVariantMap &values);
    qint64 count(const QString &table) { return db->scalar(QStringLiteral("SELECT count(*) FROM ") + table).toLongLong(); }
    QStringList column(const QString &sql);
    // The column's value in the table's newest row.
    QVariant newest(const QString &table, const QString &column);
    void run(const QString &sql, const QVariantList &values);

    // Owned for one test run at a time; the helpers read it, so they work only between init and
    // cleanup.
    std::unique_ptr<test::TestDatabase> db;
};

void TestStoreRules::init()
{
    db = std::make_unique<test::TestDatabase>();
}

void TestStoreRules::cleanup()
{
    // Without this the assignment in init would make the new database while the old one still
    // existed.
    db.reset();
}

// The order is source, refresh, then edit or addNew, then update with the values. The comparison
// is exact, so the settings table must be passed as Lab in that letter case. A refusal leaves
// update as an exception, for the caller's refusalOf to catch.
void TestStoreRules::storeRow(const QString &table, const QVariantMap &values)
{
    DataControl data(db->connection());
    data.setRecordSource({.table = table});
    data.refresh();
    if (table == QLatin1String("Lab"))
        data.edit();
    else
        data.addNew();
    data.update(values);
}

// Gives the query's first column, in the query's own order, so a caller that compares several rows
// needs an ORDER BY.
QStringList TestStoreRules::column(const QString &sql)
{
    QStringList values;
    store::Statement statement(db->connection(), sql);
    while (statement.step())
        values.append(statement.value(0).toString());
    return values;
}

// Finds the key column by asking the connection for the table's columns, then sorts by it
// downwards so that the row with the highest key comes first. That is the newest row because keys
// only grow, which keysAreNeverReusedAfterADelete checks. For Lab it is the one row there is.
// Names are quoted since some, such as Address-1, are not plain.
QVariant TestStoreRules::newest(const QString &table, const QString &column)
{
    const store::Connection &connection = db->connection();
    QString key;
    for (const store::Connection::Column &c : connection.columnsOf(table)) {
        if (c.isKey)
            key = c.name;
    }
    return db->scalar(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3 DESC")
                          .arg(connection.quoted(column), connection.quoted(table), connection.quoted(key)));
}

// Goes to the engine directly, past DataControl, so what it shows is the database's own doing.
// Each ? in the text takes the next of the values.
void TestStoreRules::run(const QString &sql, const QVariantList &values)
{
    store::Statement statement(db->connection(), sql);
    statement.bindAll(values);
    statement.run();
}

void TestStoreRules::categoryRenameReachesEveryTitleOfItInAnyLetterCase_data()
{
    QTest::addColumn<QString>("newDescription");
    QTest::newRow("new name") << "Novels";
    // Ignoring case, the old and the new name are equal here, so an update that looked for a
    // changed name that way would leave the titles as they were.
    QTest::newRow("only the letter case changes") << "BOOKS";
    QTest::newRow("a name that adds blanks") << "Books ";
}

void TestStoreRules::categoryRenameReachesEveryTitleOfItInAnyLetterCase()
{
    QFETCH(QString, newDescription);
    const qint64 books = db->addCategory(QStringLiteral("Books"));
    db->addCategory(QStringLiteral("Tapes"));
    // The titles spell the category in three ways; the rename must find all three and leave Tapes
    // alone.
    db->addTitle(QStringLiteral("Dune"), QStringLiteral("Books"));
    db->addTitle(QStringLiteral("Emma"), QStringLiteral("books"));
    db->addTitle(QStringLiteral("Heat"), QStringLiteral("BOOKS"));
    db->addTitle(QStringLiteral("Jaws"), QStringLiteral("Tapes"));

    // The statement touches Cat only, so the new text in Tit comes from the database carrying the
    // change over.
    run(QStringLiteral("UPDATE Cat SET CatDesc = ? WHERE CatNumb = ?"), {newDescription, books});

    QCOMPARE(column(QStringLiteral("SELECT CatDesc FROM Tit ORDER BY TitleName")),
             (QStringList{newDescription, newDescription, newDescription, QStringLiteral("Tapes")}));
}

void TestStoreRules::categoryDeleteRemovesEveryTitleOfItInAnyLetterCase()
{
    const qint64 books = db->addCategory(QStringLiteral("Books"));
    db->addCategory(QStringLiteral("Tapes"));
    db->addTitle(QStringLiteral("Dune"), QStringLiteral("Books"));
    db->addTitle(QStringLiteral("Emma"), QStringLiteral("books"));
    db->addTitle(QStringLiteral("Jaws"), QStringLiteral("Tapes"));

    // Deletes by key, not by description; Emma goes too although its title says books in small
    // letters.
    run(QStringLiteral("DELETE FROM Cat WHERE CatNumb = ?"), {books});

    QCOMPARE(column(QStringLiteral("SELECT TitleName FROM Tit")), QStringList{QStringLiteral("Jaws")});
    // All Categories was not added above: a new database already has that row.
    QCOMPARE(column(QStringLiteral("SELECT CatDesc FROM Cat ORDER BY CatDesc")),
             (QStringList{QStringLiteral("All Categories"), QStringLiteral("Tapes")}));
}

void TestStoreRules::secondCategoryWithTheSameDescriptionIsRefusedInAnyLetterCase_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("byRename");
    QTest::newRow("same letters, added") << "Books" << false;
    QTest::newRow("capitals, added") << "BOOKS" << false;
    QTest::newRow("small letters, added") << "books" << false;
    // Renames Tapes to a name that differs from Books only in its capitals; added rows and changed
    // rows must meet the same rule.
    QTest::newRow("mixed, by renaming another") << "bOoKs" << true;
    QTest::newRow("the special row, added") << "all categories" << false;
}

void TestStoreRules::secondCategoryWithTheSameDescriptionIsRefusedInAnyLetterCase()
{
    QFETCH(QString, description);
    QFETCH(bool, byRename);
    db->addCategory(QStringLiteral("Books"));
    db->addCategory(QStringLiteral("Tapes"));
    const QStringList before = column(QStringLiteral("SELECT CatDesc FROM Cat ORDER BY CatNumb"));

    DataControl data(db->connection());
    data.setRecordSource(categories::list());
    data.refresh();
    if (byRename) {
        const RowLookup tapes = categories::named(QStringLiteral("Tapes"));
        QVERIFY(data.findFirst(tapes.condition, tapes.values));
        data.edit();
    } else {
        data.addNew();
    }
    const QString refusal = refusalOf([&] { data.update({{QStringLiteral("CatDesc"), description}}); });

    QCOMPARE(refusal, QStringLiteral("The category \"%1\" is already on file. Each category description can be "
                                     "used only once, whatever its letter case. Nothing was saved.")
                          .arg(description));
    QCOMPARE(column(QStringLiteral("SELECT CatDesc FROM Cat ORDER BY CatNumb")), before);
}

void TestStoreRules::titleOfACategoryNotOnFileIsRefused()
{
    const QString refusal = refusalOf([&] {
        storeRow(QStringLiteral("Tit"), {{QStringLiteral("TitleName"), QStringLiteral("Dune")},
                                         {QStringLiteral("CatDesc"), QStringLiteral("Gone")}});
    });

    QCOMPARE(refusal, QStringLiteral("The category \"Gone\" is not on file; it may have been deleted in the "
                                     "Categories window. Choose a category from the list. Nothing was saved."));
    QCOMPARE(count(QStringLiteral("Tit")), 0);
}

void TestStoreRules::aCodeIsOnOneRowOnlyComparedExactly_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("barcode") << "Tit" << "Barcode"
                             << "The barcode \"AB-12\" is already on another title; each barcode can be on one title only. Nothing was saved.";
    QTest::newRow("card code") << "Peo" << "CardCode"
                               << "The card code \"AB-12\" is already on another person; each card code can be on one person only. Nothing was saved.";
}

// Stores AB-12, then five rows that must pass: ab-12, two nulls and two empty texts. Nulls and
// empty texts come twice so that the second of each would clash if such rows were compared. The
// code is then tried again in the same letters, which is refused.
void TestStoreRules::aCodeIsOnOneRowOnlyComparedExactly()
{
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(QString, sentence);
    const QString code = QStringLiteral("AB-12");
    QCOMPARE(refusalOf([&] { storeRow(table, {{column, code}}); }), QString());
    // Another letter case is another code; rows without one, or with an empty one, never clash.
    for (const QVariant &other : {QVariant(QStringLiteral("ab-12")), QVariant(), QVariant(), QVariant(QString()), QVariant(QString())})
        QCOMPARE(refusalOf([&] { storeRow(table, {{column, other}}); }), QString());
    // Counted after the five passing rows, so the check at the end sees only the refused one.
    const qint64 rows = count(table);
    QCOMPARE(refusalOf([&] { storeRow(table, {{column, code}}); }), sentence);
    QCOMPARE(count(table), rows);
}

void TestStoreRules::eachRefusalHasTheSameKindOnBothEngines_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QVariantMap>("row");
    QTest::addColumn<int>("kind");
    // Books is put on file by the test, so BOOKS clashes by letter case only.
    QTest::newRow("a category twice") << "Cat" << QVariantMap{{"CatDesc", "BOOKS"}} << int(store::FailureKind::Clash);
    QTest::newRow("a category not on file") << "Tit" << QVariantMap{{"TitleName", "Dune"}, {"CatDesc", "Gone"}}
                                            << int(store::FailureKind::Missing);
    QTest::newRow("a title too long") << "Tit" << QVariantMap{{"TitleName", QString(36, QLatin1Char('x'))}, {"CatDesc", "Books"}}
                                      << int(store::FailureKind::TooWide);
}

// Checks the kind a refusal carries, not its sentence, so it catches StoreError itself rather than
// calling refusalOf. Reaching the line after storeRow means the row was taken, which fails the
// test.
void TestStoreRules::eachRefusalHasTheSameKindOnBothEngines()
{
    QFETCH(QString, table);
    QFETCH(QVariantMap, row);
    QFETCH(int, kind);
    db->addCategory(QStringLiteral("Books"));
    try {
        storeRow(table, row);
        QFAIL("the row was stored");
    } catch (const StoreError &e) {
        QCOMPARE(int(e.kind()), kind);
    }
}

// Each row gives a column, the number of characters it holds and the name its refusal uses. Three
// tests read this table, so a new limited column needs a row only here. The smallest limit is 5,
// which leaves room for the three-character texts the other two tests use.
void TestStoreRules::everyWidthTakesItsLimitAndRefusesOneMoreWithItsSentence_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("fieldName");
    const auto row = [](const char *table, const char *column, int limit, const char *fieldName) {
        QTest::addRow("%s.%s", table, column) << QString::fromLatin1(table) << QString::fromLatin1(column) << limit
                                              << QString::fromLatin1(fieldName);
    };
    row("Cat", "CatDesc", 25, "Category description");
    row("Tit", "CatDesc", 25, "Category");
    row("Tit", "TitleName", 35, "Title");
    row("Tit", "TitleCost", 10, "Cost");
    row("Tit", "T1", 60, "The first user-defined title field");
    row("Tit", "T2", 60, "The second user-defined title field");
    row("Tit", "T3", 60, "The third user-defined title field");
    row("Tit", "Barcode", 32, "Barcode");
    row("Peo", "PeoFname", 15, "First name");
    row("Peo", "PeoLname", 15, "Last name");
    row("Peo", "PeoT1", 50, "The first user-defined person field");
    row("Peo", "PeoT2", 50, "The second user-defined person field");
    row("Peo", "PeoT3", 50, "The third user-defined person field");
    row("Peo", "PeoT4", 50, "The fourth user-defined person field");
    row("Peo", "CardCode", 32, "Card code");
    row("Lab", "L1", 9, "People field label 1");
    row("Lab", "L2", 9, "People field label 2");
    row("Lab", "L3", 9, "People field label 3");
    row("Lab", "L4", 9, "People field label 4");
    row("Lab", "L5", 9, "Titles field label 1");
    row("Lab", "L6", 9, "Titles field label 2");
    row("Lab", "L7", 9, "Titles field label 3");
    row("Lab", "DefDaysNum", 5, "The number of days till due");
    row("Lab", "CompanyName", 40, "Company name");
    row("Lab", "Address-1", 40, "Address line 1");
    row("Lab", "Address-2", 40, "Address line 2");
    row("Lab", "Address-3", 40, "Address line 3");
}

// Tries one text at the limit and one a character longer. For Peo.PeoLname that is fifteen sevens,
// which are stored, and sixteen, which are refused with "Last name can hold at most 15 characters;
// this one has 16."
void TestStoreRules::everyWidthTakesItsLimitAndRefusesOneMoreWithItsSentence()
{
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(int, limit);
    QFETCH(QString, fieldName);
    // Digits fit every column, the loan period included.
    const QString atLimit = repeated(QStringLiteral("7"), limit);
    // A title's category must be on file, so it is added first; its 25 characters just fit the
    // category's own column.
    if (table == QLatin1String("Tit") && column == QLatin1String("CatDesc"))
        db->addCategory(atLimit);
    QCOMPARE(refusalOf([&] { storeRow(table, {{column, atLimit}}); }), QString());
    QCOMPARE(newest(table, column).toString(), atLimit);
    // For Lab the count stays the same in either case, as storeRow edits its one row; there the
    // last comparison, on the stored value, is what shows the refusal held.
    const qint64 rows = count(table);

    const QString refusal = refusalOf([&] { storeRow(table, {{column, atLimit + QStringLiteral("7")}}); });

    QCOMPARE(refusal, QStringLiteral("%1 can hold at most %2 characters; this one has %3. Nothing was saved.")
                          .arg(fieldName)
                          .arg(limit)
                          .arg(limit + 1));
    QCOMPARE(count(table), rows);
    QCOMPARE(newest(table, column).toString(), atLimit);
}

// Tries a NUL and a bell through storeRow and through plain SQL, then a tab, which must pass. With
// a limit of 9, the text with the NUL has 16 characters, of which a length that stops at the NUL
// would count one.
void TestStoreRules::controlCharactersAreRefusedByEveryWidthRuleTabsKept()
{
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(int, limit);
    QFETCH(QString, fieldName);
    // SQLite's length() stops at a NUL: "1", a NUL and more digits than the column holds counted as 1.
    const QString hidden = QStringLiteral("1") + QChar(0) + repeated(QStringLiteral("7"), limit + 5);
    const QString bell = QStringLiteral("1") + QChar(7);
    const QString tab = QStringLiteral("1\t2");
    if (table == QLatin1String("Tit") && column == QLatin1String("CatDesc"))
        db->addCategory(tab);
    const qint64 rows = count(table);

    for (const QString &text : {hidden, bell}) {
        QCOMPARE(refusalOf([&] { storeRow(table, {{column, text}}); }),
                 QStringLiteral("%1 cannot hold control characters (invisible codes such as a NUL, a line break or a "
                                "direction mark, which a paste from another program can carry); this one holds 1. Nothing was saved.").arg(fieldName));
        // Written straight through the engine, as the stock sqlite3 shell would, it is refused as well.
        const QString named = db->connection().quoted(column);
        // Lab has its one row already, so it is updated with no WHERE; the other tables get a new
        // row with this one column filled in.
        const QString sql = table == QLatin1String("Lab") ? QStringLiteral("UPDATE Lab SET %1 = ?").arg(named)
                                                          : QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(table, named);
        QVERIFY(!refusalOf([&] { run(sql, {text}); }).isEmpty());
    }
    QCOMPARE(count(table), rows);
    QCOMPARE(refusalOf([&] { storeRow(table, {{column, tab}}); }), QString());
    QCOMPARE(newest(table, column).toString(), tab);
}

// The NUL and the bell are control codes in Unicode; the twelve characters here are format
// characters, a separate class, so a rule on control codes alone would let them through. The
// sentence expected is the same for both.
void TestStoreRules::invisibleFormatCharactersAreRefusedByEveryWidthRule()
{
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(QString, fieldName);
    // An override turns "fdp.exe" into what reads as "exe.pdf"; a mark, a soft hyphen or a
    // zero-width character makes a name that looks like another but is not the same.
    const QList<char16_t> invisible{0x202E, 0x202A, 0x2066, 0x2069, 0x200E, 0x200F, 0x061C,
                                    0x00AD, 0x200B, 0x200D, 0x2060, 0xFEFF};
    const qint64 rows = count(table);
    const QString named = db->connection().quoted(column);
    const QString sql = table == QLatin1String("Lab") ? QStringLiteral("UPDATE Lab SET %1 = ?").arg(named)
                                                      : QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(table, named);
    for (const char16_t c : invisible) {
        // The character sits between two plain ones, so trimming the ends could not take it away.
        const QString text = QStringLiteral("1") + QChar(c) + QStringLiteral("x");
        QCOMPARE(refusalOf([&] { storeRow(table, {{column, text}}); }),
                 QStringLiteral("%1 cannot hold control characters (invisible codes such as a NUL, a line break or a "
                                "direction mark, which a paste from another program can carry); this one holds 1. Nothing was saved.").arg(fieldName));
        // The engine's own rule refuses it as well, as the stock shell or another client writes.
        QVERIFY2(!refusalOf([&] { run(sql, {text}); }).isEmpty(), qPrintable(QString::number(c, 16)));
    }
    // Twelve characters tried two ways make 24 attempts, none of which may leave a row.
    QCOMPARE(count(table), rows);
}

void TestStoreRules::rowWithoutAValueItsTableRequiresIsRefusedWithASentence()
{
    const qint64 rows = count(QStringLiteral("Loan"));

    // Names a person but no title, so TitID is the value that is lacking and the one the sentence
    // must name.
    const QString refusal = refusalOf([&] { storeRow(QStringLiteral("Loan"), {{QStringLiteral("PeoID"), 3}}); });

    const QString expected = QStringLiteral("TitID must be filled in: the table Loan in the database does not take a row without "
                                            "it, and this window does not fill it in. Nothing was saved.");
    // A server names its plain names in small letters.
    QCOMPARE(db->isServer() ? refusal.toLower() : refusal, db->isServer() ? expected.toLower() : expected);
    QCOMPARE(count(QStringLiteral("Loan")), rows);
}

void TestStoreRules::widthsCountCharactersNotEncodingUnits_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("character");
    // In UTF-16 units and in UTF-8 bytes these take 1 and 1, 1 and 2, 2 and 4, and 1 and 3, so a
    // limit counted in either unit would go wrong on at least one of them.
    const QList<std::pair<const char *, QString>> characters = {
        {"plain", QStringLiteral("x")},
        {"accented", QStringLiteral("\u00e9")},
        {"emoji", QStringLiteral("\U0001F600")},
        {"CJK", QStringLiteral("\u6f22")},
    };
    for (const auto &[kind, character] : characters) {
        QTest::addRow("last name, %s", kind) << "Peo" << "PeoLname" << 15 << "Last name" << character;
        QTest::addRow("title, %s", kind) << "Tit" << "TitleName" << 35 << "Title" << character;
        QTest::addRow("label, %s", kind) << "Lab" << "L5" << 9 << "Titles field label 1" << character;
    }
}

// Takes nine emoji as a label: 18 UTF-16 units and 36 UTF-8 bytes, yet within the limit of 9. A
// tenth is refused and the sentence says 10, so the count shown to the user is in characters as
// well.
void TestStoreRules::widthsCountCharactersNotEncodingUnits()
{
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(int, limit);
    QFETCH(QString, fieldName);
    QFETCH(QString, character);
    const QString atLimit = repeated(character, limit);

    QCOMPARE(refusalOf([&] { storeRow(table, {{column, atLimit}}); }), QString());
    QCOMPARE(newest(table, column).toString(), atLimit);

    QCOMPARE(refusalOf([&] { storeRow(table, {{column, atLimit + character}}); }),
             QStringLiteral("%1 can hold at most %2 characters; this one has %3. Nothing was saved.")
                 .arg(fieldName)
                 .arg(limit)
                 .arg(limit + 1));
}

void TestStoreRules::tableAndColumnNamesIgnoreLetterCase_data()
{
    QTest::addColumn<store::RecordSource>("recordSource");
    QTest::addColumn<QString>("fieldName");
    QTest::newRow("table name in small letters") << store::RecordSource{.table = QStringLiteral("tit")} << "TITLENAME";
    QTest::newRow("query in mixed letters")
        << store::RecordSource{.table = QStringLiteral("tIt"), .order = QStringLiteral("TITLENAME")} << "titlename";
    QTest::newRow("the program's own query") << titles::list(std::nullopt, titles::Status::All) << "TitleName";
    QTest::newRow("filtered, table in small letters") << titles::list(std::nullopt, titles::Status::Out) << "titleName";
}

void TestStoreRules::tableAndColumnNamesIgnoreLetterCase()
{
    QFETCH(store::RecordSource, recordSource);
    QFETCH(QString, fieldName);
    db->addCategory(QStringLiteral("Books"));
    // The status Out lets the one title pass the filtered source as well as the unfiltered ones,
    // so every data row expects one record.
    db->addTitle(QStringLiteral("Dune"), QStringLiteral("Books"), {{QStringLiteral("Status"), QStringLiteral("Out")}});

    DataControl data(db->connection());
    data.setRecordSource(recordSource);
    data.refresh();

    QCOMPARE(data.recordCount(), 1);
    // A server keeps plain names in small letters and finds them whatever their case.
    if (db->isServer())
        QCOMPARE(data.tableName().toLower(), QStringLiteral("tit"));
    else
        QCOMPARE(data.tableName(), QStringLiteral("Tit"));
    QCOMPARE(data.field(fieldName).toString(), QStringLiteral("Dune"));
    QCOMPARE(db->scalar(QStringLiteral("select TITLENAME from TIT where titid = ?"), {data.field(QStringLiteral("TITID"))})
                 .toString(),
             QStringLiteral("Dune"));
}

void TestStoreRules::textComparisonsIgnoreLetterCase_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<int>("matches");
    // The Hobbit and Middlemarch are stored without a status and count as in; emma is Out.
    QTest::newRow("status written in small letters") << "SELECT count(*) FROM Tit WHERE Status = 'in'" << QVariantList{} << 2;
    QTest::newRow("category in capitals") << "SELECT count(*) FROM Tit WHERE CatDesc = ?" << QVariantList{"BOOKS"} << 3;
    QTest::newRow("title in small letters") << "SELECT count(*) FROM Tit WHERE TitleName = ?" << QVariantList{"the hobbit"} << 1;
    // By character codes every capital comes before every small letter, so this row would find 0
    // titles and the next one 3, emma included. Ignoring case, both find Middlemarch and The
    // Hobbit.
    QTest::newRow("at or after a small letter") << "SELECT count(*) FROM Tit WHERE TitleName >= 'm'" << QVariantList{} << 2;
    QTest::newRow("at or after a capital") << "SELECT count(*) FROM Tit WHERE TitleName >= 'M'" << QVariantList{} << 2;
    QTest::newRow("a person's name") << "SELECT count(*) FROM Peo WHERE PeoLname = ?" << QVariantList{"SMITH"} << 1;
}

void TestStoreRules::textComparisonsIgnoreLetterCase()
{
    QFETCH(QString, sql);
    QFETCH(QVariantList, values);
    QFETCH(int, matches);
    db->addCategory(QStringLiteral("Books"));
    db->addTitle(QStringLiteral("The Hobbit"), QStringLiteral("Books"));
    db->addTitle(QStringLiteral("emma"), QStringLiteral("books"), {{QStringLiteral("Status"), QStringLiteral("Out")}});
    db->addTitle(QStringLiteral("Middlemarch"), QStringLiteral("BOOKS"));
    db->addPerson(QStringLiteral("Ann"), QStringLiteral("Smith"));

    QCOMPARE(db->scalar(sql, values).toInt(), matches);
}

void TestStoreRules::textOrderIgnoresLetterCase_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<store::RecordSource>("query");
    QTest::addColumn<QString>("orderedColumn");
    QTest::addColumn<QStringList>("expected");
    // By character codes the order would be Banana, CHERRY, apple, banjo, date. Banana and banjo
    // part at the fourth letter, a before j, whatever their capitals.
    const QStringList names{QStringLiteral("apple"), QStringLiteral("Banana"), QStringLiteral("banjo"),
                            QStringLiteral("CHERRY"), QStringLiteral("date")};
    QTest::newRow("titles by name") << "Tit" << titles::list(std::nullopt, titles::Status::All) << "TitleName" << names;
    QTest::newRow("categories by description") << "Cat" << categories::list() << "CatDesc"
                                               << QStringList{QStringList{QStringLiteral("All Categories")} + names};
    QTest::newRow("people by last name") << "Peo" << people::byName() << "PeoLname" << names;
}

void TestStoreRules::textOrderIgnoresLetterCase()
{
    QFETCH(QString, table);
    QFETCH(store::RecordSource, query);
    QFETCH(QString, orderedColumn);
    QFETCH(QStringList, expected);
    // Titles need a category on file; when the categories themselves are listed it is taken out
    // again below, as Misc is not among the expected names.
    db->addCategory(QStringLiteral("Misc"));
    for (const char *name : {"date", "banjo", "CHERRY", "apple", "Banana"}) {
        const QString text = QString::fromLatin1(name);
        if (table == QLatin1String("Tit"))
            db->addTitle(text, QStringLiteral("Misc"));
        else if (table == QLatin1String("Cat"))
            db->addCategory(text);
        else
            db->addPerson(QStringLiteral("Ann"), text);
    }
    if (table == QLatin1String("Cat"))
        run(QStringLiteral("DELETE FROM Cat WHERE CatDesc = 'Misc'"), {});

    store::Snapshot rows(db->connection(), query);
    QStringList order;
    for (; !rows.eof(); rows.moveNext())
        order.append(rows.field(orderedColumn).toString());

    QCOMPARE(order, expected);
}

void TestStoreRules::keysAreNeverReusedAfterADelete_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("keyColumn");
    QTest::addColumn<QVariantMap>("values");
    // Each map holds one value: the test changes the first entry to tell its two rows apart.
    QTest::newRow("categories") << "Cat" << "CatNumb" << QVariantMap{{"CatDesc", "Books"}};
    QTest::newRow("titles") << "Tit" << "TitID" << QVariantMap{{"TitleName", "Dune"}};
    QTest::newRow("people") << "Peo" << "PeoID" << QVariantMap{{"PeoLname", "Smith"}};
}

// The deleted row must be the one with the highest key, since an engine that hands out the highest
// key plus one would then give that key again: with keys 5 and 6, deleting 6 would bring 6 back.
// The next key must therefore be greater than the deleted one, not merely different.
void TestStoreRules::keysAreNeverReusedAfterADelete()
{
    QFETCH(QString, table);
    QFETCH(QString, keyColumn);
    QFETCH(QVariantMap, values);
    QVariantMap first = values;
    // insert replaces the value under the same key, giving Books 1 beside Books; two equal
    // category descriptions would be refused.
    first.insert(values.firstKey(), values.first().toString() + QStringLiteral(" 1"));
    db->insert(table, first);
    const qint64 last = db->insert(table, values);
    run(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(table, keyColumn), {last});

    const qint64 next = db->insert(table, values);

    QVERIFY2(next > last, qPrintable(QStringLiteral("key %1 after deleting %2").arg(next).arg(last)));
}

void TestStoreRules::foreignKeysAreOnForEveryConnection_data()
{
    QTest::addColumn<int>("opening");
    QTest::newRow("the program's database") << 0;
    QTest::newRow("a checked open") << 1;
    QTest::newRow("a plain open") << 2;
}

void TestStoreRules::foreignKeysAreOnForEveryConnection()
{
    QFETCH(int, opening);
    if (db->isServer())
        QSKIP("A file's connection settings; the server keeps its own.");
    db->addCategory(QStringLiteral("Books"));
    db->addTitle(QStringLiteral("Dune"), QStringLiteral("Books"));
    SqliteConnection other;
    if (opening == 1)
        other = store::openLendwiseDatabase(db->path());
    else if (opening == 2)
        other = SqliteConnection::open(db->path());
    // The reference is to other or to the database's own connection, so other must outlive every
    // use below.
    const SqliteConnection &connection = opening == 0 ? db->connection().file() : other;

    SqliteStatement pragma(connection, QStringLiteral("PRAGMA foreign_keys"));
    QVERIFY(pragma.step());
    QCOMPARE(pragma.int64(0), 1);
    connection.execute(QStringLiteral("DELETE FROM Cat WHERE CatDesc = 'books'"));
    QCOMPARE(count(QStringLiteral("Tit")), 0);
}

// Reads two settings, then makes a second connection hold the write lock for 300 ms while this one
// asks for it. The request must succeed after a wait, not fail at once as busy.
void TestStoreRules::everyConnectionJournalsAndSyncsEachSaveAndWaitsForALock()
{
    QFETCH(int, opening);
    if (db->isServer())
        QSKIP("A file's connection settings; the server keeps its own.");
    SqliteConnection other;
    if (opening == 1)
        other = store::openLendwiseDatabase(db->path());
    else if (opening == 2)
        other = SqliteConnection::open(db->path());
    const SqliteConnection &connection = opening == 0 ? db->connection().file() : other;

    const auto setting = [&](const char *pragma) {
        SqliteStatement statement(connection, QStringLiteral("PRAGMA %1").arg(QLatin1String(pragma)));
        return statement.step() ? statement.value(0).toString() : QString();
    };
    QCOMPARE(setting("journal_mode"), QStringLiteral("delete"));
    QCOMPARE(setting("synchronous"), QStringLiteral("2")); // FULL

    // Another program's write that ends within the wait is waited for, not reported.
    const SqliteConnection holder = SqliteConnection::open(db->path(), SqliteConnection::OpenMode::Inspect);
    // IMMEDIATE takes the write lock at the start of the transaction, though nothing is written.
    holder.execute(QStringLiteral("BEGIN IMMEDIATE"));
    QElapsedTimer waited;
    waited.start();
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        holder.execute(QStringLiteral("ROLLBACK"));
    });
    const QString refusal = refusalOf([&] { connection.execute(QStringLiteral("BEGIN IMMEDIATE; ROLLBACK")); });
    // Joined before the checks: a failing QCOMPARE returns from the function, and destroying a
    // thread that was not joined ends the program.
    release.join();
    QCOMPARE(refusal, QString());
    // Asking for 250 rather than 300 leaves some room in the timing; a request that met no lock
    // would take next to no time.
    QVERIFY(waited.elapsed() >= 250);
}

// Another desk writes back to back, leaving the lock free for a moment between its writes. A
// desk that waits must take one of those moments, not sleep through them all until the other
// stops: that is how saves failed with twenty desks on one file.
void TestStoreRules::aDeskWaitingForTheLockGetsItBetweenAnotherDesksWrites()
{
    if (db->isServer())
        QSKIP("A file's lock; the server waits for rows on its own.");
    using namespace std::chrono;
    const SqliteConnection busy = SqliteConnection::open(db->path(), SqliteConnection::OpenMode::Inspect);
    const SqliteConnection waiting = SqliteConnection::open(db->path(), SqliteConnection::OpenMode::Inspect);
    // Bounds the writer, so a desk that never gets a free moment still leaves the test with an
    // end.
    constexpr auto Writing = seconds(8);
    // Written by the test's thread and read by the writer's, hence atomic.
    std::atomic<bool> stop = false;
    std::thread writer([&] {
        const auto until = steady_clock::now() + Writing;
        while (!stop && steady_clock::now() < until) {
            busy.execute(QStringLiteral("BEGIN IMMEDIATE"));
            // Held for 20 ms and then free for about 0.1 ms, the lock is open for roughly one part
            // in 200 of the time.
            std::this_thread::sleep_for(milliseconds(20));
            busy.execute(QStringLiteral("ROLLBACK"));
            std::this_thread::sleep_for(microseconds(100));
        }
    });
    // Gives the writer time to take the lock first, so that the request below has something to
    // wait for.
    std::this_thread::sleep_for(milliseconds(50));
    QElapsedTimer waited;
    waited.start();
    const QString refusal = refusalOf([&] { waiting.execute(QStringLiteral("BEGIN IMMEDIATE; ROLLBACK")); });
    // Read before the writer is stopped, so the time to join it is not counted.
    const qint64 took = waited.elapsed();
    stop = true;
    writer.join();
    QCOMPARE(refusal, QString());
    // Trying each millisecond it takes a moment within a few hundred; sleeping up to 100 ms
    // between tries, as the engine's own wait does, it sleeps through them for seconds.
    QVERIFY2(took < 2000, qPrintable(QStringLiteral("waited %1 ms").arg(took)));
}

QTEST_GUILESS_MAIN(TestStoreRules)
#include "tst_storerules.moc"
