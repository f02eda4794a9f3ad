/*
 * Turns the client library's message about a failed encrypted connection into a sentence for the
 * user, by looking for fixed English phrases in it. The tests run from top to bottom and the first
 * that matches decides; the names a sentence needs are cut out of the message by quotedPart(). A
 * message with none of the phrases gives an empty string, which tells the caller that the failure
 * was of another kind.
 */
#include "store/TlsRefusals.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace lw::store {

namespace {

// Gives the text of the pattern's first capture group, so a pattern passed here needs one; it is
// empty when nothing matches, and the caller then puts a general wording in its place.
QString quotedPart(const QString &reason, const QString &pattern)
{
    const QRegularExpressionMatch match = QRegularExpression(pattern).match(reason);
    return match.hasMatch() ? match.captured(1) : QString();
}

} // namespace

QString certificateRefusal(const QString &reason, const QString &server, const QString &host)
{
    // The client library's own words (libpq 15), which name neither the password nor the address's other parameters.
    if (reason.contains(QLatin1String("does not match host name"))
        || reason.contains(QLatin1String("could not get server's host name from server certificate"))) {
        // From: server certificate for "db1" does not match host name "db2", this takes db1. The
        // second phrase tested above quotes no name by itself, so the sentence then says "another
        // name".
        const QString named = quotedPart(reason, QStringLiteral("server certificate for \"([^\"]*)\""));
        return QCoreApplication::translate("lw::store", "The database server (%1) showed a certificate for %2, not for the name %3 this desk connected by, so it "
                  "did not connect; connect by the name the certificate gives. Nothing was opened.")
            .arg(server, named.isEmpty() ? QCoreApplication::translate("lw::store", "another name") : named, host);
    }
    if (reason.contains(QLatin1String("root certificate file")) || reason.contains(QLatin1String("could not read root certificate"))) {
        const QString file = quotedPart(reason, QStringLiteral("root certificate file \"([^\"]*)\""));
        return QCoreApplication::translate("lw::store", "This desk cannot check the certificate of the database server (%1): the file of the authorities it "
                  "trusts, %2, cannot be read; name the office's authority with sslrootcert in the address or with "
                  "PGSSLROOTCERT. Nothing was opened.")
            .arg(server, file.isEmpty() ? QCoreApplication::translate("lw::store", "named by sslrootcert") : file);
    }
    if (reason.contains(QLatin1String("certificate verify failed")))
        return QCoreApplication::translate("lw::store", "The database server (%1) showed a certificate that no authority this desk trusts has signed, or one "
                  "that is out of date, so it did not connect; name the office's authority with sslrootcert in the "
                  "address or with PGSSLROOTCERT. Nothing was opened.")
            .arg(server);
    if (reason.contains(QLatin1String("server does not support SSL")))
        return QCoreApplication::translate("lw::store", "The database server (%1) offers no encrypted connection, which this desk's address asks for "
                  "(sslmode), so it did not connect. Nothing was opened.")
            .arg(server);
    return {};
}

} // namespace lw::store
