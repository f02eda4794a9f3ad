#include "gui/app/Globals.h"

#include "gui/conventions/EditMode.h"
#include "store/StoreError.h"

#include <QCoreApplication>

namespace lw {

ModuleGlobals &globals()
{
    static ModuleGlobals instance;
    return instance;
}

const store::SqliteConnection &appDatabaseFile(const QString &what)
{
    const store::Connection &library = globals().AppDatabase;
    if (library.isServer()) {
        const QString sentence = QCoreApplication::translate("lw::Globals", "%1 works on a library file; this desk's library is on %2. "
                                                                            "Nothing was changed.").arg(what, library.place());
        throw store::StoreError(SQLITE_MISUSE, SQLITE_MISUSE, sentence, sentence);
    }
    return library.file();
}

bool anyWindowUpdating()
{
    const ModuleGlobals &g = globals();
    return isUpdating(g.CatMode) || isUpdating(g.PeoMode) || isUpdating(g.TitMode) || isUpdating(g.DefMode);
}

void resetAllEditModes()
{
    ModuleGlobals &g = globals();
    g.CatMode = g.PeoMode = g.TitMode = g.DefMode = EditModeBrowse;
}

} // namespace lw
