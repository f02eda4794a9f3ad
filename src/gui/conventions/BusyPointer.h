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

// Shows the hourglass while the program waits for a server's answer past a moment (a row
// another desk holds, a slow statement), until the answer or the session's timeout comes.
void showBusyWhileTheServerIsSlow();

} // namespace lw
