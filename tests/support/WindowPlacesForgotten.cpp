// Compiled into every test and benchmark program: each test meets its windows centred, whatever
// an earlier test or the user's own settings left, and none writes where a window stood. The
// test of that memory turns it on for itself.
#include "gui/conventions/WindowPlacement.h"

#include <QCoreApplication>

namespace {

void forgetWindowPlaces()
{
    lw::rememberWindowPlaces(false);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(forgetWindowPlaces)
