#pragma once

#include "store/FileChanges.h"
#include "store/Postgres.h"
#include "store/Sqlite.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <memory>

namespace lw::store {

// The library's store, whichever engine holds it: an SQLite file at one desk, or a PostgreSQL
// server that several desks share. Everything above the store talks to this and never asks
// which; the few statements that must be worded differently for the two engines are made here,
// side by side.
class Connection {
public:
    enum class Engine { File, Server };

    Connection() = default;
    Connection(SqliteConnection file);
    Connection(PgConnection server);
    ~Connection();
    Connection(Connection &&) noexcept;
    Connection &operator=(Connection &&) noexcept;
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    bool isOpen() const;
    Engine engine() const { return server_ ? Engine::Server : Engine::File; }
    bool isServer() const { return server_ != nullptr; }
    // The engine's own connection, for what only that engine does (a file's checks, a server copy).
    const SqliteConnection &file() const { return file_; }
    PgConnection &server() const { return *server_; }
    // The file's path or the server's name, for sentences.
    QString place() const;
    // The file's path, or "database lendwise on host db.example.org port 5432".
    QString name() const;

    // Runs one or more statements that take no values.
    void execute(const QString &sql) const;

    // A table or column name as this engine spells it in a statement. The server keeps plain
    // names in small letters, so only a name like "Address-1" is quoted there.
    QString quoted(const QString &identifier) const;
    // A name as a file's engine takes it, always quoted.
    static QString fileQuoted(const QString &identifier);
    // The collation under which texts compare byte for byte, letter case included.
    QString binaryCollation() const;
    // Closes a SELECT of rows a transaction reads before it writes them: a server locks them
    // until the transaction ends, so another desk cannot write them in between; a file's
    // transaction holds the whole file from its start.
    QString lockingRead() const;

    struct Column {
        QString name;
        bool isNumber = false;
        bool isKey = false;
    };
    // The table's name as the store holds it, matched without regard to letter case; empty
    // when there is none.
    QString tableNamed(const QString &name) const;
    QList<Column> columnsOf(const QString &table) const;
    // The key the store gives the table's next new row, as far as it can be told beforehand.
    qint64 nextKey(const QString &table, const QString &keyColumn) const;
    // Runs an INSERT with its values and gives the key the store gave the row.
    qint64 insertReturningKey(const QString &insert, const QVariantList &values, const QString &keyColumn) const;

    // Every committed change, this connection's own and anyone else's: a server tells which
    // tables changed through the socket it gives; a file is looked at when asked (its socket is
    // -1), and a change another program made there counts for every table.
    void watchChanges() const;
    int changeSocket() const;
    // The tables changed since last asked, in small letters ("tit"), each once, read without waiting.
    QStringList takeChangedTables() const;
    // Connects a server's connection lost while idle again, listening again; whether it is up.
    // A file is always there.
    bool reconnectIfLost() const;

private:
    SqliteConnection file_;
    std::unique_ptr<PgConnection> server_;
    mutable std::unique_ptr<FileChanges> fileChanges_;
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
    void bind(int position, const QVariant &value);
    void reset();

    bool step();
    void run();
    // The rows the last run() wrote.
    qint64 changes() const;

    int columnCount() const;
    QString columnName(int column) const;
    QVariant value(int column) const;
    qint64 int64(int column) const;
    QString sql() const { return sql_; }

private:
    // Runs the statement on the server with the values bound so far, unless it has run already.
    void runOnServer() const;

    const Connection &connection_;
    QString sql_;
    std::unique_ptr<SqliteStatement> file_;
    QString serverSql_;
    int placeholders_ = 0;
    QVariantList values_;
    mutable PgResult result_;
    mutable bool ran_ = false;
    mutable int row_ = -1;
    mutable qint64 changes_ = 0;
};

// The statement with its ? placeholders numbered $1, $2, ... as the server takes them; a ? in
// a quoted text or name is left alone. `count`, when given, receives how many there are.
QString numberedPlaceholders(const QString &sql, int *count = nullptr);

} // namespace lw::store
