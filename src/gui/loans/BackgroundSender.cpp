/*
 * Runs the inner sender on a short-lived thread and returns its outcome once that thread has
 * ended.
 */
#include "gui/loans/BackgroundSender.h"

#include <QEventLoop>
#include <QThread>

#include <memory>

namespace lw {

mail::SendOutcome BackgroundSender::send(const QString &fromAddress, const QString &toAddress, const QByteArray &message)
{
    mail::SendOutcome outcome;
    std::unique_ptr<QThread> thread(QThread::create([&] { outcome = inner_.send(fromAddress, toAddress, message); }));
    QEventLoop loop;
    // The quit is queued to this thread, so a send that finishes before exec() still ends the
    // loop.
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    thread->start();
    loop.exec();
    thread->wait();
    return outcome;
}

} // namespace lw
