#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

namespace lw::test {

// Tells a text still in English under a translated language. A text is English when it is one
// of the program's English sources that the language translates otherwise, or when it holds a
// word that only the English texts use: that also catches a text that never went through the
// translation, and a sentence glued from a translated piece and an English one.
class EnglishFinder {
public:
    // From the template and the language's translations (translations/lendwise_<language>.ts).
    // `allowed` are words that may appear: names and the fixture's own data.
    EnglishFinder(const QString &language, const QStringList &allowed);

    // Why the text is English, or an empty text when it is not.
    QString englishIn(const QString &text) const;
    // The texts that are English, each with why.
    QStringList englishOf(const QStringList &texts) const;

private:
    QSet<QString> sources_;
    QSet<QString> englishWords_;
};

} // namespace lw::test
