#pragma once

#include "store/Connection.h"
#include "store/WriteGate.h"

#include <optional>

namespace lw::store {

// One unit of work on a connection: everything written between construction and commit() is
// stored together or not at all. Leaving the scope without commit() rolls back, so a refusal
// thrown halfway through an operation never leaves half of it in the store.
//
// In a file the write lock is taken at the start, not at the first write: two desks that both
// read before writing would otherwise deadlock, and one of them would be refused only at the
// end. A server locks row by row, and the guarded writes see what other desks committed.
class Transaction {
public:
    explicit Transaction(const Connection &connection);
    explicit Transaction(const SqliteConnection &file);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void commit();

private:
    const SqliteConnection *file_ = nullptr;
    // While the whole file is being checked, the rows this transaction changes.
    std::optional<WrittenRows> written_;
    std::optional<PgTransaction> server_;
    bool open_ = true;
};

} // namespace lw::store
