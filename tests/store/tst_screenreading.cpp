// A record set that reads by screen must show, wherever the view moves, the rows a record set
// that reads every key shows; and after a change made here or elsewhere, what the store holds.
#include "store/DataControl.h"
#include "library/TitleLists.h"
#include "store/TextKeys.h"
#include "support/TestDatabase.h"

#include <QTest>

#include <QSet>

#include <algorithm>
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
        for (int row = 0; row < count; ++row)
            rows.append(moves == Moves::Forward ? row : count - 1 - row);
        return rows;
    }
    // A drag of the scroll bar to the middle, a screen up from there, the end, back to the top.
    for (const int start : {count / 2, count / 2 - 40, count - 1, 0, count * 3 / 4, count / 4}) {
        for (int row = start; row >= 0 && row < count && row < start + 10; ++row)
            rows.append(row);
    }
    for (int row = count / 2 - 1; row >= 0 && row > count / 2 - 40; --row)
        rows.append(row);
    return rows;
}

} // namespace

Q_DECLARE_METATYPE(Moves)

class TestScreenReading : public QObject {
    Q_OBJECT

private slots:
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
    void jumpsLandWhereTheListShowsTheTitleAfterChanges_data();
    void jumpsLandWhereTheListShowsTheTitleAfterChanges();

private:
    std::unique_ptr<DataControl> control(const store::RecordSource &source, bool byScreen);
    static QStringList names(DataControl &data);
    static QList<qint64> keys(DataControl &data);

    std::unique_ptr<test::TestDatabase> db;
};

void TestScreenReading::init()
{
    db = std::make_unique<test::TestDatabase>();
    QCOMPARE(db->addCategory(QStringLiteral("Books")), Books);
    db->addCategory(QStringLiteral("Tapes"));
    db->execute(QStringLiteral("BEGIN"));
    // Stored out of their order by name, some of them out and some tapes.
    for (int i = 0; i < TitleCount; ++i) {
        const int n = (i * 37) % TitleCount;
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

std::unique_ptr<DataControl> TestScreenReading::control(const store::RecordSource &source, bool byScreen)
{
    auto data = std::make_unique<DataControl>(db->connection());
    if (byScreen)
        data->readByScreen();
    data->setRecordSource(source);
    data->refresh();
    return data;
}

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
    if (someUnnamed)
        db->execute(QStringLiteral("UPDATE Tit SET TitleName = NULL WHERE TitID % 3 <> 0"));
    const auto everyKey = control(source, false);
    const auto byScreen = control(source, true);
    QCOMPARE(byScreen->recordCount(), everyKey->recordCount());
    QVERIFY(everyKey->recordCount() > store::KeysetPages::BlockRows);

    for (const int row : rowsAsked(moves, everyKey->recordCount())) {
        QCOMPARE(byScreen->keyAt(row), everyKey->keyAt(row));
        QCOMPARE(byScreen->valueAt(row, TitleName), everyKey->valueAt(row, TitleName));
    }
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
    QTest::newRow("by number, late in a category") << titles::list(Books, titles::Status::All) << "" << qint64(110);
    QTest::newRow("by number, in a list by key") << titles::namingCategory(QStringLiteral("Books")) << "" << qint64(90);
}

void TestScreenReading::findsWhereReadingEveryKeyFinds()
{
    QFETCH(store::RecordSource, source);
    QFETCH(QString, typed);
    QFETCH(qint64, number);
    const RowLookup lookup = typed.isEmpty() ? titles::titleNumbered(number) : titles::atOrAfter(db->connection(), typed);
    const auto everyKey = control(source, false);
    const auto byScreen = control(source, true);
    everyKey->moveTo(5);
    byScreen->moveTo(5);

    QCOMPARE(byScreen->findFirst(lookup.condition, lookup.values), everyKey->findFirst(lookup.condition, lookup.values));

    QCOMPARE(byScreen->position(), everyKey->position());
    QCOMPARE(byScreen->field(QStringLiteral("TitID")), everyKey->field(QStringLiteral("TitID")));
    const qint64 key = everyKey->keyAt(everyKey->recordCount() - 3);
    QCOMPARE(byScreen->moveToKey(key), true);
    QCOMPARE(byScreen->position(), everyKey->recordCount() - 3);
    QCOMPARE(byScreen->moveToKey(0), false);
}

void TestScreenReading::walkReadsEveryRowInOrder_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("nameOnly");
    for (const bool nameOnly : {false, true}) {
        const char *read = nameOnly ? ", the name only" : ", every column";
        QTest::addRow("from the first row%s", read) << 0 << nameOnly;
        QTest::addRow("from within the second block%s", read) << store::KeysetPages::BlockRows + 5 << nameOnly;
        QTest::addRow("from the last row%s", read) << TitleCount - 1 << nameOnly;
    }
}

void TestScreenReading::walkReadsEveryRowInOrder()
{
    QFETCH(int, from);
    QFETCH(bool, nameOnly);
    const auto everyKey = control(titles::list(std::nullopt, titles::Status::All), false);
    const auto byScreen = control(titles::list(std::nullopt, titles::Status::All), true);
    QStringList expected = names(*everyKey).mid(from);

    byScreen->moveTo(from);
    QStringList walked;
    QStringList statuses;
    const auto visit = [&] {
        walked.append(byScreen->field(TitleName).toString());
        statuses.append(byScreen->field(QStringLiteral("Status")).toString());
    };
    if (nameOnly)
        byScreen->walkToEnd({TitleName}, visit);
    else
        byScreen->walkToEnd(visit);

    QCOMPARE(walked, expected);
    QCOMPARE(statuses.count(QString()), nameOnly ? statuses.size() : 0);
    QVERIFY(byScreen->eof());
}

void TestScreenReading::showsWhatTheStoreHoldsAfterChanges_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("current");
    // The in list of Books holds 60 titles; the current one is the 41st. "=" stands for its name,
    // and a position of -2 for the last row.
    QTest::newRow("a title added here takes its place") << "add Aardvark" << 1 << 0 << "Aardvark";
    QTest::newRow("a title renamed here moves where it sorts") << "rename Zulu" << 0 << -2 << "Zulu";
    QTest::newRow("a title checked out here stays where it was") << "check out" << 0 << 40 << "=";
    QTest::newRow("a title added here that the list leaves out stays in sight") << "add Abacus out" << 1 << -2 << "Abacus";
    QTest::newRow("a title deleted here leaves the list, standing between rows") << "delete" << -1 << -1 << "";
    QTest::newRow("a title added elsewhere shows once read again") << "add Aaron elsewhere" << 1 << 0 << "Aaron";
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
    const qint64 atForty = data->keyAt(40);
    if (current == QLatin1String("="))
        current = data->field(TitleName).toString();

    const QString changedName = change.section(QLatin1Char(' '), 1, 1);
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
        const qint64 kept = data->field(QStringLiteral("TitID")).toLongLong();
        QVERIFY(!stored.contains(kept));
        QVERIFY(shown.removeOne(kept));
    }
    QCOMPARE(shown, stored);
    if (change == QLatin1String("check out")) {
        const RowLookup kept = titles::titleNumbered(atForty);
        QVERIFY(data->findFirst(kept.condition, kept.values));
        QCOMPARE(data->position(), 40);
    }
}

void TestScreenReading::jumpsLandWhereTheListShowsTheTitleAfterChanges_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("as written here") << "none";
    QTest::newRow("titles added, renamed, lent, moved and deleted by another program") << "elsewhere";
    QTest::newRow("a category deleted with its titles") << "category deleted";
    QTest::newRow("the keys made again for another language") << "language";
    QTest::newRow("the keys of many titles emptied by another program") << "many keys";
    QTest::newRow("a title checked out here, kept in sight where it was") << "kept";
    QTest::newRow("a title renamed elsewhere and read again here, kept in sight where it was") << "kept renamed";
}

// A letter jump finds the title's place from counts kept by the first letter of the names,
// whatever wrote the titles; the place must be the one where the list shows that title.
void TestScreenReading::jumpsLandWhereTheListShowsTheTitleAfterChanges()
{
    QFETCH(QString, change);
    db->addCategory(QStringLiteral("Maps"));
    db->execute(QStringLiteral("BEGIN"));
    const QString initials = QStringLiteral("ABCDEFGHIJKLMNOPQRSUVWXYZÄ");
    for (int i = 0; i < initials.size() * 3; ++i)
        db->addTitle(initials.at(i % initials.size()) + QStringLiteral("nother %1").arg(i), i % 3 == 0 ? QStringLiteral("Maps") : QStringLiteral("Books"),
                     {{QStringLiteral("Status"), i % 4 == 0 ? QStringLiteral("Out") : QStringLiteral("In")}});
    if (change == QLatin1String("many keys")) {
        for (int i = 0; i < 1000; ++i)
            db->addTitle(QStringLiteral("Bulk %1").arg(i), QStringLiteral("Tapes"));
    }
    db->execute(QStringLiteral("COMMIT"));
    const QLocale kept;
    const store::RecordSource in = titles::list(Books, titles::Status::In);
    std::unique_ptr<DataControl> keeping;
    if (change == QLatin1String("elsewhere")) {
        for (const char *sql : {"INSERT INTO Tit (CatNumb, CatDesc, TitleName, Status) VALUES (2, 'Books', 'Aardvark', 'In'), (2, 'Books', 'zulu', 'Out')",
                                "UPDATE Tit SET TitleName = 'Mnother renamed' WHERE TitleName = 'Another 0'",
                                "UPDATE Tit SET Status = 'Out' WHERE substr(TitleName, 1, 1) = 'C'",
                                "UPDATE Tit SET CatNumb = 2, CatDesc = 'Books' WHERE substr(TitleName, 1, 1) = 'E'",
                                "DELETE FROM Tit WHERE substr(TitleName, 1, 1) = 'F' OR TitleName = 'Title 05'"})
            db->execute(QLatin1String(sql));
        // A file's engine takes a status in any letter case, as the lists do.
        if (!db->isServer())
            db->execute(QStringLiteral("UPDATE Tit SET Status = 'IN' WHERE substr(TitleName, 1, 1) = 'D'"));
    } else if (change == QLatin1String("category deleted")) {
        db->execute(QStringLiteral("DELETE FROM Cat WHERE CatDesc = 'Maps'"));
    } else if (change == QLatin1String("language")) {
        // Swedish puts Ä after Z: those titles change their group.
        QLocale::setDefault(QLocale(QStringLiteral("sv_SE")));
    } else if (change == QLatin1String("many keys")) {
        db->execute(QStringLiteral("UPDATE Tit SET TitleName = 'K' || TitleName"));
    } else if (change.startsWith(QLatin1String("kept"))) {
        keeping = control(in, true);
        QVERIFY(keeping->findFirst(QStringLiteral("TitleName = ?"), {QStringLiteral("Another 26")}));
        QCOMPARE(keeping->field(TitleName).toString(), QStringLiteral("Another 26"));
        if (change == QLatin1String("kept")) {
            keeping->edit();
            keeping->update({{QStringLiteral("Status"), QStringLiteral("Out")}});
        } else {
            // Still in the list, but where it now sorts it is not shown until the list is read anew.
            db->execute(QStringLiteral("UPDATE Tit SET TitleName = 'Bee kept' WHERE TitleName = 'Another 26'"));
            keeping->reloadCurrent();
        }
    }
    const std::pair<titles::Status, std::optional<qint64>> lists[] = {
        {titles::Status::All, std::nullopt}, {titles::Status::In, std::nullopt}, {titles::Status::Out, std::nullopt},
        {titles::Status::All, Books}, {titles::Status::In, Books}};
    for (const auto &[status, category] : lists) {
        const store::RecordSource source = titles::list(category, status);
        const auto fresh = control(source, true);
        DataControl &byScreen = keeping && source.condition == in.condition ? *keeping : *fresh;
        const QList<qint64> shown = keys(byScreen);
        for (const QString typed : {"A", "Ä", "c", "Mnother", "T", "Title 2", "Title 39", "U", "Z", "zz"}) {
            const RowLookup jump = titles::atOrAfter(db->connection(), typed);
            const QString where = source.condition + QLatin1Char('/') + typed;
            // The first title the list shows that the jump's condition takes.
            QSet<qint64> taken;
            store::Statement takes(db->connection(), QStringLiteral("SELECT TitID FROM Tit WHERE ") + jump.condition);
            takes.bindAll(jump.values);
            while (takes.step())
                taken.insert(takes.int64(0));
            const auto first = std::find_if(shown.begin(), shown.end(), [&](qint64 key) { return taken.contains(key); });
            QCOMPARE(byScreen.findFirst(jump.condition, jump.values), first != shown.end());
            if (first == shown.end())
                continue;
            QVERIFY2(byScreen.field(QStringLiteral("TitID")).toLongLong() == *first, qPrintable(where));
            QVERIFY2(byScreen.position() == int(first - shown.begin()), qPrintable(where));
            // The rows around it are read from it, those of its block before it too.
            for (const int beside : {-2, -1, 1, 2})
                QVERIFY2(byScreen.keyAt(byScreen.position() + beside) == shown.value(byScreen.position() + beside), qPrintable(where));
        }
    }
    if (!db->isServer()) {
        // The counts are those of the titles on file, however they were written.
        const QString counted = QStringLiteral("SELECT coalesce(substr(TitSort, 1, 1), x''), coalesce(CatNumb, 0), coalesce(Status, '') "
                                               "COLLATE NOCASE, count(*) FROM Tit GROUP BY 1, 2, 3 ORDER BY 1, 2, 3");
        QCOMPARE(db->rows(QStringLiteral("SELECT Grp, CatNumb, Status, Titles FROM TitGroup WHERE Titles <> 0 ORDER BY 1, 2, 3")), db->rows(counted));
    }
    QLocale::setDefault(kept);
}

QTEST_GUILESS_MAIN(TestScreenReading)
#include "tst_screenreading.moc"
