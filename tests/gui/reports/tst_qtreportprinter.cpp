/*
 * Runs QtReportPrinter against real PDF files and checks both the pages it writes and the errors
 * it raises. For the pages, a report is printed to a file, pdftotext turns that file back into
 * text, and the lines are compared with a RecordingPrinter's pages or with helpPrintoutLines. The
 * other tests cover a job that cannot start, for lack of a default printer or a writable file, and
 * one dropped before its end.
 */
#include "gui/reports/HelpPrintout.h"
#include "gui/reports/PrinterError.h"
#include "gui/reports/QtReportPrinter.h"
#include "gui/reports/RecordingPrinter.h"
#include "gui/reports/TitlesReport.h"

#include <QFile>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace lw::reports;

class TestQtReportPrinter : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pdfPagesCarryTheReportLinesColumnForColumn();
    void fullPageIsBrokenByThePrinterItself();
    void missingDefaultPrinterIsReportedBeforeAnythingIsDrawn();
    void unwritablePdfFileIsReportedAtTheFirstLine();
    void pdfJobInterruptedBeforeItsEndLeavesNoFile();

private:
    // Deleting the QTemporaryDir removes the folder with all PDFs in it, so cleanup needs no more
    // than a reset.
    std::unique_ptr<QTemporaryDir> folder_;
    // Empty when pdftotext is not found; the two tests that read PDFs back then skip themselves.
    QString pdfToText_;
};

namespace {

// Three pages: nine four-line entries fill the first two, two are left for the third.
void printSampleTitles(ReportPrinter &printer)
{
    TitlesReport report(printer, {.fields = {{{" Cost", true}, {"Author", true}, {"", false}, {"", false}}},
                                  .status = true});
    report.begin("All Categories");
    // Twenty entries fall into pages of 9, 9 and 2.
    for (int i = 1; i <= 20; ++i)
        report.addEntry({.title = QStringLiteral("Title number %1").arg(i), .cost = QStringLiteral("%1.50").arg(i),
                         .status = i % 3 ? "In" : "Out", .borrower = "Ann Lee", .dateDue = "3/14/2024"});
    report.finish();
}

QString withoutTrailingBlanks(QString line)
{
    // Only the end of the line is cut. The leading blanks must stay, because they carry the column
    // that the tests compare.
    while (line.endsWith(QLatin1Char(' ')))
        line.chop(1);
    return line;
}

// A page as it can be read back: the lines that hold text, trailing blanks off. Blank lines
// leave no trace in a PDF's text.
QStringList textLines(const QStringList &lines)
{
    QStringList kept;
    for (const QString &line : lines) {
        // trimmed() serves only to decide whether the line holds text; the line that is kept still
        // has its indentation.
        if (!line.trimmed().isEmpty())
            kept.append(withoutTrailingBlanks(line));
    }
    return kept;
}

qsizetype leadingBlanks(const QString &line)
{
    qsizetype count = 0;
    while (count < line.size() && line.at(count) == QLatin1Char(' '))
        ++count;
    return count;
}

} // namespace

void TestQtReportPrinter::init()
{
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    pdfToText_ = QStandardPaths::findExecutable("pdftotext");
}

void TestQtReportPrinter::cleanup()
{
    folder_.reset();
}

namespace {

QString run(const QString &program, const QStringList &arguments)
{
    // A program that does not start, does not finish in time or exits with an error gives an empty
    // string. characterPitch then finds no word and returns 0, pagesOf returns no pages, and the
    // page count check in the test fails.
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished() || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The character pitch of the PDF's font, from the widest word on its pages.
double characterPitch(const QString &pdfToText, const QString &pdf)
{
    // The captures are the word's left edge, its right edge and its text, as pdftotext writes them
    // with -bbox.
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)" yMax="[\d.]+">([^<]+)</word>)re"));
    double pitch = 0;
    qsizetype longest = 0;
    // The longest word is used because rounding in the coordinates is spread over the most
    // characters. A word of 10 characters reaching from 100 to 160 would give a pitch of 6. Among
    // words of equal length the first one counts.
    for (const auto &match : word.globalMatch(run(pdfToText, {"-bbox", pdf, "-"}))) {
        if (match.captured(3).size() > longest) {
            longest = match.captured(3).size();
            pitch = (match.captured(2).toDouble() - match.captured(1).toDouble()) / double(longest);
        }
    }
    return pitch;
}

// The PDF's pages as text, each character in the column its position gives it.
QList<QStringList> pagesOf(const QString &pdfToText, const QString &pdf)
{
    const double pitch = characterPitch(pdfToText, pdf);
    // Without a pitch there are no columns to work out, so the caller gets an empty list instead
    // of misplaced text.
    if (pitch <= 0)
        return {};
    // The -fixed option lays the text out on a grid of this character width, which turns positions
    // back into columns. A form feed ends each page, so three pages split into four parts, and the
    // empty last part is removed below.
    QStringList pageTexts = run(pdfToText, {"-fixed", QString::number(pitch, 'f', 4), pdf, "-"}).split('\f');
    if (!pageTexts.isEmpty() && pageTexts.last().trimmed().isEmpty())
        pageTexts.removeLast();
    QList<QStringList> pages;
    for (const QString &page : pageTexts)
        pages.append(textLines(page.split('\n')));
    return pages;
}

} // namespace

// The printable area starts a few columns in from the paper's edge; that shift is the same for
// every line, and past it every character must stand in its own column.
void TestQtReportPrinter::pdfPagesCarryTheReportLinesColumnForColumn()
{
    if (pdfToText_.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    const QString pdf = folder_->filePath("titles.pdf");
    RecordingPrinter recorder;
    printSampleTitles(recorder);
    {
        // The inner scope destroys the printer before pdftotext opens the file.
        QtReportPrinter printer(pdf);
        printSampleTitles(printer);
    }

    const QList<QStringList> printed = pagesOf(pdfToText_, pdf);
    // The page counts are checked before first() and at() are used, since a failed QCOMPARE leaves
    // the test and an empty list is never indexed.
    QCOMPARE(printed.size(), 3);
    QCOMPARE(recorder.pages().size(), 3);
    // Blank lines are gone from the printed page but not from the recorded one, whose first text
    // is taken from index 3. If that line has 5 leading blanks and its printed form has 8, the
    // shift is 3, and every expected line is moved by 3.
    const qsizetype shift = leadingBlanks(printed.first().first()) - leadingBlanks(recorder.pages().first().at(3));
    QVERIFY(shift >= 0);
    for (qsizetype page = 0; page < printed.size(); ++page) {
        QStringList expected;
        for (const QString &line : textLines(recorder.pages().at(page)))
            expected.append(QString(shift, QLatin1Char(' ')) + line);
        QCOMPARE(printed.at(page), expected);
    }
}

void TestQtReportPrinter::fullPageIsBrokenByThePrinterItself()
{
    if (pdfToText_.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    // A sentence has at least 55 characters and a line holds at most 59, so the text comes to more
    // than 140 lines.
    QStringList sentences;
    for (int i = 1; i <= 150; ++i)
        sentences.append(QStringLiteral("Sentence %1 of a help text that is longer than any page.").arg(i));
    const QString text = sentences.join(' ');
    const QString pdf = folder_->filePath("help.pdf");
    {
        QtReportPrinter printer(pdf);
        printHelpTopic(printer, "Long topic", text);
    }

    const QList<QStringList> printed = pagesOf(pdfToText_, pdf);
    QVERIFY2(printed.size() >= 2, "the text should need more than one page");
    // The pages are joined because helpPrintoutLines knows no page breaks. Comparing one long list
    // shows that no line is lost or repeated where the printer starts a new page.
    QStringList allPrinted;
    for (const QStringList &page : printed)
        allPrinted += page;
    QStringList expected = textLines(helpPrintoutLines("Long topic", text));
    const qsizetype shift = leadingBlanks(allPrinted.first()) - leadingBlanks(expected.first());
    for (QString &line : expected)
        line.prepend(QString(shift, QLatin1Char(' ')));
    QCOMPARE(allPrinted, expected);
}

void TestQtReportPrinter::missingDefaultPrinterIsReportedBeforeAnythingIsDrawn()
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("this computer has a default printer; the test never prints on paper");
    // Construction stands outside the try block: it must succeed even without a printer, and the
    // error has to come from the first line printed.
    QtReportPrinter printer;
    try {
        printer.printLine("     List of People for Lendwise  Page #:  1");
        QFAIL("printing without a default printer should fail");
    } catch (const PrinterError &error) {
        QCOMPARE(error.reason(), PrinterError::Reason::NoDefaultPrinter);
        QCOMPARE(QString::fromUtf8(error.what()),
                 QStringLiteral("No default printer is set up on this computer, so nothing was printed."));
    }
}

void TestQtReportPrinter::unwritablePdfFileIsReportedAtTheFirstLine()
{
    // The folder in this path is never created, so the file cannot be opened for writing.
    const QString pdf = folder_->filePath("no such folder/report.pdf");
    QtReportPrinter printer(pdf);
    try {
        // Even a blank line has to start the job, so the error must already appear here.
        printer.printBlankLine();
        QFAIL("a PDF file that cannot be written should fail the job");
    } catch (const PrinterError &error) {
        QCOMPARE(error.reason(), PrinterError::Reason::JobNotStarted);
        // The message must name the file, so the user can tell which path failed.
        QVERIFY2(QString::fromUtf8(error.what()).contains(pdf), error.what());
    }
    QVERIFY(!QFile::exists(pdf));
}

// A failure in the middle of a report (a database error during the walk) unwinds past the
// printer; a half-written file must not pass for the whole report.
void TestQtReportPrinter::pdfJobInterruptedBeforeItsEndLeavesNoFile()
{
    const QString pdf = folder_->filePath("interrupted.pdf");
    {
        // The printer leaves this scope with its job still open, just as it would when an
        // exception unwinds past it, so its destructor has to do the tidying up.
        QtReportPrinter printer(pdf);
        printer.printLine("     List of People for Lendwise  Page #:  1");
        // Written under a passing name until it is whole.
        QVERIFY(QFile::exists(pdf + ".part"));
        // The final name must not exist while the job is running, so nobody can take an unfinished
        // file for the report.
        QVERIFY(!QFile::exists(pdf));
    }
    QVERIFY(!QFile::exists(pdf));
    // Both names are checked, because the partial file must be deleted and not renamed to the
    // final one.
    QVERIFY(!QFile::exists(pdf + ".part"));
}

// Drawing text needs fonts, and those need a GUI application object, which QTEST_GUILESS_MAIN does
// not provide.
QTEST_MAIN(TestQtReportPrinter)
#include "tst_qtreportprinter.moc"
