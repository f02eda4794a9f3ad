#pragma once

#include "store/DeskRole.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <libpq-fe.h>

#include <functional>
#include <memory>
#include <optional>

namespace lw::store {

// One answer of the server. Values come back typed by their column: whole numbers as
// qint64, truth values as bool, other numbers as double, everything else as text.
class PgResult {
public:
    PgResult() = default;
    explicit PgResult(PGresult *result) : result_(result) {}

    int rowCount() const;
    int columnCount() const;
    QString columnName(int column) const;
    int column(const QString &name) const;
    QVariant value(int row, int column) const;
    QVariant value(int row, const QString &name) const { return value(row, column(name)); }
    // Rows an INSERT, UPDATE or DELETE touched.
    qint64 affectedRows() const;

private:
    struct Clear {
        void operator()(PGresult *result) const { PQclear(result); }
    };
    std::unique_ptr<PGresult, Clear> result_;
};

// Owns one connection to a PostgreSQL server, opened from a libpq connection string or URI.
// A password is never kept here: libpq finds it in the user's ~/.pgpass or PGPASSWORD.
// A connection the server lost is opened again on the next statement; a transaction it was in
// is gone with it, so until that transaction's guard ends every statement is refused rather
// than run outside it.
class PgConnection {
public:
    PgConnection() = default;
    PgConnection(PgConnection &&) noexcept = default;
    PgConnection &operator=(PgConnection &&) noexcept = default;
    PgConnection(const PgConnection &) = delete;
    PgConnection &operator=(const PgConnection &) = delete;

    // Throws StoreError naming the server when it cannot be reached (within 10 s unless the string
    // sets connect_timeout) or refuses the login. Every session waits at most 5 s for a lock and
    // for a statement (lock_timeout, statement_timeout), unless the string's options= sets its own.
    // A password given here (asked of the user) goes only to the server and is never kept
    // outside the client library's own connection, which a reconnection reuses.
    static PgConnection open(const QString &connectionString, const QString &password = {});

    // Told true when a statement has kept the program waiting for a moment and false once it
    // is answered, so that a window can show that it is busy; one for the whole program.
    static void setSlowAnswerHook(std::function<void(bool waiting)> hook);

    bool isOpen() const { return conn_ != nullptr; }
    PGconn *handle() const { return conn_.get(); }
    // "database lendwise on host 10.0.0.5 port 5432": for sentences, never with a password.
    QString serverName() const;
    QString databaseName() const;

    // Runs one or more statements that take no values (schema, SET, transaction control).
    void execute(const QString &sql);
    // Runs one statement with the values bound to $1..$n in order. `written` holds the values of
    // the row being stored, by column name, so that a width refusal can tell the length tried.
    PgResult query(const QString &sql, const QVariantList &values = {}, const QVariantMap &written = {});
    // As query(), for a statement that returns no rows; gives the rows it touched.
    qint64 run(const QString &sql, const QVariantList &values = {}, const QVariantMap &written = {});

    // Whether a transaction of this program is open on the connection.
    bool inTransaction() const { return inTransaction_; }

    // The backend serving this connection, as pg_terminate_backend() knows it.
    int backendPid() const;

    // Asks the server to tell this connection of notifications on the channel, now and after
    // every reconnection.
    void listen(const QString &channel);
    // The payloads of the notifications since last asked, this connection's own included, each
    // once; reads what the socket holds without waiting.
    QStringList takeNotifications();
    // The socket to watch for notifications; a reconnection gives a new one. -1 without a connection.
    int socket() const;
    // Connects again, listening again, when the connection was lost while no transaction was
    // open; whether the connection is up now. Never throws.
    bool reconnectIfLost();

    // The role of this connection's login among the library's, once learnt (store/DeskRole.h).
    std::optional<DeskRole> &deskRole() { return deskRole_; }

private:
    friend class PgTransaction;
    friend class PgCopyIn;
    struct Finish {
        void operator()(PGconn *conn) const { PQfinish(conn); }
    };
    explicit PgConnection(PGconn *conn);

    void ensureConnected();
    PGresult *answer(bool sent);
    PgResult checked(PGresult *result, const QVariantMap &written);

    std::unique_ptr<PGconn, Finish> conn_;
    bool inTransaction_ = false;
    bool transactionLost_ = false;
    QStringList channels_;
    std::optional<DeskRole> deskRole_;
};

// Holds a transaction open for its lifetime: commit() keeps the work, leaving the scope without
// it (an exception, an early return) rolls everything back.
class PgTransaction {
public:
    explicit PgTransaction(PgConnection &connection);
    ~PgTransaction();
    PgTransaction(const PgTransaction &) = delete;
    PgTransaction &operator=(const PgTransaction &) = delete;

    void commit();

private:
    PgConnection &connection_;
    bool open_ = true;
};

// Streams rows into one table through the server's COPY, many times faster than a statement a
// row: the rows go as text in large writes and the server answers once, at finish(). A failure
// (a row the table refuses, a lost connection) is one StoreError there, or from addRow() for a
// value the server could not take; the server then keeps none of the rows. Leaving the scope
// before finish() abandons the copy, which fails the statement: the caller's transaction or
// savepoint is then to be rolled back.
class PgCopyIn {
public:
    // Columns as the server spells them, quoted where needed.
    PgCopyIn(PgConnection &connection, const QString &table, const QStringList &columns);
    ~PgCopyIn();
    PgCopyIn(const PgCopyIn &) = delete;
    PgCopyIn &operator=(const PgCopyIn &) = delete;

    // One row, its values in the order of the columns.
    void addRow(const QVariantList &values);
    // Ends the copy and gives the number of rows the server took.
    qint64 finish();

private:
    void send();
    // Ends the copy on the server, abandoned when `failure` is given, and gives its answer.
    PGresult *end(const char *failure);

    PgConnection &connection_;
    QByteArray pending_;
    bool open_ = false;
};

} // namespace lw::store
