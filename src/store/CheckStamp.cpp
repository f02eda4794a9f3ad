/*
 * Remembers, in one small file per database file, that a whole check found it sound, so that a
 * later start can skip reading it through. A stamp pairs the file's identity (place on disk, size,
 * time of change, header counter) with the time of stamping. stampSound() writes it, and
 * stampedSound() compares it with a fresh identityOf() and lets it lapse with age. The folder
 * setting is shared by the whole process behind one mutex.
 */
#include "store/CheckStamp.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <mutex>

#include <sys/stat.h>

namespace lw::store {

namespace {

// A file's pages can go bad on the disk without anyone writing: it is read through at least weekly.
constexpr qint64 StampDays = 7;

std::mutex &folderLock()
{
    static std::mutex lock;
    return lock;
}

QString &folderSetting()
{
    static QString folder;
    return folder;
}

QString stampFolder()
{
    const std::lock_guard lock(folderLock());
    if (!folderSetting().isEmpty())
        return folderSetting();
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/Lendwise/checked");
}

// Resolves symbolic links, so that a file reached by two paths shares one stamp. A path that does
// not exist has no canonical form and falls back to its absolute one.
QString canonical(const QString &path)
{
    const QString file = QFileInfo(path).canonicalFilePath();
    return file.isEmpty() ? QFileInfo(path).absoluteFilePath() : file;
}

QString stampPath(const QString &path)
{
    const QByteArray name = QCryptographicHash::hash(canonical(path).toUtf8(), QCryptographicHash::Sha256).toHex();
    return QDir(stampFolder()).filePath(QString::fromLatin1(name));
}

// The order and number of fields must match what stampedSound() reads back by position.
QByteArray encode(const FileIdentity &identity, qint64 stampedAt)
{
    return QStringLiteral("%1 %2 %3 %4 %5 %6\n")
        .arg(identity.device).arg(identity.inode).arg(identity.size).arg(identity.changedNs).arg(identity.changeCounter).arg(stampedAt)
        .toLatin1();
}

} // namespace

std::optional<FileIdentity> identityOf(const QString &path)
{
    struct stat file {};
    if (::stat(QFile::encodeName(path).constData(), &file) != 0 || !S_ISREG(file.st_mode))
        return std::nullopt;
    // Changes still in a log beside the file are not in the file yet.
    struct stat log {};
    if (::stat(QFile::encodeName(path + QStringLiteral("-wal")).constData(), &log) == 0 && log.st_size > 0)
        return std::nullopt;
    QFile bytes(path);
    if (!bytes.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray header = bytes.read(100);
    if (header.size() < 100)
        return std::nullopt;
    // The counter is stored high byte first at offset 24: bytes 0, 0, 1, 2 give 258.
    const auto *counter = reinterpret_cast<const uchar *>(header.constData() + 24);
    return FileIdentity{quint64(file.st_dev), quint64(file.st_ino), qint64(file.st_size),
                        qint64(file.st_mtim.tv_sec) * 1000000000 + file.st_mtim.tv_nsec,
                        (quint32(counter[0]) << 24) | (quint32(counter[1]) << 16) | (quint32(counter[2]) << 8) | counter[3]};
}

// The identity comes from the caller rather than being read here, so a write made after it was
// taken leaves a stamp that no longer matches.
void stampSound(const QString &path, const FileIdentity &identity)
{
    QDir().mkpath(stampFolder());
    QSaveFile stamp(stampPath(path));
    // Only a stamp written whole counts; one that cannot be written costs the next start a check.
    if (stamp.open(QIODevice::WriteOnly)) {
        stamp.write(encode(identity, QDateTime::currentSecsSinceEpoch()));
        stamp.commit();
    }
}

bool stampedSound(const QString &path)
{
    const std::optional<FileIdentity> now = identityOf(path);
    QFile stamp(stampPath(path));
    if (!now || !stamp.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> parts = stamp.readAll().trimmed().split(' ');
    if (parts.size() != 6)
        return false;
    const FileIdentity stamped{parts.at(0).toULongLong(), parts.at(1).toULongLong(), parts.at(2).toLongLong(),
                               parts.at(3).toLongLong(), parts.at(4).toUInt()};
    // An age below zero, as after the clock was set back, voids the stamp; 604799 seconds still
    // pass, 604800 do not.
    const qint64 age = QDateTime::currentSecsSinceEpoch() - parts.at(5).toLongLong();
    return stamped == *now && age >= 0 && age < StampDays * 24 * 3600;
}

void forgetStamp(const QString &path)
{
    QFile::remove(stampPath(path));
}

void setStampFolder(const QString &folder)
{
    const std::lock_guard lock(folderLock());
    folderSetting() = folder;
}

} // namespace lw::store
