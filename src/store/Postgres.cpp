#include "store/Postgres.h"

#include "store/StoreError.h"
#include "store/TlsRefusals.h"

#include <QByteArrayList>
#include <QElapsedTimer>
#include <QCoreApplication>

#include <sqlite3.h>

#include <cerrno>
#include <poll.h>

#include <vector>

namespace lw::store {

namespace {

// Server answers are told in the store's own codes, so that a caller tells a clash from a lost
// server the same way whichever engine holds the library.
int codeForState(const QByteArray &state)
{
    if (state == "23514")
        return SQLITE_CONSTRAINT_CHECK;
    if (state == "23505")
        return SQLITE_CONSTRAINT_UNIQUE;
    if (state == "23503")
        return SQLITE_CONSTRAINT_FOREIGNKEY;
    if (state == "23502")
        return SQLITE_CONSTRAINT_NOTNULL;
    if (state == "57014")
        return SQLITE_INTERRUPT;
    // The lock another session holds for longer than this one's lock_timeout.
    if (state == "55P03")
        return SQLITE_BUSY_TIMEOUT;
    if (state == "40001" || state == "40P01")
        return SQLITE_BUSY;
    if (state.startsWith("53"))
        return SQLITE_FULL;
    if (state == "42501")
        return SQLITE_PERM;
    return SQLITE_ERROR;
}

QString firstLine(const char *text)
{
    QString line = QString::fromUtf8(text).trimmed();
    return line.left(line.indexOf(QLatin1Char('\n')) < 0 ? line.size() : line.indexOf(QLatin1Char('\n'))).trimmed();
}

[[noreturn]] void refuse(int code, const QString &sentence, const QString &engineText)
{
    throw StoreError(code & 0xff, code, sentence, engineText);
}

[[noreturn]] void refuseLost(const QString &sentence, const QString &engineText)
{
    throw StoreError(FailureKind::ConnectionLost, SQLITE_IOERR, sentence, engineText);
}

QString lostSentence(const QString &server)
{
    return QCoreApplication::translate("lw::store", "The connection to the database server (%1) was lost, so nothing was saved; Lendwise connects again "
                          "on the next action.").arg(server);
}

void ignoreNotice(void *, const char *) {}

// How long a desk waits for a row another desk holds, and for any statement, before it says so.
constexpr char OwnTimeouts[] = "-c lock_timeout=5000 -c statement_timeout=5000";

// An answer that takes longer than this shows the busy pointer.
constexpr int SlowAnswerMs = 150;

std::function<void(bool)> &slowAnswerHook()
{
    static std::function<void(bool)> hook;
    return hook;
}

// The session options: ours first, then those of the connection string, which thus win.
QByteArray sessionOptions(const QByteArray &connectionString)
{
    QByteArray options = OwnTimeouts;
    char *error = nullptr;
    PQconninfoOption *parsed = PQconninfoParse(connectionString.constData(), &error);
    PQfreemem(error);
    for (PQconninfoOption *option = parsed; option && option->keyword; ++option) {
        if (qstrcmp(option->keyword, "options") == 0 && option->val && *option->val)
            options += ' ' + QByteArray(option->val);
    }
    PQconninfoFree(parsed);
    return options;
}

// Tells the hook of a wait once it has lasted, and of its end.
class SlowAnswer {
public:
    SlowAnswer() { timer_.start(); }
    ~SlowAnswer()
    {
        if (told_ && slowAnswerHook())
            slowAnswerHook()(false);
    }
    SlowAnswer(const SlowAnswer &) = delete;
    SlowAnswer &operator=(const SlowAnswer &) = delete;

    void stillWaiting()
    {
        if (!told_ && timer_.elapsed() >= SlowAnswerMs && slowAnswerHook()) {
            told_ = true;
            slowAnswerHook()(true);
        }
    }

private:
    QElapsedTimer timer_;
    bool told_ = false;
};

QByteArray parameterText(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QByteArrayLiteral("true") : QByteArrayLiteral("false");
    case QMetaType::Double:
        return QByteArray::number(value.toDouble(), 'g', 17);
    default:
        return value.toString().toUtf8();
    }
}

// The server takes a text only up to its first NUL; the rest would be lost unnoticed.
[[noreturn]] void refuseNul(const QString &server)
{
    refuse(SQLITE_CONSTRAINT_CHECK, QCoreApplication::translate("lw::store", "A text holds a NUL character, which the database server (%1) cannot keep. "
                                                   "Nothing was saved.").arg(server),
           QStringLiteral("NUL in a text value"));
}

// One value of a row in COPY's text form: \N for none, and the characters that part values
// and rows escaped. False for a text the server cannot take.
bool appendCopyValue(QByteArray &line, const QVariant &value)
{
    if (value.isNull()) {
        line.append("\\N");
        return true;
    }
    const QByteArray text = parameterText(value);
    for (const char c : text) {
        switch (c) {
        case '\0':
            return false;
        case '\\':
            line.append("\\\\");
            break;
        case '\t':
            line.append("\\t");
            break;
        case '\n':
            line.append("\\n");
            break;
        case '\r':
            line.append("\\r");
            break;
        default:
            line.append(c);
        }
    }
    return true;
}

// What the client library writes to the server at once; large enough that a row costs no call.
constexpr qsizetype CopyWriteBytes = 1 << 20;

} // namespace

int PgResult::rowCount() const
{
    return PQntuples(result_.get());
}

int PgResult::columnCount() const
{
    return PQnfields(result_.get());
}

QString PgResult::columnName(int column) const
{
    return QString::fromUtf8(PQfname(result_.get(), column));
}

int PgResult::column(const QString &name) const
{
    // Names the schema leaves unquoted come back in small letters; names are matched without
    // regard to case, as the file's engine does.
    for (int column = 0; column < columnCount(); ++column) {
        if (columnName(column).compare(name, Qt::CaseInsensitive) == 0)
            return column;
    }
    return -1;
}

QVariant PgResult::value(int row, int column) const
{
    PGresult *result = result_.get();
    if (column < 0 || PQgetisnull(result, row, column))
        return {};
    const char *text = PQgetvalue(result, row, column);
    // The type numbers of the server's built-in int8, int2, int4, bool, float4, float8 and numeric.
    switch (PQftype(result, column)) {
    case 20:
    case 21:
    case 23:
        return QVariant(QByteArray(text).toLongLong());
    case 16:
        return QVariant(text[0] == 't');
    case 700:
    case 701:
    case 1700:
        return QVariant(QByteArray(text).toDouble());
    default:
        return QString::fromUtf8(text, PQgetlength(result, row, column));
    }
}

qint64 PgResult::affectedRows() const
{
    return QByteArray(PQcmdTuples(result_.get())).toLongLong();
}

PgConnection::PgConnection(PGconn *conn) : conn_(conn)
{
    PQsetNoticeProcessor(conn, ignoreNotice, nullptr);
}

PgConnection PgConnection::open(const QString &connectionString, const QString &password)
{
    // A desk waits at most this long for a server that does not answer, unless the connection
    // string says otherwise: its settings come later and so win. The options come after it, as
    // they hold its own; a reconnection keeps them. A password asked of the user comes last and
    // wins over one the string might hold.
    const QByteArray text = connectionString.toUtf8();
    const QByteArray options = sessionOptions(text);
    const QByteArray secret = password.toUtf8();
    const char *const keywords[] = {"connect_timeout", "dbname", "options", password.isEmpty() ? nullptr : "password", nullptr};
    const char *const values[] = {"10", text.constData(), options.constData(), secret.constData(), nullptr};
    PgConnection connection(PQconnectdbParams(keywords, values, 1));
    PGconn *conn = connection.handle();
    if (!conn)
        refuse(SQLITE_NOMEM, QCoreApplication::translate("lw::store", "There was not enough memory to connect to the database server."), {});
    if (PQstatus(conn) != CONNECTION_OK) {
        const QString reason = firstLine(PQerrorMessage(conn));
        const QString server = connection.serverName();
        if (PQconnectionNeedsPassword(conn))
            refuse(SQLITE_AUTH, QCoreApplication::translate("lw::store", "The database server (%1) asks for a password and none was found; put it in the file "
                                               ".pgpass of this desk's user. Nothing was opened.").arg(server), reason);
        // Every address of the name was tried, so the whole message is read.
        if (const QString refusal = certificateRefusal(QString::fromUtf8(PQerrorMessage(conn)), server, QString::fromUtf8(PQhost(conn)));
            !refusal.isEmpty())
            refuse(SQLITE_CANTOPEN, refusal, reason);
        // A refusal from the server itself (wrong role, no such database, not allowed from this
        // desk) carries its own reason; anything else means the server was never reached.
        const qsizetype fatal = reason.indexOf(QLatin1String("FATAL:"));
        if (fatal >= 0)
            refuse(SQLITE_CANTOPEN, QCoreApplication::translate("lw::store", "The database server (%1) refused the connection: %2. Nothing was opened.")
                                        .arg(server, reason.mid(fatal + 6).trimmed()), reason);
        refuse(SQLITE_CANTOPEN, QCoreApplication::translate("lw::store", "The database server (%1) cannot be reached; check that the server is running and that "
                                               "this desk may connect to it. Nothing was opened.").arg(server), reason);
    }
    return connection;
}

void PgConnection::setSlowAnswerHook(std::function<void(bool waiting)> hook)
{
    slowAnswerHook() = std::move(hook);
}

PGresult *PgConnection::answer(bool sent)
{
    PGconn *conn = handle();
    if (!sent)
        return nullptr;
    SlowAnswer wait;
    while (PQisBusy(conn)) {
        pollfd watched{PQsocket(conn), POLLIN, 0};
        if (poll(&watched, 1, 50) < 0 && errno != EINTR)
            break;
        if (!PQconsumeInput(conn))
            break;
        wait.stillWaiting();
    }
    // As PQexec does: the last result, which is the error if a statement failed.
    PGresult *last = nullptr;
    while (PGresult *result = PQgetResult(conn)) {
        PQclear(last);
        last = result;
        if (PQstatus(conn) != CONNECTION_OK)
            break;
    }
    return last;
}

QString PgConnection::serverName() const
{
    PGconn *conn = handle();
    const QString host = QString::fromUtf8(PQhost(conn));
    const QString port = QString::fromUtf8(PQport(conn));
    const QString database = databaseName();
    if (host.startsWith(QLatin1Char('/')))
        return port.isEmpty() ? QCoreApplication::translate("lw::store", "database %1 on the socket folder %2").arg(database, host)
                              : QCoreApplication::translate("lw::store", "database %1 on the socket folder %2 port %3").arg(database, host, port);
    const QString name = host.isEmpty() ? QStringLiteral("localhost") : host;
    return port.isEmpty() ? QCoreApplication::translate("lw::store", "database %1 on host %2").arg(database, name)
                          : QCoreApplication::translate("lw::store", "database %1 on host %2 port %3").arg(database, name, port);
}

QString PgConnection::databaseName() const
{
    return QString::fromUtf8(PQdb(handle()));
}

int PgConnection::backendPid() const
{
    return PQbackendPID(handle());
}

void PgConnection::ensureConnected()
{
    if (transactionLost_)
        refuseLost(lostSentence(serverName()), QStringLiteral("connection lost during a transaction"));
    if (PQstatus(handle()) == CONNECTION_OK)
        return;
    PQreset(handle());
    if (PQstatus(handle()) != CONNECTION_OK)
        refuse(SQLITE_CANTOPEN, QCoreApplication::translate("lw::store", "The database server (%1) cannot be reached; check that the server is running and that "
                                               "this desk may connect to it. Nothing was saved.").arg(serverName()),
               firstLine(PQerrorMessage(handle())));
    // A new session listens to nothing; settings given in the connection string's options= it
    // has again by itself.
    for (const QString &channel : std::as_const(channels_))
        checked(PQexec(handle(), QStringLiteral("LISTEN %1").arg(channel).toUtf8().constData()), {});
}

void PgConnection::listen(const QString &channel)
{
    execute(QStringLiteral("LISTEN %1").arg(channel));
    if (!channels_.contains(channel))
        channels_.append(channel);
}

QStringList PgConnection::takeNotifications()
{
    QStringList payloads;
    if (!isOpen() || PQstatus(handle()) != CONNECTION_OK || !PQconsumeInput(handle()))
        return payloads;
    while (PGnotify *notification = PQnotifies(handle())) {
        // Its own changes too: the program's other windows follow them as they follow other desks'.
        const QString payload = QString::fromUtf8(notification->extra);
        if (!payloads.contains(payload))
            payloads.append(payload);
        PQfreemem(notification);
    }
    return payloads;
}

int PgConnection::socket() const
{
    return isOpen() ? PQsocket(handle()) : -1;
}

bool PgConnection::reconnectIfLost()
{
    if (!isOpen() || inTransaction_)
        return false;
    try {
        ensureConnected();
    } catch (const StoreError &) {
        return false;
    }
    return PQstatus(handle()) == CONNECTION_OK;
}

PgResult PgConnection::checked(PGresult *raw, const QVariantMap &written)
{
    PgResult result(raw);
    const ExecStatusType status = raw ? PQresultStatus(raw) : PGRES_FATAL_ERROR;
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK)
        return result;
    if (PQstatus(handle()) != CONNECTION_OK) {
        transactionLost_ = inTransaction_;
        refuseLost(lostSentence(serverName()), firstLine(PQerrorMessage(handle())));
    }
    const QByteArray state(raw ? PQresultErrorField(raw, PG_DIAG_SQLSTATE) : nullptr);
    const QString engineText = raw ? firstLine(PQresultErrorField(raw, PG_DIAG_MESSAGE_PRIMARY))
                                   : firstLine(PQerrorMessage(handle()));
    const int code = codeForState(state);
    switch (code) {
    case SQLITE_INTERRUPT:
        refuse(code, QCoreApplication::translate("lw::store", "The database server (%1) took too long to answer, so nothing was saved. Try again in a moment.")
                         .arg(serverName()), engineText);
    case SQLITE_BUSY_TIMEOUT:
        refuse(code, QCoreApplication::translate("lw::store", "Another desk holds the records this needs at the moment, so nothing was saved; "
                                    "try again in a moment."), engineText);
    case SQLITE_BUSY:
        refuse(code, QCoreApplication::translate("lw::store", "Another desk was changing the same records at the same moment, so nothing "
                                    "was saved. Try again."), engineText);
    case SQLITE_FULL:
        refuse(code, QCoreApplication::translate("lw::store", "The database server (%1) has run out of room or resources, so nothing was saved: %2.")
                         .arg(serverName(), engineText), engineText);
    case SQLITE_PERM:
        refuse(code, roleRefusalSentence(deskRole_.value_or(DeskRole::Admin), serverName(), engineText), engineText);
    default:
        break;
    }
    const QString sentence = describeFailure(code, engineText, written);
    refuse(code, sentence == engineText ? QCoreApplication::translate("lw::store", "The database server (%1) refused the statement: %2.").arg(serverName(), engineText)
                                        : sentence,
           engineText);
}

void PgConnection::execute(const QString &sql)
{
    ensureConnected();
    checked(answer(PQsendQuery(handle(), sql.toUtf8().constData()) == 1), {});
}

PgResult PgConnection::query(const QString &sql, const QVariantList &values, const QVariantMap &written)
{
    ensureConnected();
    QByteArrayList texts;
    std::vector<const char *> pointers;
    texts.reserve(values.size());
    pointers.reserve(size_t(values.size()));
    for (const QVariant &value : values) {
        texts.append(value.isNull() ? QByteArray() : parameterText(value));
        if (texts.last().contains('\0'))
            refuseNul(serverName());
        pointers.push_back(value.isNull() ? nullptr : texts.last().constData());
    }
    return checked(answer(PQsendQueryParams(handle(), sql.toUtf8().constData(), int(pointers.size()), nullptr, pointers.data(),
                                            nullptr, nullptr, 0) == 1),
                   written);
}

qint64 PgConnection::run(const QString &sql, const QVariantList &values, const QVariantMap &written)
{
    return query(sql, values, written).affectedRows();
}

PgTransaction::PgTransaction(PgConnection &connection) : connection_(connection)
{
    connection_.execute(QStringLiteral("BEGIN"));
    connection_.inTransaction_ = true;
}

PgTransaction::~PgTransaction()
{
    if (open_ && PQstatus(connection_.handle()) == CONNECTION_OK)
        PQclear(PQexec(connection_.handle(), "ROLLBACK"));
    connection_.inTransaction_ = false;
    connection_.transactionLost_ = false;
}

void PgTransaction::commit()
{
    if (connection_.transactionLost_)
        refuseLost(lostSentence(connection_.serverName()), QStringLiteral("connection lost during a transaction"));
    // The server answers COMMIT of a transaction that already failed by rolling it back, without
    // an error; that must not pass for a save.
    if (PQtransactionStatus(connection_.handle()) == PQTRANS_INERROR)
        refuse(SQLITE_ABORT, QCoreApplication::translate("lw::store", "An earlier step failed, so nothing was saved."),
               QStringLiteral("commit of a failed transaction"));
    try {
        connection_.execute(QStringLiteral("COMMIT"));
    } catch (const StoreError &e) {
        if (e.kind() != FailureKind::ConnectionLost)
            throw;
        refuseLost(QCoreApplication::translate("lw::store", "The connection to the database server (%1) was lost while saving, so whether the save "
                                            "reached it is not known; look at the record again before saving it.")
                                 .arg(connection_.serverName()),
               e.engineText());
    }
    open_ = false;
    connection_.inTransaction_ = false;
}

PgCopyIn::PgCopyIn(PgConnection &connection, const QString &table, const QStringList &columns) : connection_(connection)
{
    connection_.ensureConnected();
    const QString sql = QStringLiteral("COPY %1 (%2) FROM STDIN").arg(table, columns.join(QStringLiteral(", ")));
    PGresult *started = PQexec(connection_.handle(), sql.toUtf8().constData());
    if (started && PQresultStatus(started) == PGRES_COPY_IN) {
        PQclear(started);
        open_ = true;
        return;
    }
    connection_.checked(started, {});
}

PgCopyIn::~PgCopyIn()
{
    if (open_ && PQstatus(connection_.handle()) == CONNECTION_OK)
        PQclear(end("copy abandoned"));
}

void PgCopyIn::addRow(const QVariantList &values)
{
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i > 0)
            pending_.append('\t');
        if (!appendCopyValue(pending_, values.at(i)))
            refuseNul(connection_.serverName());
    }
    pending_.append('\n');
    if (pending_.size() >= CopyWriteBytes)
        send();
}

void PgCopyIn::send()
{
    if (pending_.isEmpty())
        return;
    // The server may have refused a row already; its answer tells why.
    if (PQputCopyData(connection_.handle(), pending_.constData(), int(pending_.size())) != 1) {
        open_ = false;
        connection_.checked(connection_.answer(true), {});
        refuse(SQLITE_ERROR, QCoreApplication::translate("lw::store", "The database server (%1) stopped taking the rows, so nothing was saved.")
                                 .arg(connection_.serverName()),
               firstLine(PQerrorMessage(connection_.handle())));
    }
    pending_.clear();
}

PGresult *PgCopyIn::end(const char *failure)
{
    open_ = false;
    return connection_.answer(PQputCopyEnd(connection_.handle(), failure) == 1);
}

qint64 PgCopyIn::finish()
{
    send();
    return connection_.checked(end(nullptr), {}).affectedRows();
}

} // namespace lw::store
