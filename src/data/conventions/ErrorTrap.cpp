/*
 * Shows a failure to the user and finds the words for an exception.
 */
#include "data/conventions/ErrorTrap.h"

#include "data/conventions/BusyPointer.h"
#include "data/conventions/Messages.h"
#include "data/store/StoreError.h"

namespace lw {

void ReportError(const QString &description)
{
    restoreNormalPointer();
    showStop(description);
}

QString describeException(const std::exception &failure)
{
    // A StoreError has a sentence meant for the user; another exception has only its what() text,
    // read here as UTF-8.
    if (const auto *storeError = dynamic_cast<const store::StoreError *>(&failure))
        return storeError->sentence();
    return QString::fromUtf8(failure.what());
}

} // namespace lw
