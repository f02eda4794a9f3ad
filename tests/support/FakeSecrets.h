/*
 * Registers itself as the desktop's secret store on construction and answers reads from a map that
 * tests can also fill or inspect directly; destruction sets the registered store back to null.
 */
#pragma once

#include "gui/app/DesktopSecrets.h"

#include <QMap>

namespace lw::test {

// The desktop's secret store, held in memory while it lives.
class FakeSecrets final : public mail::SecretStore {
public:
    FakeSecrets() { setDesktopSecrets(this); }
    ~FakeSecrets() override { setDesktopSecrets(nullptr); }

    mail::PasswordLookup readPassword(const QString &account) override
    {
        // A missing account gives no password and a sentence naming it, while a kept empty
        // password still counts as found.
        if (!kept.contains(account))
            return {std::nullopt, QStringLiteral("The desktop's secret store holds no password for %1.").arg(account)};
        return {kept.value(account), {}};
    }
    QString writePassword(const QString &account, const QString &password) override
    {
        kept.insert(account, password);
        return {};
    }

    QMap<QString, QString> kept;
};

} // namespace lw::test
