#pragma once

#include "store/Connection.h"

#include <memory>

namespace lw::store {

// One unit of work on a connection: everything written between construction and commit() is
// stored together or not at all. Leaving the scope without commit() rolls back, so a refusal
// thrown halfway through an operation never leaves half of it in the store.
//
// Each engine keeps desks' transactions apart its own way (store/SqliteEngine.h, PgEngine.h).
class Transaction {
public:
    explicit Transaction(const Connection &connection);
    explicit Transaction(const SqliteConnection &file);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void commit();

private:
    std::unique_ptr<EngineTransaction> transaction_;
};

} // namespace lw::store
