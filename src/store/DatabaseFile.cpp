#include "store/DatabaseFile.h"

#include "store/CheckStamp.h"
#include "store/IntegrityCheck.h"
#include "store/Migrations.h"
#include "store/Progress.h"
#include "store/RebuiltFile.h"
#include "store/SchemaCheck.h"
#include "store/StoreError.h"
#include "store/TextKeys.h"
#include "store/Transaction.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStringList>

#include <memory>
#include <optional>
#include <thread>

namespace lw::store {

namespace {

[[noreturn]] void refuseFile(int code, const QString &sentence)
{
    throw StoreError(code, code, sentence, sentence);
}

QString resourceText(const QString &name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        refuseFile(SQLITE_INTERNAL, QCoreApplication::translate("lw::store", "The program is missing its built-in %1.").arg(name));
    return QString::fromUtf8(file.readAll());
}

void checkReadable(const QString &path)
{
    const QFileInfo file(path);
    if (!file.exists())
        refuseFile(SQLITE_CANTOPEN, QCoreApplication::translate("lw::store", "The database file %1 was not found. Lendwise keeps its data in "
                                                   "lndw32.mdb in the program's folder.").arg(path));
    if (file.isDir())
        refuseFile(SQLITE_CANTOPEN, QCoreApplication::translate("lw::store", "The database path %1 is a folder, not a database file.").arg(path));
    if (!file.isFile() || !file.isReadable())
        refuseFile(SQLITE_CANTOPEN, QCoreApplication::translate("lw::store", "The database file %1 cannot be read: permission denied.").arg(path));
    if (file.size() == 0)
        refuseFile(SQLITE_NOTADB, QCoreApplication::translate("lw::store", "The file %1 is empty; it is not a Lendwise database.").arg(path));
}

// The engine meets a file it cannot use when it first reads it, which may already be while the
// connection is set up; either way the user is told what is wrong with the file.
[[noreturn]] void refuseUnreadable(const StoreError &e, const QString &path)
{
    switch (e.extendedCode() & 0xff) {
    case SQLITE_NOTADB:
        refuseFile(SQLITE_NOTADB, QCoreApplication::translate("lw::store", "The file %1 is not a database of the kind Lendwise uses.").arg(path));
    case SQLITE_CORRUPT:
        refuseFile(SQLITE_CORRUPT, QCoreApplication::translate("lw::store", "The database file %1 is damaged (%2).").arg(path, e.engineText()));
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        refuseFile(SQLITE_BUSY, QCoreApplication::translate("lw::store", "The database file %1 is held by another program. Close that program and start Lendwise again.").arg(path));
    default:
        refuseFile(e.code(), QCoreApplication::translate("lw::store", "The database file %1 cannot be read: %2").arg(path, e.engineText()));
    }
}

void checkTables(const SqliteConnection &connection, const QString &path)
{
    QStringList missing;
    try {
        for (const char *table : {"Cat", "Tit", "Peo", "Lab"}) {
            SqliteStatement statement(connection, QStringLiteral("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ? COLLATE NOCASE"));
            statement.bind(1, QString::fromLatin1(table));
            if (!statement.step())
                missing.append(QString::fromLatin1(table));
        }
    } catch (const StoreError &e) {
        refuseUnreadable(e, path);
    }
    if (!missing.isEmpty())
        refuseFile(SQLITE_NOTADB, QCoreApplication::translate("lw::store", "The file %1 is a database, but not a Lendwise database: it has no table %2.")
                                      .arg(path, missing.join(QStringLiteral(", "))));
}

void checkWritable(const SqliteConnection &connection, const QString &path)
{
    // The journal is made beside the file itself, so for a link it is the folder of the file it points to.
    const QString target = QFileInfo(path).canonicalFilePath();
    const bool folderWritable = QFileInfo(QFileInfo(target.isEmpty() ? path : target).absolutePath()).isWritable();
    if (connection.isReadOnly() || !QFileInfo(path).isWritable() || !folderWritable)
        refuseFile(SQLITE_READONLY,
                   (folderWritable ? QCoreApplication::translate("lw::store", "The database file %1 is read-only. Lendwise needs to write to the file and its folder.")
                                   : QCoreApplication::translate("lw::store", "The database file %1 is read-only (its folder cannot be written). Lendwise needs "
                                                                 "to write to the file and its folder."))
                       .arg(path));
    try {
        // Taking the write lock for a moment tells whether another program holds the file.
        connection.execute(QStringLiteral("BEGIN IMMEDIATE; ROLLBACK;"));
    } catch (const StoreError &e) {
        if ((e.extendedCode() & 0xff) == SQLITE_BUSY || (e.extendedCode() & 0xff) == SQLITE_LOCKED)
            refuseFile(SQLITE_BUSY, QCoreApplication::translate("lw::store", "The database file %1 is held by another program. Close that program and start Lendwise again.").arg(path));
        refuseFile(e.code(), QCoreApplication::translate("lw::store", "The database file %1 cannot be written: %2").arg(path, e.engineText()));
    }
}

// Reads the file as it was through on a connection of its own; the sentence names the file the
// user knows, not a copy of it.
void checkOldFile(const QString &old, const QString &path)
{
    const SqliteConnection connection = SqliteConnection::open(old, SqliteConnection::OpenMode::Inspect);
    connection.execute(QStringLiteral("PRAGMA trusted_schema = OFF"));
    checkOpenedDatabase(connection, path);
}

// Keys made for another language are made again in a copy beside the file, which then takes its
// place as an upgrade's does: the old file is never written. A file not known to be sound is read
// through meanwhile, and replaced only once that found no damage; the new file is then known to be
// sound as well. Where the file cannot be replaced so, or the copy cannot be made, the keys are
// made in the file itself before the first list (textkeys::bringUpToDate()).
void followLanguage(SqliteConnection &connection, const QString &path, bool checked)
{
    if (textkeys::followsLocale(connection))
        return;
    std::unique_ptr<RebuiltFile> rebuilt;
    try {
        rebuilt = RebuiltFile::beside(connection);
    } catch (const StoreError &) {
    }
    if (!rebuilt)
        return;
    const bool sound = checked || stampedSound(path);
    std::optional<StoreError> damage;
    std::thread check;
    if (!sound) {
        check = std::thread([&] {
            try {
                checkOldFile(path, path);
            } catch (const StoreError &e) {
                damage = e;
            }
        });
    }
    const auto joined = qScopeGuard([&] {
        if (check.joinable())
            check.join();
    });
    bool made = false;
    try {
        textkeys::remakeSortKeys(rebuilt->copy());
        if (check.joinable())
            check.join();
        if (!damage) {
            rebuilt->replaceOriginal();
            made = true;
        }
    } catch (const StoreError &) {
        // A full disk, say: the keys are made in place later, as they were before.
    }
    if (check.joinable())
        check.join();
    rebuilt.reset();
    if (damage)
        throw *damage;
    if (!made)
        return;
    connection = SqliteConnection::open(path);
    if (const auto identity = identityOf(path))
        stampSound(path, *identity);
}

} // namespace

SqliteConnection openLendwiseDatabase(const QString &path)
{
    checkReadable(path);
    SqliteConnection connection;
    try {
        connection = SqliteConnection::open(path);
        // Nothing of the file's own schema runs with the engine's trust before it is known to be the program's.
        connection.execute(QStringLiteral("PRAGMA trusted_schema = OFF"));
    } catch (const StoreError &e) {
        refuseUnreadable(e, path);
    }
    checkTables(connection, path);
    checkWritable(connection, path);
    const int version = checkedVersionOf(connection);
    settleUnfinishedCopies(connection);
    QList<SchemaPart> missing = checkSchema(connection, version);
    // Every trigger is now the program's own, and its search triggers write to the text indexes,
    // which the engine lets a trigger do only in a schema it trusts.
    connection.execute(QStringLiteral("PRAGMA trusted_schema = ON"));

    // Nothing is written to a file before it is known to be whole, so that no write is built on
    // damage; a file that needs nothing written is checked behind the first window instead.
    const bool writeAheadLog = connection.journalMode() == QLatin1String("wal");
    // An upgrade checks the copy it keeps of the file while its steps run, and commits only
    // once that has passed.
    const bool upgrade = version < currentSchemaVersion();
    const bool checkedWhole = writeAheadLog || (!upgrade && !missing.isEmpty());
    if (checkedWhole)
        checkOpenedDatabase(connection, path);
    // A file of ours that some tool switched to a write-ahead log goes back to one file at rest.
    try {
        if (writeAheadLog)
            connection.useRollbackJournal();
    } catch (const StoreError &e) {
        refuseFile(e.code(), QCoreApplication::translate("lw::store", "The database file %1 cannot be written: %2").arg(path, e.sentence()));
    }
    if (version < currentSchemaVersion()) {
        // The parts of its own version that it lacks come first: the steps may drop or change them.
        const bool checked = writeAheadLog;
        upgradeDatabase(connection, [&](const SqliteConnection &steps) { makeSchemaParts(steps, missing); },
                        [&](const QString &old) {
                            if (!checked)
                                checkOldFile(old, path);
                        });
        missing = checkSchema(connection, currentSchemaVersion());
    }
    if (!missing.isEmpty()) {
        Transaction transaction(connection);
        makeSchemaParts(connection, missing);
        transaction.commit();
    }
    followLanguage(connection, path, checkedWhole || upgrade);
    return connection;
}

IntegrityReport checkOpenedDatabase(const SqliteConnection &connection, const QString &path)
{
    beginStage(QCoreApplication::translate("lw::store", "Checking the whole library before it is changed"));
    IntegrityReport report = checkIntegrity(connection);
    if (!report.damage.isEmpty())
        refuseFile(SQLITE_CORRUPT, damageSentence(path, report));
    return report;
}

bool createEmptyDatabase(const QString &path)
{
    if (QFileInfo::exists(path))
        return false;
    // Claiming the name first means that a file turning up meanwhile is never written over.
    QFile claim(path);
    if (!claim.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        if (QFileInfo::exists(path))
            return false;
        refuseFile(SQLITE_CANTOPEN, QCoreApplication::translate("lw::store", "The database file %1 cannot be created: %2").arg(path, claim.errorString()));
    }
    claim.close();
    try {
        SqliteConnection connection = SqliteConnection::open(path, SqliteConnection::OpenMode::CreateNew);
        connection.execute(QStringLiteral("PRAGMA journal_mode = DELETE"));
        Transaction transaction(connection);
        connection.execute(schemaText() + firstStartText());
        migrateNewDatabase(connection);
        transaction.commit();
    } catch (const StoreError &) {
        // Every later build would keep a half-made file as if it were the database.
        QFile::remove(path);
        throw;
    }
    return true;
}

QString schemaText()
{
    return resourceText(QStringLiteral(":/schema.sql"));
}

QString firstStartText()
{
    return resourceText(QStringLiteral(":/first-start.sql"));
}

} // namespace lw::store
