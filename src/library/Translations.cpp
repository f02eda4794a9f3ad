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

QPointer<QTranslator> &installed(Which which)
{
    static QPointer<QTranslator> program;
    static QPointer<QTranslator> qtItself;
    return which == Which::Program ? program : qtItself;
}

void replace(Which which, QTranslator *translator)
{
    if (QTranslator *old = installed(which)) {
        QCoreApplication::removeTranslator(old);
        delete old;
    }
    installed(which) = translator;
    if (translator)
        QCoreApplication::installTranslator(translator);
}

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
};

} // namespace

QString programFolder()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(LENDWISE_TRANSLATIONS_FROM_PROGRAM));
}

void install(const QLocale &locale, const QString &folder)
{
    // The folder first, so that a language can be put right without a new program; then the
    // copies built into the program, so that a program copied on its own still has them all.
    const QString builtIn = QStringLiteral(":/i18n");
    auto *own = new QTranslator(QCoreApplication::instance());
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
    if (!qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), qtFolder)
        && !qt->load(locale, QStringLiteral("qt"), QStringLiteral("_"), qtFolder)) {
        delete qt;
        qt = nullptr;
    }
    replace(Which::QtItself, qt);
}

std::span<const QtText> qtTextsCarried()
{
    return QtTexts;
}

} // namespace lw::translations
