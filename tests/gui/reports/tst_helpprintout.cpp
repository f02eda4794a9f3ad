/*
 * Pins down how a help topic is laid out: a heading in a fixed field, text wrapped behind a
 * ten-blank margin, and a closing blank line. The wrapping tests compare only the text, with
 * textLines cutting the frame away and withMargin putting the margin before the expected pieces.
 * The last test sends a topic through printHelpTopic and requires the list from helpPrintoutLines
 * as its one recorded page.
 */
#include "gui/reports/HelpPrintout.h"
#include "gui/reports/RecordingPrinter.h"

#include <QTest>

using namespace lw::reports;

class TestHelpPrintout : public QObject {
    Q_OBJECT

private slots:
    void headingSitsInASixtyCharacterFieldAfterTenBlanks_data();
    void headingSitsInASixtyCharacterFieldAfterTenBlanks();
    void textWithoutWordsPrintsOnlyHeadingAndBlankLines();
    void textBreaksAtTheLastBlankWithinSixtyCharacters_data();
    void textBreaksAtTheLastBlankWithinSixtyCharacters();
    void longTextOfLongWordsIsPrintedWhole();
    void printoutGoesToThePrinterAndEndsTheJob();
};

namespace {

const QString Margin(10, QLatin1Char(' '));

// The printed lines that carry the text: everything between the heading's blank line and the
// closing blank line.
QStringList textLines(const QString &text)
{
    // Six lines lead (four blank, the heading, one blank) and one closes. A printout of nine lines
    // therefore yields mid(6, 2), its two text lines, and one without words has seven lines and
    // yields none.
    const QStringList lines = helpPrintoutLines("Topic", text);
    return lines.mid(6, lines.size() - 7);
}

QStringList withMargin(const QStringList &pieces)
{
    QStringList lines;
    for (const QString &piece : pieces)
        lines.append(Margin + piece);
    return lines;
}

QString letters(int count, char letter)
{
    return QString(count, QLatin1Char(letter));
}

} // namespace

void TestHelpPrintout::headingSitsInASixtyCharacterFieldAfterTenBlanks_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("expectedHeading");
    // Six letters and 54 blanks fill the field of 60; the margin is not part of that count.
    QTest::newRow("short name filled out with blanks")
        << "Titles" << Margin + "Titles" + QString(54, QLatin1Char(' '));
    QTest::newRow("name longer than the field is cut")
        << letters(65, 'T') << Margin + letters(60, 'T');
}

void TestHelpPrintout::headingSitsInASixtyCharacterFieldAfterTenBlanks()
{
    QFETCH(QString, topic);
    QFETCH(QString, expectedHeading);

    const QStringList lines = helpPrintoutLines(topic, "Some words.");
    QCOMPARE(lines.mid(0, 6), (QStringList{"", "", "", "", expectedHeading, ""}));
    QCOMPARE(lines.last(), QString());
}

void TestHelpPrintout::textWithoutWordsPrintsOnlyHeadingAndBlankLines()
{
    const QStringList expected{"", "", "", "", Margin + "Topic" + QString(55, QLatin1Char(' ')), "", ""};
    QCOMPARE(helpPrintoutLines("Topic", ""), expected);
    // Blanks alone count as no text, so they must not produce a line holding just the margin.
    QCOMPARE(helpPrintoutLines("Topic", "      "), expected);
}

void TestHelpPrintout::textBreaksAtTheLastBlankWithinSixtyCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expectedPieces");

    QTest::newRow("text shorter than 60 characters prints as one line")
        << "The help window shows six topics." << QStringList{"The help window shows six topics."};
    QTest::newRow("leading and trailing blanks are stripped")
        << "   Six topics.   " << QStringList{"Six topics."};

    // 29 letters, a blank and 29 letters make 59 characters, so the blank that follows is the
    // 60th, the last place where a line may break.
    const QString fiftyNine = letters(29, 'a') + " " + letters(29, 'b');
    QTest::newRow("a blank at exactly the 60th character ends the line there")
        << fiftyNine + " next words" << QStringList{fiftyNine, "next words"};
    // The second word would end at 50 + 1 + 12 = 63, so the line breaks at the blank in position
    // 51 and the word joins "end" on the next line.
    QTest::newRow("a word running past the 60th character moves whole")
        << letters(50, 'a') + " " + letters(12, 'b') + " end" << QStringList{letters(50, 'a'), letters(12, 'b') + " end"};
    QTest::newRow("two blanks at a break leave no blank at the next line's start")
        << fiftyNine + "  next words" << QStringList{fiftyNine, "next words"};
    QTest::newRow("a run of 60 blanks prints nothing and moves on")
        << "first" + QString(65, QLatin1Char(' ')) + "second" << QStringList{"first", "second"};

    // With no blank among the first 60 characters the cut falls after 59, so 70 letters split into
    // 59 and 11. By the same rule a word of exactly 60 leaves a single letter for the second line.
    QTest::newRow("a 70-character word is broken at 59 characters")
        << letters(70, 'w') << QStringList{letters(59, 'w'), letters(11, 'w')};
    QTest::newRow("a long word after a short one starts its own line")
        << "ab " + letters(70, 'w') + " end" << QStringList{"ab", letters(59, 'w'), letters(11, 'w') + " end"};
    QTest::newRow("exactly 60 characters without a blank")
        << letters(60, 'w') << QStringList{letters(59, 'w'), "w"};
    // Each emoji takes two UTF-16 units, so 40 of them make 80. A cut after 59 units would split
    // the 30th pair; the line ends after 58 instead, which is 29 whole emoji, and 11 are left
    // over.
    const QString smiles = QString(40, QLatin1Char('x')).replace(QLatin1Char('x'), QString::fromUtf8("\U0001F600"));
    QTest::newRow("a run of emoji is never cut through a character")
        << smiles << QStringList{smiles.left(58), smiles.mid(58)};
}

void TestHelpPrintout::textBreaksAtTheLastBlankWithinSixtyCharacters()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expectedPieces);
    QCOMPARE(textLines(text), withMargin(expectedPieces));
}

// Thirty-character words go one to a line, far more lines than a count of one line per forty
// characters of text would allow; every word must still come out, in order.
void TestHelpPrintout::longTextOfLongWordsIsPrintedWhole()
{
    // Each word is 6 + 24 = 30 characters long. Two of them with a blank between need 61, one too
    // many, so the break falls at the blank after the first word.
    QStringList words;
    for (int i = 0; i < 40; ++i)
        words.append(QStringLiteral("word%1").arg(i, 2, 10, QLatin1Char('0')) + letters(24, 'x'));
    const QString text = words.join(' ');

    const QStringList lines = textLines(text);

    QCOMPARE(lines.size(), 40);
    QStringList printedWords;
    for (const QString &line : lines) {
        QVERIFY2(line.startsWith(Margin) && line.size() - Margin.size() <= 59, qPrintable(line));
        // Splitting at blanks makes the final comparison one of words, so a lost, repeated or
        // swapped word shows up wherever the lines were broken.
        printedWords += line.mid(Margin.size()).split(' ');
    }
    QCOMPARE(printedWords, words);
}

void TestHelpPrintout::printoutGoesToThePrinterAndEndsTheJob()
{
    RecordingPrinter printer;
    printHelpTopic(printer, "Titles", "Each title belongs to one category.");

    QCOMPARE(printer.pages(), QList<QStringList>{helpPrintoutLines("Titles", "Each title belongs to one category.")});
    QVERIFY(printer.ended());
}

QTEST_GUILESS_MAIN(TestHelpPrintout)
#include "tst_helpprintout.moc"
