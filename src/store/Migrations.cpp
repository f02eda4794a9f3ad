#include "store/Migrations.h"

#include "store/LoanMigration.h"
#include "store/Progress.h"
#include "store/RebuiltFile.h"
#include "store/StoreError.h"
#include "store/TextKeys.h"
#include "store/Transaction.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>

#include <memory>
#include <optional>
#include <thread>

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
        refuse(SQLITE_INTERNAL, QCoreApplication::translate("lw::store", "The program is missing its built-in %1.").arg(name));
    return QString::fromUtf8(file.readAll());
}

void runSteps(const SqliteConnection &connection, int fromVersion)
{
    bool derivedColumns = false;
    for (const Migration &step : migrations()) {
        if (step.version <= fromVersion)
            continue;
        beginStage(QCoreApplication::translate("lw::store", "Bringing the library to data version %1").arg(step.version));
        connection.execute(step.script);
        if (step.rewriteRows)
            step.rewriteRows(connection);
        derivedColumns = derivedColumns || step.bringsDerivedColumns;
    }
    // Later steps change the search texts and their indexes again: made once, in their last form.
    if (derivedColumns)
        textkeys::rebuildAll(connection);
    connection.execute(QStringLiteral("PRAGMA user_version = %1").arg(currentSchemaVersion()));
}

struct CheckedSteps {
    std::optional<StoreError> damage;
    std::optional<StoreError> failure;
};

// The steps on `work` while `checkOld` reads the old file at `oldPath` through on a thread of its own.
CheckedSteps runCheckedSteps(const SqliteConnection &work, int version, const std::function<void(const SqliteConnection &)> &beforeSteps,
                             const std::function<void(const QString &)> &checkOld, const QString &oldPath)
{
    CheckedSteps outcome;
    std::thread check;
    if (checkOld) {
        check = std::thread([&] {
            try {
                checkOld(oldPath);
            } catch (const StoreError &e) {
                outcome.damage = e;
            }
        });
    }
    const auto joined = qScopeGuard([&] {
        if (check.joinable())
            check.join();
    });
    try {
        if (beforeSteps)
            beforeSteps(work);
        runSteps(work, version);
        beginStage(QCoreApplication::translate("lw::store", "Checking the whole library before it is changed"));
    } catch (const StoreError &e) {
        outcome.failure = e;
    }
    if (check.joinable())
        check.join();
    return outcome;
}

// The copy is written under a name that says it is unfinished, and gets its real name only once
// the upgrade has been committed: a copy that looks finished is always a whole file of the old version.
QString freeCopyName(const QString &path, int version)
{
    const QString base = QStringLiteral("%1.before-v%2").arg(path).arg(version);
    QString name = base;
    for (int n = 1; QFileInfo::exists(name); ++n)
        name = QStringLiteral("%1.%2").arg(base).arg(n);
    return name;
}

// The file's own bytes, read while the upgrade's transaction holds the write lock, so that no
// other program changes them meanwhile, and on the disk before the first step is written.
void keepCopy(const SqliteConnection &connection, const QString &copyPath)
{
    beginStage(QCoreApplication::translate("lw::store", "Keeping a copy of the library as it was"));
    try {
        copyFileBytes(connection, copyPath);
    } catch (const StoreError &e) {
        refuse(SQLITE_CANTOPEN, QCoreApplication::translate("lw::store", "The database file %1 needs an upgrade, but its copy %2 could not be written (%3); "
                                               "nothing was changed.").arg(connection.path(), copyPath, e.engineText()));
    }
}

QString upgradeFailure(const SqliteConnection &connection, int version, const StoreError &failure)
{
    const QString reason = (failure.code() & 0xff) == SQLITE_FULL ? QCoreApplication::translate("lw::store", "the disk is full") : failure.sentence();
    if (connection.finishRollback())
        return QCoreApplication::translate("lw::store", "The database file %1 could not be upgraded from data version %2 to %3 (%4); "
                                           "it was left as it was.")
            .arg(connection.path(), QString::number(version), QString::number(currentSchemaVersion()), reason);
    return QCoreApplication::translate("lw::store", "The database file %1 could not be upgraded from data version %2 to %3 (%4), "
                                       "and the engine could not yet undo what it had begun to write: the file %1-journal "
                                       "beside it holds what undoes it. Keep the two files together (never copy, send or delete "
                                       "one without the other), free some space on the disk and start Lendwise again, which "
                                       "finishes undoing it.")
        .arg(connection.path(), QString::number(version), QString::number(currentSchemaVersion()), reason);
}

} // namespace

const std::vector<Migration> &migrations()
{
    static const std::vector<Migration> steps = {
        // Read under the locale of the desk that upgrades: that is the one that wrote the dates.
        {2, migrationScript(2),
         [](const SqliteConnection &connection) { convertDatesAndOpenLoans(connection, QLocale(), QDate::currentDate()); }},
        {3, migrationScript(3), {}},
        {4, migrationScript(4), {}, true},
        {5, migrationScript(5), {}},
        {6, migrationScript(6), {}},
        {7, migrationScript(7), {}},
        {8, migrationScript(8), {}},
        {9, migrationScript(9), {}},
        {10, migrationScript(10), {}},
        {11, migrationScript(11), {}},
        {12, migrationScript(12), {}},
        {13, migrationScript(13), {}},
        {14, migrationScript(14), {}},
        {15, migrationScript(15), {}},
        {16, migrationScript(16), {}},
        {17, migrationScript(17), {}},
        {18, migrationScript(18), {}},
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

namespace {

// Every row is written again in the file itself, under its journal: for a file whose folder
// takes no new file of the same owner, or that has another name.
void upgradeInPlace(const SqliteConnection &connection, int version, const QString &partialPath,
                    const std::function<void(const SqliteConnection &)> &beforeSteps,
                    const std::function<void(const QString &)> &checkOld)
{
    CheckedSteps outcome;
    {
        // With the engine's usual small cache each page of a large library would go to the
        // journal and the disk more than once.
        const qint64 usualCache = [&] {
            SqliteStatement cacheSize(connection, QStringLiteral("PRAGMA cache_size"));
            return cacheSize.step() ? cacheSize.int64(0) : -2000;
        }();
        connection.execute(QStringLiteral("PRAGMA cache_size = -49152"));
        const auto usual = qScopeGuard([&] {
            try {
                connection.execute(QStringLiteral("PRAGMA cache_size = %1").arg(usualCache));
            } catch (const StoreError &) {
                // Only the memory the engine keeps is at stake.
            }
        });
        Transaction transaction(connection);
        keepCopy(connection, partialPath);
        // The copy is the file as it was, byte for byte, and no other program writes it: it is
        // read through while the steps run, instead of before them.
        outcome = runCheckedSteps(connection, version, beforeSteps, checkOld, partialPath);
        try {
            if (!outcome.damage && !outcome.failure)
                transaction.commit();
        } catch (const StoreError &e) {
            outcome.failure = e;
        }
    }
    if (!outcome.damage && !outcome.failure)
        return;
    QFile::remove(partialPath);
    // A damaged file may also have made a step fail; the damage is what the user is told.
    if (outcome.damage && connection.finishRollback())
        throw *outcome.damage;
    refuse((outcome.damage ? *outcome.damage : *outcome.failure).code(),
           upgradeFailure(connection, version, outcome.damage ? *outcome.damage : *outcome.failure));
}

} // namespace

QString upgradeDatabase(SqliteConnection &connection, const std::function<void(const SqliteConnection &)> &beforeSteps,
                        const std::function<void(const QString &)> &checkOld)
{
    const int version = checkedVersionOf(connection);
    const int current = currentSchemaVersion();
    if (version == current)
        return {};

    const QString copyPath = freeCopyName(connection.path(), current);
    const QString partialPath = copyPath + QStringLiteral(".partial");
    std::unique_ptr<RebuiltFile> rebuilt;
    try {
        beginStage(QCoreApplication::translate("lw::store", "Keeping a copy of the library as it was"));
        rebuilt = RebuiltFile::beside(connection);
    } catch (const StoreError &e) {
        refuse(e.code(), upgradeFailure(connection, version, e));
    }
    if (!rebuilt) {
        upgradeInPlace(connection, version, partialPath, beforeSteps, checkOld);
    } else {
        // The old file is never written: the checks read it while the steps rewrite its copy,
        // and it stays, as it was, under the copy's name.
        CheckedSteps outcome = runCheckedSteps(rebuilt->copy(), version, beforeSteps, checkOld, connection.path());
        try {
            if (!outcome.damage && !outcome.failure)
                rebuilt->replaceOriginal(partialPath);
        } catch (const StoreError &e) {
            outcome.failure = e;
        }
        rebuilt.reset();
        if (outcome.damage)
            throw *outcome.damage;
        if (outcome.failure)
            refuse(outcome.failure->code(), upgradeFailure(connection, version, *outcome.failure));
        connection = SqliteConnection::open(connection.path());
    }
    if (!QFile::rename(partialPath, copyPath))
        QFile::remove(partialPath);
    return copyPath;
}

int checkedVersionOf(const SqliteConnection &connection)
{
    const int version = schemaVersionOf(connection);
    const int current = currentSchemaVersion();
    if (version > current)
        refuse(SQLITE_CANTOPEN, QCoreApplication::translate("lw::store", "The database file %1 was written by a newer Lendwise (data version %2); "
                                               "this program reads data versions up to %3. Nothing was changed.")
                                    .arg(connection.path()).arg(version).arg(current));
    return version;
}

void settleUnfinishedCopies(const SqliteConnection &connection)
{
    const QFileInfo file(connection.path());
    const QDir folder = file.absoluteDir();
    const QStringList left = folder.entryList({file.fileName() + QStringLiteral(".before-v*.partial*")}, QDir::Files | QDir::Hidden);
    const QString unfinished = RebuiltFile::unfinishedName(file.canonicalFilePath());
    const bool unfinishedLeft = QFileInfo::exists(unfinished);
    if (left.isEmpty() && !unfinishedLeft)
        return;
    // Under the write lock, so that another copy of the program in the middle of its upgrade
    // keeps the copy it is writing.
    connection.execute(QStringLiteral("BEGIN IMMEDIATE"));
    const auto release = qScopeGuard([&] {
        try {
            connection.execute(QStringLiteral("ROLLBACK"));
        } catch (const StoreError &) {
            // Nothing was written under the lock, so there is nothing to undo.
        }
    });
    // Whoever made it gave up the lock, so it was cut off.
    if (unfinishedLeft)
        QFile::remove(unfinished);
    const int version = schemaVersionOf(connection);
    static const QRegularExpression copyOf(QStringLiteral("\\.before-v(\\d+)(\\.\\d+)?\\.partial$"));
    for (const QString &name : left) {
        const QRegularExpressionMatch match = copyOf.match(name);
        // The file reached that version, so the upgrade was committed and its copy was whole on
        // the disk before; otherwise the upgrade did not happen and makes its copy anew.
        if (match.hasMatch() && match.captured(1).toInt() <= version)
            QFile::rename(folder.filePath(name), freeCopyName(connection.path(), match.captured(1).toInt()));
        else
            QFile::remove(folder.filePath(name));
    }
}

void migrateNewDatabase(const SqliteConnection &connection)
{
    runSteps(connection, 1);
}

} // namespace lw::store
