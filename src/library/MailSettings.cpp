/*
 * Reads the mail columns of the settings row into a MailSettings and judges whether reminders can
 * go with them. read turns unusable values into defaults or "none chosen" instead of failing, so
 * it is refusalToSend that tells the user what is missing.
 */
#include "library/MailSettings.h"

#include "library/MailMessage.h"
#include "library/Settings.h"
#include "store/Snapshot.h"

#include <QCoreApplication>

namespace lw::mail {

int MailSettings::effectivePort() const
{
    // A blank or non-numeric port was read as 0, so it ends at the usual port too.
    if (port > 0)
        return port;
    switch (security) {
    case Security::StartTls:
        return 587;
    case Security::Tls:
        return 465;
    case Security::None:
        return 25;
    }
    return 587;
}

QString storedSecurity(Security security)
{
    switch (security) {
    case Security::StartTls:
        return QStringLiteral("STARTTLS");
    case Security::Tls:
        return QStringLiteral("TLS");
    case Security::None:
        return QStringLiteral("none");
    }
    return QStringLiteral("STARTTLS");
}

Security securityOf(const QString &stored)
{
    if (stored == QLatin1String("TLS"))
        return Security::Tls;
    if (stored == QLatin1String("none"))
        return Security::None;
    // A blank, unknown or differently cased text such as "tls" counts as STARTTLS; None needs the
    // exact text "none".
    return Security::StartTls;
}

MailSettings read(const store::Connection &connection)
{
    const store::Snapshot row(connection, settings::row());
    auto text = [&row](const char *column) { return row.field(QString::fromLatin1(column)).toString().trimmed(); };
    MailSettings settings;
    settings.host = text("SmtpHost");
    settings.port = text("SmtpPort").toInt();
    settings.security = securityOf(text("SmtpSecurity"));
    settings.user = text("SmtpUser");
    settings.from = text("MailFrom");
    const int field = text("MailField").toInt();
    // A number outside 1 to 4, or no number, becomes 0, on which refusalToSend stops.
    settings.addressField = field >= 1 && field <= 4 ? field : 0;
    bool isNumber = false;
    const int days = text("RemindDays").toInt(&isNumber);
    // A blank leaves the value unset and due-soon reminders off, while 0 is a real choice: remind
    // on the due day itself.
    if (isNumber)
        settings.remindDaysBefore = days;
    settings.companyName = text("CompanyName");
    return settings;
}

QString refusalToSend(const MailSettings &settings)
{
    if (settings.host.isEmpty())
        return QCoreApplication::translate("lw::mail", "No reminders were sent: Setup names no mail server.");
    // Tested before the form of the address, so a blank sender is called missing rather than
    // quoted as a wrong address.
    if (settings.from.isEmpty())
        return QCoreApplication::translate("lw::mail", "No reminders were sent: Setup names no sender address for the mails.");
    if (!isMailAddress(settings.from))
        return QCoreApplication::translate("lw::mail", "No reminders were sent: Setup's sender \"%1\" is not an e-mail address.").arg(settings.from);
    if (settings.addressField == 0)
        return QCoreApplication::translate("lw::mail", "No reminders were sent: Setup does not say which people field holds the e-mail address.");
    return {};
}

} // namespace lw::mail
