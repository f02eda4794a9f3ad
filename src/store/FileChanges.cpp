#include "store/FileChanges.h"

namespace lw::store {

FileChanges::FileChanges(sqlite3 *db) : db_(db), dataVersion_(dataVersion())
{
    sqlite3_update_hook(db_, &FileChanges::onRowWritten, this);
    sqlite3_commit_hook(db_, &FileChanges::onCommit, this);
    sqlite3_rollback_hook(db_, &FileChanges::onRollback, this);
}

void FileChanges::onRowWritten(void *self, int, const char *, const char *table, sqlite3_int64)
{
    auto &changes = *static_cast<FileChanges *>(self);
    // Called for every row: a burst of writes to one table is told by the same text each time.
    if (table == changes.lastTable_)
        return;
    changes.lastTable_ = table;
    changes.written_.insert(QString::fromUtf8(table).toLower());
}

int FileChanges::onCommit(void *self)
{
    auto &changes = *static_cast<FileChanges *>(self);
    changes.committed_.unite(changes.written_);
    changes.written_.clear();
    changes.lastTable_ = nullptr;
    return 0;
}

void FileChanges::onRollback(void *self)
{
    auto &changes = *static_cast<FileChanges *>(self);
    changes.written_.clear();
    changes.lastTable_ = nullptr;
}

qint64 FileChanges::dataVersion() const
{
    sqlite3_stmt *statement = nullptr;
    qint64 version = -1;
    if (sqlite3_prepare_v2(db_, "PRAGMA data_version", -1, &statement, nullptr) == SQLITE_OK
        && sqlite3_step(statement) == SQLITE_ROW)
        version = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    return version;
}

QStringList FileChanges::everyTable() const
{
    QStringList tables;
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT lower(name) FROM sqlite_schema WHERE type = 'table'", -1, &statement, nullptr) == SQLITE_OK)
        while (sqlite3_step(statement) == SQLITE_ROW)
            tables.append(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0))));
    sqlite3_finalize(statement);
    return tables;
}

QStringList FileChanges::take()
{
    // A file held by another program's write for the moment reads as no version (-1): looked at
    // again next time, rather than taken for a change.
    const qint64 version = dataVersion();
    if (version >= 0 && version != dataVersion_) {
        dataVersion_ = version;
        committed_.clear();
        return everyTable();
    }
    QStringList tables(committed_.cbegin(), committed_.cend());
    committed_.clear();
    tables.sort();
    return tables;
}

} // namespace lw::store
