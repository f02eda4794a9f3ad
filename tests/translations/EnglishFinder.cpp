/*
 * Learns from a language's translation file which texts and words are English only, then judges
 * texts against both. The constructor collects each message's source and translated forms, and
 * fills one set with sources translated otherwise and one with words found in sources but in no
 * translation or allowed word. Lookups read these sets and report the reason.
 */
#include "EnglishFinder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace lw::test {

namespace {

// A text as a reader sees it: without accelerator marks, blanks run together.
QString normalised(const QString &text)
{
    // An ampersand goes only when a non-blank follows: "&Save" becomes "Save", "Tom & Ann" stays.
    return QString(text).remove(QRegularExpression(QStringLiteral("&(?=\\S)"))).simplified();
}

const QRegularExpression &wordPattern()
{
    // Shorter words are ignored, and an accented letter ends a run: "catégories" yields just
    // "gories", as "cat" has three letters.
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{4,}"));
    return word;
}

QStringList wordsOf(const QString &text)
{
    QStringList words;
    // What the program fills in is no word of a language.
    const QString plain = QString(text).remove(QRegularExpression(QStringLiteral("%L?(\\d+|n)")));
    for (auto match = wordPattern().globalMatch(plain); match.hasNext();)
        words.append(match.next().captured().toLower());
    return words;
}

} // namespace

EnglishFinder::EnglishFinder(const QString &language, const QStringList &allowed)
{
    QFile file(QDir(QStringLiteral(LENDWISE_TRANSLATIONS_SOURCE)).filePath(QStringLiteral("lendwise_%1.ts").arg(language)));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    QXmlStreamReader xml(&file);
    QString source;
    QStringList forms;
    bool numerus = false;
    QSet<QString> translatedWords;
    QSet<QString> sourceWords;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            for (const QString &form : forms) {
                for (const QString &word : wordsOf(form))
                    translatedWords.insert(word);
            }
            for (const QString &word : wordsOf(source))
                sourceWords.insert(word);
            // A source that is also one of its translated forms proves nothing about the language,
            // and one with %n never appears on screen as written.
            if (!forms.contains(source) && !source.contains(QLatin1String("%n")))
                sources_.insert(normalised(source));
            forms.clear();
            continue;
        }
        if (!xml.isStartElement())
            continue;
        // A plural message keeps its texts in numerusform children, on which readElementText of
        // the translation element would fail; the flag makes the translation branch skip it.
        if (xml.name() == QLatin1String("message"))
            numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation") && !numerus)
            forms.append(xml.readElementText());
        else if (xml.name() == QLatin1String("numerusform"))
            forms.append(xml.readElementText());
    }
    for (const QString &word : allowed)
        translatedWords.insert(word.toLower());
    // A word used by any translation is no evidence, even if it is also English.
    englishWords_ = sourceWords - translatedWords;
    // Otherwise a blank text would count as English.
    sources_.remove(QString());
}

QString EnglishFinder::englishIn(const QString &text) const
{
    const QString shown = normalised(text);
    if (sources_.contains(shown))
        return QStringLiteral("the English text \"%1\"").arg(shown);
    for (const QString &word : wordsOf(shown)) {
        if (englishWords_.contains(word))
            return QStringLiteral("the English word \"%1\" in \"%2\"").arg(word, shown.left(160));
    }
    return {};
}

QStringList EnglishFinder::englishOf(const QStringList &texts) const
{
    QStringList english;
    for (const QString &text : texts) {
        if (const QString why = englishIn(text); !why.isEmpty())
            english.append(why);
    }
    // The same caption may stand on many controls; one report is enough.
    english.removeDuplicates();
    return english;
}

} // namespace lw::test
