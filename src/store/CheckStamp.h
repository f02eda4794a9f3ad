#pragma once

#include <QString>

#include <optional>

namespace lw::store {

// What tells one state of a file from another without reading it through: where it lies on the
// disk, its size and time of change, and the counter in its header that the engine moves at
// every commit, whoever commits (another copy of the program, the sqlite3 shell, a restore).
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 changedNs = 0;
    quint32 changeCounter = 0;
    bool operator==(const FileIdentity &) const = default;
};

// The file as it is now; nothing when it cannot be read, or while a write-ahead log beside it
// still holds changes.
std::optional<FileIdentity> identityOf(const QString &path);

// A stamp, kept in the user's own cache folder, of the last time the whole file was found sound
// (no damage, no row breaking a rule) or was closed by this program after such a check. A start
// that finds the file as stamped, and the stamp younger than a week, needs no check of the whole
// file: nobody has written to it since.
void stampSound(const QString &path, const FileIdentity &identity);
bool stampedSound(const QString &path);
void forgetStamp(const QString &path);

// The folder the stamps are kept in; the tests give each run a folder of its own.
void setStampFolder(const QString &folder);

} // namespace lw::store
