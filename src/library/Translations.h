#pragma once

#include <QLocale>
#include <QString>

#include <span>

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

// A text of Qt's own, as Qt asks for its translation.
struct QtText {
    const char *context;
    const char *source;
};

// Qt's texts that the program shows (the command line's help and refusals, the standard buttons
// of its questions and dialogs, the file, print and page dialogs, the print preview's tools)
// and that a language's file of Qt may lack: Debian's Swedish is Qt's older file, without them. The program's translations carry
// them too; Qt's file, installed after the program's and so asked first, keeps its own words
// wherever it has them.
std::span<const QtText> qtTextsCarried();

} // namespace lw::translations
