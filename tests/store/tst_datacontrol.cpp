/*
 * Runs a DataControl, a record set with a current row, through reading, moving, finding, walking,
 * adding, editing and deleting, and tests Snapshot and ReadOnlyList on the same kind of data.
 * Before each test row init stores six titles in a new database; control then lists some of them
 * and names reads the list back. A change through the control counts as made here and is placed at
 * once, while one through db is made elsewhere and leaves the list's rows and order alone until it
 * is read again. Data functions run before init, so they must not touch db.
 */
#include "store/DataControl.h"
#include "store/ReadOnlyList.h"
#include "library/TitleLists.h"
#include "library/CategoryLists.h"
#include "library/PeopleLists.h"
#include "store/Snapshot.h"
#include "store/StoreError.h"
#include "store/TextKeys.h"
#include "support/TestDatabase.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace lw;
using store::DataControl;
using store::Snapshot;
using store::StoreError;

namespace {

// The condition of a letter jump or a search, as titles::atOrAfter makes it.
const QString AtOrAfter = QStringLiteral("TitSort >= ?");

// The bound value of a letter jump or a search for this text, on this run's engine.
QVariantList atOrAfter(const char *text)
{
    // Data functions call this before init has made db, so it asks the static onServer and not a
    // connection. A server is given the normalised text itself; the other engine is given a sort
    // key made from it.
    const QString typed = QString::fromUtf8(text);
    return {lw::test::TestDatabase::onServer() ? QVariant(lw::store::textkeys::normalised(typed))
                                               : QVariant(lw::store::textkeys::sortKeyAtOrAfter(typed))};
}


const QString TitleName = QStringLiteral("TitleName");

// Titles in the order they were stored; by name they run apple pie, Kite, Mango, middle march,
// Nomad, Zebra Tales.
const QStringList StoredTitles{QStringLiteral("middle march"), QStringLiteral("Zebra Tales"), QStringLiteral("apple pie"),
                               QStringLiteral("Mango"), QStringLiteral("Kite"), QStringLiteral("Nomad")};

} // namespace

class TestDataControl : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void refreshMakesTheFirstRowCurrent_data();
    void refreshMakesTheFirstRowCurrent();
    void emptyRecordSetStandsAtBothEnds_data();
    void emptyRecordSetStandsAtBothEnds();
    void movesWalkTheRecordSetAndStopAtItsEnds();

    void findFirstLandsOnTheFirstMatchInTheRecordSetsOrder_data();
    void findFirstLandsOnTheFirstMatchInTheRecordSetsOrder();
    void findFirstKeepsTheRecordSetsOrderAfterChanges_data();
    void findFirstKeepsTheRecordSetsOrderAfterChanges();
    void findWithoutMatchLeavesTheCurrentRow();
    void walkReadsEveryRowAsTheRecordSetListsIt_data();
    void walkReadsEveryRowAsTheRecordSetListsIt();
    void walkAfreshReadsTheListAgainFromItsFirstRow_data();
    void walkAfreshReadsTheListAgainFromItsFirstRow();
    void walkAfreshCutShortKeepsEveryRow();
    void readOnlyListShowsItsColumnsByKeyInItsOrder();
    void userTextIsOnlyEverAValue_data();
    void userTextIsOnlyEverAValue();

    void addNewShowsTheKeyThatIsStored_data();
    void addNewShowsTheKeyThatIsStored();
    void updatePlacesTheNewRowWhereItSortsAndMakesItCurrent();
    void updateOfAnEditMovesTheRowWhereItSorts();
    void refusedUpdateKeepsThePendingChangeForACorrectedUpdate_data();
    void refusedUpdateKeepsThePendingChangeForACorrectedUpdate();

    void deleteCurrentStandsBetweenRows_data();
    void deleteCurrentStandsBetweenRows();
    void deletingEveryRowEndsAtBothEnds();

    void snapshotIsACopyTakenWhenOpened();
    void snapshotFindsWithTheStoresComparison_data();
    void snapshotFindsWithTheStoresComparison();
    void emptySnapshotStandsAtBothEnds();

private:
    std::unique_ptr<DataControl> control(store::RecordSource source, const QVariantList &values = {});
    static QStringList names(const DataControl &data);
    qint64 storedTitles() { return db->scalar(QStringLiteral("SELECT count(*) FROM Tit")).toLongLong(); }

    std::unique_ptr<test::TestDatabase> db;
};

void TestDataControl::init()
{
    db = std::make_unique<test::TestDatabase>();
    db->addCategory(QStringLiteral("Books"));
    // The new database already holds one category, so Tapes is stored third and gets the number 3
    // that the lists by number ask for.
    db->addCategory(QStringLiteral("Tapes"));
    for (const QString &name : StoredTitles) {
        const bool tape = name == QLatin1String("Mango") || name == QLatin1String("Kite");
        db->addTitle(name, tape ? QStringLiteral("Tapes") : QStringLiteral("Books"));
    }
}

void TestDataControl::cleanup()
{
    db.reset();
}

// The control is built on db's connection, so it must be gone before cleanup drops db. As a local
// of the test function it is.
std::unique_ptr<DataControl> TestDataControl::control(store::RecordSource source, const QVariantList &values)
{
    auto data = std::make_unique<DataControl>(db->connection());
    // The source's own values stay in front, so those passed here fill the place markers that come
    // after them.
    source.values += values;
    data->setRecordSource(std::move(source));
    data->refresh();
    return data;
}

// Rows are read by number and not by moving, so the current row under test stays where it was.
QStringList TestDataControl::names(const DataControl &data)
{
    QStringList all;
    for (int row = 0; row < data.recordCount(); ++row)
        all.append(data.valueAt(row, TitleName).toString());
    return all;
}

void TestDataControl::refreshMakesTheFirstRowCurrent_data()
{
    QTest::addColumn<store::RecordSource>("source");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QStringList>("expected");
    // Letter case does not count in this order. By character code the capitals would come first:
    // Kite, Mango, Nomad, Zebra Tales, apple pie, middle march.
    QTest::newRow("ordered by name") << titles::list(std::nullopt, titles::Status::All) << QVariantList{}
                                     << QStringList{"apple pie", "Kite", "Mango", "middle march", "Nomad", "Zebra Tales"};
    QTest::newRow("the table as stored") << titles::asStored() << QVariantList{} << StoredTitles;
    QTest::newRow("one category by its bound description") << titles::namingCategory("books") << QVariantList{}
                                                           << QStringList{"middle march", "Zebra Tales", "apple pie", "Nomad"};
    QTest::newRow("one category by number, in") << titles::list(3, titles::Status::In) << QVariantList{}
                                                << QStringList{"Kite", "Mango"};
}

void TestDataControl::refreshMakesTheFirstRowCurrent()
{
    QFETCH(store::RecordSource, source);
    QFETCH(QVariantList, values);
    QFETCH(QStringList, expected);

    const auto data = control(source, values);

    QCOMPARE(names(*data), expected);
    // After a refresh the control stands on the first row and not before it, so a caller can read
    // fields without a first move.
    QVERIFY(data->hasCurrent());
    QVERIFY(!data->bof());
    QVERIFY(!data->eof());
    QCOMPARE(data->position(), 0);
    QCOMPARE(data->field(TitleName).toString(), expected.first());
}

void TestDataControl::emptyRecordSetStandsAtBothEnds_data()
{
    QTest::addColumn<store::RecordSource>("source");
    QTest::addColumn<QVariantList>("values");
    QTest::newRow("no title is out") << titles::list(std::nullopt, titles::Status::Out) << QVariantList{};
    QTest::newRow("no title of that category") << titles::namingCategory("Maps") << QVariantList{};
    QTest::newRow("an empty table") << people::asStored() << QVariantList{};
}

void TestDataControl::emptyRecordSetStandsAtBothEnds()
{
    QFETCH(store::RecordSource, source);
    QFETCH(QVariantList, values);
    const auto data = control(source, values);

    // The checks come before the move, so the first round tests the state after the refresh and
    // each later round the state that the move before it left. On an empty set no move may make a
    // row current or leave either end.
    for (const auto &move : {&DataControl::moveFirst, &DataControl::moveLast, &DataControl::moveNext, &DataControl::movePrevious}) {
        QCOMPARE(data->recordCount(), 0);
        QVERIFY(data->bof());
        QVERIFY(data->eof());
        QVERIFY(!data->hasCurrent());
        QVERIFY(!data->field(TitleName).isValid());
        (data.get()->*move)();
    }
}

void TestDataControl::movesWalkTheRecordSetAndStopAtItsEnds()
{
    const auto data = control(titles::list(std::nullopt, titles::Status::All));
    QStringList walked;
    for (; !data->eof(); data->moveNext())
        walked.append(data->field(TitleName).toString());
    QCOMPARE(walked, names(*data));
    // Past the last row eof is set and no row is current, yet bof stays false because the set has
    // rows.
    QVERIFY(!data->hasCurrent());
    QVERIFY(!data->bof());

    // From past the end one step back lands on the last row. The same holds before the first row,
    // where one step on lands on apple pie.
    data->movePrevious();
    QCOMPARE(data->field(TitleName).toString(), QStringLiteral("Zebra Tales"));
    data->moveFirst();
    data->movePrevious();
    QVERIFY(data->bof());
    QVERIFY(!data->hasCurrent());
    data->moveNext();
    QCOMPARE(data->field(TitleName).toString(), QStringLiteral("apple pie"));

    data->moveTo(2);
    QCOMPARE(data->field(TitleName).toString(), QStringLiteral("Mango"));
    // Valid rows run from 0 to 5, so 6 and -1 are both ignored and the position stays at 2.
    data->moveTo(6);
    data->moveTo(-1);
    QCOMPARE(data->position(), 2);
    data->moveLast();
    QCOMPARE(data->position(), 5);
}

// The title expected is the first one in the list's own order that sorts at or after the typed
// text. In a list by name that is the nearest title; in stored order it can be one much further on
// in the alphabet.
void TestDataControl::findFirstLandsOnTheFirstMatchInTheRecordSetsOrder_data()
{
    QTest::addColumn<store::RecordSource>("source");
    QTest::addColumn<QVariantList>("sourceValues");
    QTest::addColumn<QString>("criteria");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QString>("expected");
    QTest::newRow("letter jump in the list by name") << titles::list(std::nullopt, titles::Status::All) << QVariantList{} << AtOrAfter
                                                     << atOrAfter("N") << "Nomad";
    QTest::newRow("search ignores letter case") << titles::list(std::nullopt, titles::Status::All) << QVariantList{} << AtOrAfter
                                                << atOrAfter("MIDDLE") << "middle march";
    QTest::newRow("search between two names") << titles::list(std::nullopt, titles::Status::All) << QVariantList{} << AtOrAfter
                                              << atOrAfter("Man") << "Mango";
    // Stored order starts with middle march and Zebra Tales. M comes before N and Z after it, so
    // the search stops at Zebra Tales although Nomad is closer by name.
    QTest::newRow("letter jump in the table as stored") << titles::asStored() << QVariantList{}
                                                        << AtOrAfter << atOrAfter("N") << "Zebra Tales";
    QTest::newRow("search in the table as stored") << titles::asStored() << QVariantList{} << AtOrAfter
                                                   << atOrAfter("b") << "middle march";
    QTest::newRow("letter jump in one category") << titles::namingCategory("Books") << QVariantList{}
                                                 << AtOrAfter << atOrAfter("N") << "Zebra Tales";
    QTest::newRow("search in one category, in, by name") << titles::list(3, titles::Status::In) << QVariantList{}
                                                         << AtOrAfter << atOrAfter("L") << "Mango";
}

void TestDataControl::findFirstLandsOnTheFirstMatchInTheRecordSetsOrder()
{
    QFETCH(store::RecordSource, source);
    QFETCH(QVariantList, sourceValues);
    QFETCH(QString, criteria);
    QFETCH(QVariantList, values);
    QFETCH(QString, expected);
    const auto data = control(source, sourceValues);
    // Starting from the last row proves that the search begins at the first row and not at the
    // current one.
    data->moveLast();

    QVERIFY(data->findFirst(criteria, values));

    QVERIFY(!data->noMatch());
    QCOMPARE(data->field(TitleName).toString(), expected);
    QCOMPARE(data->position(), names(*data).indexOf(expected));
}

void TestDataControl::findFirstKeepsTheRecordSetsOrderAfterChanges_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("criteria");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<int>("expectedRow");
    QTest::addColumn<QString>("expected");
    // The record set runs apple pie, Kite, Mango, middle march, Nomad, Zebra Tales, then what was added.
    QTest::newRow("a title added here is found where it sorts")
        << "add Aardvark" << AtOrAfter << atOrAfter("A") << 0 << "Aardvark";
    QTest::newRow("a title added here that sorts last is found last")
        << "add Zzz Top" << AtOrAfter << atOrAfter("zz") << 6 << "Zzz Top";
    // Without Kite the first rows are apple pie, Mango and middle march, so Moth comes in at 3,
    // before Nomad.
    QTest::newRow("a title renamed here is found where it now sorts")
        << "rename Kite to Moth" << AtOrAfter << atOrAfter("Mo") << 3 << "Moth";
    // The set was read for titles that are in. Kite no longer meets that once it is out, but it
    // keeps row 1 of the set already read.
    QTest::newRow("a title checked out here is still found")
        << "check out Kite" << AtOrAfter << atOrAfter("Ki") << 1 << "Kite";
    // Aardvark is in the table but not among the rows read, so the search must not land on it
    // though it would sort first.
    QTest::newRow("a title added elsewhere is not in the set")
        << "add Aardvark elsewhere" << AtOrAfter << atOrAfter("A") << 0 << "apple pie";
}

void TestDataControl::findFirstKeepsTheRecordSetsOrderAfterChanges()
{
    QFETCH(QString, change);
    QFETCH(QString, criteria);
    QFETCH(QVariantList, values);
    QFETCH(int, expectedRow);
    QFETCH(QString, expected);
    const auto data = control(titles::list(std::nullopt, titles::Status::In));
    // An addition made elsewhere starts with the same word, so the ending is tested too. The name
    // begins after the four characters of the word and its blank: "add Zzz Top" gives "Zzz Top".
    if (change.startsWith(QLatin1String("add")) && !change.endsWith(QLatin1String("elsewhere"))) {
        data->addNew();
        data->update({{TitleName, change.mid(4)}, {QStringLiteral("Status"), QStringLiteral("In")}});
    } else if (change.endsWith(QLatin1String("elsewhere"))) {
        db->addTitle(QStringLiteral("Aardvark"), QStringLiteral("Books"));
    } else {
        // The title Kite is itself the first one at or after the text Kite, so this search stands
        // on that row and the edit below changes it.
        QVERIFY(data->findFirst(AtOrAfter, atOrAfter("Kite")));
        data->edit();
        data->update(change.startsWith(QLatin1String("rename")) ? QVariantMap{{TitleName, QStringLiteral("Moth")}}
                                                                : QVariantMap{{QStringLiteral("Status"), QStringLiteral("Out")}});
    }
    // An update leaves the control on the changed row; moving away shows that the search finds it
    // by itself.
    data->moveLast();

    QVERIFY(data->findFirst(criteria, values));

    QCOMPARE(data->position(), expectedRow);
    QCOMPARE(data->field(TitleName).toString(), expected);
}

void TestDataControl::walkReadsEveryRowAsTheRecordSetListsIt_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("from");
    QTest::addColumn<QStringList>("expected");
    // The record set runs apple pie, Kite, Mango, middle march, Nomad, Zebra Tales.
    QTest::newRow("from the first row") << "" << 0 << QStringList{"apple pie", "Kite", "Mango", "middle march", "Nomad", "Zebra Tales"};
    QTest::newRow("from a row in the middle") << "" << 3 << QStringList{"middle march", "Nomad", "Zebra Tales"};
    QTest::newRow("a title added here comes where it sorts") << "add Aardvark" << 0
                                                            << QStringList{"Aardvark", "apple pie", "Kite", "Mango", "middle march", "Nomad", "Zebra Tales"};
    QTest::newRow("a title renamed here moves where it sorts") << "rename Kite to Zz" << 0
                                                              << QStringList{"apple pie", "Mango", "middle march", "Nomad", "Zebra Tales", "Zz"};
    QTest::newRow("a title deleted here is left out") << "delete Mango" << 0
                                                     << QStringList{"apple pie", "Kite", "middle march", "Nomad", "Zebra Tales"};
    // The set keeps the rows and the order it had when it was read, but not their values. A row
    // added elsewhere is therefore missing, while the two changes below show up in their old
    // places.
    QTest::newRow("a title added elsewhere is not in the set") << "add Lark elsewhere" << 0
                                                              << QStringList{"apple pie", "Kite", "Mango", "middle march", "Nomad", "Zebra Tales"};
    // Aa would sort first, but the order was fixed when the set was read; only the value is new.
    QTest::newRow("a title renamed elsewhere keeps its place") << "rename Kite to Aa elsewhere" << 0
                                                              << QStringList{"apple pie", "Aa", "Mango", "middle march", "Nomad", "Zebra Tales"};
    // The row still counts but its field has no value, so the walk gives an empty text in Mango's
    // place and does not stop there.
    QTest::newRow("a title deleted elsewhere reads as empty") << "delete Mango elsewhere" << 1
                                                             << QStringList{"Kite", "", "middle march", "Nomad", "Zebra Tales"};
}

void TestDataControl::walkReadsEveryRowAsTheRecordSetListsIt()
{
    QFETCH(QString, change);
    QFETCH(int, from);
    QFETCH(QStringList, expected);
    const auto data = control(titles::list(std::nullopt, titles::Status::All));
    if (change == QLatin1String("add Aardvark")) {
        data->addNew();
        data->update({{TitleName, QStringLiteral("Aardvark")}});
    } else if (change == QLatin1String("rename Kite to Zz")) {
        data->moveTo(1);
        data->edit();
        data->update({{TitleName, QStringLiteral("Zz")}});
    } else if (change == QLatin1String("delete Mango")) {
        data->moveTo(2);
        data->deleteCurrent();
    } else if (change == QLatin1String("add Lark elsewhere")) {
        db->addTitle(QStringLiteral("Lark"), QStringLiteral("Books"));
    } else if (change == QLatin1String("rename Kite to Aa elsewhere")) {
        db->execute(QStringLiteral("UPDATE Tit SET TitleName = 'Aa' WHERE TitleName = 'Kite'"));
    } else if (change == QLatin1String("delete Mango elsewhere")) {
        db->execute(QStringLiteral("DELETE FROM Tit WHERE TitleName = 'Mango'"));
    }
    // An addition or a deletion moves the current row, so the start is set after the change. It
    // also comes before the signal is connected, so this move is not counted.
    data->moveTo(from);
    int currentChanges = 0;
    connect(data.get(), &DataControl::currentChanged, this, [&] { ++currentChanges; });

    QStringList walked;
    data->walkToEnd([&] { walked.append(data->field(TitleName).toString()); });

    QCOMPARE(walked, expected);
    QVERIFY(!data->hasCurrent());
    QVERIFY(data->eof());
    // The whole walk is announced as one change of the current row, so a listener runs once even
    // when seven rows were passed.
    QCOMPARE(currentChanges, 1);
}

void TestDataControl::walkAfreshReadsTheListAgainFromItsFirstRow_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("as read") << "" << QStringList{"apple pie", "Kite", "Mango", "middle march", "Nomad", "Zebra Tales"};
    // A plain walk leaves such a title out; here the list is read again, so Lark stands between
    // Kite and Mango.
    QTest::newRow("a title added elsewhere is in the list") << "add Lark elsewhere"
                                                           << QStringList{"apple pie", "Kite", "Lark", "Mango", "middle march", "Nomad", "Zebra Tales"};
    QTest::newRow("a title deleted elsewhere is gone") << "delete Mango elsewhere"
                                                      << QStringList{"apple pie", "Kite", "middle march", "Nomad", "Zebra Tales"};
    QTest::newRow("a title renamed here is where it sorts now") << "rename Kite to Zz"
                                                               << QStringList{"apple pie", "Mango", "middle march", "Nomad", "Zebra Tales", "Zz"};
}

// The printout of a whole list: a refresh and a walk from the first row, in one pass that reads
// only the columns it was asked for.
void TestDataControl::walkAfreshReadsTheListAgainFromItsFirstRow()
{
    QFETCH(QString, change);
    QFETCH(QStringList, expected);
    const auto data = control(titles::list(std::nullopt, titles::Status::All));
    if (change == QLatin1String("add Lark elsewhere")) {
        db->addTitle(QStringLiteral("Lark"), QStringLiteral("Books"));
    } else if (change == QLatin1String("delete Mango elsewhere")) {
        db->execute(QStringLiteral("DELETE FROM Tit WHERE TitleName = 'Mango'"));
    } else if (change == QLatin1String("rename Kite to Zz")) {
        data->moveTo(1);
        data->edit();
        data->update({{TitleName, QStringLiteral("Zz")}});
    }
    // The walk must begin at the first row whatever row is current, here row 3.
    data->moveTo(3);
    QSignalSpy resets(data.get(), &DataControl::rowsReset);
    QSignalSpy moved(data.get(), &DataControl::currentChanged);

    QStringList walked;
    QStringList categories;
    const int name = data->columnIndex(TitleName);
    data->walkAfresh({TitleName}, [&] {
        walked.append(data->currentValueAt(name).toString());
        // Only TitleName was asked for, so CatDesc has no value during the walk and gives one
        // empty text for each row.
        categories.append(data->field(QStringLiteral("CatDesc")).toString());
    });

    QCOMPARE(walked, expected);
    QCOMPARE(categories, QStringList(expected.size(), QString()));
    QVERIFY(data->eof());
    QVERIFY(!data->hasCurrent());
    QCOMPARE(names(*data), expected);
    QCOMPARE(resets.count(), 1);
    QCOMPARE(moved.count(), 1);
}

void TestDataControl::walkAfreshCutShortKeepsEveryRow()
{
    const auto data = control(titles::list(std::nullopt, titles::Status::All));
    db->addTitle(QStringLiteral("Lark"), QStringLiteral("Books"));
    int visited = 0;
    struct Cancelled {};

    // The third visit is row 2, where Lark stands in the list read afresh.
    QVERIFY_THROWS_EXCEPTION(Cancelled, data->walkAfresh({TitleName}, [&] {
        if (++visited == 3)
            throw Cancelled();
    }));

    // All seven rows are there although the callback saw three, so the rest of the list is not
    // lost with the exception.
    QCOMPARE(names(*data), (QStringList{"apple pie", "Kite", "Lark", "Mango", "middle march", "Nomad", "Zebra Tales"}));
    QCOMPARE(data->position(), 2);
    // The limit to one column ends with the walk even when it is broken off: CatDesc reads Books
    // again.
    QCOMPARE(data->field(QStringLiteral("CatDesc")).toString(), QStringLiteral("Books"));
}

void TestDataControl::readOnlyListShowsItsColumnsByKeyInItsOrder()
{
    const qint64 ann = db->addPerson(QStringLiteral("Ann"), QStringLiteral("smith"));
    db->addPerson(QStringLiteral("Bob"), QStringLiteral("Jones"));
    // The empty first name leaves the blank before Young in the shown name. Jones, smith, Young is
    // the order by last name without regard to letter case; by character code smith would come
    // last.
    db->addPerson(QString(), QStringLiteral("Young"));
    store::ReadOnlyList people(db->connection());
    people.setSource(people::borrowers());
    int resets = 0;
    connect(&people, &store::ReadOnlyList::rowsReset, this, [&] { ++resets; });

    people.refresh();

    QCOMPARE(resets, 1);
    QCOMPARE(people.recordCount(), 3);
    QStringList shown;
    for (int row = 0; row < people.recordCount(); ++row)
        shown.append(people.valueAt(row, QStringLiteral("PeoName")).toString());
    QCOMPARE(shown, (QStringList{"Bob Jones", "Ann smith", " Young"}));
    QCOMPARE(people.keyAt(1), ann);
    // Rows run from 0 to 2. A row past the end and, below, a column that the source does not list
    // both give an invalid value and raise no error.
    QVERIFY(!people.valueAt(3, QStringLiteral("PeoName")).isValid());
    QVERIFY(!people.valueAt(0, QStringLiteral("PeoT1")).isValid());

    // A list drawn from a join: the titles that are out, with their borrowers' names as filed now.
    db->execute(QStringLiteral("UPDATE Tit SET Status = 'Out', PeoID = %1 WHERE TitleName IN ('Kite', 'Nomad')").arg(ann));
    store::ReadOnlyList lent(db->connection());
    // Both tables have a PeoID, so names carry their table. Each column pairs the name used for
    // reading with the expression that fills it, and the one value fills the place marker of the
    // condition.
    lent.setSource({.from = QStringLiteral("Tit JOIN Peo ON Peo.PeoID = Tit.PeoID"),
                    .key = QStringLiteral("Tit.TitID"),
                    .columns = {{QStringLiteral("Title"), QStringLiteral("Tit.TitleName")},
                                {QStringLiteral("Borrower"), QStringLiteral("Peo.PeoLname")}},
                    .condition = QStringLiteral("Tit.Status = ?"),
                    .values = {QStringLiteral("Out")},
                    .order = QStringLiteral("Tit.TitleName DESC")});
    lent.refresh();
    QCOMPARE(lent.recordCount(), 2);
    QCOMPARE(lent.valueAt(0, QStringLiteral("Title")).toString(), QStringLiteral("Nomad"));
    QCOMPARE(lent.valueAt(1, QStringLiteral("title")).toString(), QStringLiteral("Kite"));
    QCOMPARE(lent.valueAt(1, QStringLiteral("Borrower")).toString(), QStringLiteral("smith"));
}

void TestDataControl::findWithoutMatchLeavesTheCurrentRow()
{
    const auto data = control(titles::list(std::nullopt, titles::Status::All));
    data->moveTo(3);
    QSignalSpy moved(data.get(), &DataControl::currentChanged);

    // No title sorts at or after zz, as the last is Zebra Tales. The current row must stay and no
    // signal may go out.
    QVERIFY(!data->findFirst(AtOrAfter, atOrAfter("zz")));

    QVERIFY(data->noMatch());
    QCOMPARE(data->position(), 3);
    QCOMPARE(moved.count(), 0);
    QVERIFY(data->findFirst(AtOrAfter, atOrAfter("K")));
    QVERIFY(!data->noMatch());
}

void TestDataControl::userTextIsOnlyEverAValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("apostrophe") << "O'Brien's Guide";
    // Pasted into a statement this text could close the string and drop the table; as a bound
    // value it is a name like another.
    QTest::newRow("statement") << "'); DROP TABLE Tit;--";
    // As a pattern this would match every title, and the next one every name of one character; as
    // a value each matches itself alone.
    QTest::newRow("percent") << "%";
    QTest::newRow("underscore") << "_";
    QTest::newRow("backslash and quotes") << "C:\\\"Temp\"\\";
}

void TestDataControl::userTextIsOnlyEverAValue()
{
    QFETCH(QString, text);
    // The title refers to its category by description, so the category is stored first.
    db->addCategory(text);
    db->addTitle(text, text);
    const qint64 titles = storedTitles();

    const auto inCategory = control(titles::namingCategory(text));
    QCOMPARE(names(*inCategory), QStringList{text});

    const auto all = control(titles::list(std::nullopt, titles::Status::All));
    all->moveLast();
    const RowLookup jump = titles::atOrAfter(db->connection(), text);
    QVERIFY(all->findFirst(jump.condition, jump.values));
    QCOMPARE(all->field(TitleName).toString(), text);

    const auto other = control(titles::list(std::nullopt, titles::Status::All));
    QVERIFY(!other->findFirst(QStringLiteral("CatDesc = ?"), {text + QStringLiteral("x")}));

    QCOMPARE(storedTitles(), titles);
    QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM Cat")).toInt(), 4);
}

void TestDataControl::addNewShowsTheKeyThatIsStored_data()
{
    QTest::addColumn<store::RecordSource>("source");
    QTest::addColumn<QString>("keyColumn");
    QTest::addColumn<QVariantMap>("values");
    QTest::newRow("category") << categories::list() << "CatNumb" << QVariantMap{{"CatDesc", "Maps"}};
    QTest::newRow("person") << people::byName() << "PeoID" << QVariantMap{{"PeoLname", "Smith"}};
    QTest::newRow("title") << titles::list(std::nullopt, titles::Status::All) << "TitID" << QVariantMap{{"TitleName", "Atlas"}};
}

void TestDataControl::addNewShowsTheKeyThatIsStored()
{
    QFETCH(store::RecordSource, source);
    QFETCH(QString, keyColumn);
    QFETCH(QVariantMap, values);
    const auto data = control(source);
    const QString table = data->tableName();
    // The newest row is deleted first: its number must not come back.
    QVariantMap doomed = values;
    // insert replaces the value under the same key, so the doomed row differs from the later one
    // only in its name.
    doomed.insert(values.firstKey(), QStringLiteral("Doomed"));
    const qint64 deleted = db->insert(table, doomed);
    db->execute(QStringLiteral("DELETE FROM %1 WHERE %2 = %3").arg(table, keyColumn).arg(deleted));

    data->addNew();
    // The number is read while the row is still pending and must be the one it is stored under.
    const QVariant shown = data->field(keyColumn);
    data->update(values);

    QVERIFY(shown.isValid());
    // Taking the highest stored number plus one would give the deleted number again; a greater one
    // shows that this does not happen.
    QVERIFY2(shown.toLongLong() > deleted, qPrintable(shown.toString()));
    QCOMPARE(data->field(keyColumn), shown);
    QCOMPARE(db->scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(values.firstKey(), table, keyColumn), {shown}),
             values.first());
}

void TestDataControl::updatePlacesTheNewRowWhereItSortsAndMakesItCurrent()
{
    const auto data = control(titles::list(std::nullopt, titles::Status::All));
    QSignalSpy reset(data.get(), &DataControl::rowsReset);
    data->moveTo(2);

    data->addNew();
    QCOMPARE(data->editState(), DataControl::EditState::Adding);
    QVERIFY(!data->field(TitleName).isValid());
    data->update({{TitleName, QStringLiteral("Aardvark")}, {QStringLiteral("CatDesc"), QStringLiteral("Books")}});

    QCOMPARE(data->editState(), DataControl::EditState::None);
    QCOMPARE(data->recordCount(), 7);
    // Aardvark sorts before apple pie and so takes row 0; the other six move down by one.
    QCOMPARE(data->position(), 0);
    QCOMPARE(data->field(TitleName).toString(), QStringLiteral("Aardvark"));
    QCOMPARE(data->field(QStringLiteral("CatDesc")).toString(), QStringLiteral("Books"));
    QCOMPARE(reset.count(), 1);
    QCOMPARE(storedTitles(), 7);
}

void TestDataControl::updateOfAnEditMovesTheRowWhereItSorts()
{
    const auto data = control(titles::list(std::nullopt, titles::Status::All));
    QSignalSpy reset(data.get(), &DataControl::rowsReset);
    data->moveTo(1);

    data->edit();
    data->update({{TitleName, QStringLiteral("Zulu")}, {QStringLiteral("T1"), QStringLiteral("signed")}});

    // Kite leaves row 1, the four titles after it move up, and Zulu follows Zebra Tales as the
    // last row, number 5.
    QCOMPARE(data->position(), 5);
    QCOMPARE(data->field(TitleName).toString(), QStringLiteral("Zulu"));
    QCOMPARE(data->field(QStringLiteral("t1")).toString(), QStringLiteral("signed"));
    QCOMPARE(reset.count(), 1);
    QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM Tit WHERE TitleName = 'Zulu' AND T1 = 'signed'")).toInt(), 1);
}

void TestDataControl::refusedUpdateKeepsThePendingChangeForACorrectedUpdate_data()
{
    QTest::addColumn<bool>("adding");
    QTest::addColumn<QString>("columnAsWritten");
    QTest::newRow("adding") << true << "PeoLname";
    QTest::newRow("editing") << false << "PeoLname";
    QTest::newRow("column named in other letters") << true << "peolname";
}

void TestDataControl::refusedUpdateKeepsThePendingChangeForACorrectedUpdate()
{
    QFETCH(bool, adding);
    QFETCH(QString, columnAsWritten);
    db->addPerson(QStringLiteral("Ann"), QStringLiteral("Lee"));
    const auto data = control(people::byName());
    // The one person filed above is current after the refresh, so edit takes that row, while
    // addNew starts another.
    if (adding)
        data->addNew();
    else
        data->edit();
    const QVariant key = data->field(QStringLiteral("PeoID"));
    const DataControl::EditState state = data->editState();

    QString refusal;
    try {
        // The last name has 17 letters and a hyphen, 18 characters in all, over the limit of 15.
        // The first name would fit, but one refused value holds back the whole update.
        data->update({{columnAsWritten, QStringLiteral("Featherstonehaugh-")}, {QStringLiteral("PeoFname"), QStringLiteral("Al")}});
    } catch (const StoreError &e) {
        refusal = e.sentence();
    }

    QCOMPARE(refusal, QStringLiteral("Last name can hold at most 15 characters; this one has 18. Nothing was saved."));
    QCOMPARE(data->editState(), state);
    QCOMPARE(data->field(QStringLiteral("PeoID")), key);
    QCOMPARE(db->rows(QStringLiteral("SELECT PeoFname || ' ' || PeoLname FROM Peo")), QStringList{QStringLiteral("Ann Lee")});

    // No second addNew or edit comes before this: the change left pending by the first try is
    // completed. Featherstone has 12 characters and fits.
    data->update({{columnAsWritten, QStringLiteral("Featherstone")}, {QStringLiteral("PeoFname"), QStringLiteral("Al")}});

    QCOMPARE(data->editState(), DataControl::EditState::None);
    QCOMPARE(data->recordCount(), adding ? 2 : 1);
    QCOMPARE(data->field(QStringLiteral("PeoLname")).toString(), QStringLiteral("Featherstone"));
    // A server's sequence moves on at a refused addition, so the key shown now may follow the one offered.
    QCOMPARE(db->scalar(QStringLiteral("SELECT PeoLname FROM Peo WHERE PeoID = ?"), {data->field(QStringLiteral("PeoID"))}).toString(),
             QStringLiteral("Featherstone"));
}

void TestDataControl::deleteCurrentStandsBetweenRows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("following");
    QTest::newRow("first row") << 0 << "Kite";
    QTest::newRow("a middle row") << 2 << "middle march";
    QTest::newRow("last row") << 5 << "";
}

void TestDataControl::deleteCurrentStandsBetweenRows()
{
    QFETCH(int, row);
    QFETCH(QString, following);
    const auto data = control(titles::list(std::nullopt, titles::Status::All));
    QSignalSpy removed(data.get(), &DataControl::rowRemoved);
    data->moveTo(row);

    data->deleteCurrent();

    QCOMPARE(storedTitles(), 5);
    QCOMPARE(data->recordCount(), 5);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.first().first().toInt(), row);
    // After a deletion no row is current. The control stands in the gap, so it is not at bof even
    // when row 0 went, and it is at eof just when nothing follows.
    QVERIFY(!data->hasCurrent());
    QVERIFY(!data->field(TitleName).isValid());
    QVERIFY(!data->bof());
    QCOMPARE(data->eof(), following.isEmpty());
    // With no current row a second deletion is refused, so the next title is not deleted by
    // mistake.
    QVERIFY_THROWS_EXCEPTION(StoreError, data->deleteCurrent());
    QCOMPARE(storedTitles(), 5);

    // One step goes from the gap to the row that has taken the deleted one's number. Without the
    // gap this step would pass over it: after Mango, row 2 must be middle march and not Nomad.
    data->moveNext();
    QCOMPARE(data->eof(), following.isEmpty());
    QCOMPARE(data->field(TitleName).toString(), following);
}

void TestDataControl::deletingEveryRowEndsAtBothEnds()
{
    const auto data = control(titles::namingCategory(QStringLiteral("Tapes")));
    while (!data->eof()) {
        // Deleting and then moving on reaches every row, because the step after a deletion does
        // not skip one. Mango goes, then Kite, and the four titles in Books stay.
        data->deleteCurrent();
        data->moveNext();
    }

    QCOMPARE(data->recordCount(), 0);
    QVERIFY(data->bof());
    QVERIFY(data->eof());
    QCOMPARE(storedTitles(), 4);
}

void TestDataControl::snapshotIsACopyTakenWhenOpened()
{
    // The name before the double colon is looked up among namespaces and types alone, so the
    // variable of the same name does not hide it.
    Snapshot categories(db->connection(), categories::list());
    db->addCategory(QStringLiteral("Aardvarks"));
    db->execute(QStringLiteral("UPDATE Cat SET CatDesc = 'Novels' WHERE CatDesc = 'Books'"));

    // Neither the added Aardvarks nor the new name Novels appears, since the rows and their values
    // were both copied.
    QCOMPARE(categories.recordCount(), 3);
    QStringList seen;
    for (categories.moveFirst(); !categories.eof(); categories.moveNext())
        seen.append(categories.field(QStringLiteral("catdesc")).toString());
    QCOMPARE(seen, (QStringList{"All Categories", "Books", "Tapes"}));

    Snapshot copy = categories;
    copy.moveFirst();
    categories.moveLast();
    QCOMPARE(copy.field(QStringLiteral("CatDesc")).toString(), QStringLiteral("All Categories"));
    QCOMPARE(categories.field(QStringLiteral("CatDesc")).toString(), QStringLiteral("Tapes"));
}

void TestDataControl::snapshotFindsWithTheStoresComparison_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("same letters") << "Tapes" << "Tapes";
    QTest::newRow("capitals") << "BOOKS" << "Books";
    QTest::newRow("the special row in small letters") << "all categories" << "All Categories";
    // Letter case is ignored but blanks are not, so this is no match for Books.
    QTest::newRow("a trailing blank is another name") << "Books " << "";
    QTest::newRow("not on file") << "Maps" << "";
    QTest::newRow("a pattern is no pattern") << "B%" << "";
    QTest::newRow("an apostrophe") << "Books' OR 'a' = 'a" << "";
}

void TestDataControl::snapshotFindsWithTheStoresComparison()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    const RowLookup category = categories::named(typed);
    Snapshot categories(db->connection(), categories::asStored());
    // Standing on the last row first shows two things: a match is sought from the start, and a
    // failed search leaves the row where it was.
    categories.moveLast();
    const QVariant before = categories.field(QStringLiteral("CatDesc"));

    const bool found = categories.findFirst(category.condition, category.values);

    QCOMPARE(found, !expected.isEmpty());
    QCOMPARE(categories.noMatch(), expected.isEmpty());
    // After a match the row's own spelling is read and not the typed one: BOOKS gives Books.
    // Otherwise the earlier row is still current.
    QCOMPARE(categories.field(QStringLiteral("CatDesc")), expected.isEmpty() ? before : QVariant(expected));
}

void TestDataControl::emptySnapshotStandsAtBothEnds()
{
    Snapshot people(db->connection(), people::byName());
    // Each round tests what the round before it left, and the first one the state on opening; init
    // files no people.
    for (const auto &move : {&Snapshot::moveFirst, &Snapshot::moveLast, &Snapshot::moveNext}) {
        QCOMPARE(people.recordCount(), 0);
        QVERIFY(people.bof());
        QVERIFY(people.eof());
        QVERIFY(!people.field(QStringLiteral("PeoLname")).isValid());
        (people.*move)();
    }
    QVERIFY(!people.findFirst(QStringLiteral("PeoLname = ?"), {QStringLiteral("Lee")}));
}

QTEST_GUILESS_MAIN(TestDataControl)
#include "tst_datacontrol.moc"
