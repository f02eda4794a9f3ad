/*
 * Reads the test mail server's settings from a file of KEY=value lines and builds mail accounts
 * from them. Accepted messages are found in the server's mail folder by the recipient line at
 * their top. The free functions then undo header folding, encoded-words and quoted-printable, so
 * that a test can compare a message with the text it meant to send.
 */
#include "support/SmtpTestServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QUuid>

namespace lw::test {

bool SmtpTestServer::isRunning()
{
    // Only the presence of the settings file is checked; no connection is tried.
    return QFile::exists(qEnvironmentVariable("LENDWISE_TEST_SMTP"));
}

SmtpTestServer::SmtpTestServer()
{
    QFile file(qEnvironmentVariable("LENDWISE_TEST_SMTP"));
    if (!file.open(QIODevice::ReadOnly))
        return;
    // Splits at the first '=' only, so "PASSWORD=a=b" keeps the value "a=b". Lines without a '='
    // or with nothing before it are passed over.
    for (const QByteArray &line : file.readAll().split('\n'))
        if (const qsizetype equals = line.indexOf('='); equals > 0)
            values_.insert(QString::fromUtf8(line.left(equals)), QString::fromUtf8(line.mid(equals + 1)));
}

int SmtpTestServer::port(Port which) const
{
    // Indexed by the value of Port, so the names must stay in the order of that enumeration.
    const char *names[] = {"STARTTLS_PORT", "TLS_PORT", "PLAIN_PORT"};
    return values_.value(QString::fromLatin1(names[int(which)])).toInt();
}

mail::SmtpAccount SmtpTestServer::account(Port which) const
{
    mail::SmtpAccount account;
    account.host = QStringLiteral("localhost");
    account.port = port(which);
    account.security = which == Port::StartTls ? mail::Security::StartTls : which == Port::Tls ? mail::Security::Tls : mail::Security::None;
    // The plain port gets neither user nor password, so the account's login fields keep their
    // defaults there.
    if (which != Port::Plain) {
        account.user = user();
        account.password = password();
    }
    account.caFile = caFile();
    account.timeoutSeconds = 10;
    return account;
}

QString SmtpTestServer::freshAddress(const QString &tag)
{
    return QStringLiteral("%1.%2@example.org").arg(tag, QUuid::createUuid().toString(QUuid::Id128).left(12));
}

QList<QByteArray> SmtpTestServer::messagesTo(const QString &address) const
{
    QList<QByteArray> found;
    const QDir folder(values_.value(QStringLiteral("MAIL")));
    // The line must open the file and match the address through to its line end, so a longer
    // address with the same beginning is not taken. It is cut off again before the message is
    // returned.
    const QByteArray mark = "X-Test-Rcpt: " + address.toUtf8() + "\r\n";
    for (const QString &name : folder.entryList({QStringLiteral("*.eml")}, QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray content = file.readAll();
            if (content.startsWith(mark))
                found.append(content.mid(mark.size()));
        }
    }
    return found;
}

QByteArray headerField(const QByteArray &message, const QByteArray &name)
{
    const QByteArray header = message.left(message.indexOf("\r\n\r\n"));
    QByteArray unfolded = header;
    // A line break followed by a blank or tab continues the field, so each pair becomes one space
    // before the lines are split.
    unfolded.replace("\r\n ", " ").replace("\r\n\t", " ");
    for (const QByteArray &line : unfolded.split('\n')) {
        // Field names match in any case, and the colon keeps "Subject" from matching a longer
        // name. trimmed() also removes the '\r' left by splitting at '\n'.
        if (line.toLower().startsWith(name.toLower() + ':'))
            return line.mid(name.size() + 1).trimmed();
    }
    return {};
}

QString decodedSubject(const QByteArray &message)
{
    // Encoded-words side by side are one text: the blanks between them are not shown.
    static const QRegularExpression word(QStringLiteral(R"(=\?UTF-8\?B\?([A-Za-z0-9+/=]*)\?=\s*)"));
    const QString raw = QString::fromLatin1(headerField(message, "Subject"));
    // Bytes are gathered first and decoded as UTF-8 once at the end, so a character whose bytes
    // are spread over two encoded-words still comes out whole.
    QByteArray text;
    qsizetype at = 0;
    for (auto it = word.globalMatch(raw); it.hasNext();) {
        const auto match = it.next();
        text += raw.mid(at, match.capturedStart() - at).toLatin1();
        text += QByteArray::fromBase64(match.captured(1).toLatin1());
        at = match.capturedEnd();
    }
    text += raw.mid(at).toLatin1();
    return QString::fromUtf8(text);
}

QString decodedBody(const QByteArray &message)
{
    const QByteArray body = message.mid(message.indexOf("\r\n\r\n") + 4);
    QByteArray text;
    for (qsizetype i = 0; i < body.size(); ++i) {
        if (body.at(i) != '=') {
            text += body.at(i);
        } else if (body.mid(i + 1, 2) == "\r\n") {
            // A '=' at the line's end is a soft break: it and the CRLF add nothing. The loop's own
            // step passes the '=', and these two pass the CRLF.
            i += 2;
        } else {
            // Two hex digits give one byte: "=C3=A9" adds the bytes C3 and A9, which become "é" in
            // the final UTF-8 decoding.
            text += char(body.mid(i + 1, 2).toInt(nullptr, 16));
            i += 2;
        }
    }
    return QString::fromUtf8(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace lw::test
