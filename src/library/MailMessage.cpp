/*
 * Turns a Message into the bytes a mail server is given. compose writes the header lines in order
 * and then the body; names pass through mailbox and the subject through headerText, so text
 * outside printable ASCII leaves as encoded-words, while quotedPrintable takes the body.
 * isMailAddress stands apart: compose does not call it and writes the addresses as they come, so
 * the check belongs before it.
 */
#include "library/MailMessage.h"

#include <QLocale>
#include <QRegularExpression>

#include <cstdlib>

namespace lw::mail {

namespace {

// Control characters count as not plain, so a line break in a name or subject goes into base64 and
// cannot begin a header line of its own.
bool isPlainAscii(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    return true;
}

// A display name as a quoted string, or as encoded-words when it is not plain ASCII.
QByteArray mailbox(const QString &name, const QString &address)
{
    if (name.trimmed().isEmpty())
        return address.toLatin1();
    QByteArray shown;
    if (isPlainAscii(name)) {
        // Backslashes are doubled before the quotes are escaped; the other way round, the
        // backslash put before a quote would itself be doubled.
        QString quoted = name;
        quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
        shown = '"' + quoted.toLatin1() + '"';
    } else {
        shown = headerText(name);
    }
    return shown + " <" + address.toLatin1() + '>';
}

} // namespace

bool isMailAddress(const QString &address)
{
    // Each dot needs a character on both sides and the domain needs at least one dot, so "a..b"
    // fails as a local part and "localhost" as a domain.
    static const QRegularExpression form(QStringLiteral(
        R"(^[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+(\.[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+)*)"
        R"(@[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?(\.[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?)+$)"));
    return address.size() <= 254 && form.match(address).hasMatch();
}

QByteArray headerText(const QString &text)
{
    // A plain text that holds "=?" would be read as an encoded-word, so it is encoded too.
    if (isPlainAscii(text) && text.size() <= 60 && !text.contains(QLatin1String("=?")))
        return text.toLatin1();
    // 39 bytes make 52 of base64; with "=?UTF-8?B?", "?=" and "Subject: " the line stays under 78.
    constexpr qsizetype MostBytes = 39;
    QList<QByteArray> words;
    QByteArray chunk;
    for (qsizetype i = 0; i < text.size();) {
        // A surrogate pair is taken as one character, since its halves have no valid UTF-8 of
        // their own.
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QByteArray character = text.mid(i, length).toUtf8();
        // Twenty two-byte letters make 40 bytes: nineteen of them, 38 bytes, fill the first word
        // and the twentieth opens a second.
        if (chunk.size() + character.size() > MostBytes) {
            words.append("=?UTF-8?B?" + chunk.toBase64() + "?=");
            chunk.clear();
        }
        chunk += character;
        i += length;
    }
    if (!chunk.isEmpty() || words.isEmpty())
        words.append("=?UTF-8?B?" + chunk.toBase64() + "?=");
    // Folded onto lines of their own; the white space between encoded-words is not shown.
    return words.join("\r\n ");
}

QByteArray quotedPrintable(const QString &text)
{
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QByteArray out;
    const QList<QString> parts = lines.split(QLatin1Char('\n'));
    for (qsizetype n = 0; n < parts.size(); ++n) {
        const QByteArray line = parts.at(n).toUtf8();
        QByteArray encoded;
        qsizetype column = 0;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const auto byte = static_cast<unsigned char>(line.at(i));
            const bool last = i + 1 == line.size();
            // A blank at the end of a line would be taken away on the way, so it is encoded too.
            const bool literal = (byte >= 33 && byte <= 126 && byte != '=') || ((byte == ' ' || byte == '\t') && !last);
            const QByteArray piece = literal ? QByteArray(1, char(byte))
                                             : '=' + QByteArray::number(byte, 16).toUpper().rightJustified(2, '0');
            // The limit is 75 because a soft break adds "=" as the 76th character. A piece is
            // placed whole, so "=C3" is not cut in two.
            if (column + piece.size() > 75) {
                encoded += "=\r\n";
                column = 0;
            }
            encoded += piece;
            column += piece.size();
        }
        out += encoded;
        if (n + 1 < parts.size())
            out += "\r\n";
    }
    return out + "\r\n";
}

QByteArray compose(const Message &message, const QDateTime &date, const QByteArray &messageId)
{
    QByteArray out;
    const int offset = date.offsetFromUtc() / 60;
    // The sign comes from the whole offset, not from the hours: -30 minutes has 0 hours and would
    // lose it. An offset of -210 minutes gives -0330.
    const QString zone = QStringLiteral("%1%2%3").arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                             .arg(std::abs(offset) / 60, 2, 10, QLatin1Char('0'))
                             .arg(std::abs(offset) % 60, 2, 10, QLatin1Char('0'));
    // The C locale keeps day and month names English whatever the user's language.
    out += "Date: " + QLocale::c().toString(date, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss ")).toLatin1() + zone.toLatin1() + "\r\n";
    out += "From: " + mailbox(message.fromName, message.fromAddress) + "\r\n";
    out += "To: " + mailbox(message.toName, message.toAddress) + "\r\n";
    out += "Subject: " + headerText(message.subject) + "\r\n";
    out += "Message-ID: <" + messageId + ">\r\n";
    out += "MIME-Version: 1.0\r\n";
    out += "Content-Type: text/plain; charset=UTF-8\r\n";
    out += "Content-Transfer-Encoding: quoted-printable\r\n";
    out += "\r\n";
    out += quotedPrintable(message.body);
    return out;
}

} // namespace lw::mail
