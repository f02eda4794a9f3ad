#include "gui/conventions/BusyPointer.h"

#include <QCursor>
#include <QGuiApplication>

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

} // namespace lw
