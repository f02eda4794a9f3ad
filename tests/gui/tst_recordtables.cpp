/*
 * Checks that the program's record grids sort by value, keep the same record current through a
 * sort and keep the chosen sort when records are shown again. Before each test a small library is
 * made and two titles are lent through a desk session. The contract test runs once per grid name,
 * and one builder turns that name into a filled model. The other two tests work on a single model
 * each, with expected orders written out by title. The desk grid is the one that draws on the
 * session; the other models are filled with records made up here.
 */
#include "gui/app/ImportPreviewList.h"
#include "gui/conventions/RecordTable.h"
#include "gui/desk/DeskModel.h"
#include "gui/find/FoundList.h"
#include "gui/holds/HoldList.h"
#include "gui/loans/HistoryModel.h"
#include "gui/loans/NoticeList.h"
#include "gui/loans/OutListModel.h"
#include "gui/stats/StatsRankings.h"
#include "support/AppTestDatabase.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QTableView>
#include <QTest>

#include <memory>

using namespace lw;

namespace {

// The lending day is derived from the due day: due 2026-12-08 gives out 2026-11-24. A null due
// date stays null through addDays, so such a title has neither day.
loans::OverdueTitle out(const QString &person, const QString &title, QDate due, qint64 days, qint64 titId)
{
    loans::OverdueTitle made;
    made.titId = titId;
    made.person = person;
    made.title = title;
    made.category = QStringLiteral("Books");
    made.out = due.addDays(-14);
    made.due = due;
    made.daysOverdue = days;
    return made;
}

// Days 35, 5 and 12 sort as numbers (as text 12 would come before 5), due dates across a year's
// end by their day, and "anna" among capitals by the language, not by code point.
std::vector<loans::OverdueTitle> someTitlesOut()
{
    // The order of this list matters as well as its content: it is what the model must show when
    // no heading is chosen, and what ties fall back to. The last entry has no due date and 0 days,
    // which covers the empty value in a date sort.
    return {out(QStringLiteral("Bob Ray"), QStringLiteral("Tape 10"), QDate(2026, 11, 15), 35, 1),
            out(QStringLiteral("anna Berg"), QStringLiteral("Tape 9"), QDate(2027, 1, 2), 5, 2),
            out(QStringLiteral("Ann Lee"), QStringLiteral("Atlas"), QDate(2026, 12, 8), 12, 3),
            out(QStringLiteral("Bob Ray"), QStringLiteral("Zebra"), QDate(), 0, 4)};
}

// Each grid's model over a few records of its kind, as its window fills it.
std::unique_ptr<RecordTable> filledModel(const QString &which, desk::Session &session)
{
    // The names compared here must match those in the data rows of the contract test letter for
    // letter.
    if (which == QLatin1String("overdue")) {
        auto model = std::make_unique<OutListModel>();
        model->setTitles(someTitlesOut());
        return model;
    }
    if (which == QLatin1String("history")) {
        auto model = std::make_unique<HistoryModel>();
        loans::LoanEvent lent{loans::LoanEventKind::Lent, QDate(2026, 12, 1), QDate(2026, 12, 15), 1, 2, QStringLiteral("Atlas"), QStringLiteral("Ann Lee")};
        loans::LoanEvent back{loans::LoanEventKind::Returned, QDate(2026, 12, 9), QDate(), 1, 3, QStringLiteral("Atlas"), QStringLiteral("Bob Ray")};
        // The events go in with the later one first, 9 December before 1 December.
        model->show({back, lent}, HistoryModel::Other::Person);
        return model;
    }
    if (which == QLatin1String("history reminders")) {
        auto model = std::make_unique<NoticeList>();
        notices::Notice sent;
        sent.title = QStringLiteral("Atlas");
        sent.kind = QStringLiteral("overdue");
        sent.queued = QDateTime(QDate(2026, 12, 2), QTime(6, 30));
        sent.state = notices::State::Sent;
        // Copied from the sent notice, so the title and kind are equal and the two rows differ in
        // time, state and reason.
        notices::Notice failed = sent;
        failed.queued = QDateTime(QDate(2026, 12, 1), QTime(6, 30));
        failed.state = notices::State::Failed;
        failed.reason = QStringLiteral("<b>refused</b>");
        model->show({sent, failed}, NoticeList::Other::Title);
        return model;
    }
    if (which == QLatin1String("find")) {
        auto model = std::make_unique<FoundList>(QStringList{QStringLiteral("Title"), QStringLiteral("Due")});
        // Each row is a key followed by its texts, one for each heading. The third row has no due
        // date, so the date column also holds an empty cell.
        model->show({{1, {QStringLiteral("Dune"), QStringLiteral("1/2/2027")}}, {2, {QStringLiteral("atlas"), QStringLiteral("12/8/2026")}},
                     {3, {QStringLiteral("Clocks"), QString()}}});
        return model;
    }
    if (which == QLatin1String("statistics titles")) {
        auto model = std::make_unique<stats::RankingList>(stats::RankingList::Of::Titles);
        model->show(QVector<statistics::LentTitle>{{QStringLiteral("Walden"), 12}, {QStringLiteral("Atlas"), 9}});
        return model;
    }
    if (which == QLatin1String("statistics borrowers")) {
        auto model = std::make_unique<stats::RankingList>(stats::RankingList::Of::People);
        // Both borrowers have 3 as their first number, so a sort by that column meets equal
        // values.
        model->show(QVector<statistics::Borrower>{{QStringLiteral("Ann Lee"), 3, 1}, {QStringLiteral("Bob Ray"), 3, 0}});
        return model;
    }
    if (which == QLatin1String("import preview")) {
        transfer::ImportPlan plan;
        plan.columns = {{QStringLiteral("Title"), QStringLiteral("the title")}, {QStringLiteral("Shelf"), QString()}};
        // The second preview row has one text for two columns, so the model is also asked for a
        // cell that its record does not hold.
        plan.preview = {{2, {QStringLiteral("Dune"), QStringLiteral("B2")}}, {3, {QStringLiteral("Alien")}}};
        return std::make_unique<ImportPreviewList>(plan);
    }
    if (which == QLatin1String("reservations")) {
        auto model = std::make_unique<HoldList>();
        holds::Hold waiting;
        waiting.title = QStringLiteral("Atlas");
        waiting.person = QStringLiteral("Bob Ray");
        waiting.placed = QDate(2026, 12, 3);
        waiting.place = 2;
        holds::Hold ready = waiting;
        ready.person = QStringLiteral("Ann Lee");
        ready.place = 1;
        ready.readySince = QDate(2026, 12, 10);
        ready.readyUntil = QDate(2026, 12, 17);
        model->show({ready, waiting});
        return model;
    }
    // Whatever name matched none of the branches above gets the desk's model. It shows what the
    // given session holds, so the session must have been through its scans to give at least two
    // rows.
    auto model = std::make_unique<DeskModel>(session);
    // The scans were made before this model existed, so it is told of them here.
    model->sessionChanged();
    return model;
}

// Reads the display texts of one column from the top row down, so after a sort the list is the
// order a user would see.
QStringList column(const QAbstractItemModel &model, int at)
{
    QStringList shown;
    for (int row = 0; row < model.rowCount(); ++row)
        shown.append(model.index(row, at).data().toString());
    return shown;
}

} // namespace

class TestRecordTables : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyGridsModelKeepsTheModelContract_data();
    void everyGridsModelKeepsTheModelContract();
    void aHeadingSortsNumbersAndDatesByValueAndTextsByLanguage_data();
    void aHeadingSortsNumbersAndDatesByValueAndTextsByLanguage();
    void theCurrentRowAndTheSortStayWhenTheRecordsAreReadAgain();

private:
    // Declared before the session, which works on its connection, so that on destruction the
    // session goes first.
    std::unique_ptr<test::AppTestDatabase> db_;
    std::unique_ptr<desk::Session> session_;
};

// Leaves the session with one person and two titles lent at the desk, which is what the desk
// grid's rows come from.
void TestRecordTables::init()
{
    db_ = std::make_unique<test::AppTestDatabase>();
    db_->addCategory(QStringLiteral("Books"));
    const qint64 title = db_->addTitle(QStringLiteral("Atlas"), QStringLiteral("Books"), {{QStringLiteral("Status"), QStringLiteral("In")}});
    db_->addTitle(QStringLiteral("Birds"), QStringLiteral("Books"), {{QStringLiteral("Status"), QStringLiteral("In")}});
    const qint64 person = db_->addPerson(QStringLiteral("Ann"), QStringLiteral("Lee"));
    session_ = std::make_unique<desk::Session>(db_->connection());
    const QDateTime now(QDate(2026, 12, 20), QTime(9, 0));
    // The person's code comes before the titles' codes, so that the session has a borrower when
    // the titles are lent. A refused scan ends the setup here rather than showing up later as a
    // missing row.
    QVERIFY(!session_->scan(QStringLiteral("P%1").arg(person), desk::Mode::Lend, 14, now).refused);
    QVERIFY(!session_->scan(QStringLiteral("T%1").arg(title), desk::Mode::Lend, 14, now).refused);
    // The second title is addressed as the first one's id plus one, which holds because the two
    // were added directly after each other to a new database.
    QVERIFY(!session_->scan(QStringLiteral("T%1").arg(title + 1), desk::Mode::Lend, 14, now.addSecs(60)).refused);
}

void TestRecordTables::cleanup()
{
    // The session uses the database's connection, so it must be gone before the database is.
    session_.reset();
    db_.reset();
}

void TestRecordTables::everyGridsModelKeepsTheModelContract_data()
{
    QTest::addColumn<QString>("which");
    // Each name is both the label of the row in the test's output and the value that picks the
    // model.
    for (const char *grid : {"overdue", "history", "history reminders", "find", "statistics titles", "statistics borrowers",
                             "import preview", "reservations", "desk"})
        QTest::newRow(grid) << QString::fromLatin1(grid);
}

// Under the tester, the grid is sorted by every heading both ways and its records read again;
// the columns are as wide as what they show.
void TestRecordTables::everyGridsModelKeepsTheModelContract()
{
    QFETCH(QString, which);
    std::unique_ptr<RecordTable> model = filledModel(which, *session_);
    // Attached before the grid is, so it watches the signals of every sort below. In this mode a
    // breach of the model contract is reported as a failure of the test.
    QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QTableView grid;
    showSortable(&grid, model.get());
    grid.resize(900, 300);
    grid.show();
    // The widths are measured further down, so the grid must really be on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QVERIFY(model->rowCount() >= 2);
    QVERIFY(model->columnCount() >= 2);
    grid.selectRow(1);
    // The first column's text stands for the record: the row number changes with a sort, this text
    // must not.
    const QString current = grid.currentIndex().siblingAtColumn(0).data().toString();
    for (int at = 0; at < model->columnCount(); ++at) {
        for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            grid.sortByColumn(at, order);
            // Holds if the model moves its persistent indexes along with the records. If it only
            // reordered its data, the current index would stay at its row and show another record.
            QCOMPARE(grid.currentIndex().siblingAtColumn(0).data().toString(), current);
        }
    }
    for (int at = 0; at < model->columnCount(); ++at) {
        // The width needed is the larger of the heading's and the widest cell's, so neither may be
        // cut off.
        int needed = grid.horizontalHeader()->sectionSizeHint(at);
        for (int row = 0; row < model->rowCount(); ++row)
            needed = std::max(needed, grid.sizeHintForIndex(model->index(row, at)).width());
        QVERIFY2(grid.columnWidth(at) >= needed, qPrintable(QStringLiteral("column %1: %2 < %3").arg(at).arg(grid.columnWidth(at)).arg(needed)));
    }
    const int rows = model->rowCount();
    // A fresh model filled from the same source must come to the same number of rows.
    std::unique_ptr<RecordTable> again = filledModel(which, *session_);
    QCOMPARE(again->rowCount(), rows);
}

void TestRecordTables::aHeadingSortsNumbersAndDatesByValueAndTextsByLanguage_data()
{
    QTest::addColumn<int>("sortBy");
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("titles");
    // The days are 0, 5, 12 and 35 in this order, which belong to Zebra, Tape 9, Atlas and Tape
    // 10.
    QTest::newRow("days as numbers") << int(OutListModel::ColumnDays) << int(Qt::AscendingOrder)
                                     << QStringList{"Zebra", "Tape 9", "Atlas", "Tape 10"};
    QTest::newRow("days as numbers, most first") << int(OutListModel::ColumnDays) << int(Qt::DescendingOrder)
                                                 << QStringList{"Tape 10", "Atlas", "Tape 9", "Zebra"};
    // The title without a date leads, then come 15 November, 8 December and 2 January of the next
    // year.
    QTest::newRow("due dates by their day, none first") << int(OutListModel::ColumnDue) << int(Qt::AscendingOrder)
                                                        << QStringList{"Zebra", "Tape 10", "Atlas", "Tape 9"};
    // Ann Lee, anna Berg, then Bob Ray twice. His two titles tie and stand as they were listed,
    // Tape 10 before Zebra.
    QTest::newRow("names in the language's order, ties as listed") << int(OutListModel::ColumnPerson) << int(Qt::AscendingOrder)
                                                                   << QStringList{"Atlas", "Tape 9", "Tape 10", "Zebra"};
    // Compared letter by letter, Tape 10 would come before Tape 9, as 1 is less than 9.
    QTest::newRow("numbers inside texts by their value") << int(OutListModel::ColumnTitle) << int(Qt::AscendingOrder)
                                                         << QStringList{"Atlas", "Tape 9", "Tape 10", "Zebra"};
    // Column -1 stands for no heading and must bring back the order in which the titles were set.
    QTest::newRow("no heading: the library's order") << -1 << int(Qt::AscendingOrder)
                                                     << QStringList{"Tape 10", "Tape 9", "Atlas", "Zebra"};
}

void TestRecordTables::aHeadingSortsNumbersAndDatesByValueAndTextsByLanguage()
{
    QFETCH(int, sortBy);
    QFETCH(int, order);
    QFETCH(QStringList, titles);
    OutListModel model;
    model.setTitles(someTitlesOut());
    // A sort that comes first and must leave no trace. It puts Zebra before Tape 10, so the tie
    // between Bob Ray's titles comes out right only if the next sort starts from the listed order.
    model.sort(OutListModel::ColumnTitle, Qt::DescendingOrder);
    model.sort(sortBy, Qt::SortOrder(order));
    QCOMPARE(column(model, OutListModel::ColumnTitle), titles);
    // What the window prints is what the grid shows.
    QStringList printed;
    // The list behind the model must be in the sorted order too, not just the cells.
    for (const loans::OverdueTitle &title : model.titles())
        printed.append(title.title);
    QCOMPARE(printed, titles);
}

void TestRecordTables::theCurrentRowAndTheSortStayWhenTheRecordsAreReadAgain()
{
    auto model = std::make_unique<FoundList>(QStringList{QStringLiteral("Title"), QStringLiteral("Due")});
    QTableView grid;
    showSortable(&grid, model.get());
    model->show({{1, {QStringLiteral("Dune"), QStringLiteral("1/2/2027")}}, {2, {QStringLiteral("atlas"), QStringLiteral("12/8/2026")}},
                 {3, {QStringLiteral("Clocks"), QString()}}});
    // Shown first in the order the search gave.
    QCOMPARE(column(*model, 0), (QStringList{"Dune", "atlas", "Clocks"}));
    // A real click on the second heading, 5 pixels inside its left edge, so that the sort goes
    // through the header as it does for a user.
    QTest::mouseClick(grid.horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(grid.horizontalHeader()->sectionViewportPosition(1) + 5, 5));
    // The first click sorts upwards: no date, 8 December 2026, 2 January 2027. Compared as
    // characters, 1/2/2027 would come before 12/8/2026.
    QCOMPARE(column(*model, 0), (QStringList{"Clocks", "atlas", "Dune"}));
    grid.selectRow(2);
    QCOMPARE(model->keyAt(grid.currentIndex().row()), qint64(1));

    // Read again with one more: the sort chosen stays.
    model->show({{1, {QStringLiteral("Dune"), QStringLiteral("1/2/2027")}}, {2, {QStringLiteral("atlas"), QStringLiteral("12/8/2026")}},
                 {4, {QStringLiteral("Birds"), QStringLiteral("12/31/2026")}}});
    // Clocks is gone and Birds, due on 31 December, falls between the other two by its day,
    // without another click on the heading.
    QCOMPARE(column(*model, 0), (QStringList{"atlas", "Birds", "Dune"}));
    // Row -1 is what an invalid index gives when nothing is current, and 3 is one past the last
    // row. Both must answer with key 0 instead of reading outside the records.
    QCOMPARE(model->keyAt(-1), qint64(0));
    QCOMPARE(model->keyAt(3), qint64(0));
}

QTEST_MAIN(TestRecordTables)
#include "tst_recordtables.moc"
