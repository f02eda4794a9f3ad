#pragma once

#include <QString>
#include <QStringList>

namespace lw {

// The libraries opened from File > Open, the latest first, at most five: files by their path,
// servers by a connection string that never holds a password.
QStringList recentLibraries();
// Puts the place first among them, without the password it may carry, in a settings file only
// the user may read. True when a password was left out.
bool rememberOpenedLibrary(const QString &place);

inline constexpr int RecentLibraryCount = 5;

} // namespace lw
