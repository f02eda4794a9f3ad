/*
 * Gets the mail password from a file or from the environment, and names the account it is kept
 * under. The file is opened first and then checked through its descriptor; a failed check returns
 * a refusal in place of a password.
 */
#include "library/SmtpPassword.h"

#include <QCoreApplication>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lw::mail {

namespace {

} // namespace

PasswordLookup passwordFromFile(const QString &path)
{
    // The checks are made on the file that is read, not on its name, so it cannot be swapped between.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0)
        return {std::nullopt, QCoreApplication::translate("lw::mail", "The password file %1 could not be opened.").arg(path)};
    // The QFile takes over the descriptor, so the early returns below need no close of their own.
    QFile file;
    file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
        return {std::nullopt, QCoreApplication::translate("lw::mail", "The password file %1 is not a plain file.").arg(path)};
    if (status.st_uid != ::geteuid())
        return {std::nullopt, QCoreApplication::translate("lw::mail", "The password file %1 belongs to another user; it must be the user's own.").arg(path)};
    // Any bit for group or others refuses the file: 0640 leaves 040 and is named as 640, while
    // 0600 and 0400 pass.
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        return {std::nullopt, QCoreApplication::translate("lw::mail", "The password file %1 may be read or changed by others (mode %2); "
                                 "only its owner may, as after chmod 600.")
                                  .arg(path, QString::number(status.st_mode & 0777, 8))};
    const QByteArray firstLine = file.readLine(4096);
    QString password = QString::fromUtf8(firstLine);
    // Only line ends are cut, so "secret\r\n" gives "secret"; blanks stay, as they may belong to
    // the password.
    while (password.endsWith(QLatin1Char('\n')) || password.endsWith(QLatin1Char('\r')))
        password.chop(1);
    if (password.isEmpty())
        return {std::nullopt, QCoreApplication::translate("lw::mail", "The password file %1 holds no password.").arg(path)};
    return {password, {}};
}

// A variable that is set but empty gives an empty text, not nullopt.
std::optional<QString> passwordFromEnvironment()
{
    if (!qEnvironmentVariableIsSet("LENDWISE_SMTP_PASSWORD"))
        return std::nullopt;
    return qEnvironmentVariable("LENDWISE_SMTP_PASSWORD");
}

// The host is part of the name, so one user at two servers has two entries.
QString secretAccount(const QString &user, const QString &host)
{
    return QStringLiteral("%1@%2").arg(user, host);
}

} // namespace lw::mail
