#pragma once

#include "gui/conventions/JobProgress.h"

class QWidget;

namespace lw::reports {

// Thrown by a printout whose progress window was cancelled. The print job catches it: the job
// is dropped and no file is kept.
struct PrintCancelled {};

// The progress of a printout over its entries, shown once it has run about a second.
class PrintProgress {
public:
    PrintProgress(qint64 entries, QWidget *parent);

    // Counts one entry; throws PrintCancelled once the user has clicked Cancel.
    void entryPrinted();

private:
    JobProgress progress_;
    qint64 entries_;
    qint64 printed_ = 0;
};

} // namespace lw::reports
