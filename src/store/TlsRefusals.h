#pragma once

#include <QString>

namespace lw::store {

// The sentence for a connection the client library gave up because of the server's certificate
// or its lack of encryption, as the address's sslmode asked it to check; empty for any other
// failure. `reason` is the client library's message, `host` the name the desk connected by.
QString certificateRefusal(const QString &reason, const QString &server, const QString &host);

} // namespace lw::store
