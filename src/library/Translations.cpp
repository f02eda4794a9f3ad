#include "library/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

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

} // namespace lw::translations
