#include "gui/conventions/BackgroundJob.h"

#include "store/Progress.h"

#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include <atomic>
#include <exception>
#include <thread>

namespace lw {

namespace {

// Often enough for the bar to move smoothly, seldom enough to cost the work nothing.
constexpr int LookMs = 100;

} // namespace

FrmJob::FrmJob(const QString &title) : stage_(new QLabel(this)), bar_(new QProgressBar(this))
{
    setObjectName(FrmJobNames::Window);
    setWindowTitle(title);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    stage_->setObjectName(FrmJobNames::LblJobStage);
    stage_->setTextFormat(Qt::PlainText);
    stage_->setMinimumWidth(360);
    bar_->setObjectName(FrmJobNames::BarJob);
    bar_->setAccessibleName(tr("Progress"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(stage_);
    layout->addWidget(bar_);
}

void FrmJob::show(const QString &stage, qint64 done, qint64 total)
{
    stage_->setText(stage);
    // A stage that does not know its steps shows a bar that moves on its own.
    const int maximum = total > 0 ? 1000 : 0;
    if (bar_->maximum() != maximum)
        bar_->setRange(0, maximum);
    if (total > 0)
        bar_->setValue(int(qMin(done, total) * 1000 / total));
    if (!isVisible())
        QDialog::show();
}

void FrmJob::reject()
{
    // The work goes on whatever the window does; it closes by itself when the work is done.
}

void runInBackground(const QString &title, const std::function<void()> &work)
{
    store::ProgressReport report;
    std::exception_ptr failure;
    std::atomic<bool> done = false;
    QEventLoop loop;
    std::thread worker([&] {
        const store::ReportingTo reporting(&report);
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        done = true;
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    FrmJob window(title);
    QTimer look;
    look.setInterval(LookMs);
    QObject::connect(&look, &QTimer::timeout, &window, [&] {
        const store::ProgressReport::Reading reading = report.read();
        if (reading.stages > 0 && !done)
            window.show(reading.stage, reading.done, reading.total);
    });
    look.start();
    if (!done)
        loop.exec();
    worker.join();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace lw
