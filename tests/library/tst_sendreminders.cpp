/*
 * Runs the built program as a separate process and checks its exit status, its two output streams,
 * the mail that arrived and the Notice table. The mail server is checked once for the whole class,
 * while every data row gets a new database whose settings point at that server. A test lends
 * titles with lendTo, starts the program with run and then looks at what it left behind. The
 * server keeps running between tests, so each test makes fresh addresses to tell its own messages
 * from earlier ones.
 */
#include "store/StoredDates.h"
#include "support/SmtpTestServer.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace lw;

namespace {

struct Outcome {
    // Stays -1 when the program did not start, crashed or ran out of time, which differs from the
    // statuses 0, 1 and 2 expected below.
    int status = -1;
    QString out;
    QString err;
};

} // namespace

// The nightly job: the real program with no display, against the tests' own mail server.
class TestSendReminders : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aNightlyRunSendsWhatIsDueOnceAndSaysSoPerBorrower();
    void aDryRunSaysWhatWouldGoAndSendsNothing();
    void thePasswordComesOnlyFromTheEnvironmentOrAnOwnersFile_data();
    void thePasswordComesOnlyFromTheEnvironmentOrAnOwnersFile();

private:
    // An empty password means the variable is left out of the program's environment altogether,
    // not set to an empty value.
    Outcome run(QStringList arguments, const QString &password = QString());
    // Counts from today: 2 is due the day after tomorrow, -1 was due yesterday.
    qint64 lendTo(const QString &first, const QString &address, const QString &title, int dueInDays);

    test::SmtpTestServer server;
    std::unique_ptr<test::TestDatabase> db;
    // Shared by all data rows and deleted with the test object, so the password files in it need
    // distinct names.
    QTemporaryDir folder;
};

void TestSendReminders::initTestCase()
{
    // A skip in initTestCase skips every test of the class, so none of them runs without a mail
    // server.
    if (!test::SmtpTestServer::isRunning())
        QSKIP("No test mail server (LENDWISE_TEST_SMTP); run through ctest.");
    server = test::SmtpTestServer();
}

void TestSendReminders::init()
{
    db = std::make_unique<test::TestDatabase>();
    db->addCategory(QStringLiteral("Equipment"));
    // RemindDays 2 fits the title due in 2 days below, and MailField 1 goes with the PeoT1 column
    // where lendTo puts the address. CompanyName comes back at the start of the subjects.
    db->execute(QStringLiteral("UPDATE Lab SET CompanyName = 'Lending Desk', SmtpHost = 'localhost', SmtpPort = '%1', "
                               "SmtpSecurity = 'STARTTLS', SmtpUser = '%2', MailFrom = 'desk@example.org', MailField = '1', "
                               "RemindDays = '2'").arg(server.port(test::SmtpTestServer::Port::StartTls)).arg(server.user()));
}

void TestSendReminders::cleanup()
{
    db.reset();
}

Outcome TestSendReminders::run(QStringList arguments, const QString &password)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without the display variables the program has to manage with no screen. The password is
    // removed as well, because one set in the tester's own shell would let the row "none at all"
    // send its mail.
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "LENDWISE_SMTP_PASSWORD"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LENDWISE_SMTP_CA_FILE"), server.caFile());
    if (!password.isEmpty())
        environment.insert(QStringLiteral("LENDWISE_SMTP_PASSWORD"), password);
    // Must come before start, since a process gets its environment when it is launched.
    program.setProcessEnvironment(environment);
    // The arguments came in by value, so appending the database path leaves the caller's list as
    // it was.
    program.start(QStringLiteral(LENDWISE_PROGRAM), arguments << QStringLiteral("--database") << db->path());
    // False after 60 seconds or when the program could not be started. Returning destroys the
    // QProcess, which kills a program that is still running.
    if (!program.waitForFinished(60000))
        return {};
    // The exit code means nothing after a crash, so that case is reported as -1.
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            QString::fromUtf8(program.readAllStandardOutput()), QString::fromUtf8(program.readAllStandardError())};
}

// Lends a title under a first name and creates the person only on the first call. A second call
// with the same name adds to that borrower and ignores the address given.
qint64 TestSendReminders::lendTo(const QString &first, const QString &address, const QString &title, int dueInDays)
{
    qint64 peoId = db->scalar(QStringLiteral("SELECT PeoID FROM Peo WHERE PeoFname = ?"), {first}).toLongLong();
    if (peoId == 0)
        peoId = db->addPerson(first, QStringLiteral("Lee"), {{QStringLiteral("PeoT1"), address}});
    const QDate today = QDate::currentDate();
    // Lent a week ago, so even a title due 3 days ago has a due date after its lending date.
    return db->addTitle(title, QStringLiteral("Equipment"),
                        {{QStringLiteral("Status"), QStringLiteral("Out")}, {QStringLiteral("PeoID"), peoId},
                         {QStringLiteral("PeoName"), first + QStringLiteral(" Lee")},
                         {QStringLiteral("DateOut"), store::isoDate(today.addDays(-7))},
                         {QStringLiteral("DateDue"), store::isoDate(today.addDays(dueInDays))}});
}

void TestSendReminders::aNightlyRunSendsWhatIsDueOnceAndSaysSoPerBorrower()
{
    const QString ann = test::SmtpTestServer::freshAddress(QStringLiteral("ann"));
    lendTo(QStringLiteral("Ann"), ann, QStringLiteral("Beamer"), 2);
    lendTo(QStringLiteral("Ann"), ann, QStringLiteral("Laptop"), -1);

    Outcome outcome = run({QStringLiteral("--send-reminders")}, server.password());
    // Compared before the status, so that a failing run shows its own message in the test log.
    QCOMPARE(outcome.err, QString());
    QCOMPARE(outcome.status, 0);
    // The output ends with a newline, which would otherwise leave an empty last element in the
    // list.
    const QStringList lines = outcome.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines, QStringList({QStringLiteral("Sent the due-soon reminder to Ann Lee <%1> (Beamer).").arg(ann),
                                 QStringLiteral("Sent the overdue reminder to Ann Lee <%1> (Laptop).").arg(ann)}));
    const QList<QByteArray> arrived = server.messagesTo(ann);
    QCOMPARE(arrived.size(), 2);
    QStringList subjects{test::decodedSubject(arrived[0]), test::decodedSubject(arrived[1])};
    // The two messages may be listed in either order. Sorted, "due" comes before "overdue".
    subjects.sort();
    QCOMPARE(subjects, QStringList({QStringLiteral("Lending Desk: due in 2 days"), QStringLiteral("Lending Desk: overdue, please bring it back")}));

    // The same command on unchanged data must find nothing left to send, and the server must still
    // hold just the 2 messages.
    outcome = run({QStringLiteral("--send-reminders")}, server.password());
    QCOMPARE(outcome.status, 0);
    QCOMPARE(outcome.out, QStringLiteral("No reminders are due.\n"));
    QCOMPARE(server.messagesTo(ann).size(), 2);

    // One that cannot go makes the run fail, on standard error, and the rest still go.
    lendTo(QStringLiteral("Bob"), QString(), QStringLiteral("Tripod"), -3);
    const QString cy = test::SmtpTestServer::freshAddress(QStringLiteral("cy"));
    lendTo(QStringLiteral("Cy"), cy, QStringLiteral("Walden"), -3);
    outcome = run({QStringLiteral("--send-reminders")}, server.password());
    QCOMPARE(outcome.status, 1);
    QCOMPARE(outcome.err, QStringLiteral("Did not send the overdue reminder to Bob Lee <> (Tripod): Bob Lee has no e-mail address on file.\n"));
    // An exact comparison, so it also shows that Ann's two titles are not reminded of again in
    // this third run.
    QCOMPARE(outcome.out, QStringLiteral("Sent the overdue reminder to Cy Lee <%1> (Walden).\n").arg(cy));
}

void TestSendReminders::aDryRunSaysWhatWouldGoAndSendsNothing()
{
    const QString ann = test::SmtpTestServer::freshAddress(QStringLiteral("ann"));
    lendTo(QStringLiteral("Ann"), ann, QStringLiteral("Laptop"), -1);
    // No password is passed, so a dry run must get by without one.
    const Outcome outcome = run({QStringLiteral("--send-reminders"), QStringLiteral("--dry-run")});
    QCOMPARE(outcome.status, 0);
    QCOMPARE(outcome.out, QStringLiteral("Would send the overdue reminder to Ann Lee <%1> (Laptop).\n").arg(ann));
    QCOMPARE(server.messagesTo(ann).size(), 0);
    QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM Notice")).toInt(), 0);
    // Without --send-reminders the option is refused with status 2, apart from the 1 of a run that
    // could not send.
    QCOMPARE(run({QStringLiteral("--dry-run")}).status, 2);
}

void TestSendReminders::thePasswordComesOnlyFromTheEnvironmentOrAnOwnersFile_data()
{
    QTest::addColumn<int>("fileMode"); // 0: no file
    QTest::addColumn<bool>("inEnvironment");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("from the environment") << 0 << true << QString();
    // The leading 0 makes these octal: 0600 lets the owner alone read and write, 0644 lets
    // everyone else read too. The refusal prints the mode in octal as well.
    QTest::newRow("from an owner's file") << 0600 << false << QString();
    QTest::newRow("a file others may read") << 0644 << false << QStringLiteral("may be read or changed by others (mode 644)");
    QTest::newRow("none at all") << 0 << false << QStringLiteral("The mail server wants a password for lendwise: set LENDWISE_SMTP_PASSWORD or name a file with --smtp-password-file.");
}

void TestSendReminders::thePasswordComesOnlyFromTheEnvironmentOrAnOwnersFile()
{
    QFETCH(int, fileMode);
    QFETCH(bool, inEnvironment);
    QFETCH(QString, refusal);
    const QString ann = test::SmtpTestServer::freshAddress(QStringLiteral("ann"));
    lendTo(QStringLiteral("Ann"), ann, QStringLiteral("Laptop"), -1);
    QStringList arguments{QStringLiteral("--send-reminders")};
    if (fileMode != 0) {
        // Written in base 8, so 0600 gives password-600 and each mode has its own file.
        const QString path = folder.filePath(QStringLiteral("password-%1").arg(fileMode, 0, 8));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The row with mode 0600 can send only if the program leaves this newline out of the
        // password.
        file.write(server.password().toUtf8() + '\n');
        file.close();
        // The mode of a new file depends on the umask, so it is set outright to be the same on
        // every machine.
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(fileMode)), 0);
        arguments << QStringLiteral("--smtp-password-file") << path;
    }
    const Outcome outcome = run(arguments, inEnvironment ? server.password() : QString());
    if (refusal.isEmpty()) {
        QCOMPARE(outcome.status, 0);
        QCOMPARE(server.messagesTo(ann).size(), 1);
    } else {
        QCOMPARE(outcome.status, 1);
        QVERIFY2(outcome.err.contains(refusal), qPrintable(outcome.err));
        // One newline means one line of explanation, with no further messages around it.
        QCOMPARE(outcome.err.count(QLatin1Char('\n')), 1);
        QCOMPARE(server.messagesTo(ann).size(), 0);
        QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM Notice")).toInt(), 0);
    }
}

QTEST_GUILESS_MAIN(TestSendReminders)
#include "tst_sendreminders.moc"
