// Compiled into every test and benchmark program: the program's texts come from its translations,
// in English too (for the plural forms), so each starts with those of its locale, as the program
// does.
// A test of another language installs that one for itself.
#include "library/Translations.h"

#include <QCoreApplication>

namespace {

void installTestTranslations()
{
    lw::translations::install(QLocale());
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installTestTranslations)
