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

// What a start knows when it picks its library.
struct LibraryChoice {
    QString named;         // --database of this start
    QString programFolder; // where a portable copy keeps its own library
    QString lastOpened;    // the library last opened from File > Open, a file or a server
    QString userDataFolder;
    bool installed = false;
};

// The library a start opens, first of: the one named for this start; a portable copy's own
// file beside the program; the one last opened from the File menu; the user's data folder. A
// window start and a command without a window choose alike.
LibraryLocation chooseLibrary(const LibraryChoice &choice);

// The choice of this start, read from the program's folder, its settings and the user's folders.
LibraryChoice choiceAtThisStart(const QString &named);

// ~/.local/share/Lendwise ($XDG_DATA_HOME/Lendwise), wherever the settings go.
QString userDataFolder();

// Whether the program in this folder was installed: its desktop entry lies where the install
// put it, relative to the program.
bool isInstalledProgram(const QString &programFolder);

} // namespace lw
