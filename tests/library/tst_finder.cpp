/*
 * Checks what a search typed at the desk finds among titles and people, and in which order. A new
 * database with six titles is filled before each test, their texts chosen so that accents, other
 * alphabets, quotes and wildcard characters each occur in a known place. The table tests pass one
 * typed text to the search and compare the names found with the expected list. The others look at
 * the columns of a found title, at the search after titles change by several routes, and at lists
 * longer than the search shows.
 */
#include "library/Finder.h"
#include "store/DataControl.h"
#include "library/TitleLists.h"
#include "support/TestDatabase.h"

#include <QTest>

#include <algorithm>

#include <memory>

using namespace lw;

namespace {

// Keeps the order of the search, so comparing with an expected list checks the sorting too.
// value(0) gives an empty name for a row without columns instead of failing.
QStringList firstColumns(const std::vector<find::Found> &found)
{
    QStringList names;
    for (const find::Found &row : found)
        names.append(row.columns.value(0));
    return names;
}

} // namespace

class TestFinder : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void titlesAreFoundByAnyPartOfTheirTexts_data();
    void titlesAreFoundByAnyPartOfTheirTexts();
    void peopleAreFoundByNamesAndUserFields_data();
    void peopleAreFoundByNamesAndUserFields();
    void foundTitleShowsItsLoan();
    void searchFollowsEveryChangeOfATitle();
    void aLongListShowsItsFirstTitlesByName_data();
    void aLongListShowsItsFirstTitlesByName();

private:
    void storeTitle(const QVariantMap &values);
    std::unique_ptr<test::TestDatabase> db;
};

// The expected lists below depend on exactly these texts: a further title with "guide" in its name
// or a percent sign in a field would change several rows. Five titles are in Books and one in the
// Cyrillic category, a split the category test counts on.
void TestFinder::init()
{
    db = std::make_unique<test::TestDatabase>();
    db->addCategory(QStringLiteral("Books"));
    db->addCategory(QStringLiteral("Журналы"));
    db->addTitle(QStringLiteral("Über Land"), QStringLiteral("Books"), {{QStringLiteral("T1"), QStringLiteral("Shelf 4")}});
    db->addTitle(QStringLiteral("École du soir"), QStringLiteral("Books"), {{QStringLiteral("TitleCost"), QStringLiteral("12.50")}});
    db->addTitle(QStringLiteral("O'Brien's Guide"), QStringLiteral("Books"), {{QStringLiteral("T2"), QStringLiteral("100% cotton")}});
    db->addTitle(QStringLiteral("Say \"Cheese\""), QStringLiteral("Books"), {{QStringLiteral("T3"), QStringLiteral("snake_case")}});
    // The borrower's name is written straight into the title; no person is added for it, and it is
    // the one title here given a PeoName.
    db->addTitle(QStringLiteral("ωmega Guide"), QStringLiteral("Журналы"),
                 {{QStringLiteral("Status"), QStringLiteral("Out")}, {QStringLiteral("PeoName"), QStringLiteral("Zoë Ängström")}});
    db->addTitle(QStringLiteral("Apple Trees"), QStringLiteral("Books"));
}

void TestFinder::cleanup()
{
    db.reset();
}

void TestFinder::titlesAreFoundByAnyPartOfTheirTexts_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("part of a title") << "land" << QStringList{"Über Land"};
    QTest::newRow("accents and case set aside") << "UBER" << QStringList{"Über Land"};
    // The mark on the o is in what is typed, not in what is stored, so accents have to be set
    // aside on both sides.
    QTest::newRow("an accent typed where none is stored") << "écöle" << QStringList{"École du soir"};
    QTest::newRow("Greek capitals") << "ΩMEGA" << QStringList{"ωmega Guide"};
    QTest::newRow("the category, in Cyrillic capitals") << "ЖУРНАЛ" << QStringList{"ωmega Guide"};
    // Found inside the stored cost 12.50, so numbers are matched as text like everything else.
    QTest::newRow("the cost") << "2.5" << QStringList{"École du soir"};
    QTest::newRow("first user field") << "shelf 4" << QStringList{"Über Land"};
    QTest::newRow("the borrower") << "angstrom" << QStringList{"ωmega Guide"};
    QTest::newRow("many, by title") << "guide" << QStringList{"O'Brien's Guide", "ωmega Guide"};
    QTest::newRow("an apostrophe") << "o'brien" << QStringList{"O'Brien's Guide"};
    QTest::newRow("double quotes") << "\"cheese\"" << QStringList{"Say \"Cheese\""};
    QTest::newRow("a lone quote") << "\"" << QStringList{"Say \"Cheese\""};
    // Stored as "100% cotton". Read as a wildcard, the percent sign would let 0% match 12.50 as
    // well, and a percent sign alone would match all six titles.
    QTest::newRow("percent is a character") << "0%" << QStringList{"O'Brien's Guide"};
    QTest::newRow("percent alone") << "%" << QStringList{"O'Brien's Guide"};
    // Found within snake_case. As a wildcard a lone underscore, two rows down from here, would
    // match every title that has any text.
    QTest::newRow("underscore is a character") << "e_c" << QStringList{"Say \"Cheese\""};
    QTest::newRow("underscore alone") << "_" << QStringList{"Say \"Cheese\""};
    // Taken as an operator, OR would find three titles: both guides and Über Land. Taken as typed,
    // the phrase occurs in none.
    QTest::newRow("an index operator is a word") << "guide OR land" << QStringList{};
    // Texts of one or two characters must be found like longer ones; the test of long lists names
    // this length as the case searched row by row.
    QTest::newRow("two characters") << "üb" << QStringList{"Über Land"};
    QTest::newRow("one character") << "ω" << QStringList{"ωmega Guide"};
    // "Land" ends one field of a title and "Books" is another, so a match has to lie within a
    // single field.
    QTest::newRow("no match across two fields") << "land books" << QStringList{};
    // Blanks, like the empty text in the last row, find nothing rather than every title.
    QTest::newRow("blanks only") << "   " << QStringList{};
    // Must not be cut at the NUL to "la" nor closed up to "land", since both of those find Über
    // Land. The text is joined from pieces because a plain literal would end at the NUL.
    QTest::newRow("a NUL inside the text") << QStringLiteral("la") + QChar(0) + QStringLiteral("nd") << QStringList{};
    QTest::newRow("a NUL alone") << QString(QChar(0)) << QStringList{};
    // Dropping the invisible mark would leave "land" and find a title, so the empty list shows
    // that it counts as part of what was typed.
    QTest::newRow("a right-to-left override") << QStringLiteral("land\u202E") << QStringList{};
    QTest::newRow("nothing") << "" << QStringList{};
}

void TestFinder::titlesAreFoundByAnyPartOfTheirTexts()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, found);
    QCOMPARE(firstColumns(find::titlesContaining(db->connection(), typed)), found);
}

void TestFinder::peopleAreFoundByNamesAndUserFields_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("found");
    // Unlike a title's fields, the two names are searched as one text with a blank between them.
    QTest::newRow("first and last name as one") << "ann lee" << QStringList{"Ann"};
    QTest::newRow("last name, accents aside") << "ANGSTROM" << QStringList{"Zoë"};
    QTest::newRow("a user field") << "room 4" << QStringList{"Ann"};
    QTest::newRow("the fourth user field") << "badge" << QStringList{"Zoë"};
    // The expected order is by last name, Ängström, Lee, O'Neill, and differs from the order in
    // which the test adds them.
    QTest::newRow("short, in every one") << "e" << QStringList{"Zoë", "Ann", "Seán"};
    QTest::newRow("an apostrophe") << "o'n" << QStringList{"Seán"};
}

void TestFinder::peopleAreFoundByNamesAndUserFields()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, found);
    db->addPerson(QStringLiteral("Ann"), QStringLiteral("Lee"), {{QStringLiteral("PeoT2"), QStringLiteral("Room 4")}});
    db->addPerson(QStringLiteral("Zoë"), QStringLiteral("Ängström"), {{QStringLiteral("PeoT4"), QStringLiteral("Badge 7")}});
    db->addPerson(QStringLiteral("Seán"), QStringLiteral("O'Neill"));
    QCOMPARE(firstColumns(find::peopleContaining(db->connection(), typed)), found);
}

void TestFinder::foundTitleShowsItsLoan()
{
    const std::vector<find::Found> found = find::titlesContaining(db->connection(), QStringLiteral("mega"));
    QCOMPARE(found.size(), size_t(1));
    // The comparison leaves out an empty PeoName and a null one alike, so it picks the one title
    // that has a borrower's name.
    QCOMPARE(found.front().key, db->scalar(QStringLiteral("SELECT TitID FROM Tit WHERE PeoName <> ''")).toLongLong());
    QCOMPARE(found.front().columns, (QStringList{"ωmega Guide", "Журналы", "Out", "Zoë Ängström", ""}));
}

// Edits by the route of the program, a data control over the list of all titles. It looks for
// Apple Trees by name, so it works once in a test that renames that title; a second call would
// stop at the QVERIFY, which returns from this helper only.
void TestFinder::storeTitle(const QVariantMap &values)
{
    store::DataControl titles(db->connection());
    titles.setRecordSource(titles::list(std::nullopt, titles::Status::All));
    titles.refresh();
    QVERIFY(titles.findFirst(QStringLiteral("TitleName = ?"), {QStringLiteral("Apple Trees")}));
    titles.edit();
    titles.update(values);
}

// Edits by the program, the category cascade of the store and plain SQL of another tool all reach the search.
void TestFinder::searchFollowsEveryChangeOfATitle()
{
    storeTitle({{QStringLiteral("TitleName"), QStringLiteral("Pear Orchard")}});
    QCOMPARE(firstColumns(find::titlesContaining(db->connection(), QStringLiteral("orchard"))), QStringList{"Pear Orchard"});
    QCOMPARE(firstColumns(find::titlesContaining(db->connection(), QStringLiteral("apple"))), QStringList{});

    // Changes the category alone. The store carries the new description to its titles, and the
    // search has to follow: the five titles of Books, the renamed one among them, are now found by
    // "tomes".
    db->execute(QStringLiteral("UPDATE Cat SET CatDesc = 'Tomes' WHERE CatDesc = 'Books'"));
    QCOMPARE(find::titlesContaining(db->connection(), QStringLiteral("tomes")).size(), size_t(5));
    QCOMPARE(find::titlesContaining(db->connection(), QStringLiteral("books")).size(), size_t(0));

    // An update, an insert and a delete in one go, past the program's own code. Attic Finds is
    // then found by its name and Pear Orchard by its user field.
    db->execute(QStringLiteral("UPDATE Tit SET T3 = 'Attic box' WHERE TitleName = 'Pear Orchard';"
                               "INSERT INTO Tit (CatNumb, CatDesc, TitleName, Status) SELECT CatNumb, CatDesc, 'Attic Finds', 'In' "
                               "FROM Cat WHERE CatDesc = 'Tomes';"
                               "DELETE FROM Tit WHERE TitleName = 'Über Land'"));
    QCOMPARE(firstColumns(find::titlesContaining(db->connection(), QStringLiteral("attic"))), (QStringList{"Attic Finds", "Pear Orchard"}));
    QCOMPARE(firstColumns(find::titlesContaining(db->connection(), QStringLiteral("land"))), QStringList{});
    // Asks SQLite's full-text index to compare itself with the titles, which fails if any change
    // above left it stale. It comes last so that it covers them all, and is left out on a server,
    // which has no such table.
    if (!db->isServer())
        db->execute(QStringLiteral("INSERT INTO TitFts (TitFts) VALUES ('integrity-check')"));
}

void TestFinder::aLongListShowsItsFirstTitlesByName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::newRow("through the index, in most titles: read in the list's order") << "volume" << find::ShownAtMost << "Volume 001" << "Volume 500";
    // The numbers are padded to three digits, so "volume 06" matches 060 to 069 and nothing else.
    QTest::newRow("through the index, in a few: looked up and sorted") << "volume 06" << 10 << "Volume 060" << "Volume 069";
    QTest::newRow("row by row") << "vo" << find::ShownAtMost << "Volume 001" << "Volume 500";
    // "lum" lies in "Volume" and in "Lumen", so 702 titles match. Aardvark comes first and takes
    // one place, which is why the list ends at Volume 499 and not 500.
    QTest::newRow("in most titles and a category: read in the list's order") << "lum" << find::ShownAtMost << "Aardvark" << "Volume 499";
    QTest::newRow("in a category only") << "lumen" << 2 << "Aardvark" << "Zebra";
}

void TestFinder::aLongListShowsItsFirstTitlesByName()
{
    QFETCH(QString, typed);
    QFETCH(int, shown);
    QFETCH(QString, first);
    QFETCH(QString, last);
    // One transaction around the 702 inserts, so that each does not pay for a commit of its own.
    db->execute(QStringLiteral("BEGIN"));
    // Counting down stores the volumes in the reverse of their name order, so a list that merely
    // followed the order of storing would fail.
    for (int n = 700; n > 0; --n)
        db->addTitle(QStringLiteral("Volume %1").arg(n, 3, 10, QLatin1Char('0')), QStringLiteral("Books"));
    // Found by their category's description alone, one before every volume and one after.
    db->addCategory(QStringLiteral("Lumen"));
    db->addTitle(QStringLiteral("Zebra"), QStringLiteral("Lumen"));
    db->addTitle(QStringLiteral("Aardvark"), QStringLiteral("Lumen"));
    db->execute(QStringLiteral("COMMIT"));

    const QStringList found = firstColumns(find::titlesContaining(db->connection(), typed));

    // Compared before first() and last(), which must not be called on an empty list.
    QCOMPARE(found.size(), shown);
    QCOMPARE(found.first(), first);
    QCOMPARE(found.last(), last);
    // Compares plain character codes, which agrees with the order by name because these names are
    // unaccented, begin with a capital and have padded numbers.
    QVERIFY(std::is_sorted(found.begin(), found.end()));
}

QTEST_GUILESS_MAIN(TestFinder)
#include "tst_finder.moc"
