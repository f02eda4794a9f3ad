/*
 * Checks the rule functions for people, titles, categories and settings by comparing the sentence
 * or value each returns with an expected one. A refusal is a string, and an empty one means the
 * action may go ahead. Qt Test calls init before each data row and cleanup after it, so a row
 * starts with a new database holding the category Books. A test with several cases takes its rows
 * from the function of the same name ending in _data, and QFETCH matches the columns by name. Some
 * rules get plain values only, others read through the test database's connection.
 */
#include "library/Categories.h"
#include "library/People.h"
#include "library/Settings.h"
#include "library/Titles.h"
#include "support/TestDatabase.h"

#include <QTest>

using namespace lw;

// The office's rules, asked as the windows ask them, with no window.
class TestRules : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aPersonWithTitlesOutCannotBeDeleted_data();
    void aPersonWithTitlesOutCannotBeDeleted();
    void aPersonNeedsANumberAndALastName_data();
    void aPersonNeedsANumberAndALastName();

    void aTitleIsAddedOnlyUnderARealCategory_data();
    void aTitleIsAddedOnlyUnderARealCategory();
    void aTitleNeedsACategoryAndAName_data();
    void aTitleNeedsACategoryAndAName();
    void aTypedCategoryPassesOnlyWhenItIsOnFileNow();

    void theSpecialCategoryIsGuardedAndEveryOtherDeletionWarns();
    void aCategoryNeedsADescription();

    void theSettingsRowGivesLabelsAndTheLoanPeriod();
    void aLibraryWithoutItsSettingsRowReadsAsEmptyLabels();

private:
    // Owned for one data row at a time: init fills it and cleanup empties it, so titles lent in
    // one row are not counted in the next.
    std::unique_ptr<test::TestDatabase> db;
};

void TestRules::init()
{
    db = std::make_unique<test::TestDatabase>();
    // The titles added below go under Books, and the category lookup test expects to find it.
    db->addCategory(QStringLiteral("Books"));
}

void TestRules::cleanup()
{
    db.reset();
}

void TestRules::aPersonWithTitlesOutCannotBeDeleted_data()
{
    QTest::addColumn<int>("lent");
    QTest::addColumn<QString>("refusal");
    // The leading space joins this to the first sentence, because the whole refusal is compared,
    // not just its start.
    const QString tail = QStringLiteral(" You cannot delete the person until you check in the titles checked out under this name.");
    QTest::newRow("none") << 0 << QString();
    QTest::newRow("one") << 1 << QStringLiteral("Warning! This person has 1 title checked out.") + tail;
    // The two spaces before 3 belong to the expected text; the sentence for one title has a single
    // space there.
    QTest::newRow("three") << 3 << QStringLiteral("Warning! This person has  3 titles checked out.") + tail;
}

void TestRules::aPersonWithTitlesOutCannotBeDeleted()
{
    QFETCH(int, lent);
    QFETCH(QString, refusal);
    const qint64 amy = db->addPerson(QStringLiteral("Amy"), QStringLiteral("Zimmer"));
    const qint64 bob = db->addPerson(QStringLiteral("Bob"), QStringLiteral("Jones"));
    for (int i = 0; i < lent; ++i)
        db->addTitle(QStringLiteral("Lent %1").arg(i), QStringLiteral("Books"), {{QStringLiteral("PeoID"), amy}});
    // Bob's title catches a count that ignores the borrower: in the row "none" the table still
    // holds one lent title, yet Amy's count must be 0.
    db->addTitle(QStringLiteral("Bob's"), QStringLiteral("Books"), {{QStringLiteral("PeoID"), bob}});

    // The count is compared before the sentence built on it, so a failure shows whether the
    // counting or the wording is off.
    QCOMPARE(people::titlesLentTo(db->connection(), amy), lent);
    QCOMPARE(people::refusalToDelete(db->connection(), amy), refusal);
}

void TestRules::aPersonNeedsANumberAndALastName_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("lastName");
    QTest::addColumn<QString>("refusalStart");
    QTest::newRow("both") << QStringLiteral("7") << QStringLiteral("Lee") << QString();
    // Two spaces stand in for the number here, so a value of blanks only must be refused like an
    // empty one.
    QTest::newRow("no number") << QStringLiteral("  ") << QStringLiteral("Lee") << QStringLiteral("You can't save a blank ID code.");
    QTest::newRow("blank last name") << QStringLiteral("7") << QStringLiteral(" ") << QStringLiteral("You can't save a blank last name.");
}

void TestRules::aPersonNeedsANumberAndALastName()
{
    QFETCH(QString, number);
    QFETCH(QString, lastName);
    QFETCH(QString, refusalStart);
    const QString refusal = people::refusalToSave(number, lastName);
    // Every string starts with the empty string, so startsWith alone would let an unwanted refusal
    // through in the row "both". Comparing the emptiness of the two closes that gap.
    QCOMPARE(refusal.isEmpty(), refusalStart.isEmpty());
    QVERIFY2(refusal.startsWith(refusalStart), qPrintable(refusal));
}

void TestRules::aTitleIsAddedOnlyUnderARealCategory_data()
{
    // The number of categories is handed over as a plain value, so this rule is tested without
    // asking the database.
    QTest::addColumn<int>("listed");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("refusalStart");
    QTest::newRow("a category") << 2 << QStringLiteral("Books") << QString();
    // Nothing is chosen here either, but with 0 categories listed the sentence about having none
    // must win over the request to select one.
    QTest::newRow("no categories") << 0 << QString() << QStringLiteral("You don't have any categories on file.");
    QTest::newRow("none chosen") << 2 << QString() << QStringLiteral("Please select a category for the new title first");
    // The text is not blank, yet it must be refused: this entry is no category that a title can be
    // stored under.
    QTest::newRow("all categories") << 2 << QStringLiteral("All Categories") << QStringLiteral("Please select a category");
}

void TestRules::aTitleIsAddedOnlyUnderARealCategory()
{
    QFETCH(int, listed);
    QFETCH(QString, chosen);
    QFETCH(QString, refusalStart);
    const QString refusal = titles::refusalToAdd(listed, chosen);
    QCOMPARE(refusal.isEmpty(), refusalStart.isEmpty());
    QVERIFY2(refusal.startsWith(refusalStart), qPrintable(refusal));
}

void TestRules::aTitleNeedsACategoryAndAName_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("refusalStart");
    QTest::newRow("both") << QStringLiteral("Books") << QStringLiteral("Walden") << QString();
    // Both fields are blank, which fixes the order of the checks: the category is complained about
    // before the name.
    QTest::newRow("blank category first") << QStringLiteral(" ") << QString() << QStringLiteral("You can't save a title under blank category.");
    QTest::newRow("blank name") << QStringLiteral("Books") << QStringLiteral("   ") << QStringLiteral("You can't save a blank title.");
}

void TestRules::aTitleNeedsACategoryAndAName()
{
    QFETCH(QString, category);
    QFETCH(QString, name);
    QFETCH(QString, refusalStart);
    const QString refusal = titles::refusalToSave(category, name);
    QCOMPARE(refusal.isEmpty(), refusalStart.isEmpty());
    QVERIFY2(refusal.startsWith(refusalStart), qPrintable(refusal));
}

void TestRules::aTypedCategoryPassesOnlyWhenItIsOnFileNow()
{
    // Stored as Books and asked as books: the lookup ignores case.
    QVERIFY(titles::categoryIsOnFile(db->connection(), QStringLiteral("books")));
    QVERIFY(!titles::categoryIsOnFile(db->connection(), QStringLiteral("Maps")));
    // The quote must be compared as part of the name. Pasted into the SQL text it would end the
    // string, and the OR would then be true for every row.
    QVERIFY(!titles::categoryIsOnFile(db->connection(), QStringLiteral("Books' OR '1'='1")));
    // Maps was refused two checks earlier and must pass right after it is added, so an answer
    // remembered from the first lookup would fail here.
    db->addCategory(QStringLiteral("Maps"));
    QVERIFY(titles::categoryIsOnFile(db->connection(), QStringLiteral("Maps")));
}

void TestRules::theSpecialCategoryIsGuardedAndEveryOtherDeletionWarns()
{
    QVERIFY(categories::refusalToEdit(QStringLiteral("All Categories")).startsWith(QStringLiteral("Warning!  This is a special")));
    // The special name is matched with its exact case, unlike the category lookup above, so the
    // lower-case spelling counts as an ordinary category.
    QVERIFY(categories::refusalToEdit(QStringLiteral("all categories")).isEmpty());
    QVERIFY(categories::refusalToEdit(QStringLiteral("Books")).isEmpty());

    const categories::DeletionQuestion special = categories::deletionQuestion(QStringLiteral("All Categories"));
    // Both kinds of category get a text, and warn tells them apart: false with a note for the
    // special one, true for Books, whose titles would go with it.
    QVERIFY(!special.warn);
    QVERIFY(special.text.startsWith(QStringLiteral("Note. This is a special category")));
    const categories::DeletionQuestion books = categories::deletionQuestion(QStringLiteral("Books"));
    QVERIFY(books.warn);
    QVERIFY(books.text.contains(QStringLiteral("you will automatically delete all titles under this category")));
}

void TestRules::aCategoryNeedsADescription()
{
    QVERIFY(categories::refusalToSave(QStringLiteral("Maps"), true).isEmpty());
    // The second argument selects the advice for a blank description: true speaks of cancelling
    // the addition, false of clicking DELETE.
    QVERIFY(categories::refusalToSave(QStringLiteral(" "), true).contains(QStringLiteral("cancel the addition")));
    QVERIFY(categories::refusalToSave(QString(), false).contains(QStringLiteral("then click on DELETE")));
}

void TestRules::theSettingsRowGivesLabelsAndTheLoanPeriod()
{
    // An UPDATE changes nothing without a row, so this relies on a new database already having one
    // in Lab. Address-3 needs double quotes because of its hyphen.
    db->execute(QStringLiteral("UPDATE Lab SET L1 = 'Dept', L4 = 'Phone', L5 = 'Author', L7 = 'Shelf', DefDaysNum = '21', "
                               "CompanyName = 'Acme', \"Address-3\" = 'Springfield'"));
    const settings::Settings stored = settings::read(db->connection());
    // L1 to L4 fill places 0 to 3, so L4 lands in the last one, and L5 to L7 fill the title labels
    // the same way. Labels not set above must read as empty.
    QCOMPARE(stored.personLabels, (std::array<QString, 4>{"Dept", "", "", "Phone"}));
    QCOMPARE(stored.titleLabels, (std::array<QString, 3>{"Author", "", "Shelf"}));
    QCOMPARE(stored.loanDays, qint16(21));
    QCOMPARE(stored.companyName, QStringLiteral("Acme"));
    QCOMPARE(stored.address[2], QStringLiteral("Springfield"));
}

void TestRules::aLibraryWithoutItsSettingsRowReadsAsEmptyLabels()
{
    db->execute(QStringLiteral("DELETE FROM Lab"));
    const settings::Settings stored = settings::read(db->connection());
    // The braces make arrays of null strings, which compare equal to empty ones. A missing row
    // must give these defaults and 0 loan days instead of an error.
    QCOMPARE(stored.personLabels, (std::array<QString, 4>{}));
    QCOMPARE(stored.titleLabels, (std::array<QString, 3>{}));
    QCOMPARE(stored.loanDays, qint16(0));
}

QTEST_GUILESS_MAIN(TestRules)
#include "tst_rules.moc"
