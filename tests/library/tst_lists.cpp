/*
 * Runs the sources behind the lists of titles, categories and people against a small store, and
 * compares the rows they give with the expected ones in order. The store is filled anew for each
 * data row, with mixed letter case and an order of storing unlike the order by name, so that a
 * wrong sort shows. Most tests read a list through a DataControl, which needs its source set and a
 * refresh before its values are read. The last test adds 420 titles, records the SQL a list runs
 * and examines SQLite's plan for each recorded statement.
 */
#include "library/CategoryLists.h"
#include "library/PeopleLists.h"
#include "library/Settings.h"
#include "library/TitleLists.h"
#include "store/DataControl.h"
#include "store/KeysetPages.h"
#include "store/ReadOnlyList.h"
#include "store/Sqlite.h"
#include "support/TestDatabase.h"

#include <QTest>

#include <sqlite3.h>

#include <functional>
#include <memory>

using namespace lw;

namespace {

// Stored in this order; by name the titles run apple pie, kite, Mango, Nomad, World, Zebra Tales.
struct ShelvedTitle {
    const char *name;
    const char *category;
    const char *borrower; // last name, or nullptr while the title is in
};
// The two titles with a borrower are stored as out, so the Out lists draw on kite and apple pie
// and the In lists on the other four. A sort by bytes would put both small-letter names after the
// capitals.
const ShelvedTitle Shelved[] = {
    {"Zebra Tales", "books", nullptr}, {"kite", "Tapes", "smith"}, {"apple pie", "books", "Jones"},
    {"Nomad", "Tapes", nullptr},       {"Mango", "books", nullptr}, {"World", "Atlases", nullptr},
};

} // namespace

// Declared ahead because Source names it. A Source takes the test object and is called inside the
// test: Qt Test calls a _data slot before init, when the title numbers of the new store are not
// yet known.
class TestLists;
using Source = std::function<lw::store::RecordSource(TestLists &)>;

// Lets Qt Test carry the type as a data column; the same holds for Source below.
Q_DECLARE_METATYPE(titles::Status)
Q_DECLARE_METATYPE(Source)

// The lists the windows show, chosen in the rules' words, give the right rows in the right order
// on either engine, and the rows a window jumps to are the ones the rules name.
class TestLists : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void titlesOfACategoryAndStatus_data();
    void titlesOfACategoryAndStatus();
    void everyOtherList_data();
    void everyOtherList();
    void borrowersAreNamedInFullByName();
    void jumpsLandOnTheRowTheRulesName_data();
    void jumpsLandOnTheRowTheRulesName();
    void aListReadByScreenIsReadInTheOrderOfAnIndex_data();
    void aListReadByScreenIsReadInTheOrderOfAnIndex();

private:
    std::optional<qint64> categoryNumbered(const QString &description);
    QStringList listed(const store::RecordSource &source, const QString &column);

    std::unique_ptr<test::TestDatabase> db;
    // Title name to the number the store gave it, for the tests that look up one title by number.
    QHash<QString, qint64> titleIds;
};

void TestLists::init()
{
    db = std::make_unique<test::TestDatabase>();
    // Stored in an order that is not the order by name. The store also holds a category "All
    // Categories" that is not added here, as the expected category lists show.
    for (const char *category : {"Tapes", "books", "Atlases"})
        db->addCategory(QString::fromUtf8(category));
    // Keys are the last names exactly as written in Shelved, letter case included; a name not
    // found would give the number 0 as borrower.
    QHash<QString, qint64> people;
    people.insert(QStringLiteral("Adams"), db->addPerson(QStringLiteral("Zoe"), QStringLiteral("Adams")));
    people.insert(QStringLiteral("smith"), db->addPerson(QStringLiteral("Ann"), QStringLiteral("smith")));
    people.insert(QStringLiteral("Jones"), db->addPerson(QStringLiteral("Bob"), QStringLiteral("Jones")));
    // A second Jones, added after Bob but due before him by first name. She borrows nothing, so
    // her number is not kept.
    db->addPerson(QStringLiteral("Amy"), QStringLiteral("Jones"));
    // The hash outlives the store it was filled from, so the old numbers must go before new ones
    // are added.
    titleIds.clear();
    for (const ShelvedTitle &title : Shelved) {
        QVariantMap more;
        if (title.borrower)
            more = {{QStringLiteral("Status"), QStringLiteral("Out")}, {QStringLiteral("PeoID"), people.value(QString::fromUtf8(title.borrower))}};
        const QString name = QString::fromUtf8(title.name);
        titleIds.insert(name, db->addTitle(name, QString::fromUtf8(title.category), more));
    }
}

void TestLists::cleanup()
{
    // Drops the store when a test ends. The lists are locals of the tests and are gone by then, so
    // none outlives its connection.
    db.reset();
}

// An empty description means no choice of category and gives nullopt, which titles::list takes as
// every category. The description is bound as a value, not pasted into the SQL.
std::optional<qint64> TestLists::categoryNumbered(const QString &description)
{
    if (description.isEmpty())
        return std::nullopt;
    return db->scalar(QStringLiteral("SELECT CatNumb FROM Cat WHERE CatDesc = ?"), {description}).toLongLong();
}

QStringList TestLists::listed(const store::RecordSource &source, const QString &column)
{
    // As a window reads it.
    store::DataControl list(db->connection());
    // The order matters: the source is set first, and refresh then reads by it. Rows are
    // afterwards read by position, without moving the current row.
    list.setRecordSource(source);
    list.refresh();
    QStringList rows;
    for (int row = 0; row < list.recordCount(); ++row)
        rows.append(list.valueAt(row, column).toString());
    return rows;
}

void TestLists::titlesOfACategoryAndStatus_data()
{
    QTest::addColumn<QString>("category"); // empty: every category
    QTest::addColumn<titles::Status>("status");
    QTest::addColumn<QStringList>("expected");
    using titles::Status;
    QTest::newRow("every category, all") << "" << Status::All
                                         << QStringList{"apple pie", "kite", "Mango", "Nomad", "World", "Zebra Tales"};
    QTest::newRow("every category, in") << "" << Status::In << QStringList{"Mango", "Nomad", "World", "Zebra Tales"};
    QTest::newRow("every category, out") << "" << Status::Out << QStringList{"apple pie", "kite"};
    QTest::newRow("one category, all") << "books" << Status::All << QStringList{"apple pie", "Mango", "Zebra Tales"};
    QTest::newRow("one category, in") << "books" << Status::In << QStringList{"Mango", "Zebra Tales"};
    QTest::newRow("one category, out") << "books" << Status::Out << QStringList{"apple pie"};
    QTest::newRow("another category, out") << "Tapes" << Status::Out << QStringList{"kite"};
    QTest::newRow("a category with nothing out") << "Atlases" << Status::Out << QStringList{};
    // "All Categories" is here a stored category with a number of its own, under which no title
    // stands. It differs from the empty text of the first rows, which gives all six titles.
    QTest::newRow("a category without titles") << "All Categories" << Status::All << QStringList{};
}

void TestLists::titlesOfACategoryAndStatus()
{
    QFETCH(QString, category);
    QFETCH(titles::Status, status);
    QFETCH(QStringList, expected);

    QCOMPARE(listed(titles::list(categoryNumbered(category), status), QStringLiteral("TitleName")), expected);
}

void TestLists::everyOtherList_data()
{
    QTest::addColumn<Source>("source");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QStringList>("expected");
    // The order of Shelved, which is the order init adds them in.
    const QStringList stored{"Zebra Tales", "kite", "apple pie", "Nomad", "Mango", "World"};
    QTest::newRow("titles as stored") << Source([](TestLists &) { return titles::asStored(); }) << "TitleName" << stored;
    QTest::newRow("titles naming a category, whatever its letter case, as stored")
        << Source([](TestLists &) { return titles::namingCategory(QStringLiteral("BOOKS")); }) << "TitleName"
        << QStringList{"Zebra Tales", "apple pie", "Mango"};
    // Pasted into the SQL, the quote would end the text and 'a' = 'a' would let every title
    // through. No rows come only if the whole text is taken as one description.
    QTest::newRow("titles naming no category on file")
        << Source([](TestLists &) { return titles::namingCategory(QStringLiteral("books' OR 'a' = 'a")); }) << "TitleName"
        << QStringList{};
    // Reads the number when the test runs, after init has filled titleIds. The column shows that
    // the source brings the category's description along with the title.
    QTest::newRow("one title by number")
        << Source([](TestLists &t) { return titles::numbered(t.titleIds.value(QStringLiteral("kite"))); }) << "CatDesc"
        << QStringList{"Tapes"};
    // Letter case is ignored in the order: by bytes, "Tapes" would come before "books".
    QTest::newRow("categories by description") << Source([](TestLists &) { return categories::list(); }) << "CatDesc"
                                               << QStringList{"All Categories", "Atlases", "books", "Tapes"};
    QTest::newRow("categories as stored") << Source([](TestLists &) { return categories::asStored(); }) << "CatDesc"
                                          << QStringList{"All Categories", "Tapes", "books", "Atlases"};
    // The first names are shown because two people share the last name Jones: Amy must precede Bob
    // although she was stored later.
    QTest::newRow("people by last and first name") << Source([](TestLists &) { return people::byName(); }) << "PeoFname"
                                                   << QStringList{"Zoe", "Amy", "Bob", "Ann"};
    QTest::newRow("people as stored") << Source([](TestLists &) { return people::asStored(); }) << "PeoFname"
                                      << QStringList{"Zoe", "Ann", "Bob", "Amy"};
}

void TestLists::everyOtherList()
{
    QFETCH(Source, source);
    QFETCH(QString, column);
    QFETCH(QStringList, expected);

    QCOMPARE(listed(source(*this), column), expected);
}

void TestLists::borrowersAreNamedInFullByName()
{
    // Without a first name the joining blank stays in front, as " Young". She still comes last, so
    // the order follows the last name and not the text shown, which would put the blank first.
    db->addPerson(QString(), QStringLiteral("Young"));
    store::ReadOnlyList borrowers(db->connection());
    borrowers.setSource(people::borrowers());
    borrowers.refresh();

    QStringList shown;
    for (int row = 0; row < borrowers.recordCount(); ++row)
        shown.append(borrowers.valueAt(row, QStringLiteral("PeoName")).toString());
    QCOMPARE(shown, (QStringList{"Zoe Adams", "Amy Jones", "Bob Jones", "Ann smith", " Young"}));
}

void TestLists::jumpsLandOnTheRowTheRulesName_data()
{
    QTest::addColumn<titles::Status>("status");
    QTest::addColumn<QString>("typed"); // a letter or the beginning of a name; "#" and a title: its number
    QTest::addColumn<QString>("expected"); // empty: no row, and the current one stays
    using titles::Status;
    QTest::newRow("a letter") << Status::All << "M" << "Mango";
    QTest::newRow("a small letter before a capital") << Status::All << "k" << "kite";
    // "Mb" falls after Mango and before Nomad, so the jump goes to the next name, not to the
    // nearest one with the same first letter.
    QTest::newRow("a beginning between two names") << Status::All << "Mb" << "Nomad";
    QTest::newRow("a beginning in capitals") << Status::All << "ZEB" << "Zebra Tales";
    QTest::newRow("past the last name") << Status::All << "zz" << "";
    QTest::newRow("only among the titles listed") << Status::Out << "b" << "kite";
    // Taken as plain text, this sorts before "apple pie", since an apostrophe comes before p, and
    // so lands there.
    QTest::newRow("an apostrophe is a letter") << Status::All << "a' OR 'a' = 'a" << "apple pie";
    QTest::newRow("a title by its number") << Status::All << "#Nomad" << "Nomad";
    // Nomad exists but is in, so a list of titles that are out has no such row.
    QTest::newRow("a title by its number, not listed") << Status::Out << "#Nomad" << "";
}

void TestLists::jumpsLandOnTheRowTheRulesName()
{
    QFETCH(titles::Status, status);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    store::DataControl list(db->connection());
    list.setRecordSource(titles::list(std::nullopt, status));
    list.refresh();
    // Starting at the end shows that the search covers the whole list: from Zebra Tales, a jump to
    // "M" can reach Mango only if it does not merely look onward.
    list.moveLast();
    const QString before = list.field(QStringLiteral("TitleName")).toString();

    // "#Nomad" is looked up as the number stored for Nomad; any other text is taken as the
    // beginning of a name.
    const RowLookup lookup = typed.startsWith(QLatin1Char('#')) ? titles::titleNumbered(titleIds.value(typed.mid(1)))
                                                                 : titles::atOrAfter(db->connection(), typed);

    QCOMPARE(list.findFirst(lookup.condition, lookup.values), !expected.isEmpty());
    // A jump that finds nothing must leave the current row where it was.
    QCOMPARE(list.field(QStringLiteral("TitleName")).toString(), expected.isEmpty() ? before : expected);
}

void TestLists::aListReadByScreenIsReadInTheOrderOfAnIndex_data()
{
    QTest::addColumn<QString>("category"); // empty: every category
    QTest::addColumn<titles::Status>("status");
    using titles::Status;
    QTest::newRow("every category, all") << "" << Status::All;
    QTest::newRow("every category, in") << "" << Status::In;
    QTest::newRow("every category, out") << "" << Status::Out;
    QTest::newRow("one category, all") << "books" << Status::All;
    QTest::newRow("one category, in") << "books" << Status::In;
    QTest::newRow("one category, out") << "books" << Status::Out;
}

// A list of a million titles shows its first screen and every scroll without sorting its rows:
// each statement the list runs to read them, block by block, by place from either end, and at a
// letter jump, follows an index in the list's order, and its count reads an index only.
void TestLists::aListReadByScreenIsReadInTheOrderOfAnIndex()
{
    QFETCH(QString, category);
    QFETCH(titles::Status, status);
    if (db->isServer())
        QSKIP("The file's look-ups; a server plans with its own.");
    // Several blocks of each list, so that blocks are sought from their neighbours.
    for (int i = 0; i < 420; ++i) {
        QVariantMap more;
        // Every third title is out, 140 of the 420.
        if (i % 3 == 0)
            more = {{QStringLiteral("Status"), QStringLiteral("Out")}, {QStringLiteral("PeoID"), 1}};
        // 7919 and 420 share no factor, so the remainders run through 0 to 419 once each: the
        // names are all different and stored out of order, beginning with "Title 0" and "Title
        // 359". Odd turns go to books. The shortest list, books that are out, gets 70 of them and
        // apple pie, 71 rows, which must still exceed two blocks below.
        db->addTitle(QStringLiteral("Title %1").arg(i * 7919 % 420), i % 2 ? QStringLiteral("books") : QStringLiteral("Tapes"), more);
    }
    sqlite3 *file = db->connection().file().handle();
    QStringList run;
    // SQLite calls this as each statement starts. The lambda captures nothing, as a C callback
    // requires, so the list to fill is passed as the context pointer.
    sqlite3_trace_v2(file, SQLITE_TRACE_STMT, [](unsigned, void *statements, void *statement, void *) {
        // The text with the bound values written in, so that it can be planned later without
        // binding them again. It may be null, and it belongs to the caller, who must release it
        // with sqlite3_free.
        char *sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt *>(statement));
        // The list's reads and counts; the store's own look-ups beside them are not the list's.
        if (sql && QByteArray(sql).contains("FROM \"Tit\" WHERE ("))
            static_cast<QStringList *>(statements)->append(QString::fromUtf8(sql));
        sqlite3_free(sql);
        return 0;
    }, &run);
    {
        store::DataControl list(db->connection());
        list.setRecordSource(titles::list(categoryNumbered(category), status));
        // Chosen before the refresh, so that the first read already goes by blocks.
        list.readByScreen();
        list.refresh();
        QVERIFY(list.recordCount() > 2 * store::KeysetPages::BlockRows);
        // Walks from top to bottom, so that blocks are sought onward from the ones before them.
        for (int row = 0; row < list.recordCount(); ++row)
            list.valueAt(row, QStringLiteral("TitleName"));
        list.refresh();
        // After the new refresh the last row is asked for first and then the middle one, so that
        // rows are sought by place instead of by walking.
        list.valueAt(list.recordCount() - 1, QStringLiteral("TitleName"));
        list.valueAt(list.recordCount() / 2, QStringLiteral("TitleName"));
        const RowLookup jump = titles::atOrAfter(db->connection(), QStringLiteral("Title 1"));
        QVERIFY(list.findFirst(jump.condition, jump.values));
    }
    // Must come before the plans are asked for: their statements contain the same FROM text and
    // would be added to the list while the loop below goes through it.
    sqlite3_trace_v2(file, 0, nullptr, nullptr);

    // Without this, a change in the wording of the SQL could leave nothing recorded, and the loop
    // would pass without checking a statement.
    QVERIFY(!run.isEmpty());
    for (const QString &statement : std::as_const(run)) {
        // The fourth column of a plan row, index 3 below, holds SQLite's description of the step.
        store::SqliteStatement plan(db->connection().file(), QStringLiteral("EXPLAIN QUERY PLAN ") + statement);
        QStringList steps;
        while (plan.step())
            steps.append(plan.value(3).toString());
        const QString planned = steps.join(QLatin1Char('\n'));
        const bool counts = statement.startsWith(QLatin1String("SELECT count(*)"));
        // SQLite reports a sort as a TEMP B-TREE, which no statement may need. A count must name a
        // COVERING INDEX, meaning the table itself is not read; for the other reads any INDEX will
        // do. A plain scan of the table names neither and fails.
        QVERIFY2(!planned.contains(QLatin1String("TEMP B-TREE")) && planned.contains(counts ? QLatin1String("COVERING INDEX") : QLatin1String("INDEX")),
                 qPrintable(statement + QLatin1Char('\n') + planned));
    }
}

// Runs the tests without a graphical application. The include after it brings in the moc code that
// a class declared in a .cpp file needs.
QTEST_GUILESS_MAIN(TestLists)
#include "tst_lists.moc"
