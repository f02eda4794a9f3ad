#pragma once

#include <QString>

namespace lw::store {

class Connection;
class PgConnection;

// What the login of this desk may do in the library, by the server's roles (each holds the one
// before it): look up, find and print; also lend, take back, renew and reserve; everything. A
// file's desk, the tables' owner and a login in none of the roles count as Admin: for them the
// server's own privileges decide, and a refusal is told as one.
enum class DeskRole { Reader, Desk, Admin };

// The role's name as the server knows it ("lendwise_desk").
QString serverRoleName(DeskRole role);

// The desk's role, asked of the server once per connection (at open) and then remembered.
DeskRole deskRole(const Connection &connection);
DeskRole deskRole(PgConnection &server);

// The sentence for a server's refusal of something the desk's role may not do (SQLSTATE 42501),
// naming what that role may not do.
QString roleRefusalSentence(DeskRole role, const QString &server, const QString &engineText);

// Gives the roles their privileges on tables made since, or after roles made since the tables
// were; only the tables' owner does, under the migrations' lock. Does nothing when none lacks them.
void grantServerRoles(PgConnection &server);

} // namespace lw::store
