#include "store/Migrations.h"

#include "store/LoanMigration.h"
#include "store/StoreError.h"
#include "store/TextKeys.h"
#include "store/Transaction.h"

#include <QFile>
#include <QFileInfo>

namespace lw::store {

namespace {

[[noreturn]] void refuse(int code, const QString &sentence)
{
    throw StoreError(code, code, sentence, sentence);
}

QString migrationScript(int version)
{
    const QString name = QStringLiteral(":/migrations/%1.sql").arg(version, 3, 10, QLatin1Char('0'));
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        refuse(SQLITE_INTERNAL, QStringLiteral("The program is missing its built-in %1.").arg(name));
    return QString::fromUtf8(file.readAll());
}

void runSteps(const SqliteConnection &connection, int fromVersion)
{
    for (const Migration &step : migrations()) {
        if (step.version <= fromVersion)
            continue;
        connection.execute(step.script);
        if (step.rewriteRows)
            step.rewriteRows(connection);
    }
    connection.execute(QStringLiteral("PRAGMA user_version = %1").arg(currentSchemaVersion()));
}

// The copy is written under a name that says it is unfinished, and gets its real name only once
// the upgrade has been committed: a copy that looks finished is always a whole file of the old version.
QString freeCopyName(const QString &path, int version)
{
    const QString base = QStringLiteral("%1.before-v%2").arg(path).arg(version);
    QString name = base;
    for (int n = 1; QFileInfo::exists(name); ++n)
        name = QStringLiteral("%1.%2").arg(base).arg(n);
    // An unfinished copy under that name is what an upgrade that was cut off left behind; it is
    // written anew rather than kept beside the file for ever.
    QFile::remove(name + QStringLiteral(".partial"));
    return name;
}

void backUp(const SqliteConnection &connection, const QString &copyPath)
{
    sqlite3 *target = nullptr;
    int rc = sqlite3_open_v2(copyPath.toUtf8().constData(), &target,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXCLUSIVE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_backup *backup = sqlite3_backup_init(target, "main", connection.handle(), "main");
        if (backup) {
            rc = sqlite3_backup_step(backup, -1);
            sqlite3_backup_finish(backup);
            rc = rc == SQLITE_DONE ? SQLITE_OK : rc;
        } else {
            rc = sqlite3_extended_errcode(target);
        }
    }
    const QString reason = QString::fromUtf8(sqlite3_errstr(rc));
    sqlite3_close_v2(target);
    if (rc != SQLITE_OK) {
        QFile::remove(copyPath);
        refuse(rc, QStringLiteral("The database file %1 needs an upgrade, but its copy %2 could not be written (%3); "
                                  "nothing was changed.").arg(connection.path(), copyPath, reason));
    }
}

} // namespace

const std::vector<Migration> &migrations()
{
    static const std::vector<Migration> steps = {
        // Read under the locale of the desk that upgrades: that is the one that wrote the dates.
        {2, migrationScript(2),
         [](const SqliteConnection &connection) { convertDatesAndOpenLoans(connection, QLocale(), QDate::currentDate()); }},
        {3, migrationScript(3), {}},
        {4, migrationScript(4), textkeys::rebuildAll},
        {5, migrationScript(5), {}},
        {8, migrationScript(8), {}},
    };
    return steps;
}

int currentSchemaVersion()
{
    return migrations().empty() ? 1 : migrations().back().version;
}

int schemaVersionOf(const SqliteConnection &connection)
{
    SqliteStatement statement(connection, QStringLiteral("PRAGMA user_version"));
    const int version = statement.step() ? int(statement.int64(0)) : 0;
    return version == 0 ? 1 : version;
}

QString upgradeDatabase(const SqliteConnection &connection)
{
    const int version = schemaVersionOf(connection);
    const int current = currentSchemaVersion();
    if (version > current)
        refuse(SQLITE_CANTOPEN, QStringLiteral("The database file %1 was written by a newer Lendwise (data version %2); "
                                               "this program reads data versions up to %3. Nothing was changed.")
                                    .arg(connection.path()).arg(version).arg(current));
    if (version == current)
        return {};

    const QString copyPath = freeCopyName(connection.path(), current);
    const QString partialPath = copyPath + QStringLiteral(".partial");
    backUp(connection, partialPath);
    try {
        Transaction transaction(connection);
        runSteps(connection, version);
        transaction.commit();
    } catch (const StoreError &e) {
        QFile::remove(partialPath);
        refuse(e.code(), QStringLiteral("The database file %1 could not be upgraded from data version %2 to %3 (%4); "
                                        "it was left as it was.").arg(connection.path()).arg(version).arg(current).arg(e.sentence()));
    }
    if (!QFile::rename(partialPath, copyPath))
        QFile::remove(partialPath);
    return copyPath;
}

void migrateNewDatabase(const SqliteConnection &connection)
{
    runSteps(connection, 1);
}

} // namespace lw::store
