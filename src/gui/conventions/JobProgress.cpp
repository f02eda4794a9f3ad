#include "gui/conventions/JobProgress.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace lw {

JobProgress::JobProgress(const QString &label, QWidget *parent)
    : dialog_(std::make_unique<QProgressDialog>(label, QCoreApplication::translate("lw::JobProgress", "Cancel"), 0, 0, parent))
{
    dialog_->setObjectName(QStringLiteral("DlgProgress"));
    // Every window is held while the job runs: a save at another window would land inside an
    // import's transaction and go with it if the import is cancelled.
    dialog_->setWindowModality(Qt::ApplicationModal);
    dialog_->setMinimumDuration(1000);
    dialog_->setAutoReset(false);
    dialog_->setAutoClose(false);
    dialog_->setValue(0);
}

JobProgress::~JobProgress() = default;

bool JobProgress::step(qint64 done, qint64 total)
{
    if (!dialog_)
        return !cancelled_;
    // The bar counts in int; a very long job is shown in parts of a thousand.
    const int maximum = total > 1000 ? 1000 : int(total);
    const int value = total > 1000 ? int(done * 1000 / total) : int(done);
    if (dialog_->maximum() != maximum)
        dialog_->setMaximum(maximum);
    // A modal progress window handles the pending events here, the Cancel click among them.
    dialog_->setValue(qMin(value, maximum));
    cancelled_ = dialog_->wasCanceled();
    return !cancelled_;
}

bool JobProgress::wasCancelled() const
{
    return cancelled_;
}

void JobProgress::finish()
{
    if (!dialog_)
        return;
    cancelled_ = dialog_->wasCanceled();
    dialog_.reset();
}

} // namespace lw
