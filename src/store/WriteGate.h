#pragma once

#include "store/Connection.h"

#include <QString>

namespace lw::store {

// Holds back every write to a file until the file is known to be sound. The program opens its
// file at once and checks it in full in the background; a write meanwhile waits for the check,
// and once damage has been found every write is refused with the check's sentence, so that
// nothing is built on a damaged index. Files that were never held are written freely.
//
// Every write path passes the gate: transactions, and the record sources' writes of one row.

// From now on writes to the file wait (the check is under way).
void holdWrites(const QString &path);
// The check found the file sound: writes go ahead.
void releaseWrites(const QString &path);
// The check found damage: every write is refused with this sentence.
void refuseWrites(const QString &path, const QString &sentence);

// Waits while writes to the connection's file are held; throws StoreError when they are refused.
void passWriteGate(const SqliteConnection &connection);
// A server checks its own tables, so only a file's writes are held.
void passWriteGate(const Connection &connection);

} // namespace lw::store
