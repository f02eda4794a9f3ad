#include "store/RebuiltFile.h"

#include "store/StoreError.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lw::store {

namespace {

[[noreturn]] void refuseWrite(const QString &path, int error)
{
    const int code = error == ENOSPC || error == EDQUOT ? SQLITE_FULL : SQLITE_CANTOPEN;
    const QString reason = QString::fromLocal8Bit(std::strerror(error));
    const QString sentence = QCoreApplication::translate("lw::store", "The file %1 could not be written (%2).").arg(path, reason);
    throw StoreError(code, code, sentence, reason);
}

class FileHandle {
public:
    FileHandle(const QString &path, int flags, mode_t mode = 0) : fd_(::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC, mode)) {}
    ~FileHandle()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileHandle(const FileHandle &) = delete;
    FileHandle &operator=(const FileHandle &) = delete;
    int fd() const { return fd_; }
    bool isOpen() const { return fd_ >= 0; }

private:
    int fd_;
};

void writeAll(int fd, const char *data, size_t size, const QString &path)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            refuseWrite(path, written < 0 ? errno : ENOSPC);
        data += written;
        size -= size_t(written);
    }
}

void syncFolderOf(const QString &path)
{
    const FileHandle folder(QFileInfo(path).absolutePath(), O_RDONLY | O_DIRECTORY);
    // A folder that cannot be synced still holds the new name; only a power cut could lose it.
    if (folder.isOpen())
        ::fsync(folder.fd());
}

void copyBytes(const SqliteConnection &connection, const QString &copyPath, bool sync)
{
    sqlite3_file *file = nullptr;
    if (sqlite3_file_control(connection.handle(), "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file || !file->pMethods)
        refuseWrite(copyPath, EBADF);
    sqlite3_int64 size = 0;
    if (const int rc = file->pMethods->xFileSize(file, &size); rc != SQLITE_OK)
        throwFailure(connection.handle(), rc);
    const FileHandle copy(copyPath, O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (!copy.isOpen())
        refuseWrite(copyPath, errno);
    try {
        std::vector<char> block(size_t(4) << 20);
        for (sqlite3_int64 offset = 0; offset < size;) {
            const int length = int(std::min<sqlite3_int64>(sqlite3_int64(block.size()), size - offset));
            if (const int rc = file->pMethods->xRead(file, block.data(), length, offset); rc != SQLITE_OK)
                throwFailure(connection.handle(), rc);
            writeAll(copy.fd(), block.data(), size_t(length), copyPath);
            offset += length;
        }
        if (sync && ::fsync(copy.fd()) != 0)
            refuseWrite(copyPath, errno);
    } catch (const StoreError &) {
        QFile::remove(copyPath);
        throw;
    }
}

} // namespace

void copyFileBytes(const SqliteConnection &connection, const QString &copyPath)
{
    copyBytes(connection, copyPath, true);
}

QString RebuiltFile::unfinishedName(const QString &path)
{
    return path + QStringLiteral(".unfinished");
}

RebuiltFile::RebuiltFile(const SqliteConnection &original, QString target, QString copyPath)
    : original_(original), target_(std::move(target)), copyPath_(std::move(copyPath))
{
}

std::unique_ptr<RebuiltFile> RebuiltFile::beside(const SqliteConnection &original)
{
    // A file kept with a write-ahead log holds commits outside its own bytes, which a copy of them would miss.
    if (original.journalMode() == QLatin1String("wal"))
        return nullptr;
    const QString target = QFileInfo(original.path()).canonicalFilePath();
    struct stat file {};
    if (target.isEmpty() || ::stat(QFile::encodeName(target).constData(), &file) != 0 || file.st_nlink != 1
        || ::access(QFile::encodeName(QFileInfo(target).absolutePath()).constData(), W_OK) != 0)
        return nullptr;
    // From here until the rename no other program commits to the old file.
    original.execute(QStringLiteral("BEGIN IMMEDIATE"));
    // Another copy of the program may have put its own rebuilt file in place while this one
    // waited for the lock: rebuilding the old one would undo that.
    int moved = 0;
    if (sqlite3_file_control(original.handle(), "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK || moved) {
        original.execute(QStringLiteral("ROLLBACK"));
        const QString sentence = QCoreApplication::translate("lw::store", "The database file %1 was replaced by another copy of Lendwise while "
                                                             "this one opened it. Start Lendwise again to work with the file now there.")
                                     .arg(original.path());
        throw StoreError(SQLITE_READONLY, SQLITE_READONLY_DBMOVED, sentence, sentence);
    }
    std::unique_ptr<RebuiltFile> rebuilt(new RebuiltFile(original, target, unfinishedName(target)));
    // Under the lock nobody else is making a copy: one there is what a killed program left.
    QFile::remove(rebuilt->copyPath_);
    copyBytes(original, rebuilt->copyPath_, false);
    if (file.st_uid != ::geteuid() || file.st_gid != ::getegid()) {
        const FileHandle copy(rebuilt->copyPath_, O_RDONLY);
        if (!copy.isOpen() || ::fchown(copy.fd(), file.st_uid, file.st_gid) != 0)
            return nullptr;
    }
    rebuilt->copy_ = SqliteConnection::open(rebuilt->copyPath_);
    // Its schema is the old file's, which the opening has checked; a failure throws the copy away.
    rebuilt->copy_.execute(QStringLiteral("PRAGMA trusted_schema = ON; PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; BEGIN"));
    return rebuilt;
}

RebuiltFile::~RebuiltFile()
{
    if (!replaced_) {
        copy_ = SqliteConnection();
        QFile::remove(copyPath_);
    }
    try {
        original_.execute(QStringLiteral("ROLLBACK"));
    } catch (const StoreError &) {
        // Nothing was written to the old file, so there is nothing to undo.
    }
}

void RebuiltFile::replaceOriginal(const QString &keepOldAs)
{
    copy_.execute(QStringLiteral("COMMIT"));
    copy_ = SqliteConnection();
    struct stat old {};
    if (::stat(QFile::encodeName(target_).constData(), &old) != 0)
        refuseWrite(target_, errno);
    {
        const FileHandle copy(copyPath_, O_RDWR);
        if (!copy.isOpen() || ::fchmod(copy.fd(), old.st_mode & 07777) != 0 || ::fsync(copy.fd()) != 0)
            refuseWrite(copyPath_, errno);
    }
    if (!keepOldAs.isEmpty() && ::link(QFile::encodeName(target_).constData(), QFile::encodeName(keepOldAs).constData()) != 0)
        copyFileBytes(original_, keepOldAs);
    if (::rename(QFile::encodeName(copyPath_).constData(), QFile::encodeName(target_).constData()) != 0) {
        const int error = errno;
        if (!keepOldAs.isEmpty())
            QFile::remove(keepOldAs);
        refuseWrite(target_, error);
    }
    replaced_ = true;
    syncFolderOf(target_);
}

} // namespace lw::store
