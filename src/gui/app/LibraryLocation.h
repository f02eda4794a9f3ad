#pragma once

#include <QString>

namespace lw {

// Where the library to open lies. A portable copy carries its library beside the program; an
// installed program keeps each user's library in that user's data folder.
struct LibraryLocation {
    QString path;
    // Nothing is there yet and the program is installed, so it may make an empty library at path.
    bool mayCreate = false;
};

LibraryLocation locateLibrary(const QString &programFolder, const QString &userDataFolder, bool installed);

// Whether the program in this folder was installed: its desktop entry lies where the install
// put it, relative to the program.
bool isInstalledProgram(const QString &programFolder);

} // namespace lw
