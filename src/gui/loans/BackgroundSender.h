#pragma once

#include "library/MailSender.h"

namespace lw {

// Hands each message to another sender on a thread of its own and keeps the window's events
// flowing meanwhile, so a slow or silent mail server never freezes the window. The store is
// touched only by the caller, on the window's thread.
class BackgroundSender final : public mail::MailSender {
public:
    explicit BackgroundSender(mail::MailSender &inner) : inner_(inner) {}
    mail::SendOutcome send(const QString &fromAddress, const QString &toAddress, const QByteArray &message) override;

private:
    mail::MailSender &inner_;
};

} // namespace lw
