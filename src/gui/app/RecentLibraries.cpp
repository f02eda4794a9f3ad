#include "gui/app/RecentLibraries.h"

#include "store/Library.h"

#include <QFile>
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
    recent.removeAll(kept);
    recent.prepend(kept);
    QSettings settings;
    settings.setValue(RecentKey, recent.mid(0, RecentLibraryCount));
    settings.sync();
    // What the settings name is the user's business alone, whatever an earlier program left.
    QFile::setPermissions(settings.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return kept != place;
}

} // namespace lw
