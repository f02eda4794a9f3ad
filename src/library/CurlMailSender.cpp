/*
 * Delivers one mail message per call over SMTP through libcurl and turns the result into a
 * SendOutcome. send() sets up a fresh curl handle and gives curl two callbacks, readMessage and
 * watchReplies, which both write into one Transfer that lives on send()'s stack. When the transfer
 * ends, outcomeOf() weighs curl's code, the server's last reply code and that Transfer. Whether
 * the whole message had been handed to curl separates a mail that was surely not sent from one
 * that may have arrived.
 */
#include "library/CurlMailSender.h"

#include <QCoreApplication>

#include <curl/curl.h>

#include <cstring>
#include <memory>
#include <mutex>

namespace lw::mail {

namespace {

// Lets a unique_ptr own the curl handle, so every return from send() releases it.
struct EasyCleanup {
    void operator()(CURL *handle) const { curl_easy_cleanup(handle); }
};
using CurlEasy = std::unique_ptr<CURL, EasyCleanup>;

struct ListCleanup {
    void operator()(curl_slist *list) const { curl_slist_free_all(list); }
};
using CurlList = std::unique_ptr<curl_slist, ListCleanup>;

// The result is empty when curl_easy_init() fails, so the caller has to test it before use.
CurlEasy newEasyHandle()
{
    // Not thread-safe itself, so done once before the first handle of any thread.
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    return CurlEasy(curl_easy_init());
}

// What one transfer knows besides curl's code: how far the message got, and the server's last words.
struct Transfer {
    QByteArray message;
    // Bytes of the message already given to curl; it never passes message.size(), which keeps the
    // subtraction in readMessage() from going below zero.
    qsizetype offset = 0;
    bool handedOver = false;
    QByteArray lastReply;
};

// Curl calls this whenever it has room for more of the message. With 40000 bytes to send and room
// for 16384, the calls copy 16384, 16384 and 7232 bytes, and the third sets handedOver. A further
// call copies nothing and returns 0, which curl takes as the end of the data.
size_t readMessage(char *buffer, size_t size, size_t count, void *userData)
{
    auto *transfer = static_cast<Transfer *>(userData);
    const size_t room = size * count;
    const size_t left = size_t(transfer->message.size() - transfer->offset);
    const size_t length = std::min(room, left);
    std::memcpy(buffer, transfer->message.constData() + transfer->offset, length);
    transfer->offset += qsizetype(length);
    // Knowing the size, curl may not ask again once it has every byte.
    if (transfer->offset == transfer->message.size())
        transfer->handedOver = true;
    return length;
}

// Keeps the latest server reply until one begins with 4 or higher, which then stays. After "250",
// "550" and "221" the kept reply is the 550. The data has no closing null, so its length comes
// from size.
int watchReplies(CURL *, curl_infotype type, char *data, size_t size, void *userData)
{
    auto *transfer = static_cast<Transfer *>(userData);
    // The first refusal is what the sentence tells, not the farewell to QUIT that follows it.
    if (type == CURLINFO_HEADER_IN && (transfer->lastReply.isEmpty() || transfer->lastReply.at(0) < '4'))
        transfer->lastReply = QByteArray(data, qsizetype(size)).trimmed();
    // Curl requires 0 from a debug callback.
    return 0;
}

// The server's own words, kept printable and short: they end up in a sentence and in the library.
QString serverWords(const QByteArray &reply)
{
    // The cut comes first, so at most 200 characters are walked; simplified() then folds the
    // blanks left by line ends and control characters into single spaces.
    QString words = QString::fromUtf8(reply).left(200);
    for (QChar &c : words)
        if (!c.isPrint())
            c = QLatin1Char(' ');
    return words.simplified();
}

// The order of the tests decides the sentence. Curl codes with a clear cause come first, so a
// refused login is told as such and not as a plain 5xx reply. Next comes the server's reply code,
// which is a definite answer even after the whole message was handed over. Only then does
// handedOver choose between Unknown and NotSent. The last value of the outcome is false just for
// the 4xx and 5xx refusals.
SendOutcome outcomeOf(CURLcode code, long reply, const Transfer &transfer, const SmtpAccount &account)
{
    using Status = SendOutcome::Status;
    const QString server = QStringLiteral("%1 port %2").arg(account.host).arg(account.port);
    const QString words = serverWords(transfer.lastReply);
    switch (code) {
    case CURLE_OK:
        return SendOutcome::sent();
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
        return {Status::NotSent, QCoreApplication::translate("lw::mail", "The mail server %1 could not be reached (%2).").arg(server, QString::fromUtf8(curl_easy_strerror(code))), true};
    case CURLE_LOGIN_DENIED:
        return {Status::NotSent, QCoreApplication::translate("lw::mail", "The mail server %1 refused the login of %2 (%3).").arg(server, account.user, words), true};
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CACERT_BADFILE:
        return {Status::NotSent, QCoreApplication::translate("lw::mail", "The mail server %1 did not show a certificate that is valid for that name and signed by a trusted "
                                    "authority, so nothing was sent to it.").arg(server), true};
    case CURLE_USE_SSL_FAILED:
        return {Status::NotSent, QCoreApplication::translate("lw::mail", "The mail server %1 does not offer STARTTLS, so nothing was sent to it.").arg(server), true};
    case CURLE_OPERATION_TIMEDOUT:
        // Silence after the last byte leaves open whether the server accepted the mail, so this
        // must not be reported as NotSent.
        if (transfer.handedOver)
            return {Status::Unknown, QCoreApplication::translate("lw::mail", "The mail server %1 took the message but did not answer within %2 seconds; it may have arrived.")
                                         .arg(server).arg(account.timeoutSeconds), true};
        return {Status::NotSent, QCoreApplication::translate("lw::mail", "The mail server %1 did not answer within %2 seconds.").arg(server).arg(account.timeoutSeconds), true};
    default:
        break;
    }
    if (reply >= 400 && reply < 500)
        return {Status::NotSent, QCoreApplication::translate("lw::mail", "The mail server %1 refused it for now (%2); it can be sent again later.").arg(server, words), false};
    if (reply >= 500 && reply < 600)
        return {Status::NotSent, QCoreApplication::translate("lw::mail", "The mail server %1 refused it (%2).").arg(server, words), false};
    const QString reason = QString::fromUtf8(curl_easy_strerror(code));
    if (transfer.handedOver)
        return {Status::Unknown, QCoreApplication::translate("lw::mail", "The connection to the mail server %1 ended after the message was handed over (%2); it may have arrived.")
                                     .arg(server, reason), true};
    return {Status::NotSent, QCoreApplication::translate("lw::mail", "The connection to the mail server %1 failed (%2).").arg(server, reason), true};
}

} // namespace

SmtpAccount SmtpAccount::from(const MailSettings &settings, const QString &password)
{
    // timeoutSeconds is not set here and keeps its default of 60.
    SmtpAccount account;
    account.host = settings.host;
    account.port = settings.effectivePort();
    account.security = settings.security;
    account.user = settings.user;
    account.password = password;
    // An office whose server has a certificate of its own authority names that authority here.
    account.caFile = qEnvironmentVariable("LENDWISE_SMTP_CA_FILE");
    return account;
}

CurlMailSender::CurlMailSender(SmtpAccount account) : account_(std::move(account)) {}

SendOutcome CurlMailSender::send(const QString &fromAddress, const QString &toAddress, const QByteArray &message)
{
    const CurlEasy easy = newEasyHandle();
    if (!easy)
        return {SendOutcome::Status::NotSent, QCoreApplication::translate("lw::mail", "The mail could not be prepared (libcurl could not start)."), true};
    CURL *handle = easy.get();
    // Curl gets this object's address for both callbacks, so it has to outlive
    // curl_easy_perform().
    Transfer transfer{message, 0, false, {}};

    // With smtps the connection is encrypted from its first byte; with smtp it starts in plain
    // text, and STARTTLS may follow.
    const QByteArray scheme = account_.security == Security::Tls ? "smtps" : "smtp";
    // The host is the settings row's, held to printable text there; a bracket keeps an IPv6 address whole.
    const QByteArray host = account_.host.contains(QLatin1Char(':')) ? '[' + account_.host.toUtf8() + ']' : account_.host.toUtf8();
    const QByteArray url = scheme + "://" + host + ':' + QByteArray::number(account_.port);
    const QByteArray from = '<' + fromAddress.toUtf8() + '>';
    const QByteArray user = account_.user.toUtf8();
    const QByteArray password = account_.password.toUtf8();
    const QByteArray caFile = account_.caFile.toUtf8();
    // Curl keeps only the pointer to this list, so the list must live until the transfer is over.
    // The address text itself is copied by curl_slist_append().
    CurlList recipients(curl_slist_append(nullptr, ('<' + toAddress.toUtf8() + '>').constData()));

    curl_easy_setopt(handle, CURLOPT_URL, url.constData());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // CURLUSESSL_ALL makes curl give up when the server offers no encryption, instead of going on
    // in plain text; outcomeOf() sees that as CURLE_USE_SSL_FAILED.
    curl_easy_setopt(handle, CURLOPT_USE_SSL, long(account_.security == Security::None ? CURLUSESSL_NONE : CURLUSESSL_ALL));
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 demands that the certificate carries the host's name.
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.isEmpty())
        curl_easy_setopt(handle, CURLOPT_CAINFO, caFile.constData());
    if (!user.isEmpty()) {
        curl_easy_setopt(handle, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(handle, CURLOPT_PASSWORD, password.constData());
    }
    curl_easy_setopt(handle, CURLOPT_MAIL_FROM, from.constData());
    curl_easy_setopt(handle, CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(handle, CURLOPT_UPLOAD, 1L);
    // Options are passed as variadic arguments, so each number needs the exact type curl reads:
    // curl_off_t here, long for the others.
    curl_easy_setopt(handle, CURLOPT_INFILESIZE_LARGE, curl_off_t(message.size()));
    curl_easy_setopt(handle, CURLOPT_READFUNCTION, readMessage);
    curl_easy_setopt(handle, CURLOPT_READDATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_DEBUGFUNCTION, watchReplies);
    curl_easy_setopt(handle, CURLOPT_DEBUGDATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_VERBOSE, 1L); // only to hand the replies to watchReplies
    // Keeps curl from using signals for its timeouts, which would not suit a program with several
    // threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, long(account_.timeoutSeconds));
    // A server that stops answering midway: nothing moves for the timeout.
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, long(account_.timeoutSeconds));
    curl_easy_setopt(handle, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(account_.timeoutSeconds));
    // A cap on the whole transfer, however steadily it moves: with a timeout of 60 seconds it ends
    // after 300.
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, long(account_.timeoutSeconds) * 5);

    const CURLcode code = curl_easy_perform(handle);
    // Stays 0 when no reply came, which falls in neither reply range of outcomeOf().
    long reply = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &reply);
    return outcomeOf(code, reply, transfer, account_);
}

} // namespace lw::mail
