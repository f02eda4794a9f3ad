/*
 * Reads and writes passwords by account in the desktop's secret store through QtKeychain. Both
 * operations build a job on the stack and wait for it in runToEnd, so callers get a plain result
 * instead of a signal. desktopSecrets() hands out the store, or a replacement while one is set.
 */
#include "gui/app/DesktopSecrets.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <qt6keychain/keychain.h>

namespace lw {

namespace {

// Reads and writes share this name; under a changed one the passwords already stored would no
// longer be found.
const QString Service = QStringLiteral("Lendwise mail server");

mail::SecretStore *replacement = nullptr;

// A job of the store runs on the event loop; the windows wait for it, which takes a moment at most.
void runToEnd(QKeychain::Job &job)
{
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    // The job lives on the caller's stack, so it must not delete itself when it finishes.
    job.setAutoDelete(false);
    job.start();
    loop.exec();
}

} // namespace

mail::PasswordLookup KeychainSecretStore::readPassword(const QString &account)
{
    QKeychain::ReadPasswordJob job(Service);
    job.setKey(account);
    runToEnd(job);
    if (job.error() == QKeychain::NoError)
        return {job.textData(), {}};
    if (job.error() == QKeychain::EntryNotFound)
        return {std::nullopt, QCoreApplication::translate("lw::DesktopSecrets", "The desktop's secret store holds no password for %1; "
                                                                                "type it in Setup.").arg(account)};
    return {std::nullopt, QCoreApplication::translate("lw::DesktopSecrets", "The desktop's secret store could not be read (%1).")
                              .arg(job.errorString())};
}

QString KeychainSecretStore::writePassword(const QString &account, const QString &password)
{
    QKeychain::WritePasswordJob job(Service);
    job.setKey(account);
    job.setTextData(password);
    runToEnd(job);
    if (job.error() == QKeychain::NoError)
        return {};
    return QCoreApplication::translate("lw::DesktopSecrets", "The password could not be kept in the desktop's secret store (%1).")
        .arg(job.errorString());
}

mail::SecretStore &desktopSecrets()
{
    static KeychainSecretStore keychain;
    return replacement ? *replacement : keychain;
}

void setDesktopSecrets(mail::SecretStore *store)
{
    // The store is not owned: it must outlive its use here, and null brings the keychain back.
    replacement = store;
}

} // namespace lw
