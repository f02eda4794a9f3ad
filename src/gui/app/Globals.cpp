#include "gui/app/Globals.h"

#include "gui/conventions/EditMode.h"

namespace lw {

ModuleGlobals &globals()
{
    static ModuleGlobals instance;
    return instance;
}

store::Snapshot &OpenSharedRecordset(const store::RecordSource &source)
{
    ModuleGlobals &g = globals();
    g.SqlText = source.wording;
    g.SharedRecordset = store::Snapshot(g.AppDatabase, source);
    return g.SharedRecordset;
}

void resetAllEditModes()
{
    ModuleGlobals &g = globals();
    g.CatMode = g.PeoMode = g.TitMode = g.DefMode = EditModeBrowse;
}

} // namespace lw
