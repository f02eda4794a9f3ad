#pragma once

#include <QString>

#include <exception>

namespace lw {

// The common error trap: the normal pointer comes back and the failure's own description is
// shown as a Stop message. What the handler had done before the failure stays done.
void ReportError(const QString &description);

QString describeException(const std::exception &failure);

// Runs a handler body under the trap, so that no failure crosses the handler.
template <typename Body>
void trapErrors(Body &&body)
{
    try {
        body();
    } catch (const std::exception &failure) {
        ReportError(describeException(failure));
    }
}

} // namespace lw
