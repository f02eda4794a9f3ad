// A desk reaches a server over an encrypted connection whose certificate it checks
// (sslmode=verify-full) against an authority the test server makes for each run: by the name the
// certificate gives it connects, by any other name, or with an authority that did not sign the
// certificate, it is refused in one sentence. The password it logs in with appears in no
// message, no log line, no setting and not in the server's log.
#include "gui/app/FrmMain.h"
#include "gui/app/FrmOpenLibrary.h"
#include "gui/app/Globals.h"
#include "gui/app/RecentLibraries.h"
#include "store/Library.h"
#include "store/ServerSchema.h"
#include "store/StoreError.h"
#include "support/AppTestDatabase.h"
#include "support/ScriptedMessages.h"
#include "support/WindowDriver.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QUuid>

#include <memory>

using namespace lw;

namespace {

// Every line the program logs while a test runs.
QStringList &logged()
{
    // The list is made on the first call and lives until the program ends, so the message handler
    // and cleanup() work on the same lines.
    static QStringList lines;
    return lines;
}

// Once initTestCase() has installed it, this takes the place of the handler before it: lines are
// collected here and no longer printed. Type and context are dropped, because cleanup() searches
// the text alone.
void keepLogLine(QtMsgType, const QMessageLogContext &, const QString &text)
{
    logged().append(text);
}

} // namespace

// Qt Test runs the slots in the order they are declared. The rows and the dialog test log in with
// the password first, so that the last slot, which reads the server's log, has those logins to
// search.
class TestServerTls : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void theCertificateIsCheckedByNameAndAuthority_data();
    void theCertificateIsCheckedByNameAndAuthority();
    void theOpenLibraryDialogConnectsByThePasswordAndKeepsItNowhere();
    void theServerLogsNoPassword();

private:
    // A key the file does not hold gives an empty string, not a failure.
    QString value(const char *key) const { return values_.value(QString::fromLatin1(key)); }
    // The library's address on the server's TCP port, by the host name.
    QString address(const QString &host, const QString &more) const
    {
        // The four texts go in by one call of arg(), which fills all places in a single pass. With
        // chained calls the "%26" of an encoded password inside "more" would itself be taken for a
        // place to fill.
        return QStringLiteral("postgresql:///?dbname=%1&host=%2&port=%3&user=lendwise%4").arg(database_, host, value("PORT"), more);
    }
    void checkNoPassword(const QString &text) const
    {
        // QVERIFY2 returns from this helper only; the test is marked as failed, but its caller
        // goes on with the next line.
        QVERIFY2(!text.contains(password_), qPrintable(text));
    }

    QMap<QString, QString> values_;
    QString password_;
    QString database_ = QStringLiteral("lendwise_tls");
    std::unique_ptr<test::ScriptedMessages> messages;
};

void TestServerTls::initTestCase()
{
    // A skip in initTestCase() skips every test of the class, so a run without the server ends as
    // skipped and not as failed.
    QFile env(qEnvironmentVariable("LENDWISE_TEST_PG_TLS"));
    if (!env.open(QIODevice::ReadOnly))
        QSKIP("No encrypted test server: LENDWISE_TEST_PG_TLS names no file (ctest starts one).");
    // Each line is split at its first "=", so a value may hold further ones: "A=b=c" gives the key
    // A and the value "b=c". Lines without "=" are passed over.
    for (const QByteArray &line : env.readAll().split('\n')) {
        if (line.contains('='))
            values_.insert(QString::fromUtf8(line.left(line.indexOf('='))), QString::fromUtf8(line.mid(line.indexOf('=') + 1)));
    }
    // A password made for this run, with characters an address would have to encode.
    password_ = QStringLiteral("Pw-%1&x").arg(QUuid::createUuid().toString(QUuid::Id128).left(12));
    // Setup goes through the server's socket and its address holds no password, so it does not
    // depend on the certificate under test.
    const QString socket = QStringLiteral("postgresql:///%1?host=%2&port=%3&user=%4");
    store::PgConnection admin = store::PgConnection::open(socket.arg(QStringLiteral("postgres"), value("SOCKET"), value("PORT"), QStringLiteral("postgres")));
    // The password travels as a bound value into a session setting, which keeps it out of the
    // statement's text. The last argument, false, makes the setting outlast this statement, so the
    // next one can read it.
    admin.query(QStringLiteral("SELECT set_config('lendwise.password', $1, false)"), {password_});
    // A DO block takes no parameters, so it reads the setting back, and %L quotes it as a literal;
    // the "&" and any quote would be carried over correctly.
    admin.execute(QStringLiteral("DO $$ BEGIN EXECUTE format('ALTER ROLE lendwise PASSWORD %L', current_setting('lendwise.password')); END $$"));
    // An earlier run may have left its database on the server. PostgreSQL refuses to drop or
    // create a database inside a transaction block, so both statements are sent on their own.
    admin.execute(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(database_));
    admin.execute(QStringLiteral("CREATE DATABASE %1 OWNER lendwise").arg(database_));
    // The tables are made by the role that the tests later log in as, so that role owns them.
    store::PgConnection owner = store::PgConnection::open(socket.arg(database_, value("SOCKET"), value("PORT"), QStringLiteral("lendwise")));
    store::PgTransaction transaction(owner);
    store::createServerTables(owner, true);
    transaction.commit();
    qInstallMessageHandler(keepLogLine);
}

void TestServerTls::init()
{
    messages = std::make_unique<test::ScriptedMessages>();
}

void TestServerTls::cleanup()
{
    // init() and cleanup() run around each data row. Without the two qunsetenv() calls a row that
    // sets PGSSLROOTCERT would hand its authority to the rows after it.
    messages.reset();
    qunsetenv("PGSSLMODE");
    qunsetenv("PGSSLROOTCERT");
    for (const QString &line : std::as_const(logged()))
        checkNoPassword(line);
    // Emptied after the check, so a line is reported for the test that logged it and not again for
    // the next.
    logged().clear();
}

void TestServerTls::theCertificateIsCheckedByNameAndAuthority_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("rootCertificate"); // "ca": the test authority's; else a file
    QTest::addColumn<bool>("inEnvironment");      // PGSSLROOTCERT rather than sslrootcert=
    QTest::addColumn<bool>("passwordInAddress");
    QTest::addColumn<QString>("refusal");         // a part of the sentence; empty: it connects
    QTest::newRow("by its name, the authority in the address") << "localhost" << "ca" << false << false << QString();
    QTest::newRow("by its name, the authority in PGSSLROOTCERT") << "localhost" << "ca" << true << false << QString();
    QTest::newRow("by its name, the password in the address") << "localhost" << "ca" << false << true << QString();
    // The number reaches the same server as "localhost", so the name is the one thing that differs
    // from the first row.
    QTest::newRow("by a number the certificate does not name") << "127.0.0.1" << "ca" << false << false
                                                               << "showed a certificate for localhost, not for the name 127.0.0.1";
    QTest::newRow("by a number, the password in the address") << "127.0.0.1" << "ca" << false << true
                                                              << "showed a certificate for localhost, not for the name 127.0.0.1";
    // This is the system's own bundle of authorities: a readable file, but without the one made
    // for the test server.
    QTest::newRow("an authority that did not sign it") << "localhost" << "/etc/ssl/certs/ca-certificates.crt" << false << false
                                                       << "no authority this desk trusts has signed";
    QTest::newRow("an authority file that is not there") << "localhost" << "/nonexistent/root.crt" << true << false
                                                         << "the file of the authorities it trusts, /nonexistent/root.crt, cannot be read";
}

void TestServerTls::theCertificateIsCheckedByNameAndAuthority()
{
    QFETCH(QString, host);
    QFETCH(QString, rootCertificate);
    QFETCH(bool, inEnvironment);
    QFETCH(bool, passwordInAddress);
    QFETCH(QString, refusal);
    // The path of the test authority is known only at run time, so the rows carry the mark "ca"
    // for it.
    const QString file = rootCertificate == QLatin1String("ca") ? value("CA") : rootCertificate;
    QString more = QStringLiteral("&sslmode=verify-full");
    if (inEnvironment)
        qputenv("PGSSLROOTCERT", file.toUtf8());
    else
        more += QStringLiteral("&sslrootcert=") + file;
    QString typed = password_;
    if (passwordInAddress) {
        // Unencoded, the "&" in the password would end the parameter and leave "x" as another one.
        // Encoded, the tail "&x" becomes "%26x". The typed password is emptied, so the address
        // alone has to supply it.
        more += QStringLiteral("&password=") + QString::fromLatin1(QUrl::toPercentEncoding(password_));
        typed.clear();
    }
    try {
        const store::Connection library = store::openLibrary(address(host, more), typed);
        QVERIFY2(refusal.isEmpty(), "connected where it should not");
        // The server is asked about this very session, so the answer shows that the connection in
        // use is encrypted, not merely that encryption was requested.
        store::Statement encrypted(library, QStringLiteral("SELECT ssl FROM pg_stat_ssl WHERE pid = pg_backend_pid()"));
        QVERIFY(encrypted.step());
        QCOMPARE(encrypted.value(0).toBool(), true);
        checkNoPassword(library.name());
    } catch (const store::StoreError &e) {
        QVERIFY2(!refusal.isEmpty(), qPrintable(e.sentence()));
        QVERIFY2(e.sentence().contains(refusal), qPrintable(e.sentence()));
        // One sentence, and nothing opened.
        QVERIFY2(e.sentence().endsWith(QLatin1String(". Nothing was opened.")), qPrintable(e.sentence()));
        // The full stop before "Nothing was opened." is the one followed by a blank; the last one
        // ends the text. A count of 1 therefore means that a single sentence stands before it.
        QCOMPARE(e.sentence().count(QLatin1String(". ")), 1);
        checkNoPassword(e.sentence());
        checkNoPassword(e.engineText());
        checkNoPassword(QString::fromUtf8(e.what()));
    }
}

void TestServerTls::theOpenLibraryDialogConnectsByThePasswordAndKeepsItNowhere()
{
    QStandardPaths::setTestModeEnabled(true);
    // The guard also runs when a check returns early. It empties the settings while test mode is
    // still on and leaves that mode afterwards.
    const auto leaveTestMode = qScopeGuard([] {
        QSettings().clear();
        QStandardPaths::setTestModeEnabled(false);
    });
    QSettings().clear();
    // The dialog's address names host, port, database and user; the checking is the desk's own.
    qputenv("PGSSLMODE", "verify-full");
    qputenv("PGSSLROOTCERT", value("CA").toUtf8());
    test::AppTestDatabase start;
    FrmMain main;
    const auto openInDialog = [&](const QString &host) {
        // The timer is queued before trigger(), because the open dialog holds that call until it
        // closes; the lambda then runs in the dialog's event loop. The locals taken by reference
        // are still alive at that time.
        QTimer::singleShot(0, [&, host] {
            QWidget *dialog = test::topLevel(FrmOpenLibraryNames::Window);
            QVERIFY(dialog);
            dialog->findChild<QRadioButton *>(FrmOpenLibraryNames::OptOpenServer)->click();
            dialog->findChild<QSpinBox *>(FrmOpenLibraryNames::TxtOpenPort)->setValue(value("PORT").toInt());
            const std::pair<QString, QString> typed[] = {{FrmOpenLibraryNames::TxtOpenHost, host},
                                                         {FrmOpenLibraryNames::TxtOpenDatabase, database_},
                                                         {FrmOpenLibraryNames::TxtOpenUser, QStringLiteral("lendwise")},
                                                         {FrmOpenLibraryNames::TxtOpenPassword, password_}};
            for (const auto &[name, text] : typed)
                dialog->findChild<QLineEdit *>(name)->setText(text);
            QVERIFY(test::clickButton(dialog, FrmOpenLibraryNames::CmdOpenGo));
        });
        main.findChild<QAction *>(FrmMainNames::MnuFileOpen)->trigger();
    };

    openInDialog(QStringLiteral("127.0.0.1"));
    QCOMPARE(messages->shown().size(), 1);
    QVERIFY2(messages->last().text.contains(QLatin1String("not for the name 127.0.0.1")), qPrintable(messages->last().text));
    checkNoPassword(messages->last().text);
    // The refused attempt must leave the desk on the library it had.
    QVERIFY(!globals().AppDatabase.isServer());

    openInDialog(QStringLiteral("localhost"));
    QVERIFY2(globals().AppDatabase.isServer(), qPrintable(messages->texts().join(QLatin1Char('\n'))));
    checkNoPassword(globals().AppDatabase.name());
    for (const QString &text : messages->texts())
        checkNoPassword(text);
    // Two addresses were tried and one is remembered: the refused one must not enter the list.
    QCOMPARE(recentLibraries().size(), 1);
    checkNoPassword(recentLibraries().first());
    QSettings settings;
    // Changes still held in memory are written out first, since the file is read directly below.
    settings.sync();
    QFile stored(settings.fileName());
    QVERIFY2(stored.open(QIODevice::ReadOnly), qPrintable(settings.fileName()));
    const QString kept = QString::fromUtf8(stored.readAll());
    // Finding the host proves that this is the file the address was kept in; without that, the
    // missing password would prove nothing.
    QVERIFY2(kept.contains(QLatin1String("localhost")), qPrintable(kept));
    checkNoPassword(kept);
    // The global connection outlives this test, so it is replaced by an empty one and the server's
    // library is let go here.
    globals().AppDatabase = store::Connection();
}

void TestServerTls::theServerLogsNoPassword()
{
    QFile log(value("LOG"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    checkNoPassword(QString::fromUtf8(log.readAll()));
}

QTEST_MAIN(TestServerTls)
#include "tst_servertls.moc"
