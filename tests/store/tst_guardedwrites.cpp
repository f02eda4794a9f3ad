/*
 * Checks what a DataControl does when the library changes between showing a row and saving it.
 * init() stores one title and opens a second connection on the same file. The tests of edits show
 * the title, write through the second connection, then call edit() and update() with the new
 * values and those first shown. Comparing the two sets lets a save leave unchanged columns alone
 * and refuse a column that both sides changed. The last test has two controls add a person at
 * once.
 */
#include "store/DataControl.h"
#include "store/Library.h"
#include "library/TitleLists.h"
#include "library/PeopleLists.h"
#include "store/StoreError.h"
#include "support/TestDatabase.h"

#include <QTest>

using namespace lw;
using store::DataControl;
using store::StoreError;

// Two connections on one library: the second stands for another desk, another copy of the program
// or the sqlite3 shell, writing between the moment this desk showed a row and the moment it saves.
class TestGuardedWrites : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aSaveKeepsWhatAnotherDeskStoredInColumnsItDidNotChange();
    void aSaveOfAColumnChangedElsewhereIsRefusedAndShowsTheFile_data();
    void aSaveOfAColumnChangedElsewhereIsRefusedAndShowsTheFile();
    void aTitleSavedAfterItsCategoryWasRenamedElsewhereIsStored();
    void twoDesksAddingAtOnceEachGetANumberOfTheirOwn();

private:
    std::unique_ptr<DataControl> titleOnShow(const QString &name);
    // Reads the file by SQL rather than through the DataControl under test. The column name is
    // quoted into the text because a ? can stand only for a value; the key is bound.
    QString stored(const QString &column, qint64 key)
    {
        return db->scalar(QStringLiteral("SELECT %1 FROM Tit WHERE TitID = ?").arg(db->connection().quoted(column)), {key}).toString();
    }

    std::unique_ptr<test::TestDatabase> db;
    // Declared after db, so it is also destroyed before it.
    store::Connection otherDesk;
    // Key of the title added in init(). Tests find the row by it because they change the title's
    // name.
    qint64 walden = 0;
};

void TestGuardedWrites::init()
{
    db = std::make_unique<test::TestDatabase>();
    db->addCategory(QStringLiteral("Books"));
    walden = db->addTitle(QStringLiteral("Walden"), QStringLiteral("Books"), {{QStringLiteral("TitleCost"), QStringLiteral("12")}});
    otherDesk = store::openLibrary(db->path());
}

void TestGuardedWrites::cleanup()
{
    // An empty connection replaces the second one first, so it is let go while the library it was
    // opened on still exists.
    otherDesk = store::Connection();
    db.reset();
}

std::unique_ptr<DataControl> TestGuardedWrites::titleOnShow(const QString &name)
{
    auto data = std::make_unique<DataControl>(db->connection());
    data->setRecordSource(titles::list(std::nullopt, titles::Status::All));
    data->refresh();
    // The search needs the rows that refresh() loaded, and it leaves the control on the title
    // whose fields the tests then read.
    data->findFirst(QStringLiteral("TitleName = ?"), {name});
    return data;
}

void TestGuardedWrites::aSaveKeepsWhatAnotherDeskStoredInColumnsItDidNotChange()
{
    const auto data = titleOnShow(QStringLiteral("Walden"));
    // Taken before the other desk writes, so it records what this desk saw: the name Walden and
    // the cost 12.
    const QVariantMap shown{{QStringLiteral("TitleName"), data->field(QStringLiteral("TitleName"))},
                            {QStringLiteral("TitleCost"), data->field(QStringLiteral("TitleCost"))}};
    otherDesk.execute(QStringLiteral("UPDATE Tit SET TitleCost = '15' WHERE TitleName = 'Walden'"));

    data->edit();
    // The cost is passed as 12, the same as shown, so it is no change and the 15 on file survives.
    // Writing every column passed in would put 12 back.
    data->update({{QStringLiteral("TitleName"), QStringLiteral("Walden; or, Life")}, {QStringLiteral("TitleCost"), QStringLiteral("12")}},
                 shown);

    QCOMPARE(stored(QStringLiteral("TitleName"), walden), QStringLiteral("Walden; or, Life"));
    QCOMPARE(stored(QStringLiteral("TitleCost"), walden), QStringLiteral("15"));
}

void TestGuardedWrites::aSaveOfAColumnChangedElsewhereIsRefusedAndShowsTheFile_data()
{
    QTest::addColumn<QString>("elsewhere");
    QTest::addColumn<QString>("onFile");
    // There is no WHERE, which is enough because init() adds a single title.
    QTest::newRow("a new name") << QStringLiteral("UPDATE Tit SET TitleName = 'Walden Pond'") << QStringLiteral("Walden Pond");
    // A comparison that ignores letter case would take WALDEN for the Walden that was shown and
    // let the save overwrite it.
    QTest::newRow("only its letter case") << QStringLiteral("UPDATE Tit SET TitleName = 'WALDEN'") << QStringLiteral("WALDEN");
}

void TestGuardedWrites::aSaveOfAColumnChangedElsewhereIsRefusedAndShowsTheFile()
{
    QFETCH(QString, elsewhere);
    QFETCH(QString, onFile);
    const auto data = titleOnShow(QStringLiteral("Walden"));
    const QVariantMap shown{{QStringLiteral("TitleName"), data->field(QStringLiteral("TitleName"))}};
    otherDesk.execute(elsewhere);

    data->edit();
    // Stays empty if update() throws nothing, so a save that wrongly goes through fails at the
    // comparison of the sentence.
    QString refusal;
    try {
        data->update({{QStringLiteral("TitleName"), QStringLiteral("Walden Two")}}, shown);
    } catch (const StoreError &e) {
        refusal = e.sentence();
    }

    QCOMPARE(refusal, QStringLiteral("This title was changed at another desk or window after it was shown here, so nothing "
                                     "was saved. It now shows as it is on file."));
    QCOMPARE(stored(QStringLiteral("TitleName"), walden), onFile);
    // After the refusal the control must have read the row again: it shows neither the old Walden
    // nor the rejected Walden Two.
    QCOMPARE(data->field(QStringLiteral("TitleName")).toString(), onFile);
}

void TestGuardedWrites::aTitleSavedAfterItsCategoryWasRenamedElsewhereIsStored()
{
    const auto data = titleOnShow(QStringLiteral("Walden"));
    const QVariantMap shown{{QStringLiteral("CatDesc"), data->field(QStringLiteral("CatDesc"))},
                            {QStringLiteral("TitleCost"), data->field(QStringLiteral("TitleCost"))}};
    otherDesk.execute(QStringLiteral("UPDATE Cat SET CatDesc = 'Novels' WHERE CatDesc = 'Books'"));

    data->edit();
    // Books is what was shown, so the category does not count as changed here, and the rename
    // elsewhere is no conflict. The cost goes from 12 to 9, and the title ends under Novels
    // although this save passed Books.
    data->update({{QStringLiteral("CatDesc"), QStringLiteral("Books")}, {QStringLiteral("TitleCost"), QStringLiteral("9")}}, shown);

    QCOMPARE(stored(QStringLiteral("TitleCost"), walden), QStringLiteral("9"));
    QCOMPARE(stored(QStringLiteral("CatDesc"), walden), QStringLiteral("Novels"));
}

void TestGuardedWrites::twoDesksAddingAtOnceEachGetANumberOfTheirOwn()
{
    DataControl here(db->connection());
    DataControl there(otherDesk);
    // Both controls start their new row before either saves, so both are offered the same number.
    for (DataControl *desk : {&here, &there}) {
        desk->setRecordSource(people::asStored());
        desk->refresh();
        desk->addNew();
    }
    const qint64 offered = here.field(QStringLiteral("PeoID")).toLongLong();
    QCOMPARE(there.field(QStringLiteral("PeoID")).toLongLong(), offered);

    there.update({{QStringLiteral("PeoLname"), QStringLiteral("Lee")}});
    // Lee has already taken the offered number, so this save must move on to the next: if 1 was
    // offered, Lee keeps 1 and Kim gets 2.
    here.update({{QStringLiteral("PeoLname"), QStringLiteral("Kim")}});

    QCOMPARE(there.field(QStringLiteral("PeoID")).toLongLong(), offered);
    // The control must show the number the row was stored under, not the one first offered.
    QCOMPARE(here.field(QStringLiteral("PeoID")).toLongLong(), offered + 1);
    // Comparing the whole table also shows that neither save replaced the other's row or added an
    // extra one.
    QCOMPARE(db->rows(QStringLiteral("SELECT PeoID, PeoLname FROM Peo ORDER BY PeoID")),
             (QStringList{QStringLiteral("%1|Lee").arg(offered), QStringLiteral("%1|Kim").arg(offered + 1)}));
}

QTEST_GUILESS_MAIN(TestGuardedWrites)
#include "tst_guardedwrites.moc"
