// A record set that reads by screen must show, wherever the view moves, the rows a record set
// that reads every key shows; and after a change made here or elsewhere, what the store holds.
#include "store/DataControl.h"
#include "library/TitleLists.h"
#include "store/TextKeys.h"
#include "support/TestDatabase.h"

#include <QTest>

#include <memory>

using namespace lw;
using store::DataControl;

namespace {

const QString TitleName = QStringLiteral("TitleName");
// Enough titles for several blocks of rows, with each name three times so that rows sorting
// alike meet at the edges of blocks.
constexpr int TitleCount = 120;
constexpr int Names = 40;
// The category the fixture adds first, after the library's own.
constexpr qint64 Books = 2;


enum class Moves { Forward, Backward, Jumping };

// The rows a view asks for, in the order it asks.
QList<int> rowsAsked(Moves moves, int count)
{
    QList<int> rows;
    if (moves == Moves::Forward || moves == Moves::Backward) {
        // For 120 rows, Forward asks for 0 to 119 and Backward for 119 down to 0, so the two enter
        // each block from opposite ends.
        for (int row = 0; row < count; ++row)
            rows.append(moves == Moves::Forward ? row : count - 1 - row);
        return rows;
    }
    // A drag of the scroll bar to the middle, a screen up from there, the end, back to the top.
    for (const int start : {count / 2, count / 2 - 40, count - 1, 0, count * 3 / 4, count / 4}) {
        // Ten rows from each start, cut off at the end of the list. With 120 rows the starts are
        // 60, 20, 119, 0, 90 and 30, so 119 gives a single row. In a list of under 80 rows count /
        // 2 - 40 is negative, and that start adds nothing.
        for (int row = start; row >= 0 && row < count && row < start + 10; ++row)
            rows.append(row);
    }
    // Then upwards one row at a time: with 120 rows, 59 down to 21. Rows 59 to 40 have not been
    // asked for yet, while 39 to 21 have.
    for (int row = count / 2 - 1; row >= 0 && row > count / 2 - 40; --row)
        rows.append(row);
    return rows;
}

} // namespace

// Lets a QTest data column carry the enum. The macro has to stand at global scope, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(Moves)

class TestScreenReading : public QObject {
    Q_OBJECT

private slots:
    // QTest runs init() and cleanup() around each data row, so a row that renames or deletes
    // titles leaves nothing behind for the next.
    void init();
    void cleanup();

    void showsTheRowsOfReadingEveryKey_data();
    void showsTheRowsOfReadingEveryKey();
    void findsWhereReadingEveryKeyFinds_data();
    void findsWhereReadingEveryKeyFinds();
    void walkReadsEveryRowInOrder_data();
    void walkReadsEveryRowInOrder();
    void showsWhatTheStoreHoldsAfterChanges_data();
    void showsWhatTheStoreHoldsAfterChanges();

private:
    std::unique_ptr<DataControl> control(const store::RecordSource &source, bool byScreen);
    static QStringList names(DataControl &data);
    static QList<qint64> keys(DataControl &data);

    // The record sets are locals of the test functions, so they are gone before cleanup() drops
    // the database they read.
    std::unique_ptr<test::TestDatabase> db;
};

void TestScreenReading::init()
{
    db = std::make_unique<test::TestDatabase>();
    // The sources below filter by the constant, so a different key must stop the test here and not
    // show up later as a wrong list. Books therefore has to be added before Tapes.
    QCOMPARE(db->addCategory(QStringLiteral("Books")), Books);
    db->addCategory(QStringLiteral("Tapes"));
    db->execute(QStringLiteral("BEGIN"));
    // Stored out of their order by name, some of them out and some tapes.
    for (int i = 0; i < TitleCount; ++i) {
        // 37 shares no factor with 120, so n takes each value from 0 to 119 once, scattered: 0,
        // 37, 74, 111, 28 and so on. A name repeats at n, n + 40 and n + 80. As 40 divides by 4,
        // the three titles of a name share a category; as it does not divide by 3, exactly one of
        // them is out. That makes 90 books and 30 tapes, 80 titles in and 40 out, and 60 books in.
        const int n = (i * 37) % TitleCount;
        // Numbers are padded to two digits, so that 7 becomes "Title 07" and sorting as text
        // agrees with sorting by number.
        db->addTitle(QStringLiteral("Title %1").arg(n % Names, 2, 10, QLatin1Char('0')),
                     n % 4 == 0 ? QStringLiteral("Tapes") : QStringLiteral("Books"),
                     {{QStringLiteral("Status"), n % 3 == 0 ? QStringLiteral("Out") : QStringLiteral("In")}});
    }
    db->execute(QStringLiteral("COMMIT"));
}

void TestScreenReading::cleanup()
{
    db.reset();
}

// Builds a record set that is ready to be asked for rows. The way of reading is chosen before the
// source is set and refreshed, so that the first reading already goes by it. With byScreen false
// the default stays, which the tests take as the standard to compare with.
std::unique_ptr<DataControl> TestScreenReading::control(const store::RecordSource &source, bool byScreen)
{
    auto data = std::make_unique<DataControl>(db->connection());
    if (byScreen)
        data->readByScreen();
    data->setRecordSource(source);
    data->refresh();
    return data;
}

// Asks for rows from the top to the end, so a record set reading by screen has to pass through all
// its blocks.
QList<qint64> TestScreenReading::keys(DataControl &data)
{
    QList<qint64> all;
    for (int row = 0; row < data.recordCount(); ++row)
        all.append(data.keyAt(row));
    return all;
}

QStringList TestScreenReading::names(DataControl &data)
{
    QStringList all;
    for (int row = 0; row < data.recordCount(); ++row)
        all.append(data.valueAt(row, TitleName).toString());
    return all;
}

void TestScreenReading::showsTheRowsOfReadingEveryKey_data()
{
    QTest::addColumn<store::RecordSource>("source");
    QTest::addColumn<Moves>("moves");
    // Two thirds of the titles without a name, which both engines sort apart from the named (each
    // at its own end), so that a block read by its place holds both.
    QTest::addColumn<bool>("someUnnamed");
    const std::pair<const char *, store::RecordSource> sources[] = {
        {"every title", titles::list(std::nullopt, titles::Status::All)},
        {"titles in", titles::list(std::nullopt, titles::Status::In)},
        {"one category", titles::list(Books, titles::Status::All)},
        {"one category by its bound name, by key", titles::namingCategory(QStringLiteral("Books"))},
    };
    for (const auto &[name, source] : sources) {
        QTest::addRow("%s, forward", name) << source << Moves::Forward << false;
        QTest::addRow("%s, backward", name) << source << Moves::Backward << false;
        QTest::addRow("%s, jumping", name) << source << Moves::Jumping << false;
        QTest::addRow("%s, jumping, most without a name", name) << source << Moves::Jumping << true;
    }
}

void TestScreenReading::showsTheRowsOfReadingEveryKey()
{
    QFETCH(store::RecordSource, source);
    QFETCH(Moves, moves);
    QFETCH(bool, someUnnamed);
    // Done before either record set is built, so that both read the same names. The titles whose
    // key divides by 3 keep theirs.
    if (someUnnamed)
        db->execute(QStringLiteral("UPDATE Tit SET TitleName = NULL WHERE TitID % 3 <> 0"));
    const auto everyKey = control(source, false);
    const auto byScreen = control(source, true);
    // The counts have to agree first, because the rows to ask for are worked out from one record
    // set and asked of both.
    QCOMPARE(byScreen->recordCount(), everyKey->recordCount());
    // A list that fits in one block would pass without a block's edge being crossed, so a larger
    // BlockRows needs a larger TitleCount.
    QVERIFY(everyKey->recordCount() > store::KeysetPages::BlockRows);

    for (const int row : rowsAsked(moves, everyKey->recordCount())) {
        // The name alone would not tell rows apart, since titles share names. Comparing keys shows
        // that rows sorting alike also come in the same order.
        QCOMPARE(byScreen->keyAt(row), everyKey->keyAt(row));
        QCOMPARE(byScreen->valueAt(row, TitleName), everyKey->valueAt(row, TitleName));
    }
    // Just outside the list there is no row: one past the end gives an invalid value, and the row
    // before the first gives key 0.
    QVERIFY(!byScreen->valueAt(byScreen->recordCount(), TitleName).isValid());
    QCOMPARE(byScreen->keyAt(-1), 0);
}

void TestScreenReading::findsWhereReadingEveryKeyFinds_data()
{
    QTest::addColumn<store::RecordSource>("source");
    QTest::addColumn<QString>("typed"); // a letter jump or search; none: the title numbered
    QTest::addColumn<qint64>("number");
    const store::RecordSource all = titles::list(std::nullopt, titles::Status::All);
    QTest::newRow("the first name") << all << "T" << qint64(0);
    QTest::newRow("a name early in the list") << all << "Title 07" << qint64(0);
    QTest::newRow("a name late in the list") << all << "Title 35" << qint64(0);
    QTest::newRow("the last name") << all << "Title 39" << qint64(0);
    QTest::newRow("a name late in the in list") << titles::list(std::nullopt, titles::Status::In) << "Title 33" << qint64(0);
    QTest::newRow("past every name") << all << "zz" << qint64(0);
    // If keys count from 1 in the order of adding, title 110 has i = 109 and n = 4033 % 120 = 73,
    // which is a book named "Title 33", far down a list by name.
    QTest::newRow("by number, late in a category") << titles::list(Books, titles::Status::All) << "" << qint64(110);
    QTest::newRow("by number, in a list by key") << titles::namingCategory(QStringLiteral("Books")) << "" << qint64(90);
}

void TestScreenReading::findsWhereReadingEveryKeyFinds()
{
    QFETCH(store::RecordSource, source);
    QFETCH(QString, typed);
    QFETCH(qint64, number);
    // An empty typed text chooses the search by number; otherwise the number is not used.
    const RowLookup lookup = typed.isEmpty() ? titles::titleNumbered(number) : titles::atOrAfter(db->connection(), typed);
    const auto everyKey = control(source, false);
    const auto byScreen = control(source, true);
    // Both start from the same row, and not the first, so that the positions compared below also
    // show where a search that finds nothing leaves the record set.
    everyKey->moveTo(5);
    byScreen->moveTo(5);

    QCOMPARE(byScreen->findFirst(lookup.condition, lookup.values), everyKey->findFirst(lookup.condition, lookup.values));

    QCOMPARE(byScreen->position(), everyKey->position());
    QCOMPARE(byScreen->field(QStringLiteral("TitID")), everyKey->field(QStringLiteral("TitID")));
    // The third row from the end, 117 of 120 rows, is looked up by its key alone and must be found
    // at that same place.
    const qint64 key = everyKey->keyAt(everyKey->recordCount() - 3);
    QCOMPARE(byScreen->moveToKey(key), true);
    QCOMPARE(byScreen->position(), everyKey->recordCount() - 3);
    QCOMPARE(byScreen->moveToKey(0), false);
}

void TestScreenReading::walkReadsEveryRowInOrder_data()
{
    QTest::addColumn<int>("from");
    QTest::newRow("from the first row") << 0;
    // Rows count from 0, so row BlockRows is the first of the second block, and this walk starts
    // with five rows of its block above it.
    QTest::newRow("from within the second block") << store::KeysetPages::BlockRows + 5;
    QTest::newRow("from the last row") << TitleCount - 1;
}

void TestScreenReading::walkReadsEveryRowInOrder()
{
    QFETCH(int, from);
    const auto everyKey = control(titles::list(std::nullopt, titles::Status::All), false);
    const auto byScreen = control(titles::list(std::nullopt, titles::Status::All), true);
    QStringList expected = names(*everyKey).mid(from);

    byScreen->moveTo(from);
    QStringList walked;
    // The callback runs with each record current in turn, so field() gives that record's name. The
    // walk starts at the current record and not at the top, which is why the expected names are
    // cut with mid(from); from the last row one name remains.
    byScreen->walkToEnd([&] { walked.append(byScreen->field(TitleName).toString()); });

    QCOMPARE(walked, expected);
    QVERIFY(byScreen->eof());
}

void TestScreenReading::showsWhatTheStoreHoldsAfterChanges_data()
{
    QTest::addColumn<QString>("change");
    // The difference in the number of rows, not the number itself.
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("current");
    // The in list of Books holds 60 titles; the current one is the 41st. "=" stands for its name,
    // and a position of -2 for the last row.
    QTest::newRow("a title added here takes its place") << "add Aardvark" << 1 << 0 << "Aardvark";
    QTest::newRow("a title renamed here moves where it sorts") << "rename Zulu" << 0 << -2 << "Zulu";
    // The record set still counts 60 rows, although the store's own in list is down to 59.
    QTest::newRow("a title checked out here stays where it was") << "check out" << 0 << 40 << "=";
    QTest::newRow("a title added here that the list leaves out stays in sight") << "add Abacus out" << 1 << -2 << "Abacus";
    // Here -1 is a real position, that of no current row, which is why the last row is written as
    // -2.
    QTest::newRow("a title deleted here leaves the list, standing between rows") << "delete" << -1 << -1 << "";
    QTest::newRow("a title added elsewhere shows once read again") << "add Aaron elsewhere" << 1 << 0 << "Aaron";
    // The row above the current one goes, so the same title moves from position 40 to 39.
    QTest::newRow("a title deleted elsewhere is gone once read again") << "delete elsewhere" << -1 << 39 << "=";
}

void TestScreenReading::showsWhatTheStoreHoldsAfterChanges()
{
    QFETCH(QString, change);
    QFETCH(int, count);
    QFETCH(int, position);
    QFETCH(QString, current);
    const store::RecordSource source = titles::list(Books, titles::Status::In);
    const auto data = control(source, true);
    const int before = data->recordCount();
    data->moveTo(40);
    // Key and name are taken before the change, since afterwards row 40 may hold another title.
    const qint64 atForty = data->keyAt(40);
    if (current == QLatin1String("="))
        current = data->field(TitleName).toString();

    // The second word of the change: "add Abacus out" gives "Abacus". Only the add and rename
    // branches use it.
    const QString changedName = change.section(QLatin1Char(' '), 1, 1);
    // An add marked "elsewhere" must fall through to the later add branch, which writes past the
    // record set. "delete elsewhere" likewise differs from plain "delete" and ends in the last
    // branch.
    if (change.startsWith(QLatin1String("add")) && !change.endsWith(QLatin1String("elsewhere"))) {
        data->addNew();
        data->update({{TitleName, changedName}, {QStringLiteral("CatDesc"), QStringLiteral("Books")},
                      {QStringLiteral("CatNumb"), Books},
                      {QStringLiteral("Status"), change.endsWith(QLatin1String("out")) ? QStringLiteral("Out") : QStringLiteral("In")}});
    } else if (change.startsWith(QLatin1String("rename"))) {
        data->edit();
        data->update({{TitleName, changedName}});
    } else if (change == QLatin1String("check out")) {
        data->edit();
        data->update({{QStringLiteral("Status"), QStringLiteral("Out")}});
    } else if (change == QLatin1String("delete")) {
        data->deleteCurrent();
    } else if (change.startsWith(QLatin1String("add"))) {
        // Written through the fixture, so the record set learns of the title only from
        // followChanges(). Aaron sorts before the other names, so moveFirst() must land on it.
        db->addTitle(changedName, QStringLiteral("Books"));
        data->followChanges();
        data->moveFirst();
    } else {
        db->execute(QStringLiteral("DELETE FROM Tit WHERE TitID = %1").arg(data->keyAt(39)));
        data->followChanges();
    }

    QCOMPARE(data->recordCount(), before + count);
    QCOMPARE(data->position(), position == -2 ? data->recordCount() - 1 : position);
    QCOMPARE(data->field(TitleName).toString(), current);
    // Every other row is listed as a fresh reading of the store lists it, once each.
    const auto fresh = control(source, false);
    QList<qint64> shown = keys(*data);
    const QList<qint64> stored = keys(*fresh);
    if (change == QLatin1String("check out") || change.endsWith(QLatin1String("out"))) {
        // The current title is out, so a fresh list lacks it while this one still shows it. It is
        // taken from the shown keys once; a second copy would make the comparison below fail.
        const qint64 kept = data->field(QStringLiteral("TitID")).toLongLong();
        QVERIFY(!stored.contains(kept));
        QVERIFY(shown.removeOne(kept));
    }
    QCOMPARE(shown, stored);
    if (change == QLatin1String("check out")) {
        // A search must find the checked-out title at its old row too, although the store's in
        // list no longer holds it.
        const RowLookup kept = titles::titleNumbered(atForty);
        QVERIFY(data->findFirst(kept.condition, kept.values));
        QCOMPARE(data->position(), 40);
    }
}

// The tests need no screen, so a main function without a GUI will do. The class is declared in
// this source file, so its moc output has to be included here.
QTEST_GUILESS_MAIN(TestScreenReading)
#include "tst_screenreading.moc"
