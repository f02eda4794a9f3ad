/*
 * Plays out the reservation queue of lent titles: who waits, for whom a returned title is set
 * aside, and what happens when someone else wants it. Most tests write a desk's work as short
 * steps such as "reserve Ann", which perform() carries out on one title and answers in a few
 * words. The words, the hold rows and the state of the title are then compared with what is
 * expected. The steps share the title, the people and the current day, all set before each test.
 * The last two tests race two connections on separate threads.
 */
#include "library/Holds.h"
#include "library/Loans.h"
#include "store/Library.h"
#include "support/TestDatabase.h"

#include <QHash>
#include <QTest>

#include <atomic>
#include <latch>
#include <thread>

using namespace lw;
using loans::LoanRefusal;

namespace {

// With the usual seven days a title set aside on this day is kept until 27 December; one set aside
// eight days later runs into the next year, to 4 January.
const QDate Today(2026, 12, 20);

} // namespace

// The queue of one title, the beamer, out to Zed at the start, as a desk works it.
class TestHolds : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void theQueueFollowsEachSequenceOfTheDesk_data();
    void theQueueFollowsEachSequenceOfTheDesk();
    void lendingPastAHoldNeedsTheAnswerToThatVeryHold();
    void theWindowsListsGiveThePlaceInTheQueue();
    void aCheckInOfAnyTitlePassesOnTheHoldsPastTheirDay();
    void twoDesksReservingTheSamePeopleAtOnceMakeOneQueue();
    void twoDesksLendingAtOnceNeverLendPastTheReadyHold();

private:
    QString perform(const QString &step);
    // Cuts at the first blank: "Ann Lee" gives "Ann", and a name without a blank comes back whole.
    QString firstNameOf(const QString &name) const { return name.section(QLatin1Char(' '), 0, 0); }
    QString namesOf(const std::vector<holds::Hold> &list) const;
    // Gives 0 for a name that init() did not add, as QHash does for an unknown key.
    qint64 person(const QString &firstName) { return people.value(firstName); }
    loans::ShownLoan shown(store::Connection &connection);
    QStringList holdRows();
    QString titleState();

    std::unique_ptr<test::TestDatabase> db;
    qint64 beamer = 0;
    QHash<QString, qint64> people;
    // The desk's day as the steps see it; only the step "days" moves it on from Today.
    QDate today;
};

void TestHolds::init()
{
    db = std::make_unique<test::TestDatabase>();
    db->addCategory(QStringLiteral("Equipment"));
    // The test object lives on through all tests and rows while the database is new each time, so
    // keys from the last one must go.
    people.clear();
    for (const QString &first : {QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cid"), QStringLiteral("Zed")})
        people.insert(first, db->addPerson(first, QStringLiteral("Lee")));
    // PeoID is set to 0 so that the title agrees with the state, in and with borrower 0, that the
    // check-out below claims to see.
    beamer = db->addTitle(QStringLiteral("Beamer"), QStringLiteral("Equipment"), {{QStringLiteral("PeoID"), 0}});
    QVERIFY(loans::checkOut(db->connection(), beamer, person(QStringLiteral("Zed")), {QStringLiteral("In"), 0}, 14, Today).done());
    today = Today;
}

void TestHolds::cleanup()
{
    db.reset();
}

// What a window showing the beamer would have on display at this moment. Loans are asked for with
// that state, and a desk whose view is out of date can be refused with ChangedElsewhere. Once the
// title is deleted the result is an empty ShownLoan.
loans::ShownLoan TestHolds::shown(store::Connection &connection)
{
    store::Statement row(connection, QStringLiteral("SELECT Status, PeoID FROM Tit WHERE TitID = ?"));
    row.bindAll({beamer});
    return row.step() ? loans::ShownLoan{row.value(0).toString(), row.int64(1)} : loans::ShownLoan{};
}

QString TestHolds::namesOf(const std::vector<holds::Hold> &list) const
{
    QStringList names;
    for (const holds::Hold &hold : list)
        names.append(firstNameOf(hold.person));
    return names.join(QLatin1Char(' '));
}

// One step of a sequence, and what it gave, in a few words.
QString TestHolds::perform(const QString &step)
{
    // A step is a verb and, for most verbs, one more word: a first name, or the number of days for
    // "days". Steps without it, like "in", leave `who` empty.
    const QString verb = step.section(QLatin1Char(' '), 0, 0);
    const QString who = step.section(QLatin1Char(' '), 1, 1);
    store::Connection &desk = db->connection();
    if (verb == QLatin1String("reserve")) {
        // A reservation can end in a loan at once, when the title is in and nobody waits, and is
        // then reported as "lent instead".
        const holds::ReserveResult result = holds::reserve(desk, beamer, person(who), 14, today);
        switch (result.outcome) {
        case holds::Reservation::Queued: return QStringLiteral("queued %1").arg(result.place);
        case holds::Reservation::LentInstead: return QStringLiteral("lent instead");
        case holds::Reservation::AlreadyQueued: return QStringLiteral("already queued %1").arg(result.place);
        case holds::Reservation::AlreadyLent: return QStringLiteral("already lent");
        default: return QStringLiteral("refused");
        }
    }
    if (verb == QLatin1String("in")) {
        const loans::LoanResult result = loans::checkIn(desk, beamer, shown(desk), today);
        return result.putAside ? QStringLiteral("ready ") + firstNameOf(result.putAside->person) : QStringLiteral("in");
    }
    // "out" stops at the question whether to pass over a hold; "out!" goes on and answers yes.
    if (verb == QLatin1String("out") || verb == QLatin1String("out!")) {
        loans::LoanResult result = loans::checkOut(desk, beamer, person(who), shown(desk), 14, today);
        // Any other refusal is final. Only HeldForAnother comes with the hold in the way, which
        // the next lines read.
        if (result.refusal != LoanRefusal::HeldForAnother)
            return result.done() ? QStringLiteral("lent") : QStringLiteral("refused");
        // Built before the second call, because that call replaces `result` and with it the hold
        // that was asked about.
        const QString asked = QStringLiteral("asks ") + firstNameOf(result.inTheWay->person);
        if (verb == QLatin1String("out"))
            return asked;
        // The yes is given by passing the id of the very hold the question was about, not a
        // general permission to pass over the queue.
        result = loans::checkOut(desk, beamer, person(who), shown(desk), 14, today, result.inTheWay->holdId);
        return asked + (result.done() ? QStringLiteral(", lent") : QStringLiteral(", refused"));
    }
    if (verb == QLatin1String("cancel")) {
        // Looks for the person's open hold on whatever title, so the step suits someone with one
        // open hold. After a first cancel there is none left, and the same step then has to answer
        // "not cancelled".
        const QVariant holdId = db->scalar(QStringLiteral("SELECT HoldID FROM Hold WHERE PeoID = ? AND Ended IS NULL"), {person(who)});
        const holds::CancelResult result = holds::cancel(desk, holdId.toLongLong(), today);
        if (!result.done)
            return QStringLiteral("not cancelled");
        return result.madeReady ? QStringLiteral("cancelled, ready ") + firstNameOf(result.madeReady->person) : QStringLiteral("cancelled");
    }
    if (verb == QLatin1String("days")) {
        // The day moves first and the holds are settled for the new day, so "days 0" settles them
        // once more on the same day.
        today = today.addDays(who.toInt());
        const holds::Settled settled = holds::expireReadyHolds(desk, today);
        QStringList what;
        if (!settled.expired.empty())
            what.append(QStringLiteral("expired ") + namesOf(settled.expired));
        if (!settled.madeReady.empty())
            what.append(QStringLiteral("ready ") + namesOf(settled.madeReady));
        return what.isEmpty() ? QStringLiteral("nothing") : what.join(QStringLiteral(", "));
    }
    if (verb == QLatin1String("delete")) {
        // Counted before anything is deleted, as the number the desk would be asked about;
        // afterwards the holds are cancelled and no longer open.
        const int open = holds::openHoldsOf(desk, person(who));
        db->execute(QStringLiteral("DELETE FROM Peo WHERE PeoID = %1").arg(person(who)));
        // Runs after the person's row is gone. The name reported comes from the hold, which keeps
        // its own PeoName.
        const holds::Settled settled = holds::personDeleted(desk, person(who), today);
        QString what = QStringLiteral("%1 open, cancelled %2").arg(open).arg(namesOf(settled.cancelled));
        if (!settled.madeReady.empty())
            what += QStringLiteral(", ready ") + namesOf(settled.madeReady);
        return what;
    }
    // As with a person, the title's row goes first and its holds are cancelled after.
    if (verb == QLatin1String("drop")) {
        db->execute(QStringLiteral("DELETE FROM Tit WHERE TitID = %1").arg(beamer));
        return QStringLiteral("cancelled ") + namesOf(holds::titleDeleted(desk, beamer, today).cancelled);
    }
    // A mistyped verb in the table thus fails the comparison of outcomes instead of being passed
    // over.
    return QStringLiteral("unknown step ") + step;
}

// Each hold, oldest first: whose, and how it stands.
QStringList TestHolds::holdRows()
{
    QStringList rows;
    // Nulls become empty texts, so each row splits at the bars into three parts and an empty part
    // means "not set".
    for (const QString &row : db->rows(QStringLiteral("SELECT PeoName, coalesce(EndedHow, ''), coalesce(ReadyUntil, '') FROM Hold ORDER BY HoldID"))) {
        const QStringList parts = row.split(QLatin1Char('|'));
        // How a hold ended comes before its day, so an ended hold is named by its end even if it
        // still has a ReadyUntil.
        const QString how = !parts.at(1).isEmpty() ? parts.at(1)
                            : !parts.at(2).isEmpty() ? QStringLiteral("ready until ") + parts.at(2)
                                                     : QStringLiteral("waiting");
        rows.append(firstNameOf(parts.at(0)) + QLatin1Char(' ') + how);
    }
    return rows;
}

QString TestHolds::titleState()
{
    // The borrower is joined only while the title is out, so a title that is in shows no name
    // whatever its PeoID says: "Out|Zed" becomes "Out Zed", and "In|" becomes "In".
    const QStringList row = db->rows(QStringLiteral("SELECT Tit.Status, coalesce(Peo.PeoFname, '') FROM Tit "
                                                    "LEFT JOIN Peo ON Peo.PeoID = Tit.PeoID AND Tit.Status = 'Out' WHERE TitID = %1").arg(beamer));
    return row.isEmpty() ? QStringLiteral("gone") : QString(row.first()).replace(QLatin1Char('|'), QLatin1Char(' ')).trimmed();
}

void TestHolds::theQueueFollowsEachSequenceOfTheDesk_data()
{
    QTest::addColumn<QVariant>("holdDays");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("outcomes");
    QTest::addColumn<QStringList>("holds");
    QTest::addColumn<QString>("title");
    // A null in Lab.HoldDays, which has to act as seven days: from 20 December the rows below
    // expect 27 December.
    const QVariant week;
    QTest::newRow("a title in with nobody waiting is lent instead")
        << week << "in; reserve Ann" << "in; lent instead" << QStringList{} << "Out Ann";
    // Asking again gives Ann her old place 1 and adds no row; Zed, who has the title, gets no
    // place at all.
    QTest::newRow("the queue keeps the order of asking; nobody is in it twice")
        << week << "reserve Ann; reserve Bob; reserve Ann; reserve Zed" << "queued 1; queued 2; already queued 1; already lent"
        << QStringList{"Ann waiting", "Bob waiting"} << "Out Zed";
    QTest::newRow("check-in sets the title aside for the first in the queue")
        << week << "reserve Ann; reserve Bob; in" << "queued 1; queued 2; ready Ann"
        << QStringList{"Ann ready until 2026-12-27", "Bob waiting"} << "In";
    // The title is in here, yet Bob queues instead of borrowing, because it is being kept for Ann.
    QTest::newRow("a reservation behind a ready hold queues")
        << week << "reserve Ann; in; reserve Bob" << "queued 1; ready Ann; queued 2"
        << QStringList{"Ann ready until 2026-12-27", "Bob waiting"} << "In";
    QTest::newRow("lending to the holder ends the hold as lent; the next is set aside at the return")
        << week << "reserve Ann; reserve Bob; in; out Ann; in" << "queued 1; queued 2; ready Ann; lent; ready Bob"
        << QStringList{"Ann lent", "Bob ready until 2026-12-27"} << "In";
    // Passed over, Ann keeps her hold and her place. When Bob brings the title back on the same
    // day it is set aside for her again, with a new day that happens to be the same.
    QTest::newRow("lending to another asks first; the holder stays first for the return")
        << week << "reserve Ann; in; out Bob; out! Bob; in" << "queued 1; ready Ann; asks Ann; asks Ann, lent; ready Ann"
        << QStringList{"Ann ready until 2026-12-27"} << "In";
    // Bob's own hold does not spare the desk the question about Ann. Once he has the title his
    // hold ends as lent, and hers goes back from ready to waiting.
    QTest::newRow("one waiting behind the holder is asked past too, and their hold ends lent")
        << week << "reserve Ann; reserve Bob; in; out! Bob" << "queued 1; queued 2; ready Ann; asks Ann, lent"
        << QStringList{"Ann waiting", "Bob lent"} << "Out Bob";
    // The question about the hold comes even though the title is not in; unanswered, it leaves the
    // loan to Zed as it was.
    QTest::newRow("lending a title that is out to another than the first in the queue asks too")
        << week << "reserve Ann; out Bob" << "queued 1; asks Ann" << QStringList{"Ann waiting"} << "Out Zed";
    // Three days from the 20th make the 23rd the last day, so after "days 3" nothing has happened
    // yet. One day later Ann's hold expires, and Bob's three days count from the 24th, again to
    // the 27th.
    QTest::newRow("a ready hold past its day expires and the next becomes ready")
        << QVariant(3) << "reserve Ann; reserve Bob; in; days 3; days 1"
        << "queued 1; queued 2; ready Ann; nothing; expired Ann, ready Bob"
        << QStringList{"Ann expired", "Bob ready until 2026-12-27"} << "In";
    // The 28th is past the 27th that Ann had been given, but once the title was lent to Cid her
    // hold lost that day and cannot run out.
    QTest::newRow("a holder passed by waits again; nothing expires or is set aside while the title is out")
        << week << "reserve Ann; reserve Bob; in; out! Cid; days 8" << "queued 1; queued 2; ready Ann; asks Ann, lent; nothing"
        << QStringList{"Ann waiting", "Bob waiting"} << "Out Cid";
    QTest::newRow("cancelling the ready hold sets the title aside for the next")
        << week << "reserve Ann; reserve Bob; in; cancel Ann; cancel Ann" << "queued 1; queued 2; ready Ann; cancelled, ready Bob; not cancelled"
        << QStringList{"Ann cancelled", "Bob ready until 2026-12-27"} << "In";
    QTest::newRow("cancelling a waiting hold leaves the ready one")
        << week << "reserve Ann; reserve Bob; in; cancel Bob" << "queued 1; queued 2; ready Ann; cancelled"
        << QStringList{"Ann ready until 2026-12-27", "Bob cancelled"} << "In";
    // The answer gives the open holds counted beforehand, the one cancelled, and Bob, whom the
    // title passes to in the same step.
    QTest::newRow("deleting a person cancels their holds and moves the queue on")
        << week << "reserve Ann; reserve Bob; in; delete Ann" << "queued 1; queued 2; ready Ann; 1 open, cancelled Ann, ready Bob"
        << QStringList{"Ann cancelled", "Bob ready until 2026-12-27"} << "In";
    QTest::newRow("deleting the title cancels every hold of it")
        << week << "reserve Ann; reserve Bob; drop" << "queued 1; queued 2; cancelled Ann Bob"
        << QStringList{"Ann cancelled", "Bob cancelled"} << "gone";
    // Zero must not be taken for the unset value and its seven days: the last day is the 20th
    // itself, so the hold outlives "days 0" and ends with "days 1".
    QTest::newRow("a hold of no days waits for that day only")
        << QVariant(0) << "reserve Ann; in; days 0; days 1" << "queued 1; ready Ann; nothing; expired Ann"
        << QStringList{"Ann expired"} << "In";
}

void TestHolds::theQueueFollowsEachSequenceOfTheDesk()
{
    QFETCH(QVariant, holdDays);
    QFETCH(QString, steps);
    QFETCH(QString, outcomes);
    QFETCH(QStringList, holds);
    QFETCH(QString, title);
    // scalar() is used for an UPDATE because it takes a bound value, here null or a number. It has
    // to run before the steps, which work out each hold's last day from it.
    db->scalar(QStringLiteral("UPDATE Lab SET HoldDays = ?"), {holdDays});

    QStringList done;
    for (const QString &step : steps.split(QStringLiteral("; ")))
        done.append(perform(step));

    // Steps and answers use the same separator, so a failure shows the whole sequence and where it
    // went astray. The stored rows and the title are checked as well, since the right words could
    // hide a wrong state.
    QCOMPARE(done.join(QStringLiteral("; ")), outcomes);
    QCOMPARE(holdRows(), holds);
    QCOMPARE(titleState(), title);
}

void TestHolds::lendingPastAHoldNeedsTheAnswerToThatVeryHold()
{
    QCOMPARE(perform(QStringLiteral("reserve Ann")), QStringLiteral("queued 1"));
    QCOMPARE(perform(QStringLiteral("reserve Bob")), QStringLiteral("queued 2"));
    QCOMPARE(perform(QStringLiteral("in")), QStringLiteral("ready Ann"));
    const loans::LoanResult asked = loans::checkOut(db->connection(), beamer, person(QStringLiteral("Cid")), shown(db->connection()), 14, today);
    QCOMPARE(asked.refusal, LoanRefusal::HeldForAnother);
    QCOMPARE(asked.sentence(), QStringLiteral("This title is set aside for Ann Lee until 12/27/2026. Lend it to someone else all the same?"));
    // Meanwhile Ann gives up and Bob is set aside: the answer about Ann does not pass Bob by.
    QCOMPARE(perform(QStringLiteral("cancel Ann")), QStringLiteral("cancelled, ready Bob"));

    // Passes Ann's hold as the one agreed to, while by now Bob's is in the way. The agreement does
    // not carry over, so the desk must be asked again, this time about Bob.
    const loans::LoanResult again = loans::checkOut(db->connection(), beamer, person(QStringLiteral("Cid")), shown(db->connection()), 14,
                                                    today, asked.inTheWay->holdId);

    QCOMPARE(again.refusal, LoanRefusal::HeldForAnother);
    QCOMPARE(again.inTheWay->person, QStringLiteral("Bob Lee"));
    QCOMPARE(titleState(), QStringLiteral("In"));
    QCOMPARE(holds::putAsideNotice(*again.inTheWay), QStringLiteral("Reserved for Bob Lee: put it aside."));
}

void TestHolds::theWindowsListsGiveThePlaceInTheQueue()
{
    const qint64 screen = db->addTitle(QStringLiteral("Any screen"), QStringLiteral("Equipment"), {{QStringLiteral("PeoID"), 0}});
    QVERIFY(loans::checkOut(db->connection(), screen, person(QStringLiteral("Zed")), {QStringLiteral("In"), 0}, 14, Today).done());
    // Only the word is compared, as the place differs for each of the three; the lists below check
    // the places.
    for (const QString &who : {QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cid")})
        QCOMPARE(perform(QStringLiteral("reserve ") + who).left(6), QStringLiteral("queued"));
    // First in the queue of the screen although third in that of the beamer: places are counted
    // for each title.
    QCOMPARE(holds::reserve(db->connection(), screen, person(QStringLiteral("Cid")), 14, Today).place, 1);
    QCOMPARE(perform(QStringLiteral("in")), QStringLiteral("ready Ann"));

    // Writes a hold as title, first name, place and last day. A waiting hold has no day, so its
    // line ends in a blank, which the expected texts keep.
    const auto listed = [&](holds::Shown which) {
        QStringList rows;
        for (const holds::Hold &hold : holds::openHolds(db->connection(), which))
            rows.append(QStringLiteral("%1 %2 %3 %4").arg(hold.title, firstNameOf(hold.person)).arg(hold.place).arg(hold.readyUntil.toString(Qt::ISODate)));
        return rows;
    };
    QCOMPARE(listed(holds::Shown::AllOpen), (QStringList{"Any screen Cid 1 ", "Beamer Ann 1 2026-12-27", "Beamer Bob 2 ", "Beamer Cid 3 "}));
    // Bob and Cid keep places 2 and 3 although Ann is not in this list: the place is that in the
    // whole queue, not in what is shown.
    QCOMPARE(listed(holds::Shown::Waiting), (QStringList{"Any screen Cid 1 ", "Beamer Bob 2 ", "Beamer Cid 3 "}));
    QCOMPARE(listed(holds::Shown::Ready), QStringList{"Beamer Ann 1 2026-12-27"});
    QCOMPARE(namesOf(holds::readyHolds(db->connection())), QStringLiteral("Ann"));
    // One hold for each of the two titles, hence the name twice and the count of 2 below.
    QCOMPARE(namesOf(holds::personHolds(db->connection(), person(QStringLiteral("Cid")))), QStringLiteral("Cid Cid"));
    QCOMPARE(holds::openHoldsOf(db->connection(), person(QStringLiteral("Cid"))), 2);
    QCOMPARE(holds::deletePersonQuestion(2),
             QStringLiteral("This person has 2 open reservations, which deleting them cancels. Are you sure you want to delete this person now?"));
}

void TestHolds::aCheckInOfAnyTitlePassesOnTheHoldsPastTheirDay()
{
    QCOMPARE(perform(QStringLiteral("reserve Ann")), QStringLiteral("queued 1"));
    QCOMPARE(perform(QStringLiteral("reserve Bob")), QStringLiteral("queued 2"));
    QCOMPARE(perform(QStringLiteral("in")), QStringLiteral("ready Ann"));
    const qint64 screen = db->addTitle(QStringLiteral("Screen"), QStringLiteral("Equipment"), {{QStringLiteral("PeoID"), 0}});
    QVERIFY(loans::checkOut(db->connection(), screen, person(QStringLiteral("Cid")), {QStringLiteral("In"), 0}, 14, Today).done());

    // Eight days on it is the 28th, one day after Ann's last. Nobody at the desk touches the
    // beamer; the return of another title is what moves its queue.
    const loans::LoanResult back = loans::checkIn(db->connection(), screen, {QStringLiteral("Out"), person(QStringLiteral("Cid"))}, Today.addDays(8));

    QVERIFY(back.done());
    // The result speaks of the returned title alone. Nobody waits for the screen, so nothing is
    // put aside, even though the beamer has just become ready for Bob.
    QVERIFY(!back.putAside);
    // Bob's seven days count from the day of this check-in, the 28th, and not from the day Ann's
    // hold ran out.
    QCOMPARE(holdRows(), (QStringList{"Ann expired", "Bob ready until 2027-01-04"}));
}

// Two desks, each on its own connection and thread, start the same reservations at the same moment.
void TestHolds::twoDesksReservingTheSamePeopleAtOnceMakeOneQueue()
{
    QList<qint64> crowd;
    for (int i = 0; i < 8; ++i)
        crowd.append(db->addPerson(QStringLiteral("P%1").arg(i), QStringLiteral("Q")));
    // One connection for each thread, both on the same database; the helper's own connection is
    // used again only after the threads have ended.
    store::Connection desks[2] = {store::openLibrary(db->path()), store::openLibrary(db->path())};
    // Both threads count into these, so they have to be atomic.
    std::atomic<int> queued = 0;
    std::atomic<int> alreadyQueued = 0;
    std::atomic<int> failed = 0;
    // Holds each thread back until both have arrived, so that neither gets through the list before
    // the other has begun.
    std::latch start(2);
    const auto work = [&](int desk) {
        start.arrive_and_wait();
        // Both desks go through the people in the same order, which makes them meet on the same
        // person again and again.
        for (const qint64 peoId : crowd) {
            const holds::ReserveResult result = holds::reserve(desks[desk], beamer, peoId, 14, Today);
            (result.outcome == holds::Reservation::Queued          ? queued
             : result.outcome == holds::Reservation::AlreadyQueued ? alreadyQueued
                                                                   : failed)++;
        }
    };
    std::thread first(work, 0);
    std::thread second(work, 1);
    // Both threads must be done before the counters and the table are read.
    first.join();
    second.join();

    // Two desks and eight people make sixteen calls. For each person one desk has to queue them
    // and the other has to find them queued, whichever comes first.
    QCOMPARE(failed.load(), 0);
    QCOMPARE(queued.load(), 8);
    QCOMPARE(alreadyQueued.load(), 8);
    // Eight different people and eight rows in all: nobody has a second hold, not even an ended
    // one.
    QCOMPARE(db->scalar(QStringLiteral("SELECT count(DISTINCT PeoID) FROM Hold WHERE Ended IS NULL")).toInt(), 8);
    QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM Hold")).toInt(), 8);
}

// One desk takes the beamer back and lends it to whoever it is set aside for, while the other
// desk, showing it in, tries to lend it to Zed at the same moment and never answers the question.
// Nobody in the queue is skipped and Zed never gets it.
void TestHolds::twoDesksLendingAtOnceNeverLendPastTheReadyHold()
{
    QList<qint64> queue;
    for (int i = 0; i < 6; ++i) {
        queue.append(db->addPerson(QStringLiteral("P%1").arg(i), QStringLiteral("Q")));
        // The beamer is out to Zed, so each of the six really queues instead of being lent the
        // title at once.
        QCOMPARE(holds::reserve(db->connection(), beamer, queue.last(), 14, Today).outcome, holds::Reservation::Queued);
    }
    store::Connection other = store::openLibrary(db->path());
    QList<qint64> lentTo;
    int zedLent = 0;
    // Each round takes the title back, from Zed at first and then from the last holder, and lends
    // it to the next in the queue, so six rounds empty it.
    for (int round = 0; round < queue.size(); ++round) {
        const loans::LoanResult back = loans::checkIn(db->connection(), beamer, shown(db->connection()), Today);
        // The hold is read on the next line, so the round stops here if nobody was set aside.
        QVERIFY(back.putAside);
        const qint64 holder = back.putAside->peoId;
        // A latch serves once, so each round needs its own.
        std::latch start(2);
        loans::LoanResult byOther;
        std::thread otherDesk([&] {
            start.arrive_and_wait();
            // The other desk goes by a title that is in and passes no hold as agreed to. It writes
            // to `byOther`, which this thread does not read before the join.
            byOther = loans::checkOut(other, beamer, person(QStringLiteral("Zed")), {QStringLiteral("In"), 0}, 14, Today);
        });
        start.arrive_and_wait();
        const loans::LoanResult toHolder = loans::checkOut(db->connection(), beamer, holder, {QStringLiteral("In"), 0}, 14, Today);
        // Joined before any check, because a failing QVERIFY returns from the test, and destroying
        // a thread that is still joinable ends the program.
        otherDesk.join();

        zedLent += byOther.done() ? 1 : 0;
        // Which refusal comes depends on who was first. Before the holder's loan the hold is in
        // the way; after it the title is out, and the desk's view of it as in is out of date.
        QVERIFY2(byOther.refusal == LoanRefusal::HeldForAnother || byOther.refusal == LoanRefusal::ChangedElsewhere,
                 qPrintable(byOther.sentence()));
        QVERIFY(toHolder.done());
        lentTo.append(holder);
    }

    QCOMPARE(zedLent, 0);
    // The order counts as well: each person got the title in the turn in which they had reserved
    // it.
    QCOMPARE(lentTo, queue);
    // All six holds ended by being lent, none by expiring or being cancelled.
    QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM Hold WHERE EndedHow = 'lent'")).toInt(), queue.size());
}

QTEST_GUILESS_MAIN(TestHolds)
#include "tst_holds.moc"
