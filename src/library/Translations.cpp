/*
 * Loads the program's translation and Qt's for one locale and keeps each in a slot of its own, so
 * that a change of language swaps the old pair for the new. install() fills the program's slot
 * first and Qt's second, both through replace(); Qt asks the translator installed last first, so
 * its own file takes precedence and the program's fills the gaps. The table of Qt texts names
 * those gap fillers and is handed out by qtTextsCarried(). The slots are static and have no lock,
 * and installing needs an application object to exist.
 */
#include "library/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <array>

namespace lw::translations {

namespace {

enum class Which { Program, QtItself };

// Returns the slot by reference, because replace() both reads the old translator from it and
// assigns the new one. It is null until a translator has been installed.
QPointer<QTranslator> &installed(Which which)
{
    // A QPointer turns null when its object is deleted elsewhere. The translators are children of
    // the application and are deleted with it, while these statics live until the process ends; a
    // plain pointer would be left dangling.
    static QPointer<QTranslator> program;
    static QPointer<QTranslator> qtItself;
    return which == Which::Program ? program : qtItself;
}

// Disposes of the slot's old translator and installs the new one; null just empties the slot. Each
// call needs a fresh translator: the one already in the slot would be deleted here and then
// installed.
void replace(Which which, QTranslator *translator)
{
    if (QTranslator *old = installed(which)) {
        // Removing and installing each send the application a LanguageChange event, so one change
        // of language can bring four of them. Code that answers the event may therefore run while
        // only half of the new pair is in place.
        QCoreApplication::removeTranslator(old);
        delete old;
    }
    installed(which) = translator;
    if (translator)
        QCoreApplication::installTranslator(translator);
}

// QT_TRANSLATE_NOOP yields its second argument unchanged and marks the pair for lupdate, so the
// context stands twice on each line: once for the QtText, once for the translation files, and the
// two must agree. The texts are lookup keys and must match Qt's to the letter, with the
// ampersands, the %1 and the space that ends "Show ". The same word under another context is
// another key: "Close" is listed for QPlatformTheme and again for QPrintPreviewDialog.
const std::array QtTexts{
    QtText{"QCommandLineParser", QT_TRANSLATE_NOOP("QCommandLineParser", "Usage: %1")},
    QtText{"QCommandLineParser", QT_TRANSLATE_NOOP("QCommandLineParser", "[options]")},
    QtText{"QCommandLineParser", QT_TRANSLATE_NOOP("QCommandLineParser", "Options:")},
    QtText{"QCommandLineParser", QT_TRANSLATE_NOOP("QCommandLineParser", "Missing value after '%1'.")},
    QtText{"QCommandLineParser", QT_TRANSLATE_NOOP("QCommandLineParser", "Unexpected value after '%1'.")},
    QtText{"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "OK")},
    QtText{"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel")},
    QtText{"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes")},
    QtText{"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "&No")},
    QtText{"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Yes to &All")},
    QtText{"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "N&o to All")},
    QtText{"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Open")},
    QtText{"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Save")},
    QtText{"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Save All")},
    QtText{"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Close")},
    QtText{"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Discard")},
    QtText{"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Apply")},
    QtText{"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Reset")},
    QtText{"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Restore Defaults")},
    QtText{"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Help")},
    QtText{"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Abort")},
    QtText{"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Retry")},
    QtText{"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Ignore")},
    QtText{"QPrintPreviewDialog", QT_TRANSLATE_NOOP("QPrintPreviewDialog", "Print Preview")},
    QtText{"QPrintPreviewDialog", QT_TRANSLATE_NOOP("QPrintPreviewDialog", "Print")},
    QtText{"QPrintPreviewDialog", QT_TRANSLATE_NOOP("QPrintPreviewDialog", "Page setup")},
    QtText{"QPrintPreviewDialog", QT_TRANSLATE_NOOP("QPrintPreviewDialog", "Page Setup")},
    QtText{"QPrintPreviewDialog", QT_TRANSLATE_NOOP("QPrintPreviewDialog", "Export to PDF")},
    QtText{"QPrintPreviewDialog", QT_TRANSLATE_NOOP("QPrintPreviewDialog", "Close")},
    QtText{"QPrintPreviewDialog", QT_TRANSLATE_NOOP("QPrintPreviewDialog", "Fit width")},
    QtText{"QPrintPreviewDialog", QT_TRANSLATE_NOOP("QPrintPreviewDialog", "Fit page")},
    QtText{"QPrintPreviewDialog", QT_TRANSLATE_NOOP("QPrintPreviewDialog", "Zoom in")},
    QtText{"QPrintPreviewDialog", QT_TRANSLATE_NOOP("QPrintPreviewDialog", "Zoom out")},
    QtText{"QPrintPreviewDialog", QT_TRANSLATE_NOOP("QPrintPreviewDialog", "Portrait")},
    QtText{"QPrintPreviewDialog", QT_TRANSLATE_NOOP("QPrintPreviewDialog", "Landscape")},
    QtText{"QPrintPreviewDialog", QT_TRANSLATE_NOOP("QPrintPreviewDialog", "Show single page")},
    QtText{"QPrintPreviewDialog", QT_TRANSLATE_NOOP("QPrintPreviewDialog", "Show facing pages")},
    QtText{"QPrintPreviewDialog", QT_TRANSLATE_NOOP("QPrintPreviewDialog", "Show overview of all pages")},
    QtText{"QPrintPreviewDialog", QT_TRANSLATE_NOOP("QPrintPreviewDialog", "First page")},
    QtText{"QPrintPreviewDialog", QT_TRANSLATE_NOOP("QPrintPreviewDialog", "Previous page")},
    QtText{"QPrintPreviewDialog", QT_TRANSLATE_NOOP("QPrintPreviewDialog", "Next page")},
    QtText{"QPrintPreviewDialog", QT_TRANSLATE_NOOP("QPrintPreviewDialog", "Last page")},
    QtText{"QPrintDialog", QT_TRANSLATE_NOOP("QPrintDialog", "Print to File (PDF)")},
    QtText{"QPrintDialog", QT_TRANSLATE_NOOP("QPrintDialog", "Local file")},
    QtText{"QPrintDialog", QT_TRANSLATE_NOOP("QPrintDialog", "Write PDF file")},
    QtText{"QPrintDialog", QT_TRANSLATE_NOOP("QPrintDialog", "&Print")},
    QtText{"QPrintDialog", QT_TRANSLATE_NOOP("QPrintDialog", "&Options >>")},
    QtText{"QPrintDialog", QT_TRANSLATE_NOOP("QPrintDialog", "&Options <<")},
    QtText{"QPrintDialog", QT_TRANSLATE_NOOP("QPrintDialog", "All Pages")},
    QtText{"QPrintDialog", QT_TRANSLATE_NOOP("QPrintDialog", "Odd Pages")},
    QtText{"QPrintDialog", QT_TRANSLATE_NOOP("QPrintDialog", "Even Pages")},
    QtText{"QPrintWidget", QT_TRANSLATE_NOOP("QPrintWidget", "&Name:")},
    QtText{"QPrintWidget", QT_TRANSLATE_NOOP("QPrintWidget", "P&roperties")},
    QtText{"QPrintWidget", QT_TRANSLATE_NOOP("QPrintWidget", "Location:")},
    QtText{"QPrintWidget", QT_TRANSLATE_NOOP("QPrintWidget", "Type:")},
    QtText{"QPrintWidget", QT_TRANSLATE_NOOP("QPrintWidget", "Output &file:")},
    QtText{"QPrintWidget", QT_TRANSLATE_NOOP("QPrintWidget", "Preview")},
    QtText{"QPrintSettingsOutput", QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Copies:")},
    QtText{"QPrintSettingsOutput", QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Pages")},
    QtText{"QPrintSettingsOutput", QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Current Page")},
    QtText{"QPrintSettingsOutput", QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Color Mode")},
    QtText{"QPrintSettingsOutput", QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Color")},
    QtText{"QPrintSettingsOutput", QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Grayscale")},
    QtText{"QPrintSettingsOutput", QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Options")},
    QtText{"QPrintSettingsOutput", QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Reverse")},
    QtText{"QPrintSettingsOutput", QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Double Sided Printing")},
    QtText{"QPrintSettingsOutput", QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Off")},
    QtText{"QPrintSettingsOutput", QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Long side binding")},
    QtText{"QPrintSettingsOutput", QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Short side binding")},
    QtText{"QPrintSettingsOutput", QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Page Set:")},
    QtText{"QPrintSettingsOutput", QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Output Settings")},
    QtText{"QPrintPropertiesDialog", QT_TRANSLATE_NOOP("QPrintPropertiesDialog", "Printer Properties")},
    QtText{"QPrintPropertiesDialog", QT_TRANSLATE_NOOP("QPrintPropertiesDialog", "Job Options")},
    QtText{"QPrintPropertiesWidget", QT_TRANSLATE_NOOP("QPrintPropertiesWidget", "Page")},
    QtText{"QPrintPropertiesWidget", QT_TRANSLATE_NOOP("QPrintPropertiesWidget", "Advanced")},
    QtText{"QPageSetupWidget", QT_TRANSLATE_NOOP("QPageSetupWidget", "Paper")},
    QtText{"QPageSetupWidget", QT_TRANSLATE_NOOP("QPageSetupWidget", "Margins")},
    QtText{"QPageSetupWidget", QT_TRANSLATE_NOOP("QPageSetupWidget", "Page Layout")},
    QtText{"QPageSetupWidget", QT_TRANSLATE_NOOP("QPageSetupWidget", "Width:")},
    QtText{"QPageSetupWidget", QT_TRANSLATE_NOOP("QPageSetupWidget", "Height:")},
    QtText{"QPageSetupWidget", QT_TRANSLATE_NOOP("QPageSetupWidget", "Orientation")},
    QtText{"QPageSetupWidget", QT_TRANSLATE_NOOP("QPageSetupWidget", "Reverse portrait")},
    QtText{"QPageSetupWidget", QT_TRANSLATE_NOOP("QPageSetupWidget", "Reverse landscape")},
    QtText{"QPageSetupWidget", QT_TRANSLATE_NOOP("QPageSetupWidget", "Custom")},
    QtText{"QPageSetupWidget", QT_TRANSLATE_NOOP("QPageSetupWidget", "top margin")},
    QtText{"QPageSetupWidget", QT_TRANSLATE_NOOP("QPageSetupWidget", "bottom margin")},
    QtText{"QPageSetupWidget", QT_TRANSLATE_NOOP("QPageSetupWidget", "left margin")},
    QtText{"QPageSetupWidget", QT_TRANSLATE_NOOP("QPageSetupWidget", "right margin")},
    QtText{"QPageSetupWidget", QT_TRANSLATE_NOOP("QPageSetupWidget", "Page order:")},
    QtText{"QPageSetupWidget", QT_TRANSLATE_NOOP("QPageSetupWidget", "Pages per sheet:")},
    QtText{"QPageSetupWidget", QT_TRANSLATE_NOOP("QPageSetupWidget", "Millimeters (mm)")},
    QtText{"QPageSetupWidget", QT_TRANSLATE_NOOP("QPageSetupWidget", "Points (pt)")},
    QtText{"QPageSetupWidget", QT_TRANSLATE_NOOP("QPageSetupWidget", "Inches (in)")},
    QtText{"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Look in:")},
    QtText{"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Show ")},
    QtText{"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "&New Folder")},
    QtText{"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "New Folder")},
    QtText{"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Create a New Folder")},
    QtText{"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Go back")},
    QtText{"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Go forward")},
    QtText{"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Go to the parent directory")},
    QtText{"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Change to list view mode")},
    QtText{"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Change to detail view mode")},
    QtText{"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Recent Places")},
    QtText{"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Delete")},
    QtText{"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Remove")},
    QtText{"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Are you sure you want to delete '%1'?")},
    QtText{"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "All files (*)")},
    QtText{"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "&Choose")},
    QtText{"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Files")},
    QtText{"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Sidebar")},
    QtText{"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "List of places and bookmarks")},
};

} // namespace

// Joins a path fixed at compile time to the executable's folder, not the working directory, so it
// holds wherever the program is started from. Whether the folder exists is not checked; install()
// merely finds that loading from it fails and goes on to the built-in copies.
QString programFolder()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(LENDWISE_TRANSLATIONS_FROM_PROGRAM));
}

// The two loads do not depend on each other: a language with a qtbase file but no lendwise file
// gets English program texts beside Qt dialogs in that language. Each translator is loaded before
// the one in use is removed.
void install(const QLocale &locale, const QString &folder)
{
    // The folder first, so that a language can be put right without a new program; then the
    // copies built into the program, so that a program copied on its own still has them all.
    const QString builtIn = QStringLiteral(":/i18n");
    auto *own = new QTranslator(QCoreApplication::instance());
    // The attempts stop at the first success, and language goes before place: for Swedish, with no
    // lendwise_sv.qm in the folder but one built in, the built-in Swedish is taken even if the
    // folder holds lendwise_en.qm. Loading by locale tries the narrower name first, such as
    // lendwise_sv_SE.qm before lendwise_sv.qm.
    const bool loaded = own->load(locale, QStringLiteral("lendwise"), QStringLiteral("_"), folder)
        || own->load(locale, QStringLiteral("lendwise"), QStringLiteral("_"), builtIn)
        || own->load(QStringLiteral("lendwise_en"), folder) || own->load(QStringLiteral("lendwise_en"), builtIn);
    if (!loaded) {
        delete own;
        own = nullptr;
    }
    replace(Which::Program, own);
    auto *qt = new QTranslator(QCoreApplication::instance());
    // Some languages Debian still ships only in Qt's older file of every module (Swedish: qt_sv.qm),
    // which holds most of the dialogs' words.
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // At most one of the two is loaded, qtbase being preferred. There is no English to fall back
    // on as above: Qt's source texts are English already, so without a file its dialogs show
    // those, except where the program's translation carries the words.
    if (!qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), qtFolder)
        && !qt->load(locale, QStringLiteral("qt"), QStringLiteral("_"), qtFolder)) {
        delete qt;
        qt = nullptr;
    }
    // Called even with null, so that the previous language's Qt words do not linger. On a change
    // of language the new program translator stands ahead of the old Qt one until this call
    // removes that and puts the new one in front.
    replace(Which::QtItself, qt);
}

// Gives a view of the table, not a copy. The table is a namespace constant of string literals, so
// the span and its pointers stay valid for the whole run.
std::span<const QtText> qtTextsCarried()
{
    return QtTexts;
}

} // namespace lw::translations
