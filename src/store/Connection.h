#pragma once

#include "store/Engine.h"
#include "store/Postgres.h"
#include "store/Sqlite.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <memory>

namespace lw::store {

// The library's store, whichever engine holds it: an SQLite file at one desk, or a PostgreSQL
// server that several desks share. Everything above the store talks to this and never asks
// which; what an engine words or does its own way is its Engine's (SqliteEngine, PgEngine), and
// a caller whose work depends on the engine asks for a capability.
class Connection {
public:
    using Column = TableColumn;

    Connection() = default;
    Connection(SqliteConnection file);
    Connection(PgConnection server);
    // Any engine: one more is one more Engine of its own file.
    explicit Connection(std::unique_ptr<Engine> engine);
    ~Connection();
    Connection(Connection &&) noexcept;
    Connection &operator=(Connection &&) noexcept;
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // Told true when a statement has kept the program waiting for a moment and false once it
    // is answered, so that a window can show that it is busy; one for the whole program.
    static void setSlowAnswerHook(std::function<void(bool waiting)> hook);

    bool isOpen() const;
    Capabilities capabilities() const { return engine().capabilities(); }
    // For the store's own work on one engine and for tests: whether the server engine holds the
    // library, and each engine's own connection (file() is closed, server() throws, on the other).
    bool isServer() const;
    const SqliteConnection &file() const;
    PgConnection &server() const;
    // The file's path or the server's name, for sentences.
    QString place() const { return engine().place(); }
    // The file's path, or "database lendwise on host db.example.org port 5432".
    QString name() const { return engine().name(); }

    // Runs one or more statements that take no values.
    void execute(const QString &sql) const { engine().execute(sql); }
    // A transaction of the engine; store/Transaction.h is the one to use.
    std::unique_ptr<EngineTransaction> begin() const { return engine().begin(); }

    // A table or column name as this engine spells it in a statement.
    QString quoted(const QString &identifier) const { return engine().quoted(identifier); }
    // A name as a file's engine takes it, always quoted.
    static QString fileQuoted(const QString &identifier);
    // The collation under which texts compare byte for byte, letter case included.
    QString binaryCollation() const { return engine().binaryCollation(); }
    // The condition that a column (quoted) still holds the bound value it was read with: NULL
    // matching NULL, and texts byte for byte, letter case included.
    QString unchangedGuard(const QString &quotedColumn) const { return engine().unchangedGuard(quotedColumn); }
    // Closes a SELECT of rows a transaction reads before it writes them: a server locks them
    // until the transaction ends, so another desk cannot write them in between; a file's
    // transaction holds the whole file from its start.
    QString lockingRead() const { return engine().lockingRead(); }

    // The table's name as the store holds it, matched without regard to letter case; empty
    // when there is none.
    QString tableNamed(const QString &name) const { return engine().tableNamed(name); }
    QList<Column> columnsOf(const QString &table) const { return engine().columnsOf(table); }
    // The key the store gives the table's next new row, as far as it can be told beforehand.
    qint64 nextKey(const QString &table, const QString &keyColumn) const { return engine().nextKey(table, keyColumn); }
    // Runs an INSERT with its values and gives the key the store gave the row.
    qint64 insertReturningKey(const QString &insert, const QVariantList &values, const QString &keyColumn) const
    {
        return engine().insertReturningKey(insert, values, keyColumn);
    }

    // Every committed change, this connection's own and anyone else's: a server tells which
    // tables changed through the socket it gives; a file is looked at when asked (its socket is
    // -1), and a change another program made there counts for every table.
    void watchChanges() const { engine().watchChanges(); }
    int changeSocket() const { return engine().changeSocket(); }
    // The tables changed since last asked, in small letters ("tit"), each once, read without waiting.
    QStringList takeChangedTables() const { return engine().takeChangedTables(); }
    // Connects a server's connection lost while idle again, listening again; whether it is up.
    // A file is always there.
    bool reconnectIfLost() const { return engine().reconnectIfLost(); }

private:
    friend class Statement;
    // The engine, or a closed file's for a connection that holds none.
    const Engine &engine() const;

    std::unique_ptr<Engine> engine_;
};

// One statement with its bound values, on either engine, with the API of SqliteStatement: its
// ? placeholders take values in order. Text from the user only ever reaches the engine as a
// bound value. On a server the statement runs at its first step, with every row it gives.
class Statement {
public:
    Statement(const Connection &connection, const QString &sql);
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    void bindAll(const QVariantList &values);
    void bind(int position, const QVariant &value) { statement_->bind(position, value); }
    void reset() { statement_->reset(); }

    bool step() { return statement_->step(); }
    void run() { statement_->run(); }
    // The rows the last run() wrote.
    qint64 changes() const { return statement_->changes(); }

    int columnCount() const { return statement_->columnCount(); }
    QString columnName(int column) const { return statement_->columnName(column); }
    QVariant value(int column) const { return statement_->value(column); }
    qint64 int64(int column) const { return statement_->int64(column); }
    QString sql() const { return sql_; }

private:
    QString sql_;
    std::unique_ptr<EngineStatement> statement_;
};

// Runs one statement that gives no rows, with its values bound in order.
void run(const Connection &connection, const QString &sql, const QVariantList &values);

} // namespace lw::store
