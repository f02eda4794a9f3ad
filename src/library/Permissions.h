#pragma once

#include "store/Connection.h"

#include <QString>

// What this desk may do in the library: the rule behind the buttons a window enables and the
// refusal of every operation the desk's role on a server does not allow. Looking up, finding,
// printing, exporting and backing up are every desk's; a file's desk may do everything.
namespace lw::permissions {

enum class Work {
    Lending,  // check out, check in, renew, reserve and cancel reservations, the desk's scans, undo, e-mail reminders
    Managing, // add, change and delete titles, people and categories; the setup; import; restore
};

bool mayDo(const store::Connection &connection, Work work);

// The sentence that refuses the work: it names the desk's role and what that role may not do.
QString refusal(const store::Connection &connection, Work work);

// Throws store::StoreError with the refusal, before anything is written, when the desk may not
// do the work.
void require(const store::Connection &connection, Work work);

} // namespace lw::permissions
