#pragma once

#include "store/Sqlite.h"

namespace lw::store {

// One unit of work on a connection: everything written between construction and commit() is
// stored together or not at all. Leaving the scope without commit() rolls back, so a refusal
// thrown halfway through an operation never leaves half of it in the file.
//
// The write lock is taken at the start, not at the first write: two desks that both read
// before writing would otherwise deadlock, and one of them would be refused only at the end.
class Transaction {
public:
    explicit Transaction(const SqliteConnection &connection);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void commit();

private:
    const SqliteConnection &connection_;
    bool open_ = true;
};

} // namespace lw::store
