/*
 * Drives the setup, overdue and history windows by clicks and typing, then compares what reached
 * the library table Lab, the secret store, the message list and a test mail server. Around each
 * test, init puts a fixed clock, a fresh database, scripted messages and a fake secret store in
 * place, and cleanup takes them down in reverse. The sending test fills in the mail settings by
 * SQL, lends three titles and presses the overdue window's mail button, so it does not depend on
 * the setup test. The last test needs no window: it checks that BackgroundSender lets timers run
 * while it waits for an answer.
 */
#include "gui/app/Globals.h"
#include "gui/conventions/EditMode.h"
#include "gui/loans/BackgroundSender.h"
#include "gui/loans/FrmHistory.h"
#include "gui/loans/FrmOverdue.h"
#include "gui/setup/FrmDef.h"
#include "store/StoredDates.h"
#include "support/AppTestDatabase.h"
#include "support/FakeSecrets.h"
#include "support/FixedClock.h"
#include "support/ScriptedMessages.h"
#include "support/SmtpTestServer.h"
#include "support/WindowDriver.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include <atomic>
#include <memory>

using namespace lw;

namespace {

// Loan dates are counted from this day: lendTo lends on 2026-11-30 and makes the title due on
// 2026-12-15, five days late. The history row expected further down carries the same day as
// 12/20/2026, so changing it means changing that text too.
const QDate Today(2026, 12, 20);

} // namespace

// The mail in the windows: Setup keeps the settings in the library and the password in the
// desktop's secret store; the overdue window's E-mail sends to the listed borrowers and says
// how it went; the history shows the reminders.
class TestMailWindows : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void setupKeepsTheMailSettingsAndThePasswordOnlyInTheSecretStore();
    void eMailSendsToTheListedBorrowersAndSaysHowManyWentAndWhichFailed();
    void theWindowKeepsRunningWhileAMessageIsUnderWay();

private:
    qint64 lendTo(const QString &first, const QString &address, const QString &title);

    // Members are destroyed in reverse order of declaration, which is the same order cleanup
    // follows.
    std::unique_ptr<test::FixedClock> clock;
    std::unique_ptr<test::AppTestDatabase> database;
    std::unique_ptr<test::ScriptedMessages> messages;
    std::unique_ptr<test::FakeSecrets> secrets;
};

void TestMailWindows::init()
{
    clock = std::make_unique<test::FixedClock>(Today);
    database = std::make_unique<test::AppTestDatabase>();
    messages = std::make_unique<test::ScriptedMessages>();
    secrets = std::make_unique<test::FakeSecrets>();
    // The setup test expects the first two labels as entries of the mail field box. The third is
    // not set here, and the test expects the entry Field-3 for it.
    database->execute(QStringLiteral("UPDATE Lab SET L1 = 'Room', L2 = 'Mailbox', CompanyName = 'Lending Desk'"));
}

void TestMailWindows::cleanup()
{
    secrets.reset();
    messages.reset();
    database.reset();
    clock.reset();
}

qint64 TestMailWindows::lendTo(const QString &first, const QString &address, const QString &title)
{
    // The address goes into PeoT2, the second user field, because the sending test sets MailField
    // to 2. An empty address makes a borrower who cannot be mailed.
    const qint64 peoId = database->addPerson(first, QStringLiteral("Lee"), {{QStringLiteral("PeoT2"), address}});
    // Each title gets a category of its own name, made first so that addTitle can refer to it.
    // Titles passed to lendTo within one test should therefore differ.
    database->addCategory(title);
    return database->addTitle(title, title,
                              {{QStringLiteral("Status"), QStringLiteral("Out")}, {QStringLiteral("PeoID"), peoId},
                               {QStringLiteral("PeoName"), first + QStringLiteral(" Lee")},
                               {QStringLiteral("DateOut"), store::isoDate(Today.addDays(-20))},
                               {QStringLiteral("DateDue"), store::isoDate(Today.addDays(-5))}});
}

void TestMailWindows::setupKeepsTheMailSettingsAndThePasswordOnlyInTheSecretStore()
{
    FrmDef window;
    window.show();
    auto *mailField = window.findChild<QComboBox *>(FrmDefNames::CmbDefMailField);
    auto *security = window.findChild<QComboBox *>(FrmDefNames::CmbDefSmtpSecurity);
    // The boxes are locked until Edit is pressed, so the typing below has to come after the click
    // on CmdLabEdit.
    QVERIFY(!mailField->isEnabled());
    // The people fields go by the office's labels.
    QCOMPARE(mailField->itemText(1), QStringLiteral("Room"));
    QCOMPARE(mailField->itemText(2), QStringLiteral("Mailbox"));
    QCOMPARE(mailField->itemText(3), QStringLiteral("Field-3"));

    QTest::mouseClick(window.findChild<QToolButton *>(FrmDefNames::CmdLabEdit), Qt::LeftButton);
    QVERIFY(mailField->isEnabled());
    // The x in 587x checks the digit filter: it is typed like the rest, yet 587 is what the
    // library must hold afterwards. The password has a blank and an umlaut to show that both
    // survive the way to the secret store.
    const std::pair<QString, QString> typed[] = {{FrmDefNames::TxtDefSmtpHost, QStringLiteral("mail.example.org")},
                                                 {FrmDefNames::TxtDefSmtpPort, QStringLiteral("587x")},
                                                 {FrmDefNames::TxtDefSmtpUser, QStringLiteral("desk")},
                                                 {FrmDefNames::TxtDefSmtpPassword, QStringLiteral("s3cret pässword")},
                                                 {FrmDefNames::TxtDefMailFrom, QStringLiteral("desk@example.org")},
                                                 {FrmDefNames::TxtDefRemindDays, QStringLiteral("2")}};
    for (const auto &[name, text] : typed) {
        QLineEdit *box = window.findChild<QLineEdit *>(name);
        // keyClicks adds to whatever text is there, so the box has to be emptied first.
        box->clear();
        // The port and the days take only digits, as typed.
        if (name == FrmDefNames::TxtDefSmtpPort || name == FrmDefNames::TxtDefRemindDays)
            QTest::keyClicks(box, text);
        else
            box->setText(text);
    }
    // Index 1 of the security box is stored as TLS. Index 2 of the mail field box is stored as the
    // number 2 and shown as Mailbox, the label L2 from init.
    security->setCurrentIndex(1);
    mailField->setCurrentIndex(2);
    QTest::mouseClick(window.findChild<QToolButton *>(FrmDefNames::CmdLabSave), Qt::LeftButton);
    QCOMPARE(messages->texts(), QStringList{QStringLiteral("The settings were saved; the library that holds them is %1.")
                                                .arg(globals().AppDatabase.place())});
    QCOMPARE(globals().DefMode, qint16(EditModeBrowse));

    // One row holds all the settings in column order, so a value saved under the wrong column
    // shows up as a swapped part.
    QCOMPARE(database->rows(QStringLiteral("SELECT SmtpHost, SmtpPort, SmtpSecurity, SmtpUser, MailFrom, MailField, RemindDays FROM Lab")),
             QStringList{QStringLiteral("mail.example.org|587|TLS|desk|desk@example.org|2|2")});
    QCOMPARE(secrets->kept, (QMap<QString, QString>{{QStringLiteral("desk@mail.example.org"), QStringLiteral("s3cret pässword")}}));
    QVERIFY(window.findChild<QLineEdit *>(FrmDefNames::TxtDefSmtpPassword)->text().isEmpty());
    // Joins all columns of Lab and looks for the start of the password, so a copy in a column not
    // named above is found as well.
    QVERIFY(!database->rows(QStringLiteral("SELECT * FROM Lab")).join(QString()).contains(QStringLiteral("s3cret")));
    QCOMPARE(mailField->currentText(), QStringLiteral("Mailbox"));

    // A sender that is not an address is refused in one sentence and editing goes on.
    messages->clear();
    QTest::mouseClick(window.findChild<QToolButton *>(FrmDefNames::CmdLabEdit), Qt::LeftButton);
    window.findChild<QLineEdit *>(FrmDefNames::TxtDefMailFrom)->setText(QStringLiteral("the desk"));
    QTest::mouseClick(window.findChild<QToolButton *>(FrmDefNames::CmdLabSave), Qt::LeftButton);
    QCOMPARE(messages->described(), QStringList{test::notice(QStringLiteral("The sender \"the desk\" is not an e-mail address."))});
    // The refusal must leave the mode at editing, so the wrong sender can be corrected without
    // pressing Edit again.
    QCOMPARE(globals().DefMode, qint16(EditModeEditing));
}

void TestMailWindows::eMailSendsToTheListedBorrowersAndSaysHowManyWentAndWhichFailed()
{
    // Only this test needs the mail server; without one it is skipped and the others still run.
    if (!test::SmtpTestServer::isRunning())
        QSKIP("No test mail server (LENDWISE_TEST_SMTP); run through ctest.");
    const test::SmtpTestServer server;
    // Names the file with the test server's certificate authority. It is set before the window
    // sends anything and taken away at the end of the test, since the environment belongs to the
    // whole process.
    qputenv("LENDWISE_SMTP_CA_FILE", server.caFile().toUtf8());
    database->execute(QStringLiteral("UPDATE Lab SET SmtpHost = 'localhost', SmtpPort = '%1', SmtpSecurity = 'STARTTLS', SmtpUser = '%2', "
                                     "MailFrom = 'desk@example.org', MailField = '2'")
                          .arg(server.port(test::SmtpTestServer::Port::StartTls)).arg(server.user()));
    secrets->kept.insert(QStringLiteral("%1@localhost").arg(server.user()), server.password());
    // The two addresses steer the outcome: Ann's mail is taken, while the server answers the
    // permfail address with a 550 refusal. Bob gets no address at all, so the three loans give one
    // case for each line of the summary.
    const QString ann = test::SmtpTestServer::freshAddress(QStringLiteral("ann"));
    const QString cy = test::SmtpTestServer::freshAddress(QStringLiteral("permfail"));
    const qint64 laptop = lendTo(QStringLiteral("Ann"), ann, QStringLiteral("Laptop"));
    lendTo(QStringLiteral("Bob"), QString(), QStringLiteral("Beamer"));
    lendTo(QStringLiteral("Cy"), cy, QStringLiteral("Tripod"));

    FrmOverdue window;
    window.show();
    QTest::mouseClick(window.findChild<QToolButton *>(FrmOverdueNames::CmdOverdueMail), Qt::LeftButton);
    // The messages go out while the event loop runs, so the test waits for the closing message
    // instead of reading it straight after the click.
    QTRY_COMPARE(messages->shown().size(), 1);
    const QStringList summary = messages->last().text.split(QLatin1Char('\n'));
    QCOMPARE(summary.size(), 3);
    QCOMPARE(summary[0], QStringLiteral("1 reminder went by e-mail."));
    QCOMPARE(summary[1], QStringLiteral("1 borrower has no e-mail address; the reminder can be printed with Reminders."));
    // The port changes with the server, so only the start of the line and the reply code are
    // compared. The whole line is printed if the check fails.
    QVERIFY2(summary[2].startsWith(QStringLiteral("Not sent to Cy Lee: The mail server localhost port")) && summary[2].contains(QStringLiteral("550")),
             qPrintable(summary[2]));
    // Asks the server itself, so the summary cannot claim a message that never arrived or hide one
    // that did.
    QCOMPARE(server.messagesTo(ann).size(), 1);
    QCOMPARE(server.messagesTo(cy).size(), 0);
    // The button must be usable again once the run is over, even though one message failed.
    QVERIFY(window.findChild<QToolButton *>(FrmOverdueNames::CmdOverdueMail)->isEnabled());

    FrmHistory *history = FrmHistory::showTitleHistory(laptop, QStringLiteral("Laptop"));
    // The history of the laptop alone is opened, so Ann's reminder is its one row, dated by the
    // fixed clock.
    QCOMPARE(test::wholeRows(history->findChild<QTableView *>(QStringLiteral("dbgHistoryNotices"))),
             QStringList{QStringLiteral("12/20/2026|overdue|Ann Lee|sent")});
    history->close();
    qunsetenv("LENDWISE_SMTP_CA_FILE");
}

// A sender that answers only once the window's thread has run a timer meanwhile, or gives up.
class WaitsForTheWindow final : public mail::MailSender {
public:
    // Set by the timer on the window's thread and read in send on another thread, hence atomic.
    std::atomic<bool> windowRan{false};
    mail::SendOutcome send(const QString &, const QString &, const QByteArray &) override
    {
        // Waits at most 500 times 10 ms, about five seconds. A blocked window thread thus ends in
        // the outcome NotSent with the text frozen, and the test fails instead of hanging.
        for (int i = 0; i < 500 && !windowRan; ++i)
            QThread::msleep(10);
        return windowRan ? mail::SendOutcome::sent() : mail::SendOutcome{mail::SendOutcome::Status::NotSent, QStringLiteral("frozen"), true};
    }
};

void TestMailWindows::theWindowKeepsRunningWhileAMessageIsUnderWay()
{
    // Declared before the sender that is given it, so it is destroyed after it.
    WaitsForTheWindow network;
    BackgroundSender sender(network);
    // The timer can fire only if BackgroundSender runs an event loop on this thread while send is
    // waiting. If send simply blocked, windowRan would stay false and the status would be NotSent.
    QTimer::singleShot(50, [&network] { network.windowRan = true; });
    QCOMPARE(sender.send(QStringLiteral("desk@example.org"), QStringLiteral("ann@example.org"), "message").status,
             mail::SendOutcome::Status::Sent);
}

QTEST_MAIN(TestMailWindows)
#include "tst_mailwindows.moc"
