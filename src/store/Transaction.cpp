#include "store/Transaction.h"

#include "store/StoreError.h"
#include "store/WriteGate.h"

namespace lw::store {

Transaction::Transaction(const Connection &connection)
{
    if (connection.isServer()) {
        server_.emplace(connection.server());
        return;
    }
    file_ = &connection.file();
    if (passWriteGate(*file_))
        written_.emplace(*file_);
    file_->execute(QStringLiteral("BEGIN IMMEDIATE"));
}

Transaction::Transaction(const SqliteConnection &file) : file_(&file)
{
    if (passWriteGate(file))
        written_.emplace(file);
    file_->execute(QStringLiteral("BEGIN IMMEDIATE"));
}

Transaction::~Transaction()
{
    // The server's transaction rolls itself back when it ends uncommitted.
    if (!open_ || !file_)
        return;
    try {
        file_->execute(QStringLiteral("ROLLBACK"));
    } catch (const StoreError &) {
        // The engine has given up the transaction on its own (a full disk, an I/O error), and
        // may have left its journal to be played back: that is done before the failure is told.
        // A destructor must not throw.
        file_->finishRollback();
    }
}

void Transaction::commit()
{
    if (server_) {
        server_->commit();
    } else {
        if (written_)
            written_->verify();
        file_->execute(QStringLiteral("COMMIT"));
    }
    open_ = false;
}

} // namespace lw::store
