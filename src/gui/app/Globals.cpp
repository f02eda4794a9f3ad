#include "gui/app/Globals.h"

#include "gui/conventions/EditMode.h"

namespace lw {

ModuleGlobals &globals()
{
    static ModuleGlobals instance;
    return instance;
}

void resetAllEditModes()
{
    ModuleGlobals &g = globals();
    g.CatMode = g.PeoMode = g.TitMode = g.DefMode = EditModeBrowse;
}

} // namespace lw
