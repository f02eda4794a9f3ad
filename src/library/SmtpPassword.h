#pragma once

#include <QString>

#include <optional>

// Where the mail server's password comes from. It is never kept in the library or the settings
// file: on a desktop the desktop's secret store holds it (SecretStore, implemented by the
// program), and a run without a desktop takes it from LENDWISE_SMTP_PASSWORD or from a file
// that only its owner may read.
namespace lw::mail {

struct PasswordLookup {
    std::optional<QString> password;
    QString refusal; // one sentence when the password could not be had
};

// The file named by --smtp-password-file: a regular file of the user running the program that
// no one else may read or write. Its first line is the password.
PasswordLookup passwordFromFile(const QString &path);

// LENDWISE_SMTP_PASSWORD, when it is set.
std::optional<QString> passwordFromEnvironment();

// The desktop's secret store, as the program offers it to the windows.
class SecretStore {
public:
    virtual ~SecretStore() = default;
    virtual PasswordLookup readPassword(const QString &account) = 0;
    // An empty text when it was stored, else the reason.
    virtual QString writePassword(const QString &account, const QString &password) = 0;
};

// The name the password is kept under: the user at the server.
QString secretAccount(const QString &user, const QString &host);

} // namespace lw::mail
