#pragma once

#include <QString>
#include <QStringList>

namespace lw {

// The libraries opened from File > Open, the latest first, at most five: files by their path,
// servers by a connection string that never holds a password.
QStringList recentLibraries();
void rememberOpenedLibrary(const QString &place);

inline constexpr int RecentLibraryCount = 5;

} // namespace lw
