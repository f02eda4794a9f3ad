#include "store/Transaction.h"

#include "store/StoreError.h"
#include "store/WriteGate.h"

namespace lw::store {

Transaction::Transaction(const SqliteConnection &connection) : connection_(connection)
{
    passWriteGate(connection_);
    connection_.execute(QStringLiteral("BEGIN IMMEDIATE"));
}

Transaction::~Transaction()
{
    if (!open_)
        return;
    try {
        connection_.execute(QStringLiteral("ROLLBACK"));
    } catch (const StoreError &) {
        // The engine has already rolled back on its own (a full disk, an I/O error); there is
        // nothing left to undo, and a destructor must not throw.
    }
}

void Transaction::commit()
{
    connection_.execute(QStringLiteral("COMMIT"));
    open_ = false;
}

} // namespace lw::store
