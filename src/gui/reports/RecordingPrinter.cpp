#include "gui/reports/RecordingPrinter.h"

#include <stdexcept>

namespace lw::reports {

void RecordingPrinter::printLine(const QString &text)
{
    refuseAfterEnd();
    pages_.last().append(text);
}

void RecordingPrinter::printBlankLine()
{
    printLine(QString());
}

void RecordingPrinter::newPage()
{
    refuseAfterEnd();
    pages_.append(QStringList{});
}

void RecordingPrinter::endDoc()
{
    refuseAfterEnd();
    ended_ = true;
}

// A report that goes on after its end would lose those lines on a real printer; fail loudly.
void RecordingPrinter::refuseAfterEnd() const
{
    if (ended_)
        throw std::logic_error("the print job was used after its end");
}

} // namespace lw::reports
