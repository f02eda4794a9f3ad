/*
 * Picks the library for a start by trying places in a fixed order and returning the first that
 * applies. choiceAtThisStart gathers what chooseLibrary decides on, so the decision itself reads
 * no settings, just the given choice and which files exist.
 */
#include "gui/app/LibraryLocation.h"

#include "gui/app/RecentLibraries.h"
#include "store/DatabaseFile.h"
#include "store/Library.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace lw {

namespace {

QString absolute(const QString &place)
{
    return store::isServerAddress(place) ? place : QFileInfo(place).absoluteFilePath();
}

} // namespace

LibraryLocation chooseLibrary(const LibraryChoice &choice)
{
    // A named library is returned even when no file is there; the same holds for the last opened
    // one below.
    if (!choice.named.isEmpty())
        return {absolute(choice.named), false};
    const QString fileName = QString::fromLatin1(store::DatabaseFileName);
    const QString besideProgram = QDir(choice.programFolder).filePath(fileName);
    if (QFileInfo::exists(besideProgram))
        return {besideProgram, false};
    if (!choice.lastOpened.isEmpty())
        return {absolute(choice.lastOpened), false};
    // With an empty folder this would be a bare relative file name, so both uses test the folder
    // first.
    const QString userData = QDir(choice.userDataFolder).filePath(fileName);
    if (!choice.userDataFolder.isEmpty() && QFileInfo::exists(userData))
        return {userData, false};
    if (choice.installed && !choice.userDataFolder.isEmpty())
        return {userData, true};
    // A portable copy without its library: the start-up reports the file missing beside it.
    return {besideProgram, false};
}

LibraryChoice choiceAtThisStart(const QString &named)
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    // The recent list has the latest first; value(0) gives an empty string when the list is empty.
    return {named, programFolder, recentLibraries().value(0), userDataFolder(), isInstalledProgram(programFolder)};
}

QString userDataFolder()
{
    // The settings' organisation would otherwise add a folder level of its own.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return data.isEmpty() ? QString() : QDir(data).filePath(QStringLiteral("Lendwise"));
}

bool isInstalledProgram(const QString &programFolder)
{
    return QFileInfo::exists(QDir(programFolder).filePath(QStringLiteral(LENDWISE_INSTALLED_MARKER)));
}

} // namespace lw
