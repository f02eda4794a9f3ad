/*
 * Keeps one table of held files for the whole process, under one mutex. After holdWrites() enters
 * a file, passWriteGate() blocks a writer to it until releaseWrites() removes the entry or
 * refuseWrites() gives it a sentence, which the writer gets as a StoreError. Each hold therefore
 * has to end in one of those two calls.
 */
#include "store/WriteGate.h"

#include "store/StoreError.h"

#include <QFileInfo>
#include <QHash>

#include <condition_variable>
#include <mutex>
#include <optional>

namespace lw::store {

namespace {

struct Gates {
    std::mutex mutex;
    std::condition_variable changed;
    // By the file's own path, so that a link to it is held too; a held file maps to no sentence
    // until its check ends, a refused one to the sentence.
    QHash<QString, std::optional<QString>> held;
};

Gates &gates()
{
    static Gates all;
    return all;
}

QString fileOf(const QString &path)
{
    // The canonical path is empty for a file that does not exist, hence the absolute path instead.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QFileInfo(path).absoluteFilePath() : canonical;
}

} // namespace

void holdWrites(const QString &path)
{
    const std::lock_guard lock(gates().mutex);
    gates().held.insert(fileOf(path), std::nullopt);
}

void releaseWrites(const QString &path)
{
    {
        const std::lock_guard lock(gates().mutex);
        gates().held.remove(fileOf(path));
    }
    gates().changed.notify_all();
}

void refuseWrites(const QString &path, const QString &sentence)
{
    {
        const std::lock_guard lock(gates().mutex);
        gates().held.insert(fileOf(path), sentence);
    }
    gates().changed.notify_all();
}

void passWriteGate(const SqliteConnection &connection)
{
    Gates &all = gates();
    std::unique_lock lock(all.mutex);
    if (all.held.isEmpty())
        return;
    const QString file = fileOf(connection.path());
    // The entry is looked up afresh at each wake-up, since the table may have changed while the
    // wait had the mutex released.
    all.changed.wait(lock, [&] {
        const auto gate = all.held.constFind(file);
        return gate == all.held.constEnd() || gate->has_value();
    });
    const auto gate = all.held.constFind(file);
    // An entry still here after the wait has a sentence, so both dereferences are valid.
    if (gate != all.held.constEnd())
        throw StoreError(SQLITE_CORRUPT, SQLITE_CORRUPT, **gate, **gate);
}

void passWriteGate(const Connection &connection)
{
    if (connection.capabilities().wholeFileCheck)
        passWriteGate(connection.file());
}

} // namespace lw::store
