#pragma once

#include "store/DeskRole.h"

#include <QString>
#include <QStringList>

namespace lw::test {

// Logins of a test's own on the tests' server, each a member of one of the library's roles, to
// open a test database as a desk of that role would. The roles are made when the server lacks
// them, as a server administrator would, and the database's owner then gives them their
// privileges; the logins are dropped at the end.
class ServerLogins {
public:
    // `databaseUri` connects the tables' owner to the test database.
    explicit ServerLogins(const QString &databaseUri);
    ~ServerLogins();
    ServerLogins(const ServerLogins &) = delete;
    ServerLogins &operator=(const ServerLogins &) = delete;

    // The address of the test database for a new login in the role.
    QString uriFor(store::DeskRole role);

    // The server's address as its superuser, who may make roles.
    static QString superuserUri();

private:
    QString databaseUri_;
    QStringList made_;
};

} // namespace lw::test
