#include "library/LoanLists.h"
#include "library/RepairedLoans.h"
#include "library/Loans.h"
#include "library/Transfer.h"
#include "store/DataControl.h"
#include "store/Library.h"
#include "store/Migrations.h"
#include "library/TitleLists.h"
#include "store/ServerMigrations.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace lw;

namespace {

const QDate Today(2026, 12, 20);

} // namespace

class TestOneLoan;
using Change = std::function<void(TestOneLoan &)>;
Q_DECLARE_METATYPE(Change)

// A title that is out and its open loan are one fact. Each way a date can change is followed by
// a look at everything that tells it: the title, its open loan, the overdue list and the history.
class TestOneLoan : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyWayADateChangesLeavesTitleLoanOverdueAndHistoryAlike_data();
    void everyWayADateChangesLeavesTitleLoanOverdueAndHistoryAlike();
    void anImportedTitleThatIsOutHasItsDatesInItsLoan();
    void aDateOfTheShellThatIsNoDateLeavesTheLoansAlone();
    void theUpgradeGivesEveryOpenLoanItsTitlesDatesAndListsThemOnce();

private:
    // Another tool writing plain SQL: the stock sqlite3 shell on a file, a second connection on a server.
    void otherTool(const QString &sql);
    // What each place tells of the title's loan, as "out|due"; the overdue list tells only the due date.
    QString titleDates();
    QString openLoanDates();
    QString overdueDue();
    QString historyDates();

    std::unique_ptr<test::TestDatabase> db;
    qint64 walden = 0;
    qint64 ann = 0;
};

void TestOneLoan::init()
{
    db = std::make_unique<test::TestDatabase>();
    db->addCategory(QStringLiteral("Books"));
    walden = db->addTitle(QStringLiteral("Walden"), QStringLiteral("Books"), {{QStringLiteral("PeoID"), 0}});
    ann = db->addPerson(QStringLiteral("Ann"), QStringLiteral("Lee"));
    QVERIFY(loans::checkOut(db->connection(), walden, ann, {QStringLiteral("In"), 0}, 14, Today.addDays(-30)).done());
}

void TestOneLoan::cleanup()
{
    db.reset();
}

void TestOneLoan::otherTool(const QString &sql)
{
    if (db->isServer()) {
        const store::Connection other = store::openLibrary(db->path());
        other.execute(sql);
        return;
    }
    const QString shell = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (shell.isEmpty())
        QSKIP("The sqlite3 shell is not installed.");
    QProcess process;
    process.start(shell, {db->path(), sql});
    QVERIFY(process.waitForFinished());
    QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
}

QString TestOneLoan::titleDates()
{
    return db->rows(QStringLiteral("SELECT coalesce(DateOut, ''), coalesce(DateDue, '') FROM Tit WHERE TitID = %1").arg(walden)).value(0);
}

QString TestOneLoan::openLoanDates()
{
    return db->rows(QStringLiteral("SELECT DateOut, coalesce(DateDue, '') FROM Loan WHERE DateIn IS NULL AND TitID = %1").arg(walden))
        .join(QLatin1Char(';'));
}

QString TestOneLoan::overdueDue()
{
    for (const loans::OverdueTitle &title : loans::overdueTitles(db->connection(), Today))
        if (title.titId == walden)
            return title.due.toString(Qt::ISODate);
    return {};
}

QString TestOneLoan::historyDates()
{
    for (const loans::PastLoan &loan : loans::titleHistory(db->connection(), walden))
        if (loan.returned.isNull())
            return loan.out.toString(Qt::ISODate) + QLatin1Char('|') + loan.due.toString(Qt::ISODate);
    return {};
}

void TestOneLoan::everyWayADateChangesLeavesTitleLoanOverdueAndHistoryAlike_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("dates"); // out|due afterwards; empty once the title is in
    QTest::addColumn<QString>("overdue"); // the due date the overdue list gives, if any

    QTest::newRow("due date edited in its box and saved") << Change([](TestOneLoan &t) {
        store::DataControl titles(t.db->connection());
        titles.setRecordSource(titles::asStored());
        titles.refresh();
        QVERIFY(titles.moveToKey(t.walden));
        titles.edit();
        titles.update({{QStringLiteral("DateDue"), QStringLiteral("2026-12-01")}}, {{QStringLiteral("DateDue"), titles.field(QStringLiteral("DateDue"))}});
    }) << "2026-11-20|2026-12-01" << "2026-12-01";
    QTest::newRow("both dates edited and saved") << Change([](TestOneLoan &t) {
        store::DataControl titles(t.db->connection());
        titles.setRecordSource(titles::asStored());
        titles.refresh();
        QVERIFY(titles.moveToKey(t.walden));
        titles.edit();
        titles.update({{QStringLiteral("DateOut"), QStringLiteral("2026-12-10")}, {QStringLiteral("DateDue"), QStringLiteral("2027-01-15")}});
    }) << "2026-12-10|2027-01-15" << "";
    QTest::newRow("renewed") << Change([](TestOneLoan &t) {
        QVERIFY(loans::renew(t.db->connection(), t.walden, {QStringLiteral("Out"), t.ann}, 14, Today).done());
    }) << "2026-11-20|2027-01-03" << "";
    QTest::newRow("checked in") << Change([](TestOneLoan &t) {
        QVERIFY(loans::checkIn(t.db->connection(), t.walden, {QStringLiteral("Out"), t.ann}, Today).done());
    }) << "" << "";
    QTest::newRow("the shell writes the title's due date") << Change([](TestOneLoan &t) {
        t.otherTool(QStringLiteral("UPDATE Tit SET DateDue = '2026-12-06'"));
    }) << "2026-11-20|2026-12-06" << "2026-12-06";
    QTest::newRow("the shell empties the title's due date") << Change([](TestOneLoan &t) {
        t.otherTool(QStringLiteral("UPDATE Tit SET DateDue = NULL"));
    }) << "2026-11-20|" << "";
    QTest::newRow("the shell writes the open loan's dates") << Change([](TestOneLoan &t) {
        t.otherTool(QStringLiteral("UPDATE Loan SET DateOut = '2026-11-25', DateDue = '2027-02-01' WHERE DateIn IS NULL"));
    }) << "2026-11-25|2027-02-01" << "";
}

void TestOneLoan::everyWayADateChangesLeavesTitleLoanOverdueAndHistoryAlike()
{
    QFETCH(Change, change);
    QFETCH(QString, dates);
    QFETCH(QString, overdue);
    QCOMPARE(titleDates(), QStringLiteral("2026-11-20|2026-12-04"));

    change(*this);
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(titleDates(), dates.isEmpty() ? QStringLiteral("|") : dates);
    QCOMPARE(openLoanDates(), dates);
    QCOMPARE(historyDates(), dates);
    QCOMPARE(overdueDue(), overdue);
}

void TestOneLoan::anImportedTitleThatIsOutHasItsDatesInItsLoan()
{
    if (db->isServer())
        QSKIP("Import works on a library file.");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("titles.csv"));
    QFile csv(path);
    QVERIFY(csv.open(QIODevice::WriteOnly));
    csv.write(QStringLiteral("Category,Title,Cost,Field 1,Field 2,Field 3,Status,Borrower,Borrower number,Date out,Date due\r\n"
                             "Books,Dune,,,,,Out,Ann Lee,%1,2026-11-01,2026-11-15\r\n").arg(ann).toUtf8());
    csv.close();
    const auto imported = transfer::runImport(db->connection(),
                                              transfer::planImport(db->connection(), transfer::Kind::Titles, path), false);
    QVERIFY(imported.stored());

    QCOMPARE(db->rows(QStringLiteral("SELECT t.DateOut, t.DateDue, l.DateOut, l.DateDue FROM Tit t "
                                     "JOIN Loan l ON l.TitID = t.TitID AND l.DateIn IS NULL WHERE t.TitleName = 'Dune'")),
             QStringList{QStringLiteral("2026-11-01|2026-11-15|2026-11-01|2026-11-15")});
}

// The title keeps what the shell wrote, to be corrected in the titles window; the loan keeps a
// date it can still compare.
void TestOneLoan::aDateOfTheShellThatIsNoDateLeavesTheLoansAlone()
{
    otherTool(QStringLiteral("UPDATE Tit SET DateDue = 'next week'"));

    QCOMPARE(titleDates(), QStringLiteral("2026-11-20|next week"));
    QCOMPARE(openLoanDates(), QStringLiteral("2026-11-20|2026-12-04"));
}

namespace {

// The upgrade step that makes a title's dates and its open loan one fact.
QString oneLoanStep(bool onServer)
{
    constexpr int Version = 6;
    if (onServer) {
        for (const store::ServerMigration &step : store::serverMigrations())
            if (step.version == Version)
                return step.script;
    }
    for (const store::Migration &step : store::migrations())
        if (step.version == Version)
            return step.script;
    return {};
}

} // namespace

void TestOneLoan::theUpgradeGivesEveryOpenLoanItsTitlesDatesAndListsThemOnce()
{
    const qint64 dune = db->addTitle(QStringLiteral("Dune"), QStringLiteral("Books"), {{QStringLiteral("PeoID"), 0}});
    QVERIFY(loans::checkOut(db->connection(), dune, ann, {QStringLiteral("In"), 0}, 14, Today).done());
    // The library as it was before the step, where an edit of the title left its loan behind;
    // then the step itself, as the upgrade runs it. Later versions' tables stay, so the step is
    // taken on its own rather than by setting the whole library back.
    if (db->isServer())
        db->execute(QStringLiteral("DROP TRIGGER lendwise_title_dates ON Tit; DROP TRIGGER lendwise_loan_dates ON Loan; "
                                   "DROP TABLE RepairedLoan; DROP TABLE LoanRenewal"));
    else
        db->execute(QStringLiteral("DROP TRIGGER TitLoanDates; DROP TRIGGER LoanTitDates; DROP TABLE RepairedLoan; DROP TABLE LoanRenewal"));
    db->execute(QStringLiteral("UPDATE Loan SET DateDue = '2027-01-31' WHERE TitID = %1").arg(walden));
    db->execute(oneLoanStep(db->isServer()));

    const store::Connection &upgraded = db->connection();

    QCOMPARE(openLoanDates(), QStringLiteral("2026-11-20|2026-12-04"));
    QCOMPARE(db->rows(QStringLiteral("SELECT DateOut, DateDue FROM Loan WHERE TitID = %1").arg(dune)),
             QStringList{QStringLiteral("2026-12-20|2027-01-03")});
    const std::vector<loans::RepairedLoan> repaired = loans::takeRepairedLoans(upgraded);
    QCOMPARE(repaired.size(), size_t(1));
    QCOMPARE(repaired[0].titleName, QStringLiteral("Walden"));
    QCOMPARE(repaired[0].loanDateDue, QStringLiteral("2027-01-31"));
    QVERIFY(loans::repairedLoansNotice(repaired).contains(QStringLiteral("Walden: out ")));
    QVERIFY(loans::takeRepairedLoans(upgraded).empty());
    // And from now on the two stay one.
    otherTool(QStringLiteral("UPDATE Tit SET DateDue = '2026-12-24' WHERE TitleName = 'Walden'"));
    QCOMPARE(openLoanDates(), QStringLiteral("2026-11-20|2026-12-24"));
}

QTEST_GUILESS_MAIN(TestOneLoan)
#include "tst_oneloan.moc"
