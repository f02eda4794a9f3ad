/*
 * Checks the lists drawn from loans: overdue titles, reminders grouped by borrower, the history of
 * a title or a person, dated events, and the notice on dates an upgrade could not read. The usual
 * path is that lend and takeBack write through checkOut and checkIn, a list is read back over the
 * same connection, and described turns it into joined text for comparing. Some tests write to the
 * tables by SQL to set up states those calls do not produce. init builds a new database before
 * each test, so no rows carry over.
 */
#include "library/Clock.h"
#include "library/LoanLists.h"
#include "library/Loans.h"
#include "library/UnreadDates.h"
#include "support/FixedClock.h"
#include "support/TestDatabase.h"

#include <QRegularExpression>
#include <QTest>

using namespace lw;
using loans::ShownLoan;

namespace {

const QDate Today(2026, 12, 20);
const ShownLoan ShownIn{QStringLiteral("In"), 0};

QStringList described(const std::vector<loans::OverdueTitle> &overdue)
{
    QStringList rows;
    for (const auto &title : overdue)
        rows.append(QStringLiteral("%1|%2|%3|%4").arg(title.person, title.title, title.due.toString(Qt::ISODate)).arg(title.daysOverdue));
    return rows;
}

// An invalid QDate turns into an empty string, so a loan still out shows as two bars with nothing
// between them in the place of the return date.
QStringList described(const std::vector<loans::PastLoan> &history)
{
    QStringList rows;
    for (const auto &loan : history)
        rows.append(QStringList{loan.out.toString(Qt::ISODate), loan.due.toString(Qt::ISODate), loan.returned.toString(Qt::ISODate),
                                loan.person, loan.title}
                        .join(QLatin1Char('|')));
    return rows;
}

} // namespace

class TestLoanLists : public QObject {
    Q_OBJECT

private slots:
    void init();

    void overdueAreTheTitlesOutPastTheirDueDateByPersonThenDue();
    void isOverdueNeedsStatusOutAndAnIsoDateBeforeToday_data();
    void isOverdueNeedsStatusOutAndAnIsoDateBeforeToday();
    void remindersGroupTheOverdueTitlesOfEachBorrower();
    void historyOfATitleIsNewestFirst();
    void eventsListEachLendingRenewalAndReturnAndTheRenewalsCountedBeforeTheirDatesWereKept();
    void theDatesTheUpgradeLeftAreToldOnce();
    void aLongNoticeListsTheFirstTwentyAndCountsTheRest_data();
    void aLongNoticeListsTheFirstTwentyAndCountsTheRest();
    void historyOfAPersonHasTitlesOutOnTopAndOutlivesADeletedTitle();

private:
    void lend(qint64 titId, qint64 peoId, QDate out, int days);
    void takeBack(qint64 titId, qint64 peoId, QDate in);

    std::unique_ptr<test::TestDatabase> db;
    qint64 atlas = 0, birds = 0, clocks = 0;
    qint64 ann = 0, bob = 0;
};

void TestLoanLists::init()
{
    db = std::make_unique<test::TestDatabase>();
    db->addCategory(QStringLiteral("Books"));
    atlas = db->addTitle(QStringLiteral("Atlas"), QStringLiteral("Books"));
    birds = db->addTitle(QStringLiteral("Birds"), QStringLiteral("Books"));
    clocks = db->addTitle(QStringLiteral("Clocks"), QStringLiteral("Books"));
    ann = db->addPerson(QStringLiteral("Ann"), QStringLiteral("Lee"));
    bob = db->addPerson(QStringLiteral("Bob"), QStringLiteral("Ray"));
}

// A failing QVERIFY returns from this helper and not from the test that called it, so the test is
// marked as failed but its later lines still run.
void TestLoanLists::lend(qint64 titId, qint64 peoId, QDate out, int days)
{
    QVERIFY(loans::checkOut(db->connection(), titId, peoId, ShownIn, days, out).done());
}

void TestLoanLists::takeBack(qint64 titId, qint64 peoId, QDate in)
{
    QVERIFY(loans::checkIn(db->connection(), titId, {QStringLiteral("Out"), peoId}, in).done());
}

void TestLoanLists::overdueAreTheTitlesOutPastTheirDueDateByPersonThenDue()
{
    test::FixedClock clock(Today);
    // Lent in the reverse of the expected order, so the sorting must come from overdueTitles and
    // not from the order of insertion.
    lend(clocks, bob, QDate(2026, 12, 1), 7); // due 12-08
    lend(birds, ann, QDate(2026, 12, 1), 14); // due 12-15
    lend(atlas, ann, QDate(2026, 11, 1), 14); // due 11-15
    const qint64 dueToday = db->addTitle(QStringLiteral("Due today"), QStringLiteral("Books"));
    // A period of 0 days makes the title due on the day it is lent. Due today is not overdue, so
    // it must be absent from the list.
    lend(dueToday, bob, Today, 0);

    // Days late are counted from the due date: 15 November to 20 December is 15 + 20 = 35.
    // lw::clock is written out because the local variable clock hides the function.
    QCOMPARE(described(loans::overdueTitles(db->connection(), lw::clock().today())),
             (QStringList{QStringLiteral("Ann Lee|Atlas|2026-11-15|35"), QStringLiteral("Ann Lee|Birds|2026-12-15|5"),
                          QStringLiteral("Bob Ray|Clocks|2026-12-08|12")}));

    // Moving the clock back to 8 December makes Clocks due that day and Birds due later, which
    // leaves Atlas, 15 + 8 = 23 days late. No row was changed, so lateness is worked out from the
    // day passed in.
    clock.set(QDate(2026, 12, 8));
    QCOMPARE(described(loans::overdueTitles(db->connection(), lw::clock().today())),
             QStringList{QStringLiteral("Ann Lee|Atlas|2026-11-15|23")});
}

void TestLoanLists::isOverdueNeedsStatusOutAndAnIsoDateBeforeToday_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("due");
    QTest::addColumn<bool>("overdue");
    QTest::newRow("out, due yesterday") << "Out" << "2026-12-19" << true;
    QTest::newRow("out, due today") << "Out" << "2026-12-20" << false;
    QTest::newRow("out in other letter case, as the lists take it") << "OUT" << "2026-12-19" << true;
    QTest::newRow("in, date left behind") << "In" << "2026-12-01" << false;
    // The text could mean 10 November or 11 October, both before today, yet it does not count as
    // overdue because it is not an ISO date.
    QTest::newRow("out, a date the upgrade left unread") << "Out" << "10/11/2026" << false;
    QTest::newRow("out, no due date") << "Out" << "" << false;
}

void TestLoanLists::isOverdueNeedsStatusOutAndAnIsoDateBeforeToday()
{
    QFETCH(QString, status);
    QFETCH(QString, due);
    QFETCH(bool, overdue);
    QCOMPARE(loans::isOverdue(status, due, Today), overdue);
}

void TestLoanLists::remindersGroupTheOverdueTitlesOfEachBorrower()
{
    lend(atlas, ann, QDate(2026, 11, 1), 14);
    lend(clocks, bob, QDate(2026, 12, 1), 7);
    lend(birds, ann, QDate(2026, 12, 1), 14);

    // Bob's loan was made between Ann's two. overdueTitles returns the titles by person, so Ann's
    // arrive next to each other and remindersOf gives one entry for her with both titles, then one
    // for Bob.
    const auto reminders = loans::remindersOf(loans::overdueTitles(db->connection(), Today));

    QCOMPARE(reminders.size(), size_t(2));
    QCOMPARE(reminders[0].person, QStringLiteral("Ann Lee"));
    QCOMPARE(described(reminders[0].titles), (QStringList{QStringLiteral("Ann Lee|Atlas|2026-11-15|35"),
                                                          QStringLiteral("Ann Lee|Birds|2026-12-15|5")}));
    QCOMPARE(reminders[1].peoId, bob);
    QCOMPARE(reminders[1].titles.size(), size_t(1));
}

void TestLoanLists::historyOfATitleIsNewestFirst()
{
    lend(atlas, ann, QDate(2026, 10, 1), 14);
    takeBack(atlas, ann, QDate(2026, 10, 10));
    lend(atlas, bob, QDate(2026, 11, 1), 14);

    QCOMPARE(described(loans::titleHistory(db->connection(), atlas)),
             (QStringList{QStringLiteral("2026-11-01|2026-11-15||Bob Ray|Atlas"),
                          QStringLiteral("2026-10-01|2026-10-15|2026-10-10|Ann Lee|Atlas")}));
}

// Birds is the oldest loan but still out, so it comes first; the returned ones follow with the
// newest lending on top. The names are those the loan recorded: renaming Clocks and deleting Atlas
// afterwards leaves both rows as they were.
void TestLoanLists::historyOfAPersonHasTitlesOutOnTopAndOutlivesADeletedTitle()
{
    lend(birds, ann, QDate(2026, 9, 1), 14);
    lend(atlas, ann, QDate(2026, 10, 1), 14);
    takeBack(atlas, ann, QDate(2026, 10, 10));
    lend(clocks, ann, QDate(2026, 11, 1), 14);
    takeBack(clocks, ann, QDate(2026, 11, 5));
    db->execute(QStringLiteral("DELETE FROM Tit WHERE TitID = %1").arg(atlas));
    db->execute(QStringLiteral("UPDATE Tit SET TitleName = 'Clocks, renamed' WHERE TitID = %1").arg(clocks));

    QCOMPARE(described(loans::personHistory(db->connection(), ann)),
             (QStringList{QStringLiteral("2026-09-01|2026-09-15||Ann Lee|Birds"),
                          QStringLiteral("2026-11-01|2026-11-15|2026-11-05|Ann Lee|Clocks"),
                          QStringLiteral("2026-10-01|2026-10-15|2026-10-10|Ann Lee|Atlas")}));
    // The deleted title's own history is still on file under its number.
    QCOMPARE(loans::titleHistory(db->connection(), atlas).size(), size_t(1));
}

void TestLoanLists::theDatesTheUpgradeLeftAreToldOnce()
{
    if (db->isServer())
        QSKIP("Only a file's upgrade leaves dates unread; a server's tables come from a file already upgraded.");
    db->execute(QStringLiteral("INSERT INTO UnreadDate (TitID, TitleName, Field, Stored) VALUES "
                               "(2, 'Birds', 'DateDue', '1.12.'), (1, 'Atlas', 'DateOut', '10/11/2026')"));

    // Taking the dates also removes them, which is why the second call below finds nothing. A
    // caller that drops the result has lost the notice.
    const QString notice = loans::unreadDatesNotice(loans::takeUnreadDates(db->connection()));

    QVERIFY2(notice.endsWith(QStringLiteral("titles window:\n\nAtlas: date out \"10/11/2026\"\nBirds: date due \"1.12.\"")),
             qPrintable(notice));
    QVERIFY(loans::takeUnreadDates(db->connection()).empty());
    QCOMPARE(loans::unreadDatesNotice({}), QString());
    // A file whose upgrade noted nothing.
    db->execute(QStringLiteral("DROP TABLE UnreadDate"));
    QVERIFY(loans::takeUnreadDates(db->connection()).empty());
}

void TestLoanLists::aLongNoticeListsTheFirstTwentyAndCountsTheRest_data()
{
    QTest::addColumn<int>("dates");
    QTest::addColumn<int>("listed");
    QTest::addColumn<QString>("last");
    QTest::newRow("one") << 1 << 1 << QStringLiteral("Title 1: date due \"x\"");
    QTest::newRow("as many as a box holds") << 20 << 20 << QStringLiteral("Title 20: date due \"x\"");
    QTest::newRow("one over") << 21 << 20 << QStringLiteral("and 1 more.");
    QTest::newRow("many over") << 45 << 20 << QStringLiteral("and 25 more.");
}

void TestLoanLists::aLongNoticeListsTheFirstTwentyAndCountsTheRest()
{
    QFETCH(int, dates);
    QFETCH(int, listed);
    QFETCH(QString, last);
    std::vector<loans::UnreadDate> unread;
    for (int i = 1; i <= dates; ++i)
        unread.push_back({QStringLiteral("Title %1").arg(i), QStringLiteral("DateDue"), QStringLiteral("x")});

    // Skips the introduction up to the first blank line and splits the rest, so a change in the
    // wording above the list does not touch this test.
    const QStringList lines = loans::unreadDatesNotice(unread).section(QStringLiteral("\n\n"), 1).split(QLatin1Char('\n'));

    // The closing line that counts the rest does not match the pattern, so 45 dates give 20
    // matches and a last line with 45 - 20 = 25.
    QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^Title \\d+: "))).size(), qsizetype(listed));
    QCOMPARE(lines.first(), QStringLiteral("Title 1: date due \"x\""));
    QCOMPARE(lines.last(), last);
}

void TestLoanLists::eventsListEachLendingRenewalAndReturnAndTheRenewalsCountedBeforeTheirDatesWereKept()
{
    lend(atlas, ann, QDate(2026, 11, 1), 14);
    // Renewed once by a program that kept only the count, then once with its dates.
    db->execute(QStringLiteral("UPDATE Loan SET Renewals = 1"));
    // This takes the count to 2, yet it is the one renewal with a date. 20 November plus 14 days
    // moves the due date to 4 December.
    QVERIFY(loans::renew(db->connection(), atlas, {QStringLiteral("Out"), ann}, 14, QDate(2026, 11, 20)).done());
    takeBack(atlas, ann, QDate(2026, 12, 1));
    lend(atlas, bob, QDate(2026, 12, 1), 7);
    QVERIFY(loans::renew(db->connection(), atlas, {QStringLiteral("Out"), bob}, 7, QDate(2026, 12, 5)).done());

    QStringList described;
    for (const loans::LoanEvent &event : loans::loanEvents(db->connection(), loans::titleHistory(db->connection(), atlas)))
        described.append(QStringLiteral("%1 %2 %3 %4").arg(event.date.toString(Qt::ISODate), loans::eventName(event.kind),
                                                           event.due.toString(Qt::ISODate), event.person));
    // Newest first, and on 1 December the lending to Bob stands above the return from Ann that
    // came before it. Bob's lending keeps its first due date, 8 December, although the renewal
    // moved it to the 12th. Ann's undated renewal is told with neither date, and her lending shows
    // no due date either, because a renewal without dates follows it.
    QCOMPARE(described, (QStringList{QStringLiteral("2026-12-05 Renewed 2026-12-12 Bob Ray"),
                                     QStringLiteral("2026-12-01 Lent 2026-12-08 Bob Ray"),
                                     QStringLiteral("2026-12-01 Returned  Ann Lee"),
                                     QStringLiteral("2026-11-20 Renewed 2026-12-04 Ann Lee"),
                                     QStringLiteral(" Renewed  Ann Lee"),
                                     QStringLiteral("2026-11-01 Lent  Ann Lee")}));
}

QTEST_GUILESS_MAIN(TestLoanLists)
#include "tst_loanlists.moc"
