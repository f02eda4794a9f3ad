/*
 * Lends titles to people with fresh addresses, runs the reminders against the test server and
 * compares three accounts of what happened: the report of the run, the messages the server holds
 * for an address and the rows of Notice. Each test has its own database and a clock that stands on
 * Today, while one server object serves them all, so mail is told apart by its address alone. Runs
 * go through runWith, which reads the settings from the database; a test steers them by the loans,
 * the account, the options and the clock.
 */
#include "library/CurlMailSender.h"
#include "library/Holds.h"
#include "library/Loans.h"
#include "library/Notices.h"
#include "library/Reminders.h"
#include "store/Library.h"
#include "store/StoredDates.h"
#include "support/FixedClock.h"
#include "support/SmtpTestServer.h"
#include "support/TestDatabase.h"

#include <QTest>

using namespace lw;
using reminders::Result;
using State = reminders::Result::State;
using Port = test::SmtpTestServer::Port;

// Lets State be a column of the fault table. The macro has to stand outside any namespace, hence
// the full name.
Q_DECLARE_METATYPE(lw::reminders::Result::State)

namespace {

// Due dates are counted from this day, and the dates written out in the expected texts follow from
// it: Today.addDays(-3) is 12/17/2026. Changing it means changing those texts too.
const QDate Today(2026, 12, 20);

} // namespace

// Reminders against a real mail server of the tests' own: what arrives, that nothing goes twice,
// and each fault the mail meets told in one sentence with nothing recorded that did not happen.
class TestReminders : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void eachBorrowerGetsOneMessagePerKindWithEveryTitleAndItsDate();
    void noReminderGoesTwiceAndAFailedOneGoesAgain();
    void aReminderWhoseFateIsUnknownIsShownAndNotSentAgain();
    void aDryRunSendsAndRecordsNothing();
    void aReminderAnotherRunSentMeanwhileDoesNotGoAgain();
    void eachFaultIsOneSentenceAndOnlyWhatHappenedIsRecorded_data();
    void eachFaultIsOneSentenceAndOnlyWhatHappenedIsRecorded();
    void historyShowsTheNoticesOfATitleAndAPerson();
    void theNextInTheQueueIsToldWhenTheTitleWaitsForThem();

private:
    qint64 lendTo(qint64 peoId, const QString &title, QDate due);
    qint64 person(const QString &first, const QString &last, const QString &address);
    reminders::Report runWith(const mail::SmtpAccount &account, const reminders::RunOptions &options = {});
    QStringList noticeRows();

    std::unique_ptr<test::TestDatabase> db;
    std::unique_ptr<test::FixedClock> clock;
    // Built together with the test object, before initTestCase has looked for a running server,
    // and replaced there once one is found.
    test::SmtpTestServer server;
};

// A skip in initTestCase skips all the tests of the class, so they need no check of their own.
void TestReminders::initTestCase()
{
    if (!test::SmtpTestServer::isRunning())
        QSKIP("No test mail server (LENDWISE_TEST_SMTP); run through ctest.");
    server = test::SmtpTestServer();
}

// The clock is set first, so the database is already made on Today; cleanup takes them down in the
// reverse order.
void TestReminders::init()
{
    clock = std::make_unique<test::FixedClock>(Today);
    db = std::make_unique<test::TestDatabase>();
    db->addCategory(QStringLiteral("Equipment"));
    // MailField is 2 and person writes the address to PeoT2; the two have to agree or the run
    // finds no address. With RemindDays at 2, a title due in two days is reminded of and one due
    // in three is not.
    db->execute(QStringLiteral("UPDATE Lab SET CompanyName = 'Bücherei Nord', L2 = 'E-mail', SmtpHost = 'localhost', "
                               "SmtpSecurity = 'STARTTLS', MailFrom = 'desk@example.org', MailField = '2', RemindDays = '2'"));
}

void TestReminders::cleanup()
{
    db.reset();
    clock.reset();
}

// An empty address stands for someone who has none on file.
qint64 TestReminders::person(const QString &first, const QString &last, const QString &address)
{
    return db->addPerson(first, last, {{QStringLiteral("PeoT2"), address}});
}

// Stores the title as already out instead of going through loans::checkOut, so that it can be due
// on any day, also a past one. The loan begins 14 days earlier: due on 2026-12-17 means out on
// 2026-12-03. Returns the title's id.
qint64 TestReminders::lendTo(qint64 peoId, const QString &title, QDate due)
{
    // The title keeps its borrower's name as text beside the id, so the name is put together from
    // the person's row to make both agree.
    const QString name = db->scalar(QStringLiteral("SELECT PeoFname || ' ' || PeoLname FROM Peo WHERE PeoID = ?"), {peoId}).toString();
    return db->addTitle(title, QStringLiteral("Equipment"),
                        {{QStringLiteral("Status"), QStringLiteral("Out")}, {QStringLiteral("PeoID"), peoId},
                         {QStringLiteral("PeoName"), name}, {QStringLiteral("DateOut"), store::isoDate(due.addDays(-14))},
                         {QStringLiteral("DateDue"), store::isoDate(due)}});
}

// The account comes from the caller and the rest of the settings from the database, so a test can
// spoil the login or the port without touching what is stored. The day is taken from the clock and
// not from Today; a later run needs only clock->set before it.
reminders::Report TestReminders::runWith(const mail::SmtpAccount &account, const reminders::RunOptions &options)
{
    mail::CurlMailSender sender(account);
    mail::MailSettings settings = mail::read(db->connection());
    return reminders::run(db->connection(), clock->today(), settings, sender, options);
}

QStringList TestReminders::noticeRows()
{
    // The time in Sent is replaced by a word so that a row can be matched without knowing it. A
    // delivered reminder ends in "|sent on|sent", one still open in "|unsent|" with nothing after
    // it.
    return db->rows(QStringLiteral("SELECT PeoID, TitID, Kind, Channel, CASE WHEN Sent IS NULL THEN 'unsent' ELSE 'sent on' END, coalesce(Result, '') FROM Notice ORDER BY NoticeID"));
}

void TestReminders::eachBorrowerGetsOneMessagePerKindWithEveryTitleAndItsDate()
{
    const QString zoeAddress = test::SmtpTestServer::freshAddress(QStringLiteral("zoe"));
    const QString bobAddress = test::SmtpTestServer::freshAddress(QStringLiteral("bob"));
    const qint64 zoe = person(QStringLiteral("Zoë"), QStringLiteral("Ångström"), zoeAddress);
    const qint64 bob = person(QStringLiteral("Bob"), QStringLiteral("Ray"), bobAddress);
    // Two days ahead is the last day inside RemindDays; "Not due yet" below, at three days, is the
    // first outside it.
    lendTo(zoe, QStringLiteral("Beamer Café"), Today.addDays(2));
    lendTo(zoe, QStringLiteral("Laptop 📚"), Today.addDays(-3));
    lendTo(zoe, QStringLiteral("Tripod"), Today.addDays(-1));
    lendTo(bob, QStringLiteral("Walden"), Today.addDays(-10));
    lendTo(bob, QStringLiteral("Not due yet"), Today.addDays(3));

    const reminders::Report report = runWith(server.account());
    // Messages are counted here, not titles: one due-soon and one overdue for Zoë, one overdue for
    // Bob.
    QCOMPARE(report.count(State::Sent), 3);
    QVERIFY(report.allWent());

    const QList<QByteArray> toZoe = server.messagesTo(zoeAddress);
    QCOMPARE(toZoe.size(), 2);
    // The order in which the server hands out the two messages is left open, so the subject
    // decides which is which.
    const QByteArray dueSoon = test::decodedSubject(toZoe[0]).contains(QStringLiteral("due in")) ? toZoe[0] : toZoe[1];
    const QByteArray overdue = dueSoon == toZoe[0] ? toZoe[1] : toZoe[0];
    QCOMPARE(test::decodedSubject(dueSoon), QStringLiteral("Bücherei Nord: due in 2 days"));
    // decodedSubject hides how the subject travelled, so the raw field is looked at as well.
    QVERIFY(test::headerField(dueSoon, "Subject").startsWith("=?UTF-8?B?"));
    QCOMPARE(test::decodedSubject(overdue), QStringLiteral("Bücherei Nord: overdue, please bring it back"));
    QCOMPARE(test::headerField(overdue, "From"), QByteArray("=?UTF-8?B?QsO8Y2hlcmVpIE5vcmQ=?= <desk@example.org>"));
    QVERIFY(test::headerField(overdue, "To").endsWith('<' + zoeAddress.toUtf8() + '>'));
    QCOMPARE(test::headerField(overdue, "Content-Type"), QByteArray("text/plain; charset=UTF-8"));
    const QString body = test::decodedBody(overdue);
    QVERIFY2(body.contains(QStringLiteral("Dear Zoë Ångström,")), qPrintable(body));
    QVERIFY(body.contains(QStringLiteral("Laptop 📚, due 12/17/2026")));
    QVERIFY(body.contains(QStringLiteral("Tripod, due 12/19/2026")));
    QVERIFY(!body.contains(QStringLiteral("Beamer")));
    QVERIFY(body.contains(QStringLiteral("Bücherei Nord")));
    QVERIFY(test::decodedBody(dueSoon).contains(QStringLiteral("Beamer Café, due 12/22/2026")));

    const QList<QByteArray> toBob = server.messagesTo(bobAddress);
    QCOMPARE(toBob.size(), 1);
    QVERIFY(test::decodedBody(toBob[0]).contains(QStringLiteral("Walden, due 12/10/2026")));
    QVERIFY(!test::decodedBody(toBob[0]).contains(QStringLiteral("Not due yet")));
    // Notice has one row per title and not per message: Beamer Café, Laptop, Tripod and Walden
    // make four rows for three messages.
    QCOMPARE(noticeRows().filter(QStringLiteral("|sent on|sent")).size(), 4);
}

void TestReminders::noReminderGoesTwiceAndAFailedOneGoesAgain()
{
    const QString address = test::SmtpTestServer::freshAddress();
    const qint64 ann = person(QStringLiteral("Ann"), QStringLiteral("Lee"), address);
    lendTo(ann, QStringLiteral("Walden"), Today.addDays(-1));
    const qint64 beamer = lendTo(ann, QStringLiteral("Beamer"), Today.addDays(1));

    mail::SmtpAccount wrongPassword = server.account();
    wrongPassword.password = QStringLiteral("not it");
    // Two messages are due, one overdue and one due soon, but the refused login ends the run at
    // the first, so just one counts as failed.
    QCOMPARE(runWith(wrongPassword).count(State::Failed), 1);
    QCOMPARE(server.messagesTo(address).size(), 0);

    // Both go now: the row of the failed attempt does not stand in the way of another.
    QCOMPARE(runWith(server.account()).count(State::Sent), 2);
    // The results are empty, so reminders already sent are not even planned again, which is more
    // than not being sent.
    QCOMPARE(runWith(server.account()).results.size(), size_t(0));
    QCOMPARE(server.messagesTo(address).size(), 2);

    // The next day the overdue title is reminded of again; the due-soon one went for this due date.
    clock->set(Today.addDays(1));
    const reminders::Report nextDay = runWith(server.account());
    QCOMPARE(nextDay.results.size(), size_t(1));
    QCOMPARE(nextDay.results[0].reminder.kind, reminders::Kind::Overdue);
    QCOMPARE(server.messagesTo(address).size(), 3);

    // A renewal gives the loan a new due date, and that one is reminded of in its turn.
    db->execute(QStringLiteral("UPDATE Tit SET DateDue = '%1' WHERE TitID = %2").arg(store::isoDate(Today.addDays(12))).arg(beamer));
    clock->set(Today.addDays(10));
    // It is 2026-12-30 on the clock. Beamer is now due on 2027-01-01, two days ahead and so inside
    // RemindDays again, and Walden is still overdue: two messages, the due-soon one first in the
    // report.
    const reminders::Report afterRenewal = runWith(server.account());
    QCOMPARE(afterRenewal.count(State::Sent), 2);
    QCOMPARE(afterRenewal.results[0].reminder.kind, reminders::Kind::DueSoon);
}

void TestReminders::aReminderWhoseFateIsUnknownIsShownAndNotSentAgain()
{
    const QString address = test::SmtpTestServer::freshAddress();
    const qint64 ann = person(QStringLiteral("Ann"), QStringLiteral("Lee"), address);
    const qint64 walden = lendTo(ann, QStringLiteral("Walden"), Today.addDays(-1));
    const qint64 tripod = lendTo(ann, QStringLiteral("Tripod"), Today.addDays(-2));
    // A run killed after writing the row and before the server answered leaves it so.
    db->insert(QStringLiteral("Notice"), {{QStringLiteral("PeoID"), ann}, {QStringLiteral("TitID"), walden},
                                          {QStringLiteral("Kind"), QStringLiteral("overdue")}, {QStringLiteral("Channel"), QStringLiteral("e-mail")},
                                          {QStringLiteral("Queued"), store::isoDate(Today) + QStringLiteral("T01:00:00")}});

    // Both titles are overdue for the same person and would share a message. The open row takes
    // Walden out of it, and Tripod goes alone.
    const reminders::Report report = runWith(server.account());
    // A reminder of unknown fate keeps the run from counting as complete, although the one message
    // it did send arrived.
    QVERIFY(!report.allWent());
    QCOMPARE(report.count(State::Unknown), 1);
    QCOMPARE(report.count(State::Sent), 1);
    const QList<QByteArray> arrived = server.messagesTo(address);
    QCOMPARE(arrived.size(), 1);
    QVERIFY(test::decodedBody(arrived[0]).contains(QStringLiteral("Tripod")));
    QVERIFY(!test::decodedBody(arrived[0]).contains(QStringLiteral("Walden")));

    const std::vector<notices::Notice> history = notices::ofTitle(db->connection(), walden);
    // Still one row: the run reports the old one and does not add a second.
    QCOMPARE(history.size(), size_t(1));
    QCOMPARE(history[0].state, notices::State::Unknown);
    QVERIFY(notices::describedState(history[0]).startsWith(QStringLiteral("not known whether it arrived")));
    QCOMPARE(notices::ofTitle(db->connection(), tripod).at(0).state, notices::State::Sent);
}

void TestReminders::aDryRunSendsAndRecordsNothing()
{
    const QString address = test::SmtpTestServer::freshAddress();
    const qint64 ann = person(QStringLiteral("Ann"), QStringLiteral("Lee"), address);
    lendTo(ann, QStringLiteral("Walden"), Today.addDays(-1));
    // The true among the options asks for the dry run; the account is a working one, so nothing
    // but that flag holds the mail back.
    const reminders::Report report = runWith(server.account(), {nullptr, true, {}});
    QCOMPARE(report.count(State::WouldSend), 1);
    QVERIFY(reminders::describe(report.results[0]).startsWith(QStringLiteral("Would send the overdue reminder to Ann Lee <")));
    // No row may be left behind, since a row in Notice is what keeps a reminder from going again.
    QCOMPARE(noticeRows(), QStringList());
    QCOMPARE(server.messagesTo(address).size(), 0);
}

void TestReminders::aReminderAnotherRunSentMeanwhileDoesNotGoAgain()
{
    const QString annAddress = test::SmtpTestServer::freshAddress(QStringLiteral("ann"));
    const QString bobAddress = test::SmtpTestServer::freshAddress(QStringLiteral("bob"));
    lendTo(person(QStringLiteral("Ann"), QStringLiteral("Lee"), annAddress), QStringLiteral("Walden"), Today.addDays(-1));
    const qint64 bob = person(QStringLiteral("Bob"), QStringLiteral("Ray"), bobAddress);
    const qint64 tripod = lendTo(bob, QStringLiteral("Tripod"), Today.addDays(-1));

    // The nightly job and a desk's E-mail at once: after this run planned, the other sent Bob's.
    store::Connection otherDesk = store::openLibrary(db->path());
    reminders::RunOptions options;
    // progress is called in the middle of the run. At done == 1 Ann's reminder is dealt with and
    // Bob's is planned but not yet begun, which is just the moment the other desk needs to get in
    // first.
    options.progress = [&](qsizetype done, qsizetype) {
        if (done == 1) {
            // This goes through a second connection while the run is under way. On a library file
            // it can succeed only if the run holds no write lock when it calls progress.
            store::Statement sent(otherDesk, QStringLiteral("INSERT INTO Notice (PeoID, TitID, Kind, Channel, Queued, Sent, Result) "
                                                            "VALUES (?, ?, 'overdue', 'e-mail', ?, ?, 'sent')"));
            // The values follow the order of the question marks: person, title, Queued, Sent.
            sent.bindAll({bob, tripod, store::isoDate(Today) + QStringLiteral("T02:00:00"), store::isoDate(Today) + QStringLiteral("T02:00:01")});
            sent.run();
        }
        return true;
    };
    const reminders::Report report = runWith(server.account(), options);
    QCOMPARE(report.count(State::Sent), 1);
    QCOMPARE(report.count(State::TakenElsewhere), 1);
    // A reminder taken elsewhere counts as gone, because the borrower did get it, unlike one that
    // failed or is unknown.
    QVERIFY(report.allWent());
    QCOMPARE(server.messagesTo(annAddress).size(), 1);
    QCOMPARE(server.messagesTo(bobAddress).size(), 0);
    // The single row is the other desk's; this run has to look again before it writes its own.
    QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM Notice WHERE PeoID = ?"), {bob}).toInt(), 1);
}

// The rows fall into two groups. The first six are faults of the server or the connection, which
// would meet the next borrower too, so the run stops. The last four concern one recipient, and the
// second borrower still gets the mail.
void TestReminders::eachFaultIsOneSentenceAndOnlyWhatHappenedIsRecorded_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("tag");          // the local part steering the server
    QTest::addColumn<State>("state");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("recorded");     // how the first borrower's Notice row begins; empty: none
    QTest::addColumn<bool>("secondGoes");      // a second borrower after the first
    QTest::newRow("server unreachable") << "unreachable" << "reader" << State::Failed << "could not be reached" << "unsent|failed: " << false;
    QTest::newRow("refused login") << "login" << "reader" << State::Failed << "refused the login of lendwise" << "unsent|failed: " << false;
    QTest::newRow("certificate not for the name, STARTTLS") << "name STARTTLS" << "reader" << State::Failed << "certificate" << "unsent|failed: " << false;
    QTest::newRow("certificate not for the name, TLS") << "name TLS" << "reader" << State::Failed << "certificate" << "unsent|failed: " << false;
    QTest::newRow("certificate of an unknown authority") << "authority" << "reader" << State::Failed << "trusted authority" << "unsent|failed: " << false;
    // Unknown and not Failed: the server may have taken the message before the answer was lost,
    // and a repeat could then arrive twice.
    QTest::newRow("timeout midway") << "timeout" << "slow" << State::Unknown << "it may have arrived" << "unsent|unknown: " << false;
    // A 4xx answer is a refusal for the moment, but it too concerns this recipient alone and does
    // not stop the run.
    QTest::newRow("recipient refused for now (4xx)") << "" << "tempfail" << State::Failed << "refused it for now (451 4.2.0 Mailbox busy" << "unsent|failed: " << true;
    QTest::newRow("recipient refused for good (5xx)") << "" << "permfail" << State::Failed << "refused it (550 5.1.1 No such mailbox here)" << "unsent|failed: " << true;
    // Nothing was tried with the server, so no row is written; the report alone tells of it.
    QTest::newRow("not an address") << "" << "Room 4.12" << State::BadAddress << "\"Room 4.12\", is not an address" << "" << true;
    QTest::newRow("no address") << "" << "" << State::NoAddress << "Aaron Abel has no e-mail address on file." << "" << true;
}

void TestReminders::eachFaultIsOneSentenceAndOnlyWhatHappenedIsRecorded()
{
    QFETCH(QString, fault);
    QFETCH(QString, tag);
    QFETCH(State, state);
    QFETCH(QString, reason);
    QFETCH(QString, recorded);
    QFETCH(bool, secondGoes);

    // A working account, spoiled below in one respect per fault; an empty fault leaves it whole
    // and the address alone causes the trouble. Two seconds keep the row that waits for the
    // timeout short.
    mail::SmtpAccount account = server.account();
    account.timeoutSeconds = 2;
    if (fault == QLatin1String("unreachable"))
        account.port = server.port(Port::Plain) == 1 ? 2 : 1; // nothing listens on 1
    else if (fault == QLatin1String("login"))
        account.password = QStringLiteral("wrong");
    else if (fault.startsWith(QLatin1String("name")))
        account = [&] {
            // Both names end in "TLS", "name STARTTLS" as well, so START has to be ruled out
            // before the TLS port is chosen.
            mail::SmtpAccount byNumber = server.account(fault.endsWith(QLatin1String("TLS")) && !fault.contains(QLatin1String("START")) ? Port::Tls : Port::StartTls);
            // The same server is reached by its number, so the connection succeeds and only the
            // check of the name in the certificate fails.
            byNumber.host = QStringLiteral("127.0.0.1");
            return byNumber;
        }();
    else if (fault == QLatin1String("authority"))
        account.caFile.clear();

    // A tag of one word becomes the start of a fresh address that steers the server. The empty one
    // and "Room 4.12" are stored as they stand, for there the text itself is the fault.
    const QString first = tag.isEmpty() || tag.contains(QLatin1Char(' ')) ? tag : test::SmtpTestServer::freshAddress(tag);
    const QString second = test::SmtpTestServer::freshAddress(QStringLiteral("after"));
    // Abel comes before Zorn both by name and by order of entry, so the borrower with the fault is
    // results[0].
    lendTo(person(QStringLiteral("Aaron"), QStringLiteral("Abel"), first), QStringLiteral("Walden"), Today.addDays(-1));
    lendTo(person(QStringLiteral("Zack"), QStringLiteral("Zorn"), second), QStringLiteral("Tripod"), Today.addDays(-1));

    const reminders::Report report = runWith(account);
    QCOMPARE(report.results.size(), size_t(2));
    const Result &result = report.results[0];
    QCOMPARE(result.reminder.person, QStringLiteral("Aaron Abel"));
    QCOMPARE(result.state, state);
    QVERIFY2(result.reason.contains(reason), qPrintable(result.reason));
    // The reason is shown as one sentence, so it must end in a full stop and hold no line break,
    // even where it quotes the server's answer.
    QVERIFY2(result.reason.endsWith(QLatin1Char('.')) && !result.reason.contains(QLatin1Char('\n')), qPrintable(result.reason));
    QVERIFY(!report.allWent());
    // Without an address there is no mailbox to ask about.
    if (!first.isEmpty())
        QCOMPARE(server.messagesTo(first).size(), 0);

    // Found by last name, so the rows of the second borrower stay out of the comparison.
    const QStringList rows = db->rows(QStringLiteral("SELECT CASE WHEN n.Sent IS NULL THEN 'unsent' ELSE 'sent on' END, coalesce(n.Result, '') FROM Notice n JOIN Peo p ON p.PeoID = n.PeoID "
                                                     "WHERE p.PeoLname = 'Abel'"));
    if (recorded.isEmpty()) {
        QCOMPARE(rows, QStringList());
    } else {
        QCOMPARE(rows.size(), 1);
        QVERIFY2(rows[0].startsWith(recorded), qPrintable(rows[0]));
    }

    // A fault of the server stops the run: the next borrower is not tried and nothing is written for them.
    QCOMPARE(report.results[1].state, secondGoes ? State::Sent : State::NotTried);
    QCOMPARE(server.messagesTo(second).size(), secondGoes ? 1 : 0);
    // NotTried shows in the report but leaves no row, so a later run finds nothing recorded
    // against Zack's reminder.
    QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM Notice n JOIN Peo p ON p.PeoID = n.PeoID WHERE p.PeoLname = 'Zorn'")).toInt(),
             secondGoes ? 1 : 0);
}

void TestReminders::historyShowsTheNoticesOfATitleAndAPerson()
{
    const QString address = test::SmtpTestServer::freshAddress(QStringLiteral("permfail"));
    const qint64 ann = person(QStringLiteral("Ann"), QStringLiteral("Lee"), address);
    const qint64 walden = lendTo(ann, QStringLiteral("Walden"), Today.addDays(-1));
    // The report is dropped on purpose: the test looks at what can be read from the database
    // afterwards.
    runWith(server.account());
    const std::vector<notices::Notice> ofAnn = notices::ofPerson(db->connection(), ann);
    QCOMPARE(ofAnn.size(), size_t(1));
    QCOMPARE(ofAnn[0].titId, walden);
    QCOMPARE(ofAnn[0].title, QStringLiteral("Walden"));
    QCOMPARE(ofAnn[0].person, QStringLiteral("Ann Lee"));
    QCOMPARE(ofAnn[0].kind, QStringLiteral("overdue"));
    QCOMPARE(ofAnn[0].queued.date(), Today);
    QCOMPARE(ofAnn[0].state, notices::State::Failed);
    // Only the beginning is compared, as the port of the test server follows and is not fixed.
    QVERIFY(notices::describedState(ofAnn[0]).startsWith(QStringLiteral("not sent: The mail server localhost port")));
}

// The beamer comes back while Ann and then Bob wait for it: Ann is told it is ready to collect;
// when her days are over, the run passes it to Bob and tells him.
void TestReminders::theNextInTheQueueIsToldWhenTheTitleWaitsForThem()
{
    const QString annAddress = test::SmtpTestServer::freshAddress(QStringLiteral("ann"));
    const QString bobAddress = test::SmtpTestServer::freshAddress(QStringLiteral("bob"));
    const qint64 ann = person(QStringLiteral("Ann"), QStringLiteral("Lee"), annAddress);
    const qint64 bob = person(QStringLiteral("Bob"), QStringLiteral("Ray"), bobAddress);
    const qint64 zed = person(QStringLiteral("Zed"), QStringLiteral("Cole"), QString());
    // Due in five days, beyond RemindDays, so this loan brings no reminder of its own into the
    // counts below.
    const qint64 beamer = lendTo(zed, QStringLiteral("Beamer"), Today.addDays(5));
    // The order of the calls is the order of the queue: Ann first, then Bob.
    for (const qint64 waiting : {ann, bob})
        QCOMPARE(holds::reserve(db->connection(), beamer, waiting, 14, Today).outcome, holds::Reservation::Queued);
    // putAside tells that the title did not go back on the shelf but waits for the first in the
    // queue.
    QVERIFY(loans::checkIn(db->connection(), beamer, {QStringLiteral("Out"), zed}, Today).putAside);

    QCOMPARE(runWith(server.account()).count(State::Sent), 1);
    const QList<QByteArray> toAnn = server.messagesTo(annAddress);
    QCOMPARE(toAnn.size(), 1);
    QVERIFY2(test::decodedBody(toAnn[0]).contains(QStringLiteral("Beamer")), toAnn[0].constData());
    QVERIFY(server.messagesTo(bobAddress).isEmpty());
    // The same day, nothing goes again.
    QCOMPARE(runWith(server.account()).count(State::Sent), 0);

    // The title was put aside on Today, so one day more than DefaultHoldDays is past the end of
    // Ann's time.
    clock->set(Today.addDays(holds::DefaultHoldDays + 1));
    // One run does both steps: it ends Ann's hold and passes the title on before it works out the
    // mail, so Bob is told at once and not a run later.
    QCOMPARE(runWith(server.account()).count(State::Sent), 1);
    // Still the one message from before: the end of her hold is not mailed to Ann.
    QCOMPARE(server.messagesTo(annAddress).size(), 1);
    QCOMPARE(server.messagesTo(bobAddress).size(), 1);
    // The empty EndedHow shows that Bob's hold is still open.
    QCOMPARE(db->rows(QStringLiteral("SELECT PeoName, coalesce(EndedHow, '') FROM Hold ORDER BY HoldID")),
             (QStringList{QStringLiteral("Ann Lee|expired"), QStringLiteral("Bob Ray|")}));
}

QTEST_GUILESS_MAIN(TestReminders)
#include "tst_reminders.moc"
