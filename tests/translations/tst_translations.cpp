// Every shipped language against the template: no message missing, none left over from texts
// that are gone, none unfinished, and each translation keeps what the program fills in or
// relies on (its %1, %n, accelerator, line breaks and edge blanks). Then the compiled files:
// found where the program looks, English for a language without its own.
#include "library/TitleTexts.h"
#include "library/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// One entry of a .ts file. An empty type means finished. A plain message has a single form, while
// a plural has one for each numerusform, in the order of the file.
struct Message {
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
    QString type; // "", "unfinished", "obsolete", "vanished"
    QStringList forms;
};

using Key = std::pair<QString, QString>; // context and source (with its comment)

// The comment is part of the key, so the same words used in two senses stay two messages. The
// separator \x1f keeps source and comment apart, and described() cuts at it to show the source
// alone.
Key keyOf(const Message &message)
{
    return {message.context, message.source + QLatin1Char('\x1f') + message.comment};
}

// Reads a .ts file in one pass, collecting each message as its child elements go by. A file that
// can't be opened or parsed ends the whole run through qFatal, since comparing half a list would
// prove nothing. Of two messages with the same key, the later one replaces the earlier.
QMap<Key, Message> readTs(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QMap<Key, Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        // A message is stored only at its end tag, when source, comment and translation have all
        // been seen; its key depends on the first two.
        if (!xml.isStartElement()) {
            if (xml.isEndElement() && xml.name() == QLatin1String("message"))
                messages.insert(keyOf(message), message);
            continue;
        }
        const auto name = xml.name();
        // The context's name comes once, before its messages, and holds for each of them until the
        // next context.
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Starting from a fresh Message keeps the comment and forms of the one before from
            // leaking in. The numerus flag has to be known here already, because the translation
            // element is read differently for plurals.
            message = Message{context, {}, {}, xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes"), {}, {}};
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            // The text of a plural sits in child elements, and readElementText() would raise an
            // error on meeting them. So a plural's translation is only entered, and the
            // numerusform branch picks up its forms.
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            if (!message.numerus)
                message.forms.append(xml.readElementText());
        } else if (name == QLatin1String("numerusform")) {
            message.forms.append(xml.readElementText());
        }
    }
    // atEnd() is also true after a parse error, so without this check a broken file would pass for
    // a short one.
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return messages;
}

QString sourceFolder()
{
    return QStringLiteral(LENDWISE_TRANSLATIONS_SOURCE);
}

QMap<Key, Message> templateMessages()
{
    return readTs(QDir(sourceFolder()).filePath(QStringLiteral("lendwise.ts")));
}

// The languages shipped: every lendwise_<language>.ts beside the template.
QStringList shippedLanguages()
{
    QStringList languages;
    // The pattern needs the underscore, which leaves out the template lendwise.ts. From
    // "lendwise_de.ts", mid(9) gives "de.ts" and chopped(3) gives "de".
    for (const QString &name : QDir(sourceFolder()).entryList({QStringLiteral("lendwise_*.ts")}, QDir::Files, QDir::Name))
        languages.append(name.mid(9).chopped(3));
    return languages;
}

void addLanguageRows()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : shippedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

QMap<Key, Message> messagesOf(const QString &language)
{
    return readTs(QDir(sourceFolder()).filePath(QStringLiteral("lendwise_%1.ts").arg(language)));
}

// Both values go into one arg() call, so a %1 inside the source text is shown as it is and not
// filled in.
QString described(const Key &key)
{
    return QStringLiteral("%1: \"%2\"").arg(key.first, key.second.section(QLatin1Char('\x1f'), 0, 0).left(80));
}

// The markers as a sorted set, without the L: "%2 of %L1, %1" gives "1" and "2". A translation may
// therefore reorder or repeat them, or switch to the localized number, but not drop or add one.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%(L?)(\\d+|n)"));
    QStringList found;
    for (auto match = marker.globalMatch(text); match.hasNext();)
        found.append(match.next().captured(2));
    found.sort();
    found.removeDuplicates();
    return found;
}

// "&&" stands for a literal ampersand and goes first, or "A&&B" would count as having an
// accelerator. An ampersand before a blank, as in "A & B", doesn't count either.
bool hasAccelerator(const QString &text)
{
    return QString(text).remove(QStringLiteral("&&")).contains(QRegularExpression(QStringLiteral("&\\S")));
}

// The bar keeps the two edges apart: " a" gives " |" and "a " gives "| ", so a blank moved from
// one end to the other is noticed.
QString edgeBlanks(const QString &text)
{
    static const QRegularExpression leading(QStringLiteral("^\\s*"));
    static const QRegularExpression trailing(QStringLiteral("\\s*$"));
    return leading.match(text).captured() + QLatin1Char('|') + trailing.match(text).captured();
}

} // namespace

// Qt Test runs each test once for every row of the function with the same name and _data. The
// first two tests only compare .ts files; the later ones install a translation, which stays in
// force for the whole process, so they end by installing the default locale's again.
class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void everyLanguageHasEveryMessageFinished_data() { addLanguageRows(); }
    void everyLanguageHasEveryMessageFinished()
    {
        QFETCH(QString, language);
        const QMap<Key, Message> wanted = templateMessages();
        const QMap<Key, Message> given = messagesOf(language);
        // English needs only the forms of its plurals; its other texts are the sources.
        const bool pluralsOnly = language == QLatin1String("en");
        // Problems are gathered and reported together at the end, so one run shows all that a
        // language lacks.
        QStringList problems;
        for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
            if (pluralsOnly && !it->numerus)
                continue;
            // The checks go from missing to marked to empty, and a message is reported for the
            // first that applies. For a plural, a single empty form is enough.
            const auto found = given.constFind(it.key());
            if (found == given.cend())
                problems.append(QStringLiteral("missing %1").arg(described(it.key())));
            else if (!found->type.isEmpty())
                problems.append(QStringLiteral("%1 %2").arg(found->type, described(it.key())));
            else if (found->forms.isEmpty() || std::any_of(found->forms.cbegin(), found->forms.cend(), [](const QString &f) { return f.isEmpty(); }))
                problems.append(QStringLiteral("empty %1").arg(described(it.key())));
        }
        // The other direction: entries the template no longer has. This covers English too, plain
        // texts included.
        for (auto it = given.cbegin(); it != given.cend(); ++it) {
            if (!wanted.contains(it.key()))
                problems.append(QStringLiteral("obsolete %1").arg(described(it.key())));
        }
        QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("lendwise_%1.ts:\n").arg(language) + problems.join(QLatin1Char('\n'))));
    }

    // What the program fills in, what a menu needs for its letter and what a printout's columns
    // line up by must survive the translation.
    void everyTranslationKeepsItsPlaceholdersAndShape_data() { addLanguageRows(); }
    void everyTranslationKeepsItsPlaceholdersAndShape()
    {
        QFETCH(QString, language);
        QStringList problems;
        // lupdate gives each plural as many forms as the language has; every one is filled in.
        qsizetype forms = 0;
        for (const Message &message : messagesOf(language)) {
            const Key key = keyOf(message);
            for (const QString &form : message.forms) {
                // Empty forms are the business of the test above, which lets English leave its
                // plain texts empty.
                if (form.isEmpty())
                    continue;
                // Each plural form is held to this by itself: "One title" for "%n title(s)" is
                // reported, as it lacks the %n.
                if (placeholders(form) != placeholders(message.source))
                    problems.append(QStringLiteral("placeholders %1 in \"%2\"").arg(described(key), form));
                // Only the presence of an accelerator counts; the letter may differ from language
                // to language.
                if (hasAccelerator(form) != hasAccelerator(message.source))
                    problems.append(QStringLiteral("accelerator %1 in \"%2\"").arg(described(key), form));
                if (form.count(QLatin1Char('\n')) != message.source.count(QLatin1Char('\n')))
                    problems.append(QStringLiteral("line breaks %1 in \"%2\"").arg(described(key), form));
                if (edgeBlanks(form) != edgeBlanks(message.source))
                    problems.append(QStringLiteral("blanks at the edges %1 in \"%2\"").arg(described(key), form));
            }
            // The first plural with any forms sets the number for the rest. If it has 2 and a
            // later one 3, the later one is reported.
            if (message.numerus && forms == 0)
                forms = message.forms.size();
            if (message.numerus && message.forms.size() != forms)
                problems.append(QStringLiteral("%1 plural forms, not %2, %3").arg(message.forms.size()).arg(forms).arg(described(key)));
        }
        QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("lendwise_%1.ts:\n").arg(language) + problems.join(QLatin1Char('\n'))));
    }

    // The build compiled each language to where the program finds it, and the program speaks it.
    void everyLanguageIsCompiledAndSpoken_data() { addLanguageRows(); }
    void everyLanguageIsCompiledAndSpoken()
    {
        QFETCH(QString, language);
        const QString folder = QStringLiteral(LENDWISE_TEST_TRANSLATIONS);
        // Checked before installing, because a missing language falls back to English and the
        // cause would be harder to see.
        QVERIFY2(QFile::exists(QDir(folder).filePath(QStringLiteral("lendwise_%1.qm").arg(language))), qPrintable(folder));
        lw::translations::install(QLocale(language), folder);
        const QMap<Key, Message> messages = messagesOf(language);
        // A plural is used because English, too, must have its own text for it; a plain English
        // text would look the same with nothing loaded.
        const auto numerus = std::find_if(messages.cbegin(), messages.cend(), [](const Message &m) { return m.numerus; });
        QVERIFY(numerus != messages.cend());
        // Expects the last form for the number 2, which fits languages with a singular and a
        // plural, such as English and German.
        QCOMPARE(QCoreApplication::translate(qPrintable(numerus->context), qPrintable(numerus->source), nullptr, 2),
                 QString(numerus->forms.last()).replace(QRegularExpression(QStringLiteral("%L?n")), QStringLiteral("2")));
        lw::translations::install(QLocale(), QStringLiteral(LENDWISE_TEST_TRANSLATIONS));
    }

    // With no translation of their own, the user gets English, plurals included.
    void aLanguageWithoutTranslationGetsEnglish_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("Italian") << QStringLiteral("it_IT");
        QTest::newRow("C") << QStringLiteral("C");
    }
    void aLanguageWithoutTranslationGetsEnglish()
    {
        QFETCH(QString, locale);
        lw::translations::install(QLocale(locale), QStringLiteral(LENDWISE_TEST_TRANSLATIONS));
        // With no translation loaded this would read "1 title(s)", so the result shows that the
        // English plural forms are in use.
        QCOMPARE(QCoreApplication::translate("lw::batch", "%n title(s)", nullptr, 1), QStringLiteral("1 title"));
        QCOMPARE(QCoreApplication::translate("lw::batch", "%n title(s)", nullptr, 3), QStringLiteral("3 titles"));
        QCOMPARE(QCoreApplication::translate("lw::store", "The library was not changed."), QStringLiteral("The library was not changed."));
        lw::translations::install(QLocale(), QStringLiteral(LENDWISE_TEST_TRANSLATIONS));
    }

    // The words the program stores are shown in the language, matched as the lists match them;
    // English shows every value exactly as stored.
    void storedValuesAreShownInTheLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("German status") << QStringLiteral("de_DE") << QStringLiteral("Out") << QStringLiteral("Verliehen");
        QTest::newRow("German status in another case, blanks around") << QStringLiteral("de_DE") << QStringLiteral(" out ") << QStringLiteral("Verliehen");
        QTest::newRow("Swedish status") << QStringLiteral("sv_SE") << QStringLiteral("In") << QStringLiteral("Inne");
        QTest::newRow("French special category") << QStringLiteral("fr_FR") << QStringLiteral("All Categories") << QStringLiteral("Toutes les catégories");
        // The special category must match in its exact case, unlike a status; a user's own similar
        // category keeps its name.
        QTest::newRow("a category only like the special one") << QStringLiteral("es_ES") << QStringLiteral("All categories") << QStringLiteral("All categories");
        QTest::newRow("a word holding a status") << QStringLiteral("de_DE") << QStringLiteral("Outdoor") << QStringLiteral("Outdoor");
        QTest::newRow("English, as stored") << QStringLiteral("en_US") << QStringLiteral(" out ") << QStringLiteral(" out ");
        QTest::newRow("no translation, as stored") << QStringLiteral("it_IT") << QStringLiteral("Out") << QStringLiteral("Out");
    }

    void storedValuesAreShownInTheLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        lw::translations::install(QLocale(locale), QStringLiteral(LENDWISE_TEST_TRANSLATIONS));
        // Fetched first and compared last: a failing QCOMPARE returns at once, and the default
        // translation must be back by then.
        const QString result = lw::titles::shownValue(stored);
        lw::translations::install(QLocale(), QStringLiteral(LENDWISE_TEST_TRANSLATIONS));
        QCOMPARE(result, shown);
    }
};

// translate() and the installed translations need an application object, but nothing here needs a
// screen.
QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
