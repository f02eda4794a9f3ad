#pragma once

#include <QString>

namespace lw::store {

// The name a user knows a stored column by, for sentences about refused values
// ("Last name can hold at most 15 characters"). Unknown columns give their own name.
QString fieldNameForUser(const QString &table, const QString &column);

// Characters as the store counts them for a width: code points, not UTF-16 units,
// so that the text boxes and the store agree on what fits.
int storedLength(const QString &text);

// The control characters in a text, tab excepted: invisible codes (a NUL, a bell, a line break)
// that a paste from another program can carry and that no field of the store takes. The
// invisible format characters count as well: direction marks, embeddings, overrides and isolates,
// which make a text show as another ("fdp.exe" as "exe.pdf"), and the soft hyphen, zero-width
// characters and byte-order mark, which make two names that look alike compare as different.
int controlCharacters(const QString &text);

} // namespace lw::store
