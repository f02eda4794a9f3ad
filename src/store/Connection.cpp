/*
 * Passes each call on to the one engine a connection owns, a file's or a server's. A connection
 * without an engine, whether default-made or moved from, answers through a shared closed file
 * engine, so callers need no null check. Statement gets its prepared form from that same engine.
 */
#include "store/Connection.h"

#include "store/PgEngine.h"
#include "store/SqliteEngine.h"

namespace lw::store {

Connection::Connection(SqliteConnection file) : Connection(std::make_unique<SqliteEngine>(std::move(file))) {}

Connection::Connection(PgConnection server) : Connection(std::make_unique<PgEngine>(std::move(server))) {}

Connection::Connection(std::unique_ptr<Engine> engine) : engine_(std::move(engine)) {}

Connection::~Connection() = default;
Connection::Connection(Connection &&) noexcept = default;
Connection &Connection::operator=(Connection &&) noexcept = default;

const Engine &Connection::engine() const
{
    static const SqliteEngine none{SqliteConnection()};
    if (engine_)
        return *engine_;
    return none;
}

void Connection::setSlowAnswerHook(std::function<void(bool waiting)> hook)
{
    // Only a server's answers keep the program waiting; a file's lock waits are its busy timeout.
    PgConnection::setSlowAnswerHook(std::move(hook));
}

bool Connection::isOpen() const
{
    return engine().isOpen();
}

bool Connection::isServer() const
{
    return dynamic_cast<const PgEngine *>(engine_.get()) != nullptr;
}

const SqliteConnection &Connection::file() const
{
    // Returned by reference for a server or an empty connection, so it has to outlive the call.
    static const SqliteConnection none;
    const auto *file = dynamic_cast<const SqliteEngine *>(engine_.get());
    return file ? file->file() : none;
}

PgConnection &Connection::server() const
{
    // The cast is to a reference, so on any other engine it throws std::bad_cast.
    return dynamic_cast<const PgEngine &>(engine()).server();
}

QString Connection::fileQuoted(const QString &identifier)
{
    return sqliteQuoted(identifier);
}

Statement::Statement(const Connection &connection, const QString &sql) : sql_(sql), statement_(connection.engine().prepare(sql)) {}

Statement::~Statement() = default;

void Statement::bindAll(const QVariantList &values)
{
    // Placeholders count from 1 and the list from 0: values.at(0) goes to position 1.
    for (int i = 0; i < values.size(); ++i)
        bind(i + 1, values.at(i));
}

void run(const Connection &connection, const QString &sql, const QVariantList &values)
{
    Statement statement(connection, sql);
    statement.bindAll(values);
    statement.run();
}

} // namespace lw::store
