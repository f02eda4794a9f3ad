#include "store/LinkChecks.h"

namespace lw::store {

bool deferLinkChecks(const Connection &connection)
{
    // Either engine turns this off again itself at the transaction's end; a server puts off only
    // the links declared as deferrable.
    connection.execute(connection.isServer() ? QStringLiteral("SET CONSTRAINTS ALL DEFERRED")
                                             : QStringLiteral("PRAGMA defer_foreign_keys = ON"));
    return true;
}

} // namespace lw::store
