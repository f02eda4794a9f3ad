#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// One e-mail as the mail standards write it: UTF-8 text in a header of ASCII lines (RFC 5322,
// RFC 2047 encoded-words for a subject or name that is not plain ASCII) and a quoted-printable
// body, so that accents and any script arrive as typed.
namespace lw::mail {

struct Message {
    QString fromAddress;
    QString fromName;
    QString toAddress;
    QString toName;
    QString subject;
    QString body;
};

// Whether a text is an address a server can be given: one local part and a domain with a dot,
// no blanks, no angle brackets, no control characters and nothing but ASCII.
bool isMailAddress(const QString &address);

// The header value of a text: the text itself when it is short printable ASCII, otherwise
// encoded-words of UTF-8 in base64, each at most 75 characters, never splitting a character.
QByteArray headerText(const QString &text);
// A body in quoted-printable, lines ending in CRLF and none longer than 76 characters.
QByteArray quotedPrintable(const QString &text);

// The whole message, header and body, ready to be handed to a server. messageIdDomain names
// the host in the Message-ID.
QByteArray compose(const Message &message, const QDateTime &date, const QByteArray &messageId);

} // namespace lw::mail
