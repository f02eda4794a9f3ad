#pragma once

#include "store/Engine.h"
#include "store/FileChanges.h"
#include "store/Sqlite.h"

#include <memory>

namespace lw::store {

// A library in one SQLite file at one desk: the file's transaction holds the whole file, keys
// come from the row ids, and changes are looked for when asked.
class SqliteEngine final : public Engine {
public:
    explicit SqliteEngine(SqliteConnection file);

    // The file's own connection, for what only a file does (its checks, its copies).
    const SqliteConnection &file() const { return file_; }

    bool isOpen() const override { return file_.isOpen(); }
    Capabilities capabilities() const override;
    QString place() const override { return file_.path(); }
    QString name() const override { return file_.path(); }

    void execute(const QString &sql) const override { file_.execute(sql); }
    std::unique_ptr<EngineStatement> prepare(const QString &sql) const override;
    std::unique_ptr<EngineTransaction> begin() const override;

    QString quoted(const QString &identifier) const override;
    QString binaryCollation() const override { return QStringLiteral("BINARY"); }
    QString unchangedGuard(const QString &quotedColumn) const override { return quotedColumn + QStringLiteral(" IS ? COLLATE BINARY"); }
    QString lockingRead() const override { return {}; }

    QString tableNamed(const QString &name) const override;
    QList<TableColumn> columnsOf(const QString &table) const override;
    qint64 nextKey(const QString &table, const QString &keyColumn) const override;
    qint64 insertReturningKey(const QString &insert, const QVariantList &values, const QString &keyColumn) const override;

    void watchChanges() const override;
    int changeSocket() const override { return -1; }
    QStringList takeChangedTables() const override;
    bool reconnectIfLost() const override { return true; }

private:
    SqliteConnection file_;
    mutable std::unique_ptr<FileChanges> fileChanges_;
};

// A transaction of the file. The write lock is taken at the start, not at the first write: two
// desks that both read before writing would otherwise deadlock, and one of them would be
// refused only at the end.
std::unique_ptr<EngineTransaction> beginFileTransaction(const SqliteConnection &file);

// A name as a file's engine takes it, always quoted.
QString sqliteQuoted(const QString &identifier);

} // namespace lw::store
