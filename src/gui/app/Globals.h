#pragma once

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
    std::array<QString, 6> HelpTopics;
    std::array<QString, 6> HelpTexts;
};

ModuleGlobals &globals();

// The fixed captions and the program title of boxes that name no caption of their own.
inline constexpr char CompanyTitleText[] = "ABC Company";
inline constexpr char AppTitleText[] = "Lendwise - 32 Bit";
inline constexpr char ProgramTitle[] = "Lendwise";

// Loading the titles, people or setup window puts every window back to browsing.
void resetAllEditModes();

// Whether a window is in the middle of an addition or an edit.
bool anyWindowUpdating();

} // namespace lw
