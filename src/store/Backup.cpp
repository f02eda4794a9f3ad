#include "store/Backup.h"

#include "store/DatabaseFile.h"
#include "store/SchemaCheck.h"
#include "store/LibraryCopy.h"
#include "store/RebuiltFile.h"
#include "store/StoreError.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QCoreApplication>

#include <filesystem>
#include <functional>
#include <memory>

namespace lw::store {

namespace {

[[noreturn]] void refuse(int code, const QString &sentence)
{
    throw StoreError(code, code, sentence, sentence);
}

bool sameFile(const QString &a, const QString &b)
{
    const QFileInfo first(a);
    const QFileInfo second(b);
    if (first.exists() && second.exists())
        return first.canonicalFilePath() == second.canonicalFilePath();
    return first.absoluteFilePath() == second.absoluteFilePath();
}

// Copies every page of one connection's main database into another's, in one write
// transaction of the destination; a destination left unfinished is rolled back by the engine.
void copyPages(const SqliteConnection &from, const SqliteConnection &to)
{
    sqlite3_backup *backup = sqlite3_backup_init(to.handle(), "main", from.handle(), "main");
    if (!backup)
        throwFailure(to.handle(), sqlite3_errcode(to.handle()));
    int rc = SQLITE_OK;
    do {
        rc = sqlite3_backup_step(backup, -1);
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
            sqlite3_sleep(50);
    } while (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED);
    const int finished = sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE)
        throwFailure(to.handle(), rc);
    if (finished != SQLITE_OK)
        throwFailure(to.handle(), finished);
}

// A name in the target's own folder, so that the finished copy can take the target's name in
// one rename.
std::unique_ptr<QTemporaryFile> passingFile(const QString &target)
{
    auto file = std::make_unique<QTemporaryFile>(QFileInfo(target).absoluteDir().filePath(
        QStringLiteral(".%1.XXXXXX.part").arg(QFileInfo(target).fileName())));
    if (!file->open())
        refuse(SQLITE_CANTOPEN, QCoreApplication::translate("lw::store", "The backup %1 cannot be written: %2.").arg(target, file->errorString()));
    file->close();
    return file;
}

void removeLeftovers(const QString &path)
{
    // The engine's journal and an upgrade's copy, should either have been left beside it.
    const QFileInfo info(path);
    const QDir folder = info.absoluteDir();
    for (const QString &name : folder.entryList({info.fileName() + QLatin1Char('*')}, QDir::Files | QDir::Hidden))
        QFile::remove(folder.filePath(name));
}

QString keptName(const QString &livePath)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = QStringLiteral("%1.before-restore-%2").arg(livePath, stamp);
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = QStringLiteral("%1.before-restore-%2-%3").arg(livePath, stamp).arg(n);
    return name;
}

} // namespace

QStringList problemsOf(const SqliteConnection &connection)
{
    QStringList problems;
    SqliteStatement integrity(connection, QStringLiteral("PRAGMA integrity_check"));
    while (integrity.step()) {
        const QString line = integrity.value(0).toString();
        if (line != QLatin1String("ok"))
            problems.append(line);
    }
    SqliteStatement links(connection, QStringLiteral("PRAGMA foreign_key_check"));
    int broken = 0;
    QString table;
    while (links.step()) {
        ++broken;
        table = links.value(0).toString();
    }
    if (broken > 0)
        problems.append(QCoreApplication::translate("lw::store", "%n row(s) of table %1 name a category that is not on file", nullptr, broken)
                            .arg(table));
    return problems;
}

namespace {

enum class CopyCheck { Required, None };

// Writes a backup under a passing name, checks it when asked and gives it the target's name only
// once it is whole; `fill` makes the copy under the passing name and hands it back open.
void writeBackup(const QString &target, CopyCheck check, const std::function<SqliteConnection(const QString &passingName)> &fill)
{
    const std::unique_ptr<QTemporaryFile> passing = passingFile(target);
    const QString passingName = passing->fileName();
    try {
        {
            const SqliteConnection copy = fill(passingName);
            const QStringList problems = check == CopyCheck::Required ? problemsOf(copy) : QStringList();
            if (!problems.isEmpty())
                refuse(SQLITE_CORRUPT, QCoreApplication::translate("lw::store", "The backup %1 did not pass its check (%2); it was not kept.")
                                           .arg(target, problems.first()));
        }
        std::error_code failure;
        std::filesystem::rename(QFile::encodeName(passingName).toStdString(), QFile::encodeName(target).toStdString(), failure);
        if (failure)
            refuse(SQLITE_CANTOPEN, QCoreApplication::translate("lw::store", "The backup %1 cannot be written: %2.")
                                        .arg(target, QString::fromStdString(failure.message())));
        passing->setAutoRemove(false);
    } catch (const StoreError &e) {
        removeLeftovers(passingName);
        if (e.sentence().contains(target))
            throw;
        refuse(e.code(), QCoreApplication::translate("lw::store", "The backup %1 could not be written: %2").arg(target, QString(e.sentence()).replace(passingName, target)));
    }
}

void copyDatabase(const SqliteConnection &source, const QString &target, CopyCheck check)
{
    if (sameFile(source.path(), target))
        refuse(SQLITE_CANTOPEN, QCoreApplication::translate("lw::store", "A backup cannot be written over the library %1 itself; choose another file.").arg(target));
    writeBackup(target, check, [&](const QString &passingName) {
        SqliteConnection copy = SqliteConnection::open(passingName, SqliteConnection::OpenMode::CreateNew);
        copyPages(source, copy);
        return copy;
    });
}

// The library being replaced is kept whatever state it is in: a damaged library is the very
// one a user restores over. Pages the engine cannot read are copied as the file holds them.
void keepReplaced(const SqliteConnection &live, const QString &kept)
{
    try {
        copyDatabase(live, kept, CopyCheck::None);
    } catch (const StoreError &) {
        // Read through the engine's own handle: closing another one would give up its lock.
        try {
            copyFileBytes(live, kept);
        } catch (const StoreError &) {
            refuse(SQLITE_CANTOPEN, QCoreApplication::translate("lw::store", "The library %1 could not be kept as %2, so the backup was not "
                                                   "restored.").arg(live.path(), kept));
        }
    }
}

// The backup, copied beside the library and opened as the program opens its own file: checked
// in full and brought up to the current data version. `use` runs on it; the copy is then removed.
// `besides` names the file the working copy is made beside: the library file, or for a server
// a name in the folder for temporary files.
void withCheckedCopy(const QString &livePath, const QString &backupPath, const QString &besides,
                     const std::function<void(const SqliteConnection &)> &use)
{
    if (!livePath.isEmpty() && sameFile(livePath, backupPath))
        refuse(SQLITE_CANTOPEN, QCoreApplication::translate("lw::store", "The file %1 is the library itself, not a backup of it.").arg(backupPath));
    if (!QFileInfo(backupPath).isFile())
        refuse(SQLITE_CANTOPEN, QCoreApplication::translate("lw::store", "The backup %1 was not found.").arg(backupPath));
    const std::unique_ptr<QTemporaryFile> working = passingFile(besides);
    const QString workingName = working->fileName();
    try {
        QFile::remove(workingName);
        if (!QFile::copy(backupPath, workingName))
            refuse(SQLITE_CANTOPEN, QCoreApplication::translate("lw::store", "The backup %1 cannot be read.").arg(backupPath));
        QFile::setPermissions(workingName, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        SqliteConnection restored;
        try {
            restored = openLendwiseDatabase(workingName);
            requireEveryTable(restored);
        } catch (const StoreError &e) {
            QString sentence = e.sentence();
            refuse(e.code(), sentence.replace(workingName, backupPath) + QLatin1Char(' ')
                                 + QCoreApplication::translate("lw::store", "The library was not changed."));
        }
        const QStringList problems = problemsOf(restored);
        if (!problems.isEmpty())
            refuse(SQLITE_CORRUPT, QCoreApplication::translate("lw::store", "The backup %1 is damaged (%2). The library was not changed.")
                                       .arg(backupPath, problems.first()));
        use(restored);
    } catch (const StoreError &) {
        removeLeftovers(workingName);
        throw;
    }
    removeLeftovers(workingName);
}

QString serverWorkingName()
{
    return QDir(QDir::tempPath()).filePath(QStringLiteral("lendwise-restore.mdb"));
}

// A new library file holding the server's rows, checked as a file backup is, under the target's
// name only once it is whole.
void backupServer(PgConnection &server, const QString &target)
{
    writeBackup(target, CopyCheck::Required, [&](const QString &passingName) {
        QFile::remove(passingName);
        createEmptyDatabase(passingName);
        SqliteConnection copy = openLendwiseDatabase(passingName);
        copyServerToFile(server, copy);
        return copy;
    });
}

} // namespace

QStringList problemsOf(const Connection &connection)
{
    // A server keeps its own pages and links whole.
    return connection.capabilities().wholeFileCheck ? problemsOf(connection.file()) : QStringList();
}

void backupLibrary(const Connection &library, const QString &target)
{
    if (library.capabilities().fileBackupByCopy)
        backupDatabase(library.file(), target);
    else
        backupServer(library.server(), target);
}

void checkLibraryBackup(const Connection &library, const QString &backupPath)
{
    if (library.capabilities().fileBackupByCopy)
        checkBackup(library.file(), backupPath);
    else
        withCheckedCopy({}, backupPath, serverWorkingName(), [](const SqliteConnection &) {});
}

QString restoreLibrary(const Connection &library, const QString &backupPath)
{
    if (library.capabilities().fileBackupByCopy)
        return restoreDatabase(library.file(), backupPath);
    // What the server held is kept as a backup beside the one restored.
    const QString kept = keptName(backupPath) + QStringLiteral(".mdb");
    backupServer(library.server(), kept);
    withCheckedCopy({}, backupPath, serverWorkingName(), [&](const SqliteConnection &restored) {
        restoreOntoServer(restored, library.server());
    });
    return kept;
}

void backupDatabase(const SqliteConnection &source, const QString &target)
{
    copyDatabase(source, target, CopyCheck::Required);
}

void checkBackup(const SqliteConnection &live, const QString &backupPath)
{
    withCheckedCopy(live.path(), backupPath, live.path(), [](const SqliteConnection &) {});
}

QString restoreDatabase(const SqliteConnection &live, const QString &backupPath)
{
    QString kept;
    withCheckedCopy(live.path(), backupPath, live.path(), [&](const SqliteConnection &restored) {
        kept = keptName(live.path());
        keepReplaced(live, kept);
        copyPages(restored, live);
    });
    return kept;
}

} // namespace lw::store
