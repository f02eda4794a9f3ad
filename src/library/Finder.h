#pragma once

#include "store/Connection.h"

#include <QString>
#include <QStringList>

#include <vector>

// Finding titles and people by any part of their texts, as the user types: letter case and
// accents count for nothing in any script, and every character typed is a plain character.
namespace lw::find {

// What a search shows at most; a text that matches more shows the first ones by name.
inline constexpr int ShownAtMost = 500;

struct Found {
    qint64 key = 0; // TitID or PeoID
    QStringList columns; // the texts the find window shows, in its columns' order
};

// Titles whose title, category, cost, three user fields or borrower's name contains the text;
// columns: title, category, status, borrower, due date. Ordered by title.
std::vector<Found> titlesContaining(const store::Connection &connection, const QString &typed, int limit = ShownAtMost);

// People whose first or last name (or the two as one name) or any of the four user fields
// contains the text; columns: first name, last name, the four user fields. Ordered by name.
std::vector<Found> peopleContaining(const store::Connection &connection, const QString &typed, int limit = ShownAtMost);

} // namespace lw::find
