#pragma once

#include "gui/help/HelpTexts.h"
#include "store/Connection.h"

#include <QString>

#include <array>

namespace lw {

// The state every window shares, in one place. The program is one user at one desk on one
// thread, so none of it is locked; each window reads and writes it within its own handlers.
struct ModuleGlobals {
    QString DatabasePath;
    store::Connection AppDatabase;
    qint16 CatMode = 0;
    qint16 PeoMode = 0;
    qint16 TitMode = 0;
    qint16 DefMode = 0;
    QString CompanyTitle;
    qint16 DefaultDueDays = 0;
    QString AppTitle;
    std::array<QString, HelpTopicCount> HelpTopics;
    std::array<QString, HelpTopicCount> HelpTexts;
};

ModuleGlobals &globals();

// The fixed captions and the program title of boxes that name no caption of their own.
inline constexpr char CompanyTitleText[] = "ABC Company";
inline constexpr char AppTitleText[] = "Lendwise - 32 Bit";
inline constexpr char ProgramTitle[] = "Lendwise";

// The program's library as a file, for what only a file can do (export, import, backup and
// restore, the search by any part of a text); on a server it throws StoreError with a sentence
// saying that `what` needs a library file.
const store::SqliteConnection &appDatabaseFile(const QString &what);

// Loading the titles, people or setup window puts every window back to browsing.
void resetAllEditModes();

} // namespace lw
