#pragma once

#include <QString>

#include <memory>

class QProgressDialog;
class QWidget;

namespace lw {

// The progress of a long job with a Cancel button. It shows only once the job has run for about
// a second, so a short job never flashes a window; it is closed before the outcome is told.
class JobProgress {
public:
    JobProgress(const QString &label, QWidget *parent);
    ~JobProgress();
    JobProgress(const JobProgress &) = delete;
    JobProgress &operator=(const JobProgress &) = delete;

    // Moves the bar; false once the user has clicked Cancel, and the job is then to stop.
    bool step(qint64 done, qint64 total);
    bool wasCancelled() const;
    // Closes the progress window once the job is done, so that what is said of the outcome
    // stands alone and no finished bar with its Cancel waits in front of it.
    void finish();

private:
    std::unique_ptr<QProgressDialog> dialog_;
    bool cancelled_ = false;
};

} // namespace lw
