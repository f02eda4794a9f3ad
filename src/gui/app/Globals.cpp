/*
 * Keeps the one shared ModuleGlobals, built on the first call of globals(), and tests or resets
 * the four edit modes in it together.
 */
#include "gui/app/Globals.h"

#include "gui/conventions/EditMode.h"

namespace lw {

ModuleGlobals &globals()
{
    static ModuleGlobals instance;
    return instance;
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
