#pragma once

#include "store/Sqlite.h"

#include <QString>

#include <memory>

namespace lw::store {

// A library rewritten as a whole (an upgrade, every sort key made for another language) is
// written as a copy beside it and put in its place by one rename, so that wherever the program
// is cut off the file at its path is either the old one, never written to, or the finished one.
// In place, even under the engine's journal, a kill during the commit left the old file the same
// to the engine but not byte for byte: pages that were free before are reused without their old
// bytes being journaled. The copy is written without a journal or syncs (it is thrown away
// whole on any failure), and made durable once, before the rename.
//
// The old file's write lock is held from before the copy is read until after the rename, so no
// other program's commit is lost in between. A desk that has the old file open when it is
// replaced is refused by the engine at its next write, as after a restore.
class RebuiltFile {
public:
    // A copy of the connection's file beside it, in one transaction of its own; nothing when the
    // file cannot be replaced by a rename without changing what the user has: a file with another
    // name (a hard link), an owner or group this process cannot give a new file, a folder it
    // cannot write, a write-ahead log beside it. A symbolic link stays and points to the finished file. Throws StoreError when
    // the copy cannot be made (a full disk), nothing changed.
    static std::unique_ptr<RebuiltFile> beside(const SqliteConnection &original);
    // Takes an unfinished copy away and gives the old file's lock back.
    ~RebuiltFile();
    RebuiltFile(const RebuiltFile &) = delete;
    RebuiltFile &operator=(const RebuiltFile &) = delete;

    const SqliteConnection &copy() const { return copy_; }

    // Commits the copy, puts it on the disk and renames it over the old file; `keepOldAs`, when
    // given, names the old file as it was too (another link to it, or its bytes copied where the
    // folder takes no links). Throws StoreError; the old file is then left as it was.
    void replaceOriginal(const QString &keepOldAs = {});

    // The name of the copy while it is made; a start removes one a killed program left.
    static QString unfinishedName(const QString &path);

private:
    RebuiltFile(const SqliteConnection &original, QString target, QString copyPath);

    const SqliteConnection &original_;
    QString target_;
    QString copyPath_;
    SqliteConnection copy_;
    bool replaced_ = false;
};

// The file's bytes as the engine holds them, read through the engine's own handle so that its
// locks on the file stay (closing any other handle to the file would drop them), written to a
// new file and put on the disk. Throws StoreError naming the reason; no partial copy stays.
void copyFileBytes(const SqliteConnection &connection, const QString &copyPath);

} // namespace lw::store
