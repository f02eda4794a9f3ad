/*
 * Turns a caught exception into text and shows it as a Stop message, after taking down any
 * hourglass still up.
 */
#include "gui/conventions/ErrorTrap.h"

#include "gui/conventions/BusyPointer.h"
#include "gui/conventions/Messages.h"
#include "store/StoreError.h"

namespace lw {

void ReportError(const QString &description)
{
    restoreNormalPointer();
    showStop(description);
}

QString describeException(const std::exception &failure)
{
    // Only a StoreError carries its own sentence; other exceptions give their what() text, read as
    // UTF-8.
    if (const auto *storeError = dynamic_cast<const store::StoreError *>(&failure))
        return storeError->sentence();
    return QString::fromUtf8(failure.what());
}

} // namespace lw
