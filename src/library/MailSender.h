#pragma once

#include <QByteArray>
#include <QString>

// Where reminders are handed over: the program's sender speaks to a mail server (CurlMailSender),
// a test's to a server of its own.
namespace lw::mail {

struct SendOutcome {
    enum class Status {
        Sent,    // the server accepted the message
        NotSent, // the server surely did not take it
        Unknown, // it was handed over but the server's answer never came: it may have arrived
    };
    Status status = Status::NotSent;
    QString reason;          // one sentence; empty when sent
    bool serverWide = false; // the server cannot be used at all, so the next messages would fare the same

    static SendOutcome sent() { return {Status::Sent, {}, false}; }
};

class MailSender {
public:
    virtual ~MailSender() = default;
    // Hands one message for one recipient to the server, and says how it went. Safe to call
    // from a thread of its own.
    virtual SendOutcome send(const QString &fromAddress, const QString &toAddress, const QByteArray &message) = 0;
};

} // namespace lw::mail
