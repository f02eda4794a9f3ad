/*
 * Routes progress from working code to whichever report is installed on the same thread, so no
 * report need be passed down; without one, the stage calls do nothing.
 */
#include "store/Progress.h"

namespace lw::store {

namespace {

thread_local ProgressReport *current = nullptr;

} // namespace

void ProgressReport::begin(const QString &stage, qint64 total)
{
    const std::lock_guard lock(mutex_);
    stage_ = stage;
    done_ = 0;
    total_ = total;
    ++stages_;
}

ProgressReport::Reading ProgressReport::read() const
{
    // Shares begin()'s lock, so a stage's name never comes with another stage's total.
    const std::lock_guard lock(mutex_);
    return {stage_, done_.load(std::memory_order_relaxed), total_.load(std::memory_order_relaxed), stages_};
}

ReportingTo::ReportingTo(ProgressReport *report) : previous_(current)
{
    current = report;
}

// Must run on the constructing thread, innermost scope first, since it puts back the report saved
// there.
ReportingTo::~ReportingTo()
{
    current = previous_;
}

void beginStage(const QString &stage, qint64 total)
{
    if (current)
        current->begin(stage, total);
}

void advanceStage(qint64 done)
{
    if (current)
        current->advance(done);
}

} // namespace lw::store
