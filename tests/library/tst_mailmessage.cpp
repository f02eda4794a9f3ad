/*
 * Turns text into a mail and reads it back with the decoders of the tests' mail support, then
 * tries strings as addresses and files of different modes as password files. The tests come in
 * pairs: the slot ending in _data fills a table and Qt Test runs its partner once per row, so the
 * column names and types in both must agree. The functions under test are called directly, so no
 * mail server is needed here.
 */
#include "library/MailMessage.h"
#include "library/SmtpPassword.h"
#include "support/SmtpTestServer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <sys/stat.h>

using namespace lw;

// What a reminder looks like on the way: the header in ASCII lines, UTF-8 text in encoded-words
// and quoted-printable, and the addresses a server can be given. Also where the password comes from.
class TestMailMessage : public QObject {
    Q_OBJECT

private slots:
    void subjectsAndBodiesComeBackAsTyped_data();
    void subjectsAndBodiesComeBackAsTyped();
    void onlyAddressesAreAddresses_data();
    void onlyAddressesAreAddresses();
    void aPasswordFileOnlyItsOwnerMayReadIsTheOnlyOneTaken_data();
    void aPasswordFileOnlyItsOwnerMayReadIsTheOnlyOneTaken();
};

void TestMailMessage::subjectsAndBodiesComeBackAsTyped_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << QStringLiteral("Overdue, please bring it back");
    QTest::newRow("accents") << QStringLiteral("Zoë Ångström: Café Ölmühle überfällig");
    QTest::newRow("emoji and CJK") << QStringLiteral("📚 図書館の本 — due 🙂");
    // 11 characters times 20 make 220, cut to 200 for the subject. An encoded-word may be 75
    // characters at most, so this subject has to be split and folded, without cutting a two-byte
    // letter in half.
    QTest::newRow("long, many encoded-words") << QString(QStringLiteral("Überfällig ")).repeated(20);
    // Plain ASCII, yet it must be encoded all the same: sent as it is, a mail reader would decode
    // its first part and show something else.
    QTest::newRow("an encoded-word look-alike") << QStringLiteral("=?UTF-8?B?eA==?= is not one");
    // In the body a lone dot would end the message in SMTP, an equals sign starts an escape in
    // quoted-printable, and blanks at a line's end may be lost on the way.
    QTest::newRow("a line of dots and equals") << QStringLiteral(".\n=\nFrom the desk  \n\ttab");
}

void TestMailMessage::subjectsAndBodiesComeBackAsTyped()
{
    QFETCH(QString, text);
    // A subject is a single line, so its line feeds become blanks and it stops at 200 characters;
    // the body keeps the text whole.
    mail::Message message{QStringLiteral("desk@example.org"), QStringLiteral("Bücherei"), QStringLiteral("zoe@example.org"),
                          QStringLiteral("Zoë"), text.left(200).replace(QLatin1Char('\n'), QLatin1Char(' ')), text};
    // The fixed offset of 3600 seconds gives +0100 in the Date field whatever the time zone of the
    // machine.
    const QByteArray composed = mail::compose(message, QDateTime(QDate(2026, 12, 20), QTime(7, 5), QTimeZone(3600)), "id@example.org");

    const QByteArray header = composed.left(composed.indexOf("\r\n\r\n"));
    // Splitting at the line feed leaves the CR on all lines but the last, and it counts towards
    // the 78.
    for (const QByteArray &line : header.split('\n')) {
        QVERIFY2(line.size() <= 78, line.constData());
        // Where char is signed, a byte such as 0xC3 is negative and would pass as below 0x80
        // without the cast.
        for (const char c : line)
            QVERIFY2(uchar(c) < 0x80, line.constData());
    }
    for (const QByteArray &line : composed.mid(composed.indexOf("\r\n\r\n") + 4).split('\n'))
        QVERIFY2(line.size() <= 77, line.constData()); // 76 and the CR
    QCOMPARE(test::decodedSubject(composed), message.subject);
    QCOMPARE(test::decodedBody(composed), text + QLatin1Char('\n'));
    QCOMPARE(test::headerField(composed, "Content-Type"), QByteArray("text/plain; charset=UTF-8"));
    QCOMPARE(test::headerField(composed, "Content-Transfer-Encoding"), QByteArray("quoted-printable"));
    QCOMPARE(test::headerField(composed, "Date"), QByteArray("Sun, 20 Dec 2026 07:05:00 +0100"));
    QVERIFY(test::headerField(composed, "To").endsWith("<zoe@example.org>"));
}

void TestMailMessage::onlyAddressesAreAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("isAddress");
    QTest::newRow("plain") << QStringLiteral("ann.lee@example.org") << true;
    QTest::newRow("plus and subdomain") << QStringLiteral("a+b@mail.example.co.uk") << true;
    QTest::newRow("no at") << QStringLiteral("ann.example.org") << false;
    QTest::newRow("no domain dot") << QStringLiteral("ann@localhost") << false;
    QTest::newRow("blank inside") << QStringLiteral("ann lee@example.org") << false;
    QTest::newRow("two ats") << QStringLiteral("a@b@example.org") << false;
    QTest::newRow("angle brackets") << QStringLiteral("<ann@example.org>") << false;
    // SMTP commands end at a line break, so such an address would reach the server as two
    // commands.
    QTest::newRow("a line break to add a recipient") << QStringLiteral("ann@example.org\r\nRCPT TO:<x@y.org>") << false;
    QTest::newRow("room number") << QStringLiteral("Room 4.12") << false;
    QTest::newRow("accented") << QStringLiteral("zoë@example.org") << false;
    QTest::newRow("dot at the end of the local part") << QStringLiteral("ann.@example.org") << false;
}

void TestMailMessage::onlyAddressesAreAddresses()
{
    QFETCH(QString, address);
    QFETCH(bool, isAddress);
    QCOMPARE(mail::isMailAddress(address), isAddress);
}

void TestMailMessage::aPasswordFileOnlyItsOwnerMayReadIsTheOnlyOneTaken_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("owner only") << 0600 << false << QString();
    QTest::newRow("owner read only") << 0400 << false << QString();
    QTest::newRow("group may read") << 0640 << false << QStringLiteral("may be read or changed by others (mode 640)");
    QTest::newRow("anyone may read") << 0604 << false << QStringLiteral("may be read or changed by others (mode 604)");
    // Mode 700 gives others nothing, so this row can be refused only for not being a file.
    QTest::newRow("a folder") << 0700 << true << QStringLiteral("is not a plain file");
}

void TestMailMessage::aPasswordFileOnlyItsOwnerMayReadIsTheOnlyOneTaken()
{
    QFETCH(int, mode);
    QFETCH(bool, folder);
    QFETCH(QString, refusal);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("smtp-password"));
    if (folder) {
        QVERIFY(QDir().mkdir(path));
    } else {
        // The file is closed, and so written out, at the end of this block, before its password is
        // read.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("open sesame\n");
    }
    // Set after writing, since a file of mode 400 could not be opened for writing; chmod also sets
    // the exact mode, free of the umask.
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0);
    const mail::PasswordLookup lookup = mail::passwordFromFile(path);
    if (refusal.isEmpty()) {
        // The line feed at the end of the file is not part of the password.
        QCOMPARE(lookup.password.value_or(QString()), QStringLiteral("open sesame"));
    } else {
        QVERIFY(!lookup.password);
        QVERIFY2(lookup.refusal.contains(refusal), qPrintable(lookup.refusal));
        QVERIFY(lookup.refusal.contains(path));
    }
    QVERIFY(!mail::passwordFromFile(dir.filePath(QStringLiteral("missing"))).password);
}

QTEST_GUILESS_MAIN(TestMailMessage)
#include "tst_mailmessage.moc"
