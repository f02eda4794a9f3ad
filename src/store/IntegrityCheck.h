#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <thread>

namespace lw::store {

class SqliteConnection;

// What a full check of a database file found.
struct IntegrityReport {
    // The engine's findings about the file's structure: damaged pages, an index that no longer
    // matches its table. Any of them and nothing may be written to the file.
    QStringList damage;
    // Sentences naming the rows that break a rule of the store (a text wider than its column, a
    // title whose category is not on file); the rest of the library can be used.
    QStringList ruleBreaks;
    bool interrupted = false;
};

// The full check (integrity_check, which also holds every index against its table, and
// foreign_key_check) on the given connection. It only reads.
IntegrityReport checkIntegrity(const SqliteConnection &connection);

// What the user is told, naming the file.
QString damageSentence(const QString &path, const IntegrityReport &report);
QString ruleBreakSentence(const QString &path, const IntegrityReport &report);

// What the check in the background tells when it is done, as sentences; both are empty for a
// sound file.
struct FileCheckOutcome {
    QString damage;
    QString ruleBreaks;
};

// Runs checkOpenedDatabase() on a connection of its own on a worker thread, so that a large file
// opens without waiting for it. A file found as the stamp of its last sound check says
// (store/CheckStamp.h) is not read at all; otherwise, from construction until the check ends,
// writes check what they change (store/WriteGate.h), and the check steps aside for every write
// and starts again once writes have paused. A file found sound without a row breaking a rule is
// stamped. Damage found keeps writes refused. `done` is then called on the thread of `context`,
// which must outlive the check. Destroying the check stops it and waits for the thread.
class BackgroundIntegrityCheck {
public:
    using Done = std::function<void(const FileCheckOutcome &)>;

    BackgroundIntegrityCheck(const QString &path, QObject *context, Done done);
    ~BackgroundIntegrityCheck();
    BackgroundIntegrityCheck(const BackgroundIntegrityCheck &) = delete;
    BackgroundIntegrityCheck &operator=(const BackgroundIntegrityCheck &) = delete;

    // Whether the stamp spared the check.
    bool skipped() const { return skipped_; }

    // How long writes must pause before a check that stepped aside starts again.
    static constexpr int QuietMs = 1000;

private:
    static constexpr int PauseMs = 50;
    void run(const QString &path, QObject *context, const Done &done);
    void waitForQuiet() const;
    static int progress(void *check);

    std::atomic<bool> stopping_ = false;
    std::atomic<quint64> writesSeen_ = 0;
    bool skipped_ = false;
    std::thread worker_;
};

} // namespace lw::store
