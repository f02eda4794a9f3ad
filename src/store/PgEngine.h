#pragma once

#include "store/Engine.h"
#include "store/Postgres.h"

namespace lw::store {

// A library on a PostgreSQL server that several desks share: rows a transaction reads before
// it writes them are locked, keys come from the sequences, and changes arrive as notifications
// of the tables' triggers (resources/postgres/changes.sql).
class PgEngine final : public Engine {
public:
    explicit PgEngine(PgConnection server);

    // The server's own connection, for what only a server does (its schema, its copies).
    PgConnection &server() const { return server_; }

    bool isOpen() const override { return server_.isOpen(); }
    Capabilities capabilities() const override;
    QString place() const override;
    QString name() const override { return server_.serverName(); }

    void execute(const QString &sql) const override { server_.execute(sql); }
    std::unique_ptr<EngineStatement> prepare(const QString &sql) const override;
    // The server locks row by row, and the guarded writes see what other desks committed.
    std::unique_ptr<EngineTransaction> begin() const override;

    // The server keeps plain names in small letters, so only a name like "Address-1" is quoted.
    QString quoted(const QString &identifier) const override;
    QString binaryCollation() const override { return QStringLiteral("\"C\""); }
    // The server has no collation for numbers, so both sides are compared as texts.
    QString unchangedGuard(const QString &quotedColumn) const override
    {
        return QStringLiteral("CAST(%1 AS text) COLLATE \"C\" IS NOT DISTINCT FROM CAST(? AS text)").arg(quotedColumn);
    }
    QString lockingRead() const override { return QStringLiteral(" FOR UPDATE"); }

    QString tableNamed(const QString &name) const override;
    QList<TableColumn> columnsOf(const QString &table) const override;
    qint64 nextKey(const QString &table, const QString &keyColumn) const override;
    qint64 insertReturningKey(const QString &insert, const QVariantList &values, const QString &keyColumn) const override;

    void watchChanges() const override;
    int changeSocket() const override { return server_.socket(); }
    QStringList takeChangedTables() const override { return server_.takeNotifications(); }
    bool reconnectIfLost() const override { return server_.reconnectIfLost(); }

private:
    mutable PgConnection server_;
};

// The statement with its ? placeholders numbered $1, $2, ... as the server takes them; a ? in
// a quoted text or name is left alone. `count`, when given, receives how many there are.
QString numberedPlaceholders(const QString &sql, int *count = nullptr);

} // namespace lw::store
