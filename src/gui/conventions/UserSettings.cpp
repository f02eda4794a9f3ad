/*
 * Flushes pending settings, then narrows the permissions, since syncing can create or replace the
 * file.
 */
#include "gui/conventions/UserSettings.h"

#include <QFile>
#include <QSettings>

namespace lw {

void saveSettingsPrivately(QSettings &settings)
{
    settings.sync();
    QFile::setPermissions(settings.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace lw
