/*
 * Checks lending, taking back and renewing against the tables they write. Each operation is handed
 * what the desk showed, a status and a borrower number, and goes ahead when the title still stands
 * that way; otherwise it returns a refusal and leaves title and loan rows alone. Several tests let
 * one connection write behind the other's back, then compare the returned result, the row in Tit
 * and the rows in Loan. init and cleanup set up and close the database and the second connection
 * around each test.
 */
#include "library/LoanLists.h"
#include "library/Loans.h"
#include "store/Library.h"
#include "support/TestDatabase.h"

#include <QTest>

using namespace lw;
using loans::LoanRefusal;
using loans::ShownLoan;

namespace {

const QDate Today(2026, 12, 20);
const ShownLoan ShownIn{QStringLiteral("In"), 0};

} // namespace

// Two connections on one file stand for two desks: each shows what it read, and the other may
// have written meanwhile.
class TestLoans : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void checkOutWritesTheTitleAndOpensALoan();
    void theLoanPeriodIsTheCategorysWhenItHasOne_data();
    void theLoanPeriodIsTheCategorysWhenItHasOne();
    void theSecondDeskCheckingOutTheSameTitleIsRefused();
    void checkInAfterAnotherDeskLentTheTitleAgainIsRefused();
    void aRefusedWriteLeavesNeitherTitleNorLoan_data();
    void aRefusedWriteLeavesNeitherTitleNorLoan();
    void aPersonGoneIsRefusedBeforeAnythingIsWritten();
    void checkInClosesTheLoanAndRenewCountsIt();
    void lendingATitleThatIsOutAgainClosesTheFormerLoan();
    void aTitleOutWithoutALoanRowGetsOneAtCheckInAndRenewal_data();
    void aTitleOutWithoutALoanRowGetsOneAtCheckInAndRenewal();
    void renewingATitleThatIsInIsRefused();
    void checkInOfATitleShownInOnlyTidiesIt();

private:
    QString titleRow(qint64 titId);
    QStringList loanRows();

    std::unique_ptr<test::TestDatabase> db;
    store::Connection otherDesk;
    qint64 walden = 0;
    qint64 ann = 0;
    qint64 bob = 0;
};

void TestLoans::init()
{
    db = std::make_unique<test::TestDatabase>();
    db->addCategory(QStringLiteral("Books"));
    // PeoID 0 is set here so that the title matches ShownIn, as the borrower number is compared as
    // well as the status.
    walden = db->addTitle(QStringLiteral("Walden"), QStringLiteral("Books"), {{QStringLiteral("PeoID"), 0}});
    // The blanks around the first name check that the name is trimmed on its way into title and
    // loan: the expected text is Ann Lee.
    ann = db->addPerson(QStringLiteral(" Ann "), QStringLiteral("Lee"));
    bob = db->addPerson(QStringLiteral("Bob"), QStringLiteral("Ray"));
    db->execute(QStringLiteral("UPDATE Lab SET DefDaysNum = '14'"));
    otherDesk = store::openLibrary(db->path());
}

void TestLoans::cleanup()
{
    // The second connection goes first, because destroying the test database ends what it is
    // connected to.
    otherDesk = store::Connection();
    db.reset();
}

// Joins the columns with bars. value(0) gives an empty string for a title that does not exist, so
// a wrong number shows up as a failed comparison and not as a crash.
QString TestLoans::titleRow(qint64 titId)
{
    return db->rows(QStringLiteral("SELECT Status, PeoID, PeoName, DateOut, DateDue FROM Tit WHERE TitID = %1").arg(titId)).value(0);
}

QStringList TestLoans::loanRows()
{
    return db->rows(QStringLiteral("SELECT TitID, PeoID, TitleName, PeoName, DateOut, DateDue, DateIn, Renewals FROM Loan ORDER BY LoanID"));
}

void TestLoans::checkOutWritesTheTitleAndOpensALoan()
{
    const auto result = loans::checkOut(db->connection(), walden, ann, ShownIn, 14, Today);

    QVERIFY(result.done());
    QCOMPARE(result.dateDue, QDate(2027, 1, 3));
    QCOMPARE(titleRow(walden), QStringLiteral("Out|%1|Ann Lee|2026-12-20|2027-01-03").arg(ann));
    QCOMPARE(loanRows(), QStringList{QStringLiteral("%1|%2|Walden|Ann Lee|2026-12-20|2027-01-03||0").arg(walden).arg(ann)});
}

void TestLoans::theLoanPeriodIsTheCategorysWhenItHasOne_data()
{
    QTest::addColumn<QVariant>("categoryDays");
    QTest::addColumn<QDate>("due");
    // NULL and 0 are different answers. NULL falls back to the 14 days passed in, giving 20
    // December + 14 = 3 January, while 0 is a period of its own and makes the title due on the day
    // it is lent.
    QTest::newRow("blank: the setup period") << QVariant() << QDate(2027, 1, 3);
    QTest::newRow("a week") << QVariant(7) << QDate(2026, 12, 27);
    QTest::newRow("none: due the same day") << QVariant(0) << Today;
}

void TestLoans::theLoanPeriodIsTheCategorysWhenItHasOne()
{
    QFETCH(QVariant, categoryDays);
    QFETCH(QDate, due);
    db->scalar(QStringLiteral("UPDATE Cat SET CatDays = ? WHERE CatDesc = 'Books'"), {categoryDays});

    QCOMPARE(loans::checkOut(db->connection(), walden, ann, ShownIn, 14, Today).dateDue, due);
    // Renewing counts the period from the day of renewal and not from the old due date. For the
    // week that is 21 + 7 = 28 December, one day past the first due date.
    QCOMPARE(loans::renew(db->connection(), walden, {QStringLiteral("Out"), ann}, 14, Today.addDays(1)).dateDue, due.addDays(1));
}

void TestLoans::theSecondDeskCheckingOutTheSameTitleIsRefused()
{
    // Both desks show Walden in; the first lends it to Ann.
    QVERIFY(loans::checkOut(db->connection(), walden, ann, ShownIn, 14, Today).done());

    const auto second = loans::checkOut(otherDesk, walden, bob, ShownIn, 14, Today);

    QCOMPARE(second.refusal, LoanRefusal::ChangedElsewhere);
    QVERIFY(second.sentence().contains(QStringLiteral("another desk")));
    QCOMPARE(titleRow(walden), QStringLiteral("Out|%1|Ann Lee|2026-12-20|2027-01-03").arg(ann));
    QCOMPARE(loanRows().size(), 1);
}

void TestLoans::checkInAfterAnotherDeskLentTheTitleAgainIsRefused()
{
    QVERIFY(loans::checkOut(db->connection(), walden, ann, ShownIn, 14, Today).done());
    // The other desk takes it back from Ann and lends it to Bob; this desk still shows Ann.
    QVERIFY(loans::checkIn(otherDesk, walden, {QStringLiteral("Out"), ann}, Today).done());
    QVERIFY(loans::checkOut(otherDesk, walden, bob, ShownIn, 14, Today).done());

    // The status alone would fit, as the title is out again. The borrower number gives the change
    // away; without comparing it, this call would close Bob's loan as if Ann had brought the title
    // back.
    const auto late = loans::checkIn(db->connection(), walden, {QStringLiteral("Out"), ann}, Today);

    QCOMPARE(late.refusal, LoanRefusal::ChangedElsewhere);
    QCOMPARE(titleRow(walden), QStringLiteral("Out|%1|Bob Ray|2026-12-20|2027-01-03").arg(bob));
    QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM Loan WHERE DateIn IS NULL AND PeoID = ?"), {bob}).toInt(), 1);
}

void TestLoans::aRefusedWriteLeavesNeitherTitleNorLoan_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("check-out") << "out";
    QTest::newRow("check-in") << "in";
    QTest::newRow("renew") << "renew";
}

void TestLoans::aRefusedWriteLeavesNeitherTitleNorLoan()
{
    QFETCH(QString, operation);
    QVERIFY(loans::checkOut(db->connection(), walden, ann, ShownIn, 14, Today).done());
    // Both tables are copied before the refused call, since a title changed without its loan, or
    // the other way round, would leave the two at odds.
    const QString titleBefore = titleRow(walden);
    const QStringList loansBefore = loanRows();
    // What a stale window shows: out, but to Bob.
    const ShownLoan stale{QStringLiteral("Out"), bob};

    loans::LoanResult result;
    if (operation == QLatin1String("out"))
        result = loans::checkOut(otherDesk, walden, bob, stale, 14, Today.addDays(1));
    else if (operation == QLatin1String("in"))
        result = loans::checkIn(otherDesk, walden, stale, Today.addDays(1));
    else
        result = loans::renew(otherDesk, walden, stale, 14, Today.addDays(1));

    QCOMPARE(result.refusal, LoanRefusal::ChangedElsewhere);
    QCOMPARE(titleRow(walden), titleBefore);
    QCOMPARE(loanRows(), loansBefore);
    // The write lock was given back: the first desk can go on at once.
    QVERIFY(loans::checkIn(db->connection(), walden, {QStringLiteral("Out"), ann}, Today).done());
}

void TestLoans::aPersonGoneIsRefusedBeforeAnythingIsWritten()
{
    db->execute(QStringLiteral("DELETE FROM Peo WHERE PeoID = %1").arg(bob));

    const auto result = loans::checkOut(otherDesk, walden, bob, ShownIn, 14, Today);

    QCOMPARE(result.refusal, LoanRefusal::PersonGone);
    QCOMPARE(result.sentence(), QStringLiteral("Can't locate that person. They may have been deleted."));
    QCOMPARE(titleRow(walden), QStringLiteral("In|0|||"));
    QVERIFY(loanRows().isEmpty());
}

void TestLoans::checkInClosesTheLoanAndRenewCountsIt()
{
    QVERIFY(loans::checkOut(db->connection(), walden, ann, ShownIn, 14, Today).done());
    // Ten days on is 30 December, and 14 days from there is 13 January. The second renewal, on the
    // 31st, gives the 14th, so the period is not added on top of the first extension.
    const auto renewed = loans::renew(db->connection(), walden, {QStringLiteral("Out"), ann}, 14, Today.addDays(10));
    QCOMPARE(renewed.dateDue, QDate(2027, 1, 13));
    QVERIFY(loans::renew(db->connection(), walden, {QStringLiteral("Out"), ann}, 14, Today.addDays(11)).done());
    QCOMPARE(titleRow(walden), QStringLiteral("Out|%1|Ann Lee|2026-12-20|2027-01-14").arg(ann));

    QVERIFY(loans::checkIn(db->connection(), walden, {QStringLiteral("Out"), ann}, Today.addDays(12)).done());

    QCOMPARE(titleRow(walden), QStringLiteral("In|0| ||"));
    QCOMPARE(loanRows(), QStringList{QStringLiteral("%1|%2|Walden|Ann Lee|2026-12-20|2027-01-14|2027-01-01|2").arg(walden).arg(ann)});
}

void TestLoans::lendingATitleThatIsOutAgainClosesTheFormerLoan()
{
    QVERIFY(loans::checkOut(db->connection(), walden, ann, ShownIn, 14, Today).done());

    // Lending on is allowed when the desk shows who has the title. Ann's loan is closed with the
    // day of the new lending, 22 December, so the title does not end up with two open loans.
    QVERIFY(loans::checkOut(db->connection(), walden, bob, {QStringLiteral("Out"), ann}, 14, Today.addDays(2)).done());

    QCOMPARE(loanRows(), (QStringList{QStringLiteral("%1|%2|Walden|Ann Lee|2026-12-20|2027-01-03|2026-12-22|0").arg(walden).arg(ann),
                                      QStringLiteral("%1|%2|Walden|Bob Ray|2026-12-22|2027-01-05||0").arg(walden).arg(bob)}));
}

void TestLoans::aTitleOutWithoutALoanRowGetsOneAtCheckInAndRenewal_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("dateOut");
    QTest::addColumn<QStringList>("loans");
    // A title can be out with no row in Loan. The loan is then built from the title's own columns,
    // that is borrower, date out and due date, and closed with today as the return.
    const QString taken = QStringLiteral("Atlas|Bob Ray|2026-12-01|2026-12-15|2026-12-20|0");
    QTest::newRow("check-in") << "in" << "2026-12-01" << QStringList{taken};
    // The row is opened and renewed at once: due date 20 December + 14, no return date, and a
    // count of 1.
    QTest::newRow("renewal") << "renew" << "2026-12-01" << QStringList{QStringLiteral("Atlas|Bob Ray|2026-12-01|2027-01-03||1")};
    QTest::newRow("lent anew") << "out" << "2026-12-01"
                               << QStringList{taken, QStringLiteral("Atlas|Ann Lee|2026-12-20|2027-01-03||0")};
    // Text that is not ISO is not copied into the loan. The day of the check-in stands in for it,
    // so here the date out comes after the due date of 15 December.
    QTest::newRow("check-in, date out left unread by the upgrade")
        << "in" << "10/11/2026" << QStringList{QStringLiteral("Atlas|Bob Ray|2026-12-20|2026-12-15|2026-12-20|0")};
}

void TestLoans::aTitleOutWithoutALoanRowGetsOneAtCheckInAndRenewal()
{
    QFETCH(QString, operation);
    QFETCH(QString, dateOut);
    // The local list shares its name with the namespace, because QFETCH looks for the column named
    // like the variable. loans:: below still works, as a name before :: is looked up among
    // namespaces and types and not among variables.
    QFETCH(QStringList, loans);
    const qint64 atlas = db->addTitle(QStringLiteral("Atlas"), QStringLiteral("Books"),
                                      {{QStringLiteral("Status"), QStringLiteral("Out")}, {QStringLiteral("PeoID"), bob},
                                       {QStringLiteral("PeoName"), QStringLiteral("Bob Ray")}, {QStringLiteral("DateOut"), dateOut},
                                       {QStringLiteral("DateDue"), QStringLiteral("2026-12-15")}});
    const ShownLoan shown{QStringLiteral("Out"), bob};

    const loans::LoanResult result = operation == QLatin1String("in")      ? loans::checkIn(db->connection(), atlas, shown, Today)
                                     : operation == QLatin1String("renew") ? loans::renew(db->connection(), atlas, shown, 14, Today)
                                                                           : loans::checkOut(db->connection(), atlas, ann, shown, 14, Today);

    QVERIFY(result.done());
    QCOMPARE(db->rows(QStringLiteral("SELECT TitleName, PeoName, DateOut, DateDue, DateIn, Renewals FROM Loan ORDER BY LoanID")), loans);
}

void TestLoans::renewingATitleThatIsInIsRefused()
{
    // ShownIn agrees with the title, so this is not refused as changed elsewhere; the refusal
    // comes from the status itself.
    const auto result = loans::renew(db->connection(), walden, ShownIn, 14, Today);
    QCOMPARE(result.refusal, LoanRefusal::NotOut);
    QCOMPARE(result.sentence(), QStringLiteral("Only a title that is out can be renewed; this one is in."));
    QVERIFY(loanRows().isEmpty());
}

void TestLoans::checkInOfATitleShownInOnlyTidiesIt()
{
    db->execute(QStringLiteral("UPDATE Tit SET PeoID = %1, PeoName = 'Stale', DateOut = '2026-01-01' WHERE TitID = %2").arg(ann).arg(walden));

    // The claim carries Ann's number because that is what the row holds. As the title is in, there
    // is no loan to close, and none is made up.
    QVERIFY(loans::checkIn(db->connection(), walden, {QStringLiteral("In"), ann}, Today).done());

    // Name and dates are cleared but the borrower number stays, unlike the check-in of a title
    // that is out, which sets it to 0.
    QCOMPARE(titleRow(walden), QStringLiteral("In|%1| ||").arg(ann));
    QVERIFY(loanRows().isEmpty());
}

QTEST_GUILESS_MAIN(TestLoans)
#include "tst_loans.moc"
