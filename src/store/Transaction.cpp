#include "store/Transaction.h"

#include "store/SqliteEngine.h"

namespace lw::store {

Transaction::Transaction(const Connection &connection)
{
    if (passWriteGate(connection))
        written_.emplace(connection.file());
    transaction_ = connection.begin();
}

Transaction::Transaction(const SqliteConnection &file)
{
    if (passWriteGate(file))
        written_.emplace(file);
    transaction_ = beginFileTransaction(file);
}

Transaction::~Transaction() = default;

void Transaction::commit()
{
    if (written_)
        written_->verify();
    transaction_->commit();
}

} // namespace lw::store
