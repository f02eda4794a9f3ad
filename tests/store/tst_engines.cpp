/*
 * Runs short SQL statements through a store connection and compares rows, change counts, column
 * descriptions and table names with fixed expectations, so whichever engine is in use must meet
 * the same ones. The _data functions list the cases, and the test of the same name fetches one
 * case at a time. A statement is bound, then stepped or run, and reset before it takes new values.
 * The tests share only the database that init() builds anew.
 */
#include "store/Connection.h"
#include "support/TestDatabase.h"

#include <QTest>

#include <memory>

using namespace lw;

// Each engine runs the store's statements by its own means; whichever holds the library, a
// statement gives the same rows, runs again with new values, and the schema reads the same.
class TestEngines : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again for each data row, so a rename made
    // in one test cannot reach the next.
    void init();
    void cleanup();

    void aStatementGivesTheSameRowsOnEitherEngine_data();
    void aStatementGivesTheSameRowsOnEitherEngine();
    void aStatementRunsAgainWithNewValuesAndCountsWhatItWrote();
    void aValueReadIntoTheOneBeforeIsTheValueItself();
    void columnsReadTheSameOnEitherEngine_data();
    void columnsReadTheSameOnEitherEngine();
    void aTableIsFoundByItsNameInAnyLetterCase_data();
    void aTableIsFoundByItsNameInAnyLetterCase();

private:
    std::unique_ptr<test::TestDatabase> db;
};

void TestEngines::init()
{
    db = std::make_unique<test::TestDatabase>();
    // Tests rely on these two names: one renames Books, another expects both back in descending
    // order.
    db->addCategory(QStringLiteral("Books"));
    db->addCategory(QStringLiteral("Tapes"));
}

void TestEngines::cleanup()
{
    db.reset();
}

void TestEngines::aStatementGivesTheSameRowsOnEitherEngine_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QStringList>("rows"); // each row's columns joined by '|'
    QTest::newRow("values in order") << "SELECT ? || ?" << QVariantList{"a", "b"} << QStringList{"ab"};
    // Value 2 is used twice and ahead of value 1, so b, a, b gives "bab". Handing values out by
    // order of appearance would run short at the third place.
    QTest::newRow("numbered places") << "SELECT ?2 || ?1 || ?2" << QVariantList{"a", "b"} << QStringList{"bab"};
    // Only the middle ? takes a value. The doubled quote in 'it''s ?' does not end the text, so
    // the ? after it is still a plain character.
    QTest::newRow("a ? in a quoted text is a character")
        << "SELECT '?' || ? || 'it''s ?'" << QVariantList{"x"} << QStringList{"?xit's ?"};
    // Nothing is bound, so the place reads as NULL and coalesce() falls through to 'none'.
    QTest::newRow("a place left without a value holds none")
        << "SELECT coalesce(?, 'none')" << QVariantList{} << QStringList{"none"};
    // Pasted between quotes, this value would make the condition true for every row. Bound, it is
    // one odd name that no category has, so no row comes back.
    QTest::newRow("a typed text is only ever a value")
        << "SELECT CatDesc FROM Cat WHERE CatDesc = ?" << QVariantList{"Books' OR 'a' = 'a"} << QStringList{};
    QTest::newRow("rows in the order asked, with numbers")
        << "SELECT CatDesc, length(CatDesc) FROM Cat WHERE CatDesc <> ? ORDER BY CatDesc DESC"
        << QVariantList{"All Categories"} << QStringList{"Tapes|5", "Books|5"};
    QTest::newRow("no row") << "SELECT CatDesc FROM Cat WHERE CatNumb < ?" << QVariantList{0} << QStringList{};
}

void TestEngines::aStatementGivesTheSameRowsOnEitherEngine()
{
    QFETCH(QString, sql);
    QFETCH(QVariantList, values);
    QFETCH(QStringList, rows);
    store::Statement statement(db->connection(), sql);
    statement.bindAll(values);

    QStringList given;
    // step() is true while there is a row to read and false after the last, so a query without
    // rows leaves the list empty.
    while (statement.step()) {
        QStringList columns;
        for (int c = 0; c < statement.columnCount(); ++c)
            columns.append(statement.value(c).toString());
        given.append(columns.join(QLatin1Char('|')));
    }

    QCOMPARE(given, rows);
}

void TestEngines::aStatementRunsAgainWithNewValuesAndCountsWhatItWrote()
{
    store::Statement rename(db->connection(), QStringLiteral("UPDATE Cat SET CatDesc = ? WHERE CatDesc = ?"));
    rename.bindAll({QStringLiteral("Novels"), QStringLiteral("Books")});
    rename.run();
    QCOMPARE(rename.changes(), 1);
    // The reset must come before the new values: SQLite refuses to bind to a statement that has
    // been stepped and not reset.
    rename.reset();
    rename.bindAll({QStringLiteral("Maps"), QStringLiteral("Globes")});
    rename.run();
    // No category is called Globes, so the count must drop from 1 to 0; a count left over from the
    // first run would show here.
    QCOMPARE(rename.changes(), 0);

    store::Statement count(db->connection(), QStringLiteral("SELECT count(*) AS named FROM Cat WHERE CatDesc = ?"));
    // Places are numbered from 1, while the columns read below are numbered from 0.
    count.bind(1, QStringLiteral("Novels"));
    QVERIFY(count.step());
    QCOMPARE(count.int64(0), 1);
    // Compared in small letters, so an engine may spell the alias in another letter case.
    QCOMPARE(count.columnName(0).toLower(), QStringLiteral("named"));
    count.reset();
    count.bind(1, QStringLiteral("Books"));
    QVERIFY(count.step());
    QCOMPARE(count.int64(0), 0);
}

// A walk over many rows reads each column into the value that held it in the row before; what it
// reads must be what value() gives, whatever that value held and whoever still holds a copy.
void TestEngines::aValueReadIntoTheOneBeforeIsTheValueItself()
{
    // Each text after the first fits into the room of the one before, but for the one read while
    // the text before is still held elsewhere, which must stay as it was.
    const QVariantList values{QStringLiteral("a rather long text to leave room behind it"),
                              QString(QChar(0xFEFF)) + QStringLiteral("after a byte-order mark"),
                              QStringLiteral("\u00e9t\u00e9 \U0001F600 \u4e2d"), QStringLiteral("short"),
                              QStringLiteral("held"), QString(), QVariant(), qint64(42), QStringLiteral("text again"),
                              QStringLiteral("")};
    // Index of "held" in the list. When it is read, the variant still contains "short" from index
    // 3.
    constexpr qsizetype ReadWhileHeld = 4;
    store::Statement statement(db->connection(), QStringLiteral("SELECT ?"));
    QVariant into;
    for (qsizetype i = 0; i < values.size(); ++i) {
        statement.reset();
        statement.bind(1, values.at(i));
        QVERIFY(statement.step());
        // QString shares its characters between copies, so this one points at the same text as the
        // variant. Overwriting that text in place would change it too.
        const QString held = i == ReadWhileHeld ? into.toString() : QString();
        // Building from pointer and length makes a real copy. A plain assignment would share the
        // text as well, and the last comparison would then pass even after an overwrite.
        const QString heldAsItWas(held.constData(), held.size());
        statement.readInto(0, into);
        QCOMPARE(into, statement.value(0));
        // QVariants of different number types can compare equal, so the type is checked
        // separately.
        QCOMPARE(into.typeId(), statement.value(0).typeId());
        QCOMPARE(held, heldAsItWas);
    }
}

void TestEngines::columnsReadTheSameOnEitherEngine_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<bool>("isKey");
    QTest::newRow("a title's key") << "Tit" << "TitID" << true << true;
    // The same column name is a key in Cat but not here, so the key mark has to come from the
    // table asked about.
    QTest::newRow("a title's category number") << "Tit" << "CatNumb" << true << false;
    QTest::newRow("a title's name") << "Tit" << "TitleName" << false << false;
    QTest::newRow("a category's key") << "Cat" << "CatNumb" << true << true;
    // Without quotes, SQL would read this name as Address minus 1.
    QTest::newRow("a setting whose name needs quotes") << "Lab" << "Address-1" << false << false;
}

void TestEngines::columnsReadTheSameOnEitherEngine()
{
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(bool, isNumber);
    QFETCH(bool, isKey);
    const auto columns = db->connection().columnsOf(table);
    const auto found = std::find_if(columns.begin(), columns.end(),
                                    [&](const store::Connection::Column &c) { return c.name.compare(column, Qt::CaseInsensitive) == 0; });

    // Checked before the iterator is used; a failure leaves the test here and prints the missing
    // column's name.
    QVERIFY2(found != columns.end(), qPrintable(column));
    QCOMPARE(found->isNumber, isNumber);
    QCOMPARE(found->isKey, isKey);
    // The name reads back in a statement as the engine spells it.
    store::Statement read(db->connection(), QStringLiteral("SELECT %1 FROM %2").arg(db->connection().quoted(found->name),
                                                                                    db->connection().quoted(table)));
    // The answer is ignored because a table may be empty; the point is that the quoted names run
    // as a statement.
    read.step();
}

void TestEngines::aTableIsFoundByItsNameInAnyLetterCase_data()
{
    QTest::addColumn<QString>("asked");
    QTest::addColumn<bool>("found");
    QTest::newRow("as the program names it") << "Tit" << true;
    QTest::newRow("in small letters") << "tit" << true;
    QTest::newRow("in capitals") << "PEO" << true;
    // Begins with the name of a real table, so a match on the first letters alone would fail here.
    QTest::newRow("no such table") << "Titles" << false;
    QTest::newRow("a name that is a statement") << "Tit; DROP TABLE Tit" << false;
}

void TestEngines::aTableIsFoundByItsNameInAnyLetterCase()
{
    QFETCH(QString, asked);
    QFETCH(bool, found);

    const QString named = db->connection().tableNamed(asked);

    QCOMPARE(named.compare(asked, Qt::CaseInsensitive) == 0, found);
    // The comparison above would also accept some other table's name, such as "Tit" for "Titles";
    // an unknown name must give empty text.
    QVERIFY(found || named.isEmpty());
    // init() adds no titles, so the count is 0, and the query can only answer if the table still
    // exists after the lookup.
    QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM Tit")).toInt(), 0);
}

QTEST_GUILESS_MAIN(TestEngines)
#include "tst_engines.moc"
