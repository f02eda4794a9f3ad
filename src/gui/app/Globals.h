#pragma once

#include "gui/help/HelpTexts.h"
#include "gui/conventions/Messages.h"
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

// Loading the titles, people or setup window puts every window back to browsing.
void resetAllEditModes();

// Whether a window is in the middle of an addition or an edit.
bool anyWindowUpdating();

} // namespace lw
