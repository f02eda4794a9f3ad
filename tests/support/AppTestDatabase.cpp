/*
 * Fills the program's globals around a library opened at the fixture's path, and clears them again
 * when the fixture ends.
 */
#include "support/AppTestDatabase.h"

#include "store/ChangeFeed.h"
#include "gui/app/Globals.h"
#include "store/Library.h"

namespace lw::test {

AppTestDatabase::AppTestDatabase()
{
    ModuleGlobals &g = globals();
    g = ModuleGlobals();
    g.DatabasePath = path();
    g.AppDatabase = store::openLibrary(path());
    g.CompanyTitle = QString::fromLatin1(CompanyTitleText);
    g.AppTitle = QString::fromLatin1(AppTitleText);
    useConnection(g.AppDatabase);
    store::changeFeed().watch(g.AppDatabase);
}

AppTestDatabase::~AppTestDatabase()
{
    // Stopped first, while the globals still hold the connection being watched.
    store::changeFeed().stop();
    globals() = ModuleGlobals();
}

} // namespace lw::test
