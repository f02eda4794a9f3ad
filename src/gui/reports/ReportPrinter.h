#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace lw::reports {

struct LabelPage;

// Where a printout goes. The reports know a printer only through these operations, so the
// same report can go to the system's printer, to a PDF file or to a recorder in a test.
class ReportPrinter {
public:
    virtual ~ReportPrinter() = default;

    // One whole line of text, below the previous one.
    virtual void printLine(const QString &text) = 0;
    // A line with no characters.
    virtual void printBlankLine() = 0;
    virtual void newPage() = 0;
    // Hands the whole document over; nothing may be printed after it.
    virtual void endDoc() = 0;
    // A picture (a chart) at most `heightShare` of a page high, below the previous line. A
    // printer of lines prints the picture's text alternative instead.
    virtual void printPicture(const QImage &picture, const QStringList &textAlternative, qreal heightShare)
    {
        Q_UNUSED(picture);
        Q_UNUSED(heightShare);
        for (const QString &line : textAlternative)
            printLine(line);
    }
    // A page of a sheet of labels, on the sheet's own paper from its very edge. A printer of lines
    // prints each label as one line: its place from 1, its texts and its code.
    virtual void printLabelPage(const LabelPage &page);
};

} // namespace lw::reports
