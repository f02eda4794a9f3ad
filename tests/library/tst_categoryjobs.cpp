/*
 * Tests the two long jobs on a category, saving it under a new description and deleting it, each
 * with thousands of titles behind it. Before each test, init builds a fresh library with one large
 * category, Books, and one title of another that mentions books. The tests call saveCategory or
 * deleteCategory with a StopAt, which records the progress and can break the job off, and then
 * compare the outcome and the stored rows. For the failures, library() gives a picture of the rows
 * before and after, which must be equal.
 */
#include "library/Categories.h"
#include "library/Finder.h"
#include "store/StoreError.h"
#include "store/TextKeys.h"
#include "support/TestDatabase.h"

#include <QTest>

#include <memory>

using namespace lw;
using store::WriteOutcome;

// Lets a WriteOutcome be a column of test data, for addColumn and QFETCH.
Q_DECLARE_METATYPE(lw::store::WriteOutcome)

namespace {

// More titles than one part of a job writes, so that a job runs in several.
constexpr int ManyTitles = 4100;

// Stops a job at its n-th report of progress (1 the first), and keeps every report.
struct StopAt {
    // With 0 the job is never stopped. With 2 the first report answers true, as 1 < 2, and the
    // second false.
    int at = 0;
    std::vector<std::pair<qint64, qint64>> told;
    bool operator()(qint64 done, qint64 total)
    {
        // Recorded before the answer is worked out, so the report that stops the job is counted
        // too. The tests hand the object over with std::ref, since a copy would keep the reports
        // to itself.
        told.emplace_back(done, total);
        return at == 0 || int(told.size()) < at;
    }
};

} // namespace

// Qt Test calls init and cleanup around each test function and each of its data rows, so a job
// that changed or emptied the library leaves nothing to the next.
class TestCategoryJobs : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aNewDescriptionReachesEveryTitleAndItsSearch_data();
    void aNewDescriptionReachesEveryTitleAndItsSearch();
    void aDeletionTakesEveryTitleOfTheCategoryAndNoOther();
    void aCancelledJobLeavesTheLibraryAsItWas_data();
    void aCancelledJobLeavesTheLibraryAsItWas();
    void aCategoryChangedOrGoneSinceShownIsNotWritten_data();
    void aCategoryChangedOrGoneSinceShownIsNotWritten();
    void aRefusedDescriptionIsToldAndNothingIsWritten();

private:
    // Everything a job may touch, as one text per row.
    QStringList library();
    // The column changes that saveCategory expects for a new description, each with its old and
    // its new value.
    QVector<store::ColumnChange> renaming(const QString &from, const QString &to);
    std::unique_ptr<test::TestDatabase> db;
    // The CatNumb of Books, set anew by init.
    qint64 books = 0;
};

void TestCategoryJobs::init()
{
    db = std::make_unique<test::TestDatabase>();
    books = db->addCategory(QStringLiteral("Books"));
    db->addCategory(QStringLiteral("Maps"));
    // One statement counts from 1 to 4100 and makes Volume 1 to Volume 4100, far quicker than as
    // many calls of addTitle. It writes no search text.
    db->execute(QStringLiteral("WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                               "INSERT INTO Tit (CatNumb, CatDesc, TitleName, TitleCost, Status) "
                               "SELECT %2, 'Books', 'Volume ' || i, '12.50', 'In' FROM n")
                    .arg(ManyTitles)
                    .arg(books));
    // The odd one out: it belongs to Maps but has Books in a field of its own, so a search for
    // books finds it whatever happens to the category.
    db->addTitle(QStringLiteral("Atlas of Ages"), QStringLiteral("Maps"), {{QStringLiteral("T1"), QStringLiteral("Books shelf")}});
    // Fills in what the plain INSERT left out, so that the tests start from complete search texts
    // in TitFind.
    store::textkeys::bringUpToDate(db->connection());
}

void TestCategoryJobs::cleanup()
{
    db.reset();
}

QStringList TestCategoryJobs::library()
{
    // Sorted by key, so that two pictures of the same contents are equal as lists. TitFind is
    // included, so a search text changed by a failed job shows up as well.
    return db->rows(QStringLiteral("SELECT CatNumb, CatDesc, CatDays FROM Cat ORDER BY CatNumb"))
        + db->rows(QStringLiteral("SELECT TitID, CatNumb, CatDesc, TitleName, TitFind FROM Tit ORDER BY TitID"));
}

QVector<store::ColumnChange> TestCategoryJobs::renaming(const QString &from, const QString &to)
{
    // The old value `from` is what the user saw; saveCategory can tell by it whether the category
    // has changed since.
    QVector<store::ColumnChange> changes{{QStringLiteral("CatDesc"), from, to}};
    // A file's category keeps its folded name and sort key with its description.
    const QVariantMap keys = store::textkeys::storedDerivedColumns(db->connection(), QStringLiteral("Cat"), {{QStringLiteral("CatDesc"), to}});
    // The old values of the derived columns are read from the library at this moment, so the list
    // has to be made before anything else changes the category. Column names cannot be bound as
    // parameters and go into the SQL as text.
    for (auto it = keys.begin(); it != keys.end(); ++it)
        changes.append({it.key(), db->scalar(QStringLiteral("SELECT %1 FROM Cat WHERE CatNumb = ?").arg(it.key()), {books}), it.value()});
    return changes;
}

// The second name differs from Books in letter case alone, and the third goes beyond ASCII.
void TestCategoryJobs::aNewDescriptionReachesEveryTitleAndItsSearch_data()
{
    QTest::addColumn<QString>("renamed");
    QTest::newRow("another name") << QStringLiteral("Tomes");
    QTest::newRow("the same name in other letters") << QStringLiteral("BOOKS");
    QTest::newRow("accents and another script") << QStringLiteral("Bücher и книги");
}

// Renames Books and checks the category, its titles, the search and the progress reports, and that
// the title in Maps is left alone.
void TestCategoryJobs::aNewDescriptionReachesEveryTitleAndItsSearch()
{
    QFETCH(QString, renamed);
    const QStringList searchTexts = db->rows(QStringLiteral("SELECT TitFind FROM Tit ORDER BY TitID"));
    StopAt progress;

    const categories::JobResult result = categories::saveCategory(db->connection(), books, renaming(QStringLiteral("Books"), renamed), std::ref(progress));

    QCOMPARE(result.outcome, WriteOutcome::Stored);
    QVERIFY(!result.cancelled);
    QCOMPARE(result.titles, qint64(ManyTitles));
    QCOMPARE(db->scalar(QStringLiteral("SELECT CatDesc FROM Cat WHERE CatNumb = ?"), {books}).toString(), renamed);
    // Compared byte by byte, because a comparison that ignores case would count titles still
    // written Books as BOOKS.
    QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM Tit WHERE CatDesc = ? COLLATE %1").arg(db->connection().binaryCollation()), {renamed}).toInt(),
             ManyTitles);
    QCOMPARE(db->scalar(QStringLiteral("SELECT CatDesc FROM Tit WHERE TitleName = 'Atlas of Ages'")).toString(), QStringLiteral("Maps"));
    // Every title keeps the search text its own fields make, and is found by the new name.
    QCOMPARE(db->rows(QStringLiteral("SELECT TitFind FROM Tit ORDER BY TitID")), searchTexts);
    // The first five letters: Tomes, BOOKS or Büche.
    const QString typed = renamed.left(5);
    // Both sides are folded the same way before comparing. For BOOKS the Atlas matches too,
    // through its own field, so 4101 titles are expected; for the other names 4100. The limit of
    // 4110 leaves room for a surplus to show.
    const bool alsoInAUserField = store::textkeys::searchText(QStringLiteral("Books shelf")).contains(store::textkeys::searchText(typed));
    QCOMPARE(find::titlesContaining(db->connection(), typed, ManyTitles + 10).size(), size_t(ManyTitles + (alsoInAUserField ? 1 : 0)));
    if (renamed.compare(QLatin1String("Books"), Qt::CaseInsensitive) != 0) {
        // "Books" is still in the user field of one title of another category.
        QCOMPARE(find::titlesContaining(db->connection(), QStringLiteral("books")).size(), size_t(1));
    }
    // The progress went forward in parts and told the whole at the end.
    QVERIFY(progress.told.size() > 2);
    // Equal neighbours are allowed, since a report may repeat the count, for instance just before
    // the commit.
    for (size_t i = 1; i < progress.told.size(); ++i)
        QVERIFY(progress.told[i].first >= progress.told[i - 1].first);
    QCOMPARE(progress.told.back(), std::make_pair(qint64(ManyTitles), qint64(ManyTitles)));
    if (!db->isServer()) {
        QCOMPARE(db->rows(QStringLiteral("PRAGMA foreign_key_check")), QStringList());
        db->execute(QStringLiteral("INSERT INTO TitFts (TitFts) VALUES ('integrity-check')"));
    }
}

void TestCategoryJobs::aDeletionTakesEveryTitleOfTheCategoryAndNoOther()
{
    StopAt progress;

    const categories::JobResult result = categories::deleteCategory(db->connection(), books, std::ref(progress));

    QCOMPARE(result.outcome, WriteOutcome::Stored);
    QCOMPARE(result.titles, qint64(ManyTitles));
    // Asks for the two categories by name, so the answer shows at once that Books is gone and Maps
    // is not.
    QCOMPARE(db->rows(QStringLiteral("SELECT CatDesc FROM Cat WHERE CatDesc IN ('Books', 'Maps')")), QStringList{QStringLiteral("Maps")});
    QCOMPARE(db->rows(QStringLiteral("SELECT TitleName FROM Tit")), QStringList{QStringLiteral("Atlas of Ages")});
    QVERIFY(progress.told.size() > 2);
    QCOMPARE(progress.told.back().second, qint64(ManyTitles));
    // The search must not find titles that no longer exist: each deleted one had Volume in its
    // name.
    QCOMPARE(find::titlesContaining(db->connection(), QStringLiteral("volume")).size(), size_t(0));
}

// stopAt is the number of the report that says no. Report 1 comes before anything is written, 4
// when all titles are done, and a rename asks once more, as report 5, before it commits.
void TestCategoryJobs::aCancelledJobLeavesTheLibraryAsItWas_data()
{
    QTest::addColumn<bool>("deleting");
    QTest::addColumn<int>("stopAt");
    QTest::newRow("rename, before the first part") << false << 1;
    QTest::newRow("rename, after a part") << false << 2;
    QTest::newRow("rename, with every title moved") << false << 4;
    QTest::newRow("rename, at the last word before the commit") << false << 5;
    QTest::newRow("deletion, before the first part") << true << 1;
    QTest::newRow("deletion, after a part") << true << 2;
    QTest::newRow("deletion, with every title gone") << true << 4;
}

// Breaks off a rename or a deletion at the chosen report and expects the library as it was, even
// where all titles had already been written.
void TestCategoryJobs::aCancelledJobLeavesTheLibraryAsItWas()
{
    QFETCH(bool, deleting);
    QFETCH(int, stopAt);
    const QStringList before = library();
    StopAt progress{stopAt, {}};

    const categories::JobResult result =
        deleting ? categories::deleteCategory(db->connection(), books, std::ref(progress))
                 : categories::saveCategory(db->connection(), books, renaming(QStringLiteral("Books"), QStringLiteral("Tomes")), std::ref(progress));

    QVERIFY(result.cancelled);
    // After the refusal the job must not report again, and it must have got as far as the row
    // says.
    QCOMPARE(int(progress.told.size()), stopAt);
    QCOMPARE(library(), before);
    // The library takes the next job as usual.
    QCOMPARE(categories::saveCategory(db->connection(), books, renaming(QStringLiteral("Books"), QStringLiteral("Tomes"))).outcome, WriteOutcome::Stored);
}

void TestCategoryJobs::aCategoryChangedOrGoneSinceShownIsNotWritten_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<WriteOutcome>("outcome");
    QTest::newRow("renamed at another desk") << QStringLiteral("UPDATE Cat SET CatDesc = 'Volumes' WHERE CatDesc = 'Books'")
                                             << WriteOutcome::ChangedElsewhere;
    // Differs in letter case alone, so the old description has to be compared exactly for the
    // change to be noticed.
    QTest::newRow("respelt at another desk") << QStringLiteral("UPDATE Cat SET CatDesc = 'books' WHERE CatDesc = 'Books'")
                                             << WriteOutcome::ChangedElsewhere;
    QTest::newRow("deleted at another desk") << QStringLiteral("DELETE FROM Cat WHERE CatDesc = 'Books'") << WriteOutcome::Gone;
}

void TestCategoryJobs::aCategoryChangedOrGoneSinceShownIsNotWritten()
{
    QFETCH(QString, meanwhile);
    QFETCH(WriteOutcome, outcome);
    // Made before the other desk's change, so the old values are those the user was shown, as when
    // a window has stood open for a while.
    const QVector<store::ColumnChange> changes = renaming(QStringLiteral("Books"), QStringLiteral("Tomes"));
    db->execute(meanwhile);
    // Taken after the other desk's change, which has to survive: what must not appear is anything
    // from the refused save.
    const QStringList before = library();

    QCOMPARE(categories::saveCategory(db->connection(), books, changes).outcome, outcome);
    QCOMPARE(library(), before);
    // deleteCategory takes the number without old values, so a missing category is the case it
    // shares with the save.
    if (outcome == WriteOutcome::Gone)
        QCOMPARE(categories::deleteCategory(db->connection(), books).outcome, WriteOutcome::Gone);
}

void TestCategoryJobs::aRefusedDescriptionIsToldAndNothingIsWritten()
{
    const QStringList before = library();
    // One character more than the 25 that the sentence below has to name.
    const QString tooLong(26, QLatin1Char('x'));
    try {
        // Refusal comes as an exception here and not as a WriteOutcome; if the call returns, the
        // next line fails the test.
        categories::saveCategory(db->connection(), books, renaming(QStringLiteral("Books"), tooLong));
        QFAIL("a description over its width was stored");
    } catch (const store::StoreError &e) {
        QVERIFY2(e.sentence().contains(QLatin1String("25")), qPrintable(e.sentence()));
    }
    // Runs after the exception was caught, and shows that the refusal left neither the category
    // nor any title half changed.
    QCOMPARE(library(), before);
}

QTEST_GUILESS_MAIN(TestCategoryJobs)
#include "tst_categoryjobs.moc"
