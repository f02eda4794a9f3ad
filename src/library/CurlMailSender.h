#pragma once

#include "library/MailSender.h"
#include "library/MailSettings.h"

namespace lw::mail {

// The account the sender logs in with. The password is the only copy outside the secret store,
// and lives only as long as the sender.
struct SmtpAccount {
    QString host;
    int port = 587;
    Security security = Security::StartTls;
    QString user;     // empty: no login
    QString password;
    QString caFile;   // certificates to trust besides the system's; empty: the system's only
    int timeoutSeconds = 60; // how long the server may stay silent before the message is given up

    static SmtpAccount from(const MailSettings &settings, const QString &password);
};

// Sends through libcurl's SMTP, with the server's certificate and name verified whenever TLS is
// used. Each message is one connection of its own, so that a failure never leaves a connection
// half-way for the next.
class CurlMailSender : public MailSender {
public:
    explicit CurlMailSender(SmtpAccount account);
    SendOutcome send(const QString &fromAddress, const QString &toAddress, const QByteArray &message) override;

private:
    SmtpAccount account_;
};

} // namespace lw::mail
