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

// The library named on the command line is remembered in the user's settings, and a later start
// without one opens it again: a desk is set to its server once. Gives the library to open now.
// A server's password is used for this start but never written; passwordLeftOut tells whether
// the address carried one. The settings file is the user's alone.
QString rememberedLibrary(const QString &named, bool *passwordLeftOut);

// Whether the program in this folder was installed: its desktop entry lies where the install
// put it, relative to the program.
bool isInstalledProgram(const QString &programFolder);

} // namespace lw
