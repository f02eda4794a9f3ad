/*
 * Both constructors pass the write gate before they begin the engine's transaction, so a refused
 * file throws before any transaction has been started on it.
 */
#include "store/Transaction.h"

#include "store/SqliteEngine.h"
#include "store/WriteGate.h"

namespace lw::store {

Transaction::Transaction(const Connection &connection)
{
    passWriteGate(connection);
    transaction_ = connection.begin();
}

Transaction::Transaction(const SqliteConnection &file)
{
    passWriteGate(file);
    transaction_ = beginFileTransaction(file);
}

Transaction::~Transaction() = default;

void Transaction::commit()
{
    transaction_->commit();
}

} // namespace lw::store
