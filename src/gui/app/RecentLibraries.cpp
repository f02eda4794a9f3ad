#include "gui/app/RecentLibraries.h"

#include <QSettings>

namespace lw {

namespace {
const QString RecentKey = QStringLiteral("recentLibraries");
} // namespace

QStringList recentLibraries()
{
    return QSettings().value(RecentKey).toStringList().mid(0, RecentLibraryCount);
}

void rememberOpenedLibrary(const QString &place)
{
    QStringList recent = recentLibraries();
    recent.removeAll(place);
    recent.prepend(place);
    QSettings().setValue(RecentKey, recent.mid(0, RecentLibraryCount));
}

} // namespace lw
