#pragma once

namespace lw {

// Shows the hourglass for as long as it lives; a failure that unwinds the handler brings the
// normal pointer back on its way out.
class BusyPointer {
public:
    BusyPointer();
    ~BusyPointer();
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;
};

bool isPointerBusy();
void restoreNormalPointer();

} // namespace lw
