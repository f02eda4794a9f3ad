#pragma once

#include <QLocale>
#include <QString>

// The program's texts in the user's language, and Qt's own (the file and print dialogs).
namespace lw::translations {

// The folder of the program's compiled translations: share/lendwise/translations beside the
// program's own folder, where the package installs them and where the build puts them. The
// program carries the same files built in, for a copy of it that runs without that folder.
QString programFolder();

// Installs the program's texts and Qt's own in the language of `locale`, in place of any that
// were installed before. A language the program has no translation for gets English, whose
// translation gives the plural forms; Qt's dialogs then stay as Qt has them.
void install(const QLocale &locale, const QString &folder = programFolder());

} // namespace lw::translations
