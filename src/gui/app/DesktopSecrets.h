#pragma once

#include "library/SmtpPassword.h"

namespace lw {

// The mail server's password in the desktop's secret store (QtKeychain: the Secret Service,
// KWallet or the like), never in the library or the settings file.
class KeychainSecretStore final : public mail::SecretStore {
public:
    mail::PasswordLookup readPassword(const QString &account) override;
    QString writePassword(const QString &account, const QString &password) override;
};

// The store the windows use: the desktop's, or a test's replacement while it is installed.
mail::SecretStore &desktopSecrets();
void setDesktopSecrets(mail::SecretStore *replacement);

} // namespace lw
