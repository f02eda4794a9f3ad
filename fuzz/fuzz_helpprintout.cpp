// Breaks any text into the lines of a help printout. Besides not failing, the breaking must end,
// keep every character that is not a blank in its order, and keep each line within the page.
#include "gui/reports/HelpPrintout.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

QString withoutBlanks(const QString &text)
{
    QString kept;
    for (const QChar c : text) {
        if (c != QLatin1Char(' '))
            kept.append(c);
    }
    return kept;
}

void require(bool holds)
{
    if (!holds)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The first line is the topic's name, the rest its text.
    const QString input = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype end = input.indexOf(QLatin1Char('\n'));
    const QString topic = end < 0 ? input : input.left(end);
    const QString text = end < 0 ? QString() : input.mid(end + 1);

    const QStringList lines = lw::reports::helpPrintoutLines(topic, text);

    constexpr qsizetype Margin = 10;
    require(lines.size() >= 7);
    require(lines.at(4).size() == Margin + 60);
    QString printed;
    for (qsizetype i = 6; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        require(line.size() <= Margin + 59);
        require(line.isEmpty() || line.startsWith(QString(Margin, QLatin1Char(' '))));
        printed += line;
    }
    require(withoutBlanks(printed) == withoutBlanks(text));
    return 0;
}
