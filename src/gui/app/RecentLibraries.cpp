/*
 * Keeps the list of recently opened libraries in the user's settings, latest first and without
 * passwords.
 */
#include "gui/app/RecentLibraries.h"

#include "gui/conventions/UserSettings.h"
#include "store/Library.h"

#include <QSettings>

namespace lw {

namespace {
const QString RecentKey = QStringLiteral("recentLibraries");
} // namespace

QStringList recentLibraries()
{
    return QSettings().value(RecentKey).toStringList().mid(0, RecentLibraryCount);
}

bool rememberOpenedLibrary(const QString &place)
{
    const QString kept = store::withoutPassword(place);
    QStringList recent = recentLibraries();
    // Opening C from A, B, C, D gives C, A, B, D; without this step C would stand twice.
    recent.removeAll(kept);
    recent.prepend(kept);
    QSettings settings;
    settings.setValue(RecentKey, recent.mid(0, RecentLibraryCount));
    saveSettingsPrivately(settings);
    return kept != place;
}

} // namespace lw
