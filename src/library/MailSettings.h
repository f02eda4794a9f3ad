#pragma once

#include "store/Connection.h"

#include <QString>

#include <optional>

// The mail settings of the settings row: which server takes the reminders, as whom they go, and
// which people field holds a borrower's address. The password is never among them (see
// SmtpPassword.h).
namespace lw::mail {

enum class Security { StartTls, Tls, None };

struct MailSettings {
    QString host;
    int port = 0; // 0: the usual port of the security
    Security security = Security::StartTls;
    QString user;
    QString from;
    int addressField = 0;                 // 1 to 4: PeoT1 to PeoT4; 0: none chosen
    std::optional<int> remindDaysBefore;  // "due soon" reminders; none when blank
    QString companyName;

    // The port the connection goes to: the one set, or 587 with STARTTLS, 465 with TLS, 25 without.
    int effectivePort() const;
};

MailSettings read(const store::Connection &connection);

// The texts the settings row stores for the security, as Setup offers them.
QString storedSecurity(Security security);
Security securityOf(const QString &stored);

// What stops reminders from going at all, as one sentence; empty when they can go.
QString refusalToSend(const MailSettings &settings);

} // namespace lw::mail
