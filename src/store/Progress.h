#pragma once

#include <QString>

#include <atomic>
#include <mutex>

namespace lw::store {

// How far a long piece of the store's work has come (an upgrade, the sort keys made again for
// another locale), told from the thread that does it and read by a window on another. A job
// tells what it is doing in stages; each stage counts its steps, when it knows how many.
class ProgressReport {
public:
    struct Reading {
        QString stage;
        qint64 done = 0;
        qint64 total = 0; // 0: not known
        int stages = 0;   // how many have begun: a window shows itself at the first
    };

    void begin(const QString &stage, qint64 total);
    void advance(qint64 done) { done_.store(done, std::memory_order_relaxed); }
    Reading read() const;

private:
    mutable std::mutex mutex_;
    QString stage_;
    std::atomic<qint64> done_ = 0;
    std::atomic<qint64> total_ = 0;
    int stages_ = 0;
};

// While it lives, the store's work on this thread tells into the report; without one the work
// tells nobody.
class ReportingTo {
public:
    explicit ReportingTo(ProgressReport *report);
    ~ReportingTo();
    ReportingTo(const ReportingTo &) = delete;
    ReportingTo &operator=(const ReportingTo &) = delete;

private:
    ProgressReport *previous_;
};

// What the store's long steps call as they go.
void beginStage(const QString &stage, qint64 total = 0);
void advanceStage(qint64 done);

} // namespace lw::store
