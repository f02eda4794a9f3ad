#include "gui/app/Globals.h"

#include "gui/conventions/EditMode.h"

namespace lw {

ModuleGlobals &globals()
{
    static ModuleGlobals instance;
    return instance;
}

store::Snapshot &OpenSharedRecordset(const QString &sql, const QVariantList &values)
{
    ModuleGlobals &g = globals();
    g.SqlText = sql;
    g.SharedRecordset = store::Snapshot(g.AppDatabase, sql, values);
    return g.SharedRecordset;
}

void resetAllEditModes()
{
    ModuleGlobals &g = globals();
    g.CatMode = g.PeoMode = g.TitMode = g.DefMode = EditModeBrowse;
}

} // namespace lw
