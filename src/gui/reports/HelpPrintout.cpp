#include "gui/reports/HelpPrintout.h"

#include "gui/reports/FieldText.h"
#include "gui/reports/ReportLayout.h"

namespace lw::reports {

namespace {

constexpr QLatin1String HelpMargin("          ");
constexpr int HelpLineField = 60;
constexpr int BlankLinesAboveHeading = 4;

// How many characters the next line takes from the rest of the text: up to and including the
// last blank at or before the 60th character, a shorter rest being filled out with blanks. A
// stretch with no blank in reach is cut at 59 characters, the longest line that prints, but never
// between the two halves of a character written with two UTF-16 units (an emoji, say).
qsizetype nextPieceLength(const QString &rest)
{
    const QString field = placeInField(rest, HelpLineField);
    const qsizetype lastBlank = field.lastIndexOf(QLatin1Char(' '));
    if (lastBlank >= 0)
        return lastBlank + 1;
    const qsizetype cut = HelpLineField - 1;
    return rest.size() > cut && rest.at(cut - 1).isHighSurrogate() ? cut - 1 : cut;
}

// Just past the last character that is not a blank.
qsizetype endOfWords(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return end;
}

// Every word of the text is printed, however many lines it takes; each piece moves the start on,
// even one of blanks only, so the breaking always comes to an end.
void appendTextLines(QStringList &lines, const QString &text)
{
    const qsizetype end = endOfWords(text);
    for (qsizetype start = 0; start < end;) {
        const QString rest = text.mid(start);
        const qsizetype length = nextPieceLength(rest);
        const QString piece = stripBlanks(rest.left(length));
        if (!piece.isEmpty())
            lines.append(HelpMargin + piece);
        start += length;
    }
}

} // namespace

QStringList helpPrintoutLines(const QString &topic, const QString &text)
{
    QStringList lines;
    for (int line = 0; line < BlankLinesAboveHeading; ++line)
        lines.append(QString());
    lines.append(HelpMargin + placeInField(topic, HelpLineField));
    lines.append(QString());
    appendTextLines(lines, text);
    lines.append(QString());
    return lines;
}

void printHelpTopic(ReportPrinter &printer, const QString &topic, const QString &text)
{
    for (const QString &line : helpPrintoutLines(topic, text)) {
        if (line.isEmpty())
            PrintBlankLine(printer);
        else
            printer.printLine(line);
    }
    FinishReport(printer);
}

} // namespace lw::reports
