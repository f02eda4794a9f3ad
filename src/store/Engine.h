#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <memory>

namespace lw::store {

// What an engine can do beyond what every engine does, for the callers whose work depends on it.
// They ask for the capability, never for the engine.
struct Capabilities {
    // The library is one file whose every page can be checked for damage and broken links.
    bool wholeFileCheck = false;
    // A backup is a copy of the library's own pages, and a restore puts such a copy in its place.
    bool fileBackupByCopy = false;
    // Other desks' changes arrive on a socket as they are made (changeSocket()).
    bool listenNotify = false;
    // A search for a text anywhere in the folded search texts is a LIKE pattern of any length,
    // served by a trigram index; without it, the engine's full-text index takes runs of three.
    bool trigramFind = false;
    // Lists sort by a collation of the office's language that the library records, rather than by
    // sort keys the desk makes.
    bool serverSortLanguage = false;
};

// A column of a table as the engine describes it.
struct TableColumn {
    QString name;
    bool isNumber = false;
    bool isKey = false;
};

// One prepared statement of an engine: ? placeholders, bound by place from 1.
class EngineStatement {
public:
    virtual ~EngineStatement() = default;

    virtual void bind(int position, const QVariant &value) = 0;
    virtual void reset() = 0;
    virtual bool step() = 0;
    virtual void run() = 0;
    // The rows the last run() wrote.
    virtual qint64 changes() const = 0;
    virtual int columnCount() const = 0;
    virtual QString columnName(int column) const = 0;
    virtual QVariant value(int column) const = 0;
    virtual qint64 int64(int column) const = 0;
    // The column's value put into `into`, which may keep the room of the value it held.
    virtual void readInto(int column, QVariant &into) const { into = value(column); }
};

// One transaction of an engine, open from its making: leaving it without commit() rolls back.
class EngineTransaction {
public:
    virtual ~EngineTransaction() = default;
    virtual void commit() = 0;
};

// An engine that holds a library: everything the store words or does differently for it.
// A connection holds one; nothing above the store sees which.
class Engine {
public:
    virtual ~Engine() = default;

    virtual bool isOpen() const = 0;
    virtual Capabilities capabilities() const = 0;
    // The file's path or the server's name, for sentences.
    virtual QString place() const = 0;
    // The file's path, or "database lendwise on host db.example.org port 5432".
    virtual QString name() const = 0;

    // Runs one or more statements that take no values.
    virtual void execute(const QString &sql) const = 0;
    // One statement with ? placeholders, run by the engine's own means.
    virtual std::unique_ptr<EngineStatement> prepare(const QString &sql) const = 0;
    // A transaction, begun as the engine keeps two desks' transactions apart.
    virtual std::unique_ptr<EngineTransaction> begin() const = 0;

    // A table or column name as this engine spells it in a statement.
    virtual QString quoted(const QString &identifier) const = 0;
    // The collation under which texts compare byte for byte, letter case included.
    virtual QString binaryCollation() const = 0;
    // The condition that a column (quoted) still holds the bound value it was read with: NULL
    // matching NULL, and texts byte for byte.
    virtual QString unchangedGuard(const QString &quotedColumn) const = 0;
    // Closes a SELECT of rows a transaction reads before it writes them, so another desk cannot
    // write them in between.
    virtual QString lockingRead() const = 0;

    // The table's name as the store holds it, matched without regard to letter case; empty
    // when there is none.
    virtual QString tableNamed(const QString &name) const = 0;
    virtual QList<TableColumn> columnsOf(const QString &table) const = 0;
    // The key the store gives the table's next new row, as far as it can be told beforehand.
    virtual qint64 nextKey(const QString &table, const QString &keyColumn) const = 0;
    // Runs an INSERT with its values and gives the key the store gave the row.
    virtual qint64 insertReturningKey(const QString &insert, const QVariantList &values, const QString &keyColumn) const = 0;

    // Every committed change, this connection's own and anyone else's.
    virtual void watchChanges() const = 0;
    // The socket on which changes arrive, or -1 where they are looked for when asked.
    virtual int changeSocket() const = 0;
    // The tables changed since last asked, in small letters ("tit"), each once, read without waiting.
    virtual QStringList takeChangedTables() const = 0;
    // Connects again a connection lost while idle, listening again; whether it is up.
    virtual bool reconnectIfLost() const = 0;
};

} // namespace lw::store
