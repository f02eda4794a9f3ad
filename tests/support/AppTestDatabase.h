#pragma once

#include "support/TestDatabase.h"

namespace lw::test {

// A test database installed as the program's own, with its fixed captions, as start-up does;
// the fixture's statements run on the program's connection.
class AppTestDatabase : public TestDatabase {
public:
    AppTestDatabase();
    ~AppTestDatabase();
};

} // namespace lw::test
