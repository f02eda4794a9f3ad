/*
 * Stores last names out of order, reads them back by PeoSort for several languages, and checks
 * that a malformed language tag is refused. The default QLocale belongs to the whole process, so
 * it is set before the database is made and put back to en_US by cleanup. A server is then told
 * the language, while a file has its sort keys brought up to date.
 */
#include "store/ServerCollation.h"
#include "store/StoreError.h"
#include "store/TextKeys.h"
#include "support/TestDatabase.h"

#include <QLocale>
#include <QTest>

using namespace lw;

// The lists sort in the office's language on either engine: a file by the sort keys it makes
// in the desk's language, a server by the ICU collation the library records.
class TestSortOrder : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void listsSortInTheOfficesLanguage_data();
    void listsSortInTheOfficesLanguage();
    void aServerRefusesALanguageOfAnotherForm();
};

void TestSortOrder::cleanup()
{
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
}

void TestSortOrder::listsSortInTheOfficesLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("sorted");
    // Each order differs from the English one.
    QTest::newRow("Swedish: å, ä, ö after z") << "sv_SE" << QStringList{"Olle", "Zeta", "Åsa", "Ärla", "Östen"};
    QTest::newRow("German: umlauts among their letters") << "de_DE" << QStringList{"Adler", "Ärger", "Bauer", "Zander"};
    QTest::newRow("Turkish: ç after c") << "tr_TR" << QStringList{"Can", "Cem", "Çelik", "Demir"};
    QTest::newRow("Russian") << "ru_RU" << QStringList{"Андреев", "Борис", "Егоров", "Ёлкин", "Жуков", "Яков"};
    // The names of the Turkish row in another order: here Çelik precedes Cem because l comes
    // before m. One fixed order could not satisfy both rows.
    QTest::newRow("English: ç with c") << "en_US" << QStringList{"Can", "Çelik", "Cem", "Demir"};
}

void TestSortOrder::listsSortInTheOfficesLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, sorted);
    QLocale::setDefault(QLocale(locale));
    test::TestDatabase db;
    QStringList shuffled = sorted;
    // Reversing and swapping the first two turns Can, Cem, Çelik, Demir into Çelik, Demir, Cem,
    // Can, so neither insertion order nor its reverse passes as sorted.
    std::reverse(shuffled.begin(), shuffled.end());
    shuffled.swapItemsAt(0, 1);
    for (const QString &name : shuffled)
        db.addPerson(QString(), name);
    if (db.isServer()) {
        store::setServerSortLocale(db.connection().server(), QLocale().bcp47Name());
        QCOMPARE(store::serverSortLocale(db.connection().server()), QLocale().bcp47Name());
    } else {
        store::textkeys::bringUpToDate(db.connection());
    }
    // Orders by the sort column, not by the name itself.
    QCOMPARE(db.rows(QStringLiteral("SELECT PeoLname FROM Peo ORDER BY PeoSort")), sorted);
}

void TestSortOrder::aServerRefusesALanguageOfAnotherForm()
{
    test::TestDatabase db;
    if (!db.isServer())
        QSKIP("A file sorts in the desk's own language.");
    const QString before = store::serverSortLocale(db.connection().server());
    try {
        // If the tag were pasted into a statement, the quote would end the string and the rest
        // would run as SQL.
        store::setServerSortLocale(db.connection().server(), QStringLiteral("sv'); DROP TABLE Peo; --"));
        QFAIL("a tag of another form was taken");
    } catch (const store::StoreError &e) {
        QVERIFY2(e.sentence().contains(QStringLiteral("is not a language")), qPrintable(e.sentence()));
    }
    QCOMPARE(store::serverSortLocale(db.connection().server()), before);
    // Fails if the table is gone; 0 is right because nobody was added.
    QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Peo")).toInt(), 0);
}

QTEST_GUILESS_MAIN(TestSortOrder)
#include "tst_sortorder.moc"
