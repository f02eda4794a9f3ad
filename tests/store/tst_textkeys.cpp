/*
 * Checks how category, title and person names written in several scripts are matched, sorted and
 * found through the store. A test fills a new database through the write path or with plain SQL,
 * reads it back as a sorted list, and compares the rows, refusals or key columns with expected
 * ones. Sorting follows the default QLocale, so that process-wide setting is shared state which
 * init and cleanup put back to en_US. Later tests change rows or the locale behind the store, or
 * build all keys at once, and require the same result as ordinary saves.
 */
#include "store/DataControl.h"
#include "store/FieldNames.h"
#include "library/TitleLists.h"
#include "library/CategoryLists.h"
#include "library/PeopleLists.h"
#include "store/Snapshot.h"
#include "store/Sqlite.h"
#include "store/StoreError.h"
#include "store/TextKeys.h"
#include "support/Refusals.h"
#include "support/TestDatabase.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace lw;
using test::refusalOf;
using store::DataControl;
using store::Snapshot;
using store::StoreError;
namespace textkeys = store::textkeys;

namespace {

// Column names, used both to read values and as keys of an update. CatDesc names a column in Cat
// as well as in Tit, so one constant serves both tables.
const QString TitleName = QStringLiteral("TitleName");
const QString CatDesc = QStringLiteral("CatDesc");

// Titles in several scripts and spellings, in the order they are stored.
const QStringList ShelvedTitles{QStringLiteral("Zebra Tales"),  QStringLiteral("Über Land"), QStringLiteral("Apple Trees"),
                                QStringLiteral("école du soir"), QStringLiteral("Umbrella"),  QStringLiteral("Ärzte heute"),
                                QStringLiteral("Tapes"),         QStringLiteral("ubiquity"),  QStringLiteral("Ωmega Guide")};

// Must match the store's refusal word for word, since the tests compare the whole sentence. The
// quoted name is the one being added, not the spelling already on file.
QString clashSentence(const QString &description)
{
    return QStringLiteral("The category \"%1\" is already on file. Each category description can be used only once, "
                          "whatever its letter case. Nothing was saved.")
        .arg(description);
}

} // namespace

// Qt Test runs the private slots as tests and feeds each from the slot of the same name ending in
// _data, where there is one. Renaming a test without its partner would separate it from its rows.
class TestTextKeys : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sameNameInAnyScriptIsOneCategory_data();
    void sameNameInAnyScriptIsOneCategory();
    void typedCategoryIsFoundAndLinkedInAnyLetterCase_data();
    void typedCategoryIsFoundAndLinkedInAnyLetterCase();
    void listsSortAsTheLanguageDoesAndAsQtCollates_data();
    void listsSortAsTheLanguageDoesAndAsQtCollates();
    void jumpAndSearchLandWhereTheListSortsThem_data();
    void jumpAndSearchLandWhereTheListSortsThem();
    void peopleSortByLastNameThenFirstInAnyLetterCase();

    void rowsWrittenByAnotherToolAreKeyedBeforeTheNextList();
    void keysFollowAChangeOfLocale();
    void aFileWrittenWithoutKeysIsKeyedWhole();
    void everyRowKeyedAtOnceHoldsWhatItsOwnSaveWouldWrite();
    void stockShellReadsChecksAndWritesTheFile();

private:
    // Kept out of the slots section, because Qt Test would otherwise try to run argumentless
    // helpers as tests.
    std::unique_ptr<DataControl> list(const store::RecordSource &source);
    void addCategoryAsTheProgramDoes(const QString &description);
    QStringList listed(const store::RecordSource &source, const QString &column);

    // Made anew by init for every test and every data row, so counts such as one title or two
    // categories can be exact.
    std::unique_ptr<test::TestDatabase> db;
};

void TestTextKeys::init()
{
    // Set before the database is made, so that neither its keys nor the expected orders depend on
    // the locale of the machine running the tests.
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    db = std::make_unique<test::TestDatabase>();
}

// Qt Test calls this after a failed test too, so a locale set halfway through a test can't leak
// into the next one.
void TestTextKeys::cleanup()
{
    db.reset();
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
}

// The source has to be set before refresh, which loads its rows. The result works on the
// connection of db, so it must be gone before cleanup resets db; the tests keep it in a local
// variable for that reason.
std::unique_ptr<DataControl> TestTextKeys::list(const store::RecordSource &source)
{
    auto data = std::make_unique<DataControl>(db->connection());
    data->setRecordSource(source);
    data->refresh();
    return data;
}

// Goes through addNew and update on a fresh list instead of an INSERT, so the store's own checks
// apply. A refusal leaves this call as an error, which is why tests expecting one wrap it in
// refusalOf.
void TestTextKeys::addCategoryAsTheProgramDoes(const QString &description)
{
    const auto data = list(categories::list());
    data->addNew();
    data->update({{CatDesc, description}});
}

// Reads by row number and leaves the current record alone, so the values come back in exactly the
// order of the source. An empty list gives an empty result.
QStringList TestTextKeys::listed(const store::RecordSource &source, const QString &column)
{
    const auto data = list(source);
    QStringList values;
    for (int row = 0; row < data->recordCount(); ++row)
        values.append(data->valueAt(row, column).toString());
    return values;
}

void TestTextKeys::sameNameInAnyScriptIsOneCategory_data()
{
    QTest::addColumn<QString>("onFile");
    QTest::addColumn<QString>("added");
    QTest::addColumn<bool>("clash");
    QTest::newRow("French accent in capitals") << "école" << "ÉCOLE" << true;
    QTest::newRow("German umlaut in capitals") << "ärzte" << "ÄRZTE" << true;
    QTest::newRow("Greek") << "ωmega" << "ΩMEGA" << true;
    QTest::newRow("Cyrillic") << "журналы" << "ЖУРНАЛЫ" << true;
    QTest::newRow("a zero-width space inside") << "Books" << "Boo\u200Bks" << true;
    QTest::newRow("composed and decomposed accent") << "Caf\u00e9" << "Cafe\u0301" << true;
    QTest::newRow("German sharp s folds to ss") << "Straße" << "STRASSE" << true;
    QTest::newRow("an accent is another name") << "Cafe" << "Café" << false;
    QTest::newRow("a trailing blank is another name") << "Books" << "Books " << false;
}

// Added through the store's write path, and by another tool: either way the second is refused.
void TestTextKeys::sameNameInAnyScriptIsOneCategory()
{
    QFETCH(QString, onFile);
    QFETCH(QString, added);
    QFETCH(bool, clash);
    // Not wrapped in refusalOf: the first name has to be accepted, or the comparison below would
    // mean nothing.
    addCategoryAsTheProgramDoes(onFile);

    const QString refusal = refusalOf([&] { addCategoryAsTheProgramDoes(added); });

    // An invisible character is refused as such before any name is compared.
    const QString expected = store::controlCharacters(added) > 0 ? store::controlCharactersSentence(QStringLiteral("Cat"), QStringLiteral("CatDesc"), added)
                             : clash                               ? clashSentence(textkeys::normalised(added))
                                                                   : QString();
    // An empty expected text stands for no refusal. For a clash the sentence quotes the normalised
    // name, so a decomposed accent typed as e plus U+0301 is not expected back in the form it was
    // typed.
    QCOMPARE(refusal, expected);
    // The built-in row 'All Categories' is left out of the count. What remains is the first name
    // alone after a refusal, or both names: \"Cafe\" and \"Café\" give 2, \"école\" and \"ÉCOLE\"
    // give 1.
    QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM Cat WHERE CatDesc <> 'All Categories'")).toInt(), clash ? 1 : 2);
    // Looks for the zero-width space in what was stored, in case a name were accepted with it
    // still inside.
    QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM Cat WHERE instr(CatDesc, ?) > 0"), {QStringLiteral("\u200B")}).toInt(), 0);
}

void TestTextKeys::typedCategoryIsFoundAndLinkedInAnyLetterCase_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("found");
    QTest::addColumn<QString>("stored");
    // As typed wherever the store's link can hold it (A to Z in other case); otherwise the category's own spelling.
    QTest::newRow("small letters") << "écoles" << "Écoles" << "Écoles";
    // É is the same letter in both spellings, and COLES differs from coles only within A to Z, so
    // the typed form is kept. In the row above, é against É lies outside A to Z and the category's
    // spelling is stored instead.
    QTest::newRow("capitals, the accented one alike") << "ÉCOLES" << "Écoles" << "ÉCOLES";
    QTest::newRow("decomposed accent") << "E\u0301coles" << "Écoles" << "Écoles";
    QTest::newRow("Cyrillic in capitals") << "ЖУРНАЛЫ" << "Журналы" << "Журналы";
    QTest::newRow("A to Z in other case") << "tapes" << "Tapes" << "tapes";
    QTest::newRow("without the accent") << "Ecoles" << "" << "";
}

// The titles window's check of a typed category, and the title then stored under it: the store's
// link holds it, so renaming the category reaches the title and deleting it takes the title along.
void TestTextKeys::typedCategoryIsFoundAndLinkedInAnyLetterCase()
{
    QFETCH(QString, typed);
    QFETCH(QString, found);
    QFETCH(QString, stored);
    for (const QString &description : {QStringLiteral("Écoles"), QStringLiteral("Журналы"), QStringLiteral("Tapes")})
        addCategoryAsTheProgramDoes(description);

    // The variable does not hide the namespace of the same name: before a :: C++ looks up only
    // namespaces, types and templates, so categories::named below still compiles. The same holds
    // for titles further down.
    Snapshot categories(db->connection(), categories::asStored());
    const RowLookup category = categories::named(typed);
    // An empty found column means that the lookup must fail, as for \"Ecoles\", where the missing
    // accent makes another name. There is then no category to store a title under, and the test
    // ends at the return.
    QCOMPARE(categories.findFirst(category.condition, category.values), !found.isEmpty());
    if (found.isEmpty())
        return;
    QCOMPARE(categories.field(CatDesc).toString(), found);

    const auto titles = list(titles::list(std::nullopt, titles::Status::All));
    titles->addNew();
    titles->update({{TitleName, QStringLiteral("Atlas")}, {CatDesc, typed}, {QStringLiteral("Status"), QStringLiteral("In")}});
    QCOMPARE(db->scalar(QStringLiteral("SELECT CatDesc FROM Tit")).toString(), stored);

    // Written as plain SQL so that the link in the database has to carry the new name to the
    // title, with no help from the store's write path. The row is picked by its number, which
    // stays the same whatever spelling was typed.
    db->execute(QStringLiteral("UPDATE Cat SET CatDesc = 'Renamed' WHERE CatNumb = %1").arg(categories.field(QStringLiteral("CatNumb")).toLongLong()));
    QCOMPARE(db->scalar(QStringLiteral("SELECT CatDesc FROM Tit")).toString(), QStringLiteral("Renamed"));
    db->execute(QStringLiteral("DELETE FROM Cat WHERE CatDesc = 'Renamed'"));
    // Atlas is the only title, so zero rows shows that it went along with its category.
    QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM Tit")).toInt(), 0);
}

void TestTextKeys::listsSortAsTheLanguageDoesAndAsQtCollates_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("order");
    const QStringList alphabetical{"Apple Trees", "Ärzte heute", "école du soir", "Tapes", "Über Land", "ubiquity",
                                   "Umbrella", "Zebra Tales", "Ωmega Guide"};
    QTest::newRow("English: Über among the U's") << "en_US" << alphabetical;
    QTest::newRow("German: Über among the U's") << "de_DE" << alphabetical;
    // Swedish takes Ü for Y and puts Ä after Z.
    QTest::newRow("Swedish: Über after the U's, Ärzte after Z")
        << "sv_SE"
        << QStringList{"Apple Trees", "école du soir", "Tapes", "ubiquity", "Umbrella", "Über Land", "Zebra Tales", "Ärzte heute",
                       "Ωmega Guide"};
}

void TestTextKeys::listsSortAsTheLanguageDoesAndAsQtCollates()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, order);
    // Changed before any row is added or listed, so both the keys and the order come from the
    // locale under test.
    QLocale::setDefault(QLocale(locale));
    db->addCategory(QStringLiteral("Books"));
    for (const QString &name : ShelvedTitles)
        db->addTitle(name, QStringLiteral("Books"));

    const QStringList titles = listed(titles::list(std::nullopt, titles::Status::All), TitleName);

    QCOMPARE(titles, order);
    // Built from the same locale but independent of the stored keys, so it also checks the
    // expected list written by hand. Comparing neighbours is enough to prove the whole order, and
    // the strict < 0 rejects a tie.
    QCollator collator{QLocale(locale)};
    for (int i = 1; i < titles.size(); ++i)
        QVERIFY2(collator.compare(titles.at(i - 1), titles.at(i)) < 0, qPrintable(titles.at(i)));
}

void TestTextKeys::jumpAndSearchLandWhereTheListSortsThem_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("current");
    // The target is the first title at or after the typed text in list order. For \"U\" that is
    // Über Land, which follows Tapes; \"ubi\" passes it, since e comes before i in the third
    // place, and reaches ubiquity.
    QTest::newRow("letter U") << "U" << "Über Land";
    QTest::newRow("search ub") << "ub" << "Über Land";
    QTest::newRow("search UB") << "UB" << "Über Land";
    QTest::newRow("search ubi") << "ubi" << "ubiquity";
    QTest::newRow("search école, not Apple Trees") << "école" << "école du soir";
    QTest::newRow("search ÉCOLE") << "ÉCOLE" << "école du soir";
    QTest::newRow("letter E") << "E" << "école du soir";
    QTest::newRow("search ar lands on Ärzte") << "ar" << "Ärzte heute";
    QTest::newRow("letter Z") << "Z" << "Zebra Tales";
    QTest::newRow("Greek capital") << "ΩM" << "Ωmega Guide";
}

void TestTextKeys::jumpAndSearchLandWhereTheListSortsThem()
{
    QFETCH(QString, typed);
    QFETCH(QString, current);
    db->addCategory(QStringLiteral("Books"));
    for (const QString &name : ShelvedTitles)
        db->addTitle(name, QStringLiteral("Books"));
    const auto data = list(titles::list(std::nullopt, titles::Status::All));
    // Starts on Ωmega Guide, the last title, so a search that ran only forward from the current
    // row, or did not move at all, would fail for every target but the Greek one.
    data->moveLast();

    const RowLookup jump = titles::atOrAfter(db->connection(), typed);
    QVERIFY(data->findFirst(jump.condition, jump.values));

    QCOMPARE(data->field(TitleName).toString(), current);
}

void TestTextKeys::peopleSortByLastNameThenFirstInAnyLetterCase()
{
    db->addPerson(QStringLiteral("Zoë"), QStringLiteral("lee"));
    db->addPerson(QStringLiteral("Ann"), QStringLiteral("Lee"));
    db->addPerson(QStringLiteral("émile"), QStringLiteral("LEE"));
    db->addPerson(QStringLiteral("Bob"), QStringLiteral("Ängström"));

    const auto data = list(people::byName());
    QStringList names;
    for (int row = 0; row < data->recordCount(); ++row)
        names.append(data->valueAt(row, QStringLiteral("PeoFname")).toString() + QLatin1Char(' ')
                     + data->valueAt(row, QStringLiteral("PeoLname")).toString());

    // Ängström sorts under A and comes first. The three spellings of Lee count as equal, so the
    // first names decide: Ann, émile, Zoë.
    QCOMPARE(names, (QStringList{"Bob Ängström", "Ann Lee", "émile LEE", "Zoë lee"}));
}

// The plain SQL of another tool stores a name without its keys, or changes one under them; the
// next list keys it and sorts it in, and a title renamed so is found by its new name.
void TestTextKeys::rowsWrittenByAnotherToolAreKeyedBeforeTheNextList()
{
    db->addCategory(QStringLiteral("Books"));
    for (const QString &name : {QStringLiteral("Apple Trees"), QStringLiteral("Zebra Tales")})
        db->addTitle(name, QStringLiteral("Books"));
    QCOMPARE(listed(titles::list(std::nullopt, titles::Status::All), TitleName), (QStringList{"Apple Trees", "Zebra Tales"}));

    {
        // A second connection to the same file plays the other tool. The block ends its life
        // before the checks below continue on the fixture's own connection.
        store::SqliteConnection shell = store::SqliteConnection::open(db->path());
        shell.execute(QStringLiteral("INSERT INTO Tit (CatNumb, CatDesc, TitleName, Status) "
                                     "SELECT CatNumb, CatDesc, 'Über Land', 'In' FROM Cat WHERE CatDesc = 'Books';"
                                     "UPDATE Tit SET TitleName = 'Moon River' WHERE TitleName = 'Zebra Tales';"
                                     "INSERT INTO Cat (CatDesc) VALUES ('ÉCOLE');"));
    }
    // Two of three rows lack a key: the inserted Über Land, and Moon River, whose key was cleared
    // by the rename. Apple Trees keeps the one it got from the first list.
    QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM Tit WHERE TitSort IS NULL")).toInt(), 2);

    QCOMPARE(listed(titles::list(std::nullopt, titles::Status::All), TitleName), (QStringList{"Apple Trees", "Moon River", "Über Land"}));
    QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM Tit WHERE TitSort IS NULL OR TitFind IS NULL")).toInt(), 0);
    const auto data = list(titles::list(std::nullopt, titles::Status::All));
    const RowLookup jump = titles::atOrAfter(db->connection(), QStringLiteral("mo"));
    QVERIFY(data->findFirst(jump.condition, jump.values));
    QCOMPARE(data->field(TitleName).toString(), QStringLiteral("Moon River"));
    // ÉCOLE was inserted without a key as well, so this clash shows that categories are keyed
    // before a new name is compared with them.
    QCOMPARE(refusalOf([&] { addCategoryAsTheProgramDoes(QStringLiteral("école")); }), clashSentence(QStringLiteral("école")));
}

void TestTextKeys::keysFollowAChangeOfLocale()
{
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    db->addCategory(QStringLiteral("Books"));
    for (const QString &name : {QStringLiteral("Zebra Tales"), QStringLiteral("Über Land"), QStringLiteral("Umbrella")})
        db->addTitle(name, QStringLiteral("Books"));
    QCOMPARE(listed(titles::list(std::nullopt, titles::Status::All), TitleName), (QStringList{"Über Land", "Umbrella", "Zebra Tales"}));
    QCOMPARE(db->scalar(QStringLiteral("SELECT Locale FROM KeyLocale")).toString(), QStringLiteral("de"));

    // No row is touched here. The next list has to notice that the recorded locale differs and
    // make the keys again: Über Land moves from before Umbrella, with b before m, to after it, as
    // Swedish sorts Ü like Y.
    QLocale::setDefault(QLocale(QStringLiteral("sv_SE")));

    QCOMPARE(listed(titles::list(std::nullopt, titles::Status::All), TitleName), (QStringList{"Umbrella", "Über Land", "Zebra Tales"}));
    QCOMPARE(db->scalar(QStringLiteral("SELECT Locale FROM KeyLocale")).toString(), QStringLiteral("sv"));
    // The new locale replaces the recorded one; a second row would leave it unclear which locale
    // the keys belong to.
    QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM KeyLocale")).toInt(), 1);
}

// Many rows at once take another way (indexes and the search index made afresh); it must leave
// the same file behind.
void TestTextKeys::aFileWrittenWithoutKeysIsKeyedWhole()
{
    db->addCategory(QStringLiteral("Books"));
    // Taken before the bulk keying and compared after it, so an index or trigger that is dropped
    // must come back with identical SQL. Ordering by name keeps the order of creation out of the
    // comparison.
    const QStringList schema = db->rows(QStringLiteral("SELECT type, name, sql FROM sqlite_schema ORDER BY name"));
    // One transaction around the 1501 inserts spares a commit for each of them.
    db->execute(QStringLiteral("BEGIN"));
    // Padding to four digits, from 0000 to 1499, makes text order agree with number order, so the
    // title after Apple Trees is known to be 0000.
    for (int n = 0; n < 1500; ++n)
        db->addTitle(QStringLiteral("Über Band %1").arg(n, 4, 10, QLatin1Char('0')), QStringLiteral("Books"));
    db->addTitle(QStringLiteral("Apple Trees"), QStringLiteral("Books"));
    db->execute(QStringLiteral("COMMIT"));

    const QStringList titles = listed(titles::list(std::nullopt, titles::Status::All), TitleName);

    QCOMPARE(titles.first(), QStringLiteral("Apple Trees"));
    QCOMPARE(titles.at(1), QStringLiteral("Über Band 0000"));
    QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM Tit WHERE TitSort IS NULL OR TitFind IS NULL")).toInt(), 0);
    QCOMPARE(db->rows(QStringLiteral("SELECT type, name, sql FROM sqlite_schema ORDER BY name")), schema);
    // A command to the full-text table rather than a row: the insert fails if the index is
    // inconsistent.
    db->execute(QStringLiteral("INSERT INTO TitFts (TitFts) VALUES ('integrity-check')"));
    // The index tells which rows hold every run of three of the text; their texts tell the rest.
    QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM Tit WHERE TitID IN (SELECT rowid FROM TitFts WHERE TitFts MATCH "
                                       "'\"ban\" \"and\" \"nd \" \"d 1\" \" 14\" \"149\" \"499\"') AND instr(TitFind, 'band 1499') > 0"))
                 .toInt(),
             1);
}

// The upgrade makes every row's keys in one statement per table, with the search texts of
// repeated values made once; each row must hold what a save of it would have written.
void TestTextKeys::everyRowKeyedAtOnceHoldsWhatItsOwnSaveWouldWrite()
{
    db->addCategory(QStringLiteral("Books"));
    db->addCategory(QStringLiteral("Éditions"));
    // Eight names over 40 rows, so each turns up five times in a given column. The null string
    // stands for a missing title and is bound as NULL there.
    const QStringList names{QStringLiteral("plain ASCII"), QStringLiteral("Über Straße"), QStringLiteral("ÉCOLE"),
                            QStringLiteral("e\u0301cole combined"), QStringLiteral("emoji 🙂 tales"), QStringLiteral("ΣΟΦΙΑ"),
                            QString(), QStringLiteral("  spaced  ")};
    store::SqliteStatement title(db->connection().file(), QStringLiteral(
        "INSERT INTO Tit (CatDesc, TitleName, TitleCost, T1, T2, T3, Status, PeoName) VALUES (?, ?, ?, ?, ?, ?, 'In', ?)"));
    store::SqliteStatement person(db->connection().file(), QStringLiteral("INSERT INTO Peo (PeoFname, PeoLname, PeoT1) VALUES (?, ?, ?)"));
    for (int n = 0; n < 40; ++n) {
        const QString name = names.at(n % names.size());
        // SQLite accepts new bindings only on a statement that has been reset since its last step,
        // so the reset has to come before bindAll on each pass.
        title.reset();
        title.bindAll({n % 2 ? QStringLiteral("Books") : QStringLiteral("Éditions"), name.isNull() ? QVariant() : QVariant(name),
                       QStringLiteral("%1.50").arg(n), names.at((n + 3) % names.size()), QVariant(), QStringLiteral("Shelf Ä"),
                       n % 3 ? QVariant() : QVariant(QStringLiteral("Zoë Åberg"))});
        title.run();
        person.reset();
        person.bindAll({names.at((n + 1) % names.size()), names.at(n % names.size()), QStringLiteral("Room %1").arg(n)});
        person.run();
    }
    // As a tool that knows nothing of the keys leaves them.
    db->execute(QStringLiteral("UPDATE Tit SET TitSort = NULL, TitFind = NULL; UPDATE Peo SET PeoSort = NULL, PeoFind = NULL"));

    store::textkeys::rebuildAll(db->connection().file());

    for (const auto &[table, key] : {std::pair{QStringLiteral("Tit"), QStringLiteral("TitID")}, std::pair{QStringLiteral("Peo"), QStringLiteral("PeoID")}}) {
        store::SqliteStatement rows(db->connection().file(), QStringLiteral("SELECT * FROM %1").arg(table));
        while (rows.step()) {
            QVariantMap row;
            for (int c = 0; c < rows.columnCount(); ++c)
                row.insert(rows.columnName(c), rows.value(c));
            // derivedColumns works out the keys of a single row from its other values, which makes
            // it the yardstick for the bulk rebuild. Only the columns it returns are compared, and
            // a failure names the table, the row and the column.
            const QVariantMap expected = store::textkeys::derivedColumns(table, row);
            for (auto it = expected.begin(); it != expected.end(); ++it)
                QVERIFY2(row.value(it.key()) == it.value(), qPrintable(QStringLiteral("%1 %2 %3").arg(table, row.value(key).toString(), it.key())));
        }
    }
    db->execute(QStringLiteral("INSERT INTO TitFts (TitFts) VALUES ('integrity-check'); INSERT INTO PeoFts (PeoFts) VALUES ('integrity-check')"));
    // Five rows have Über Straße as title, where n % 8 is 1, and five others have it in T1, where
    // n % 8 is 6, which makes 10. The latter have no title, so the search text must cover T1 even
    // then.
    QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM Tit WHERE TitID IN (SELECT rowid FROM TitFts WHERE TitFts MATCH "
                                       "'\"ube\" \"ber\" \"er \" \"r s\" \" st\" \"str\" \"tra\" \"ras\" \"ass\" \"sse\"') "
                                       "AND instr(TitFind, 'uber strasse') > 0")).toInt(), 10);
    QCOMPARE(db->scalar(QStringLiteral("SELECT Locale FROM KeyLocale")).toString(), store::textkeys::sortLocale());
}

// Nothing of the program's is needed to read the file, check it or change a name in it.
void TestTextKeys::stockShellReadsChecksAndWritesTheFile()
{
    const QString shell = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (shell.isEmpty())
        QSKIP("the sqlite3 shell is not installed");
    db->addCategory(QStringLiteral("Books"));
    db->addTitle(QStringLiteral("Über Land"), QStringLiteral("Books"));
    db->addPerson(QStringLiteral("Ann"), QStringLiteral("Lee"));
    // The list itself is not needed; making it fills in the keys, so the shell meets a file
    // already in use by the store.
    list(titles::list(std::nullopt, titles::Status::All));

    QProcess run;
    run.start(shell, {db->path(), QStringLiteral("PRAGMA integrity_check; INSERT INTO Tit (TitleName) VALUES ('Moon'); "
                                                 "UPDATE Tit SET TitleName = 'Sea' WHERE TitleName = 'Moon'; "
                                                 "UPDATE Cat SET CatDesc = 'Tomes' WHERE CatDesc = 'Books'; "
                                                 "UPDATE Peo SET PeoLname = 'Lea'; DELETE FROM Tit WHERE TitleName = 'Sea'; "
                                                 "INSERT INTO TitFts (TitFts) VALUES ('integrity-check'); "
                                                 "INSERT INTO PeoFts (PeoFts) VALUES ('integrity-check'); PRAGMA integrity_check;")});
    // False if the shell could not start or did not finish in time, so the output is not judged
    // before the process has ended.
    QVERIFY(run.waitForFinished());
    QCOMPARE(run.readAllStandardError(), QByteArray());
    QCOMPARE(run.readAllStandardOutput(), QByteArray("ok\nok\n"));
    QCOMPARE(run.exitCode(), 0);
    QCOMPARE(listed(categories::list(), CatDesc), (QStringList{"All Categories", "Tomes"}));
    QCOMPARE(listed(people::byName(), QStringLiteral("PeoLname")), QStringList{"Lea"});
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestTextKeys)
#include "tst_textkeys.moc"
