#include "gui/app/LibraryLocation.h"

#include "store/DatabaseFile.h"
#include "store/Library.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace lw {

LibraryLocation locateLibrary(const QString &programFolder, const QString &userDataFolder, bool installed)
{
    const QString fileName = QString::fromLatin1(store::DatabaseFileName);
    const QString besideProgram = QDir(programFolder).filePath(fileName);
    if (QFileInfo::exists(besideProgram))
        return {besideProgram, false};
    const QString userData = QDir(userDataFolder).filePath(fileName);
    if (!userDataFolder.isEmpty() && QFileInfo::exists(userData))
        return {userData, false};
    if (installed && !userDataFolder.isEmpty())
        return {userData, true};
    // A portable copy without its library: the start-up reports the file missing beside it.
    return {besideProgram, false};
}

bool isInstalledProgram(const QString &programFolder)
{
    return QFileInfo::exists(QDir(programFolder).filePath(QStringLiteral(LENDWISE_INSTALLED_MARKER)));
}

QString rememberedLibrary(const QString &named, bool *passwordLeftOut)
{
    const QString key = QStringLiteral("database");
    QSettings settings;
    *passwordLeftOut = false;
    if (named.isEmpty())
        return settings.value(key).toString();
    const QString kept = store::withoutPassword(named);
    *passwordLeftOut = kept != named;
    settings.setValue(key, kept);
    settings.sync();
    QFile::setPermissions(settings.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return named;
}

} // namespace lw
