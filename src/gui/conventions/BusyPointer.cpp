/*
 * Counts the wait cursors pushed on the application's override stack, so that they can be popped
 * one by one or all at once.
 */
#include "gui/conventions/BusyPointer.h"

#include "store/Connection.h"

#include <QCursor>
#include <QGuiApplication>

#include <memory>

namespace lw {

namespace {
int busyDepth = 0;
}

BusyPointer::BusyPointer()
{
    ++busyDepth;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

BusyPointer::~BusyPointer()
{
    // restoreNormalPointer() may already have popped this object's cursor; with the depth at 0
    // there is nothing left to restore.
    if (busyDepth > 0) {
        --busyDepth;
        QGuiApplication::restoreOverrideCursor();
    }
}

bool isPointerBusy()
{
    return busyDepth > 0;
}

void restoreNormalPointer()
{
    for (; busyDepth > 0; --busyDepth)
        QGuiApplication::restoreOverrideCursor();
}

void showBusyWhileTheServerIsSlow()
{
    // The static pointer carries one hourglass from the waiting call to the call that ends it.
    store::Connection::setSlowAnswerHook([](bool waiting) {
        static std::unique_ptr<BusyPointer> busy;
        if (waiting)
            busy = std::make_unique<BusyPointer>();
        else
            busy.reset();
    });
}

} // namespace lw
