#pragma once

#include "store/Connection.h"

namespace lw::store {

// Until the current transaction ends, lets a title name a category description that the
// categories do not hold yet, as long as they hold it by the commit, which checks every link the
// transaction wrote: a new description can then reach the titles ahead of the category's own
// row, a part at a time. The cascades of the link still run at once. Returns whether the engine
// put the checks off (both engines do: resources/postgres/migrations/015.sql).
bool deferLinkChecks(const Connection &connection);

} // namespace lw::store
