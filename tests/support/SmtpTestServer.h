#pragma once

#include "library/CurlMailSender.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

namespace lw::test {

// The tests' own mail server (scripts/smtp-test-server), named by the file LENDWISE_TEST_SMTP
// points at: its ports, its login, the authority that signed its certificate and the folder
// where each accepted message is kept.
class SmtpTestServer {
public:
    // Not running: a test then skips.
    static bool isRunning();
    SmtpTestServer();

    enum class Port { StartTls, Tls, Plain };
    int port(Port which) const;
    QString user() const { return values_.value(QStringLiteral("USER")); }
    QString password() const { return values_.value(QStringLiteral("PASSWORD")); }
    QString caFile() const { return values_.value(QStringLiteral("CA")); }
    // An account that logs in over STARTTLS to "localhost", the name its certificate is for.
    mail::SmtpAccount account(Port which = Port::StartTls) const;

    // An address no other test uses, steering the server's faults by its local part.
    static QString freshAddress(const QString &tag = QStringLiteral("reader"));
    // Every message the server accepted for the address, as it arrived.
    QList<QByteArray> messagesTo(const QString &address) const;

private:
    QMap<QString, QString> values_;
};

// A message's header field, unfolded; and its body after the quoted-printable is undone.
QByteArray headerField(const QByteArray &message, const QByteArray &name);
QString decodedSubject(const QByteArray &message);
QString decodedBody(const QByteArray &message);

} // namespace lw::test
