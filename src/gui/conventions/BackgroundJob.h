#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QProgressBar;

namespace lw {

namespace FrmJobNames {
inline const QString Window = QStringLiteral("FrmJob");
inline const QString LblJobStage = QStringLiteral("LblJobStage");
inline const QString BarJob = QStringLiteral("BarJob");
} // namespace FrmJobNames

// Work of the store that can take many seconds on a large library (an upgrade, the sort keys
// made again for another language) runs on a thread of its own, while this thread goes on
// handling events: from the first stage the work tells (store/Progress.h) a small window shows
// what it is doing with a bar, so the user never sits before a silent screen. The work cannot be
// cancelled from here; whatever ends it, its own transaction leaves the file whole.
//
// Runs `work` and returns once it is done, rethrowing what it threw.
void runInBackground(const QString &title, const std::function<void()> &work);

// The window itself: a stage and a bar, no buttons; closing it is refused while the work runs.
class FrmJob : public QDialog {
    Q_OBJECT
public:
    explicit FrmJob(const QString &title);
    void show(const QString &stage, qint64 done, qint64 total);

protected:
    void reject() override;

private:
    QLabel *stage_;
    QProgressBar *bar_;
};

} // namespace lw
