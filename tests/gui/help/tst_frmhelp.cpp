/*
 * Drives the help window by simulated clicks and keys and checks what it shows, how it treats
 * focus and size, and what it prints. Each test gets a new window from init(), built once the
 * message recorder and the printer source are in place, and cleanup() takes them down in the
 * opposite order. Choosing a topic changes the name, picture and text, which are compared with the
 * global help tables and the hidden picture labels. Printing goes through the installed source
 * into recorders that outlive the job, or into a printer that throws, after which the recorded
 * message boxes are checked.
 */
#include "gui/app/Globals.h"
#include "gui/app/WindowLauncher.h"
#include "gui/conventions/BusyPointer.h"
#include "gui/conventions/Messages.h"
#include "gui/conventions/Panel3D.h"
#include "gui/help/FrmHelp.h"
#include "gui/help/HelpTexts.h"
#include "gui/reports/PrintJob.h"
#include "gui/reports/PrinterError.h"
#include "gui/reports/RecordingPrinter.h"
#include "support/ScriptedMessages.h"
#include "support/WindowDriver.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <optional>

using namespace lw;

namespace {

// A job's printer lives only as long as the job; this one hands its lines on to a recorder the
// test keeps, so the lines can be read after the job.
class PrintsInto final : public reports::ReportPrinter {
public:
    // Keeps only a reference, so the target has to outlive the job. The recorders are members of
    // RecordingSource, which cleanup() destroys after the window.
    explicit PrintsInto(reports::RecordingPrinter &target) : target_(target) {}
    void printLine(const QString &text) override { target_.printLine(text); }
    void printBlankLine() override { target_.printBlankLine(); }
    void newPage() override { target_.newPage(); }
    void endDoc() override { target_.endDoc(); }

private:
    reports::RecordingPrinter &target_;
};

// A printer that is not there: the first thing asked of it fails.
class FailingPrinter final : public reports::ReportPrinter {
public:
    explicit FailingPrinter(QString sentence) : sentence_(std::move(sentence)) {}
    void printLine(const QString &) override { fail(); }
    void printBlankLine() override { fail(); }
    void newPage() override { fail(); }
    void endDoc() override { fail(); }

private:
    // All four printing calls end here, so a job fails at whichever it makes first. The reason is
    // NoDefaultPrinter even when this printer stands for a PDF file, so only the sentence tells
    // the two failures apart.
    [[noreturn]] void fail() const
    {
        throw reports::PrinterError(reports::PrinterError::Reason::NoDefaultPrinter, sentence_);
    }
    QString sentence_;
};

// These sentences travel inside the exception, and the tests look for them again in the text of
// the message boxes.
const QString NoPrinter = QStringLiteral("There is no default printer.");
const QString PdfRefused = QStringLiteral("The PDF file could not be written.");

// Decides anew for each job whether it succeeds, so a test can print once, set a flag and see the
// next job of the same window fail.
class RecordingSource final : public reports::PrinterSource {
public:
    std::unique_ptr<reports::ReportPrinter> defaultPrinter() override
    {
        if (defaultFails)
            return std::make_unique<FailingPrinter>(NoPrinter);
        return std::make_unique<PrintsInto>(printed);
    }
    std::unique_ptr<reports::ReportPrinter> pdfFile(const QString &fileName) override
    {
        // Kept before the failure flag is looked at, so the name is known even when the PDF is
        // refused. No file is written: the lines go to the pdf recorder.
        pdfFileName = fileName;
        if (pdfFails)
            return std::make_unique<FailingPrinter>(PdfRefused);
        return std::make_unique<PrintsInto>(pdf);
    }

    bool defaultFails = false;
    bool pdfFails = false;
    // Paper and PDF have a recorder each, so that the pages of one job can be compared with those
    // of the other.
    reports::RecordingPrinter printed;
    reports::RecordingPrinter pdf;
    QString pdfFileName;
};

// The left margin expected on the heading and on each line of printed text.
const QString TenBlanks(10, QLatin1Char(' '));

} // namespace

class TestFrmHelp : public QObject {
    Q_OBJECT

private slots:
    // QTest runs init() and cleanup() around each data row, not just around each test function, so
    // no row sees the window or the messages of the row before.
    void init();
    void cleanup();

    void openingShowsCategoriesWithItsPictureNameAndText();
    void choosingATopicShowsItsOwnTextPictureAndName_data();
    void choosingATopicShowsItsOwnTextPictureAndName();
    void opensCentredAtTheSizeItKeeps();
    void resizingTheFrameLeavesEveryControlInPlace_data();
    void resizingTheFrameLeavesEveryControlInPlace();
    void arrowKeysInTheListMoveFromTopicToTopic();
    void theTextNeverKeepsTheFocus();
    void closingAndOpeningAgainSelectsCategoriesAgain();
    void everyTextIsOneParagraphThatBreaksAtBlanks_data();
    void everyTextIsOneParagraphThatBreaksAtBlanks();
    void printPrintsTheTopicShownWithEveryWord_data();
    void printPrintsTheTopicShownWithEveryWord();
    void aFailingPrinterOffersToSaveTheSameLinesAsPdf_data();
    void aFailingPrinterOffersToSaveTheSameLinesAsPdf();

private:
    // Looks the control up in the window that init() built. The test that resets this window has
    // to search the launcher's windows itself.
    template <typename T>
    T *control(const char *name) const
    {
        return lw::test::control<T>(*window, QString::fromLatin1(name));
    }
    QListWidget *list() const { return control<QListWidget>("LstHelp"); }
    QPlainTextEdit *text() const { return control<QPlainTextEdit>("TxtDiscuss"); }
    QString topicName() const { return control<QLabel>("LabTopic")->text(); }
    QImage shownPicture() const { return control<QLabel>("ImgHelp")->pixmap().toImage(); }
    QImage heldPicture(int index) const
    {
        return window->findChild<QLabel *>(lw::FrmHelpNames::ImgHold(index))->pixmap().toImage();
    }
    // Focus and key presses depend on the window being the active one, so the tests wait for that
    // before they send any input.
    void showAndActivate()
    {
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    // Mouse events of a list belong to its viewport, and visualItemRect() gives the place in
    // viewport coordinates. Nothing here scrolls, so the row has to be in view already.
    void clickTopic(int row)
    {
        const QRect place = list()->visualItemRect(list()->item(row));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, place.center());
    }
    // The tests read the recorders straight after this call, so the whole job, message boxes
    // included, has to be over when the click returns.
    void print() { QTest::mouseClick(control<QToolButton>("CmdHelpPrint"), Qt::LeftButton); }

    // Members are destroyed from the last to the first, so the window goes before the printers and
    // messages it works with, even without cleanup().
    std::unique_ptr<test::ScriptedMessages> messages;
    std::unique_ptr<RecordingSource> printers;
    std::unique_ptr<FrmHelp> window;
};

void TestFrmHelp::init()
{
    messages = std::make_unique<test::ScriptedMessages>();
    printers = std::make_unique<RecordingSource>();
    // Only a plain pointer is handed over; the test stays the owner and has to withdraw it before
    // the source is destroyed.
    reports::setPrinterSource(printers.get());
    // The window needs no database; only the captions that start-up sets.
    globals().CompanyTitle = QString::fromLatin1(CompanyTitleText);
    globals().AppTitle = QString::fromLatin1(AppTitleText);
    // The globals outlive a window. Emptied here, they can only hold what the window of this test
    // has filled in, not what an earlier one left.
    globals().HelpTopics = {};
    globals().HelpTexts = {};
    window = std::make_unique<FrmHelp>();
}

void TestFrmHelp::cleanup()
{
    // The window goes while the source and the recorder still exist, and the global pointer is
    // cleared before the source it points to is destroyed.
    window.reset();
    reports::setPrinterSource(nullptr);
    printers.reset();
    messages.reset();
}

void TestFrmHelp::openingShowsCategoriesWithItsPictureNameAndText()
{
    showAndActivate();
    QCOMPARE(window->windowTitle(), QStringLiteral("  Help"));
    // Masks both buttons at once, so the check fails if either of them is there.
    QVERIFY(!(window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(control<Panel3D>("Panel3D1")->text(), QStringLiteral("  Topics"));
    QCOMPARE(control<Panel3D>("PnlCatCancel")->text(), QStringLiteral("Exit"));
    QCOMPARE(control<Panel3D>("PnlHelpPrint")->text(), QStringLiteral("Print"));
    QCOMPARE(control<QLabel>("Label1")->text(),
             QStringLiteral("Click once on any of the topics in the topics list to read the corresponding help text. "
                            "The print button prints a hardcopy of the help text currently displayed. Click on "
                            "Cancel/Exit to exit this screen."));

    // The order matters as much as the names, because the position is the key to everything else.
    // Setup at position 3 is row 3, carries 3 as its user data, and has entry 3 in both global
    // tables and held picture 3.
    const QStringList names{QStringLiteral("Categories"), QStringLiteral("People"), QStringLiteral("Titles"),
                            QStringLiteral("Setup"), QStringLiteral("Database"), QStringLiteral("Versions"),
                            QStringLiteral("Overdue and reminders"), QStringLiteral("History"), QStringLiteral("Reservations"), QStringLiteral("Find"),
                            QStringLiteral("Statistics"), QStringLiteral("Labels"),
                            QStringLiteral("Import and export"), QStringLiteral("Backup and restore")};
    QCOMPARE(list()->count(), names.size());
    for (int i = 0; i < names.size(); ++i) {
        QCOMPARE(list()->item(i)->text(), names[i]);
        QCOMPARE(list()->item(i)->data(Qt::UserRole).toInt(), i);
        QCOMPARE(globals().HelpTopics[static_cast<std::size_t>(i)], names[i]);
        QVERIFY(!globals().HelpTexts[static_cast<std::size_t>(i)].isEmpty());
        // isHidden() asks whether the label itself was hidden, whereas isVisible() would also
        // depend on its parents.
        QVERIFY(window->findChild<QLabel *>(lw::FrmHelpNames::ImgHold(i))->isHidden());
    }

    QCOMPARE(list()->selectedItems().size(), 1);
    QCOMPARE(list()->currentRow(), 0);
    QCOMPARE(topicName(), QStringLiteral("Categories"));
    QCOMPARE(text()->toPlainText(), globals().HelpTexts[0]);
    // Two null images compare equal, so without this check the next line would also pass with no
    // picture loaded at all.
    QVERIFY(!shownPicture().isNull());
    QCOMPARE(shownPicture(), heldPicture(0));
    QCOMPARE(QApplication::focusWidget(), list());
}

// Centred by the frame the window is shown in, once its controls have taken their final size.
void TestFrmHelp::opensCentredAtTheSizeItKeeps()
{
    // Taken before the window is shown, so that any later change of size by showing it is noticed.
    const QSize loaded = window->size();
    showAndActivate();
    QCoreApplication::processEvents();
    QCOMPARE(window->size(), loaded);
    // The test platform frames its windows too, so the frame is not the window's own size.
    const QRect frame = window->frameGeometry();
    QVERIFY(frame.width() > loaded.width());
    const QRect screen = window->screen()->geometry();
    // The frame is what gets centred. On a screen 800 wide, a window of 400 in a frame of 408 has
    // its frame at 196; reckoning with the window alone would put it at 200. The screen's own
    // origin is not added, so the sums suit a screen that starts at 0, 0.
    QCOMPARE(frame.left(), (screen.width() - frame.width()) / 2);
    QCOMPARE(frame.top(), (screen.height() - frame.height()) / 2);
}

void TestFrmHelp::resizingTheFrameLeavesEveryControlInPlace_data()
{
    // The value is added to the size the window opens with, so the rows hold whatever that size
    // is.
    QTest::addColumn<QSize>("change");
    QTest::newRow("smaller than it opens") << QSize(-300, -200);
    QTest::newRow("larger") << QSize(200, 150);
}

void TestFrmHelp::resizingTheFrameLeavesEveryControlInPlace()
{
    QFETCH(QSize, change);
    showAndActivate();
    const char *const names[] = {"Panel3D1", "LstHelp", "Panel3D2", "ImgHelp", "LabTopic", "TxtDiscuss",
                                 "CmdHelpExit", "PnlCatCancel", "CmdHelpPrint", "PnlHelpPrint", "Label1"};
    // Positions are mapped to the window because a control may sit inside a panel. Its position
    // within the panel would stay the same even if the panel itself moved.
    const auto places = [&] {
        QList<QRect> found;
        for (const char *name : names) {
            const QWidget *shown = control<QWidget>(name);
            found.append(QRect(shown->mapTo(window.get(), QPoint(0, 0)), shown->size()));
        }
        return found;
    };
    const QList<QRect> before = places();
    const QSize wanted = window->size() + change;

    window->resize(wanted);
    QCoreApplication::processEvents();

    // Checked first, because controls that stayed put would prove nothing if the window had
    // refused the new size.
    QCOMPARE(window->size(), wanted);
    QCOMPARE(places(), before);
}

void TestFrmHelp::choosingATopicShowsItsOwnTextPictureAndName_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    // A phrase expected in this topic's text. It ties the row to its content, which a comparison
    // with the global table alone cannot do.
    QTest::addColumn<QString>("mentions");

    QTest::newRow("Categories") << 0 << QStringLiteral("Categories") << QStringLiteral("\"All Categories\"");
    QTest::newRow("People") << 1 << QStringLiteral("People") << QStringLiteral("cannot be deleted");
    QTest::newRow("Titles") << 2 << QStringLiteral("Titles") << QStringLiteral("Check-Out");
    QTest::newRow("Setup") << 3 << QStringLiteral("Setup") << QStringLiteral("9 characters");
    QTest::newRow("Database") << 4 << QStringLiteral("Database") << QStringLiteral("PRAGMA integrity_check");
    QTest::newRow("Versions") << 5 << QStringLiteral("Versions") << QStringLiteral("Version 2.00");
    // Rows count from zero, so the twelfth topic is row 11.
    QTest::newRow("Labels") << 11 << QStringLiteral("Labels") << QStringLiteral("First free label");
}

void TestFrmHelp::choosingATopicShowsItsOwnTextPictureAndName()
{
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(QString, mentions);
    showAndActivate();
    // Start from another topic, so each part shown has to change.
    list()->setCurrentRow((row + 3) % list()->count());
    // With fourteen topics, Categories starts from row 3 and Labels from row 0, since (11 + 3) %
    // 14 is 0. The remainder keeps the start inside the list.
    QVERIFY(topicName() != name);

    clickTopic(row);

    QCOMPARE(topicName(), name);
    QCOMPARE(text()->toPlainText(), globals().HelpTexts[static_cast<std::size_t>(row)]);
    // The window fills the global table itself, so a text stored under the wrong topic would pass
    // the line above; the phrase catches it.
    QVERIFY2(text()->toPlainText().contains(mentions), qPrintable(mentions));
    QCOMPARE(shownPicture(), heldPicture(row));
    // Matching its own held picture would say little if two topics shared one, so the picture is
    // also compared with those of the other topics.
    for (int other = 0; other < list()->count(); ++other) {
        if (other != row)
            QVERIFY2(shownPicture() != heldPicture(other), "every topic has a picture of its own");
    }
}

// Goes from row 0 to 1 with Down, to the last row with End and back one with Up, which is why the
// final text is found at HelpTopicCount - 2. Both ends of the list are reached without the mouse.
void TestFrmHelp::arrowKeysInTheListMoveFromTopicToTopic()
{
    showAndActivate();
    QTest::keyClick(list(), Qt::Key_Down);
    QCOMPARE(topicName(), QStringLiteral("People"));
    QCOMPARE(shownPicture(), heldPicture(1));
    QTest::keyClick(list(), Qt::Key_End);
    QCOMPARE(topicName(), QStringLiteral("Backup and restore"));
    QTest::keyClick(list(), Qt::Key_Up);
    QCOMPARE(topicName(), QStringLiteral("Import and export"));
    QCOMPARE(text()->toPlainText(), globals().HelpTexts[HelpTopicCount - 2]);
}

void TestFrmHelp::theTextNeverKeepsTheFocus()
{
    showAndActivate();
    QCOMPARE(QApplication::focusWidget(), list());

    QTest::mouseClick(text()->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    // The focus may come back only through a later event, so the check is repeated while events
    // are processed instead of being made once.
    QTRY_COMPARE(QApplication::focusWidget(), list());

    QTest::keyClick(list(), Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), list());

    // What is typed after the click reaches the list, not the text.
    QTest::mouseClick(text()->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QTRY_COMPARE(QApplication::focusWidget(), list());
    // Sent to whichever widget has the focus, not to list() by name. Otherwise the key would reach
    // the list even if the text had kept the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(topicName(), QStringLiteral("People"));
    QCOMPARE(text()->toPlainText(), globals().HelpTexts[1]);
}

void TestFrmHelp::closingAndOpeningAgainSelectsCategoriesAgain()
{
    // The window from init() is not needed here: both windows of this test come from the launcher,
    // as they do in the application.
    window.reset();
    WindowLauncher launcher;
    launcher.registerWindow(WorkingWindow::Help, [] { return new FrmHelp; });

    QPointer<QWidget> first = launcher.show(WorkingWindow::Help);
    QVERIFY(first);
    auto *firstList = first->findChild<QListWidget *>(lw::FrmHelpNames::LstHelp);
    // Leaves the first topic, so that finding Categories in the second window shows a fresh start
    // and not a selection that never changed.
    firstList->setCurrentRow(3);
    QCOMPARE(first->findChild<QLabel *>(lw::FrmHelpNames::LabTopic)->text(), QStringLiteral("Setup"));

    QTest::mouseClick(first->findChild<QToolButton *>(lw::FrmHelpNames::CmdHelpExit), Qt::LeftButton);
    // The pointer turns null only when the window is destroyed, so hiding it on Exit would not be
    // enough. The deletion may wait for the event loop, hence the repeated check.
    QTRY_VERIFY(first.isNull());

    QWidget *second = launcher.show(WorkingWindow::Help);
    QVERIFY(second);
    auto *secondList = second->findChild<QListWidget *>(lw::FrmHelpNames::LstHelp);
    QCOMPARE(secondList->count(), int(HelpTopicCount));
    QCOMPARE(secondList->currentRow(), 0);
    QCOMPARE(second->findChild<QLabel *>(lw::FrmHelpNames::LabTopic)->text(), QStringLiteral("Categories"));
    QCOMPARE(second->findChild<QPlainTextEdit *>(lw::FrmHelpNames::TxtDiscuss)->toPlainText(), globals().HelpTexts[0]);
}

void TestFrmHelp::everyTextIsOneParagraphThatBreaksAtBlanks_data()
{
    QTest::addColumn<QString>("paragraph");
    // QTest calls data functions before init(), when there is no window to fill the globals, so
    // the rows are taken from the topic table itself.
    for (const HelpTopic &topic : helpTopics())
        QTest::newRow(qPrintable(topic.name)) << topic.text;
}

void TestFrmHelp::everyTextIsOneParagraphThatBreaksAtBlanks()
{
    QFETCH(QString, paragraph);
    QVERIFY(!paragraph.trimmed().isEmpty());
    QVERIFY(!paragraph.contains(QLatin1Char('\n')) && !paragraph.contains(QLatin1Char('\r')));
    QVERIFY(!paragraph.contains(QLatin1Char('\t')));
    // Printed text has room for 59 characters after the margin, as the print test checks. A run of
    // 59 without a blank still fits on a line; one of 60 could not be broken at a blank.
    const QRegularExpression longRun(QStringLiteral("[^ ]{60,}"));
    QVERIFY2(!longRun.match(paragraph).hasMatch(), qPrintable(longRun.match(paragraph).captured()));
}

void TestFrmHelp::printPrintsTheTopicShownWithEveryWord_data()
{
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < HelpTopicCount; ++i)
        QTest::newRow(qPrintable(helpTopics()[i].name)) << static_cast<int>(i);
}

// Takes the printed page apart: four empty lines, the heading, an empty line, the text and a
// closing empty line. The words of the text are then collected and compared with those on the
// screen.
void TestFrmHelp::printPrintsTheTopicShownWithEveryWord()
{
    QFETCH(int, row);
    showAndActivate();
    list()->setCurrentRow(row);
    const QString name = topicName();
    const QString paragraph = text()->toPlainText();

    print();

    QVERIFY(messages->shown().isEmpty());
    QVERIFY(printers->printed.ended());
    QCOMPARE(printers->printed.pages().size(), 1);
    const QStringList lines = printers->printed.pages().first();
    // Seven lines are taken by the frame around the text, so an eighth means that at least one
    // line of text was printed.
    QVERIFY(lines.size() > 7);
    QCOMPARE(lines.mid(0, 4), QStringList(4, QString()));
    // The name is filled up with blanks to 60 characters after the margin. Setup has 5 letters and
    // gets 55 blanks, which makes a line of 70.
    QCOMPARE(lines[4], TenBlanks + name + QString(60 - name.size(), QLatin1Char(' ')));
    QCOMPARE(lines[5], QString());
    QCOMPARE(lines.last(), QString());

    QStringList printedWords;
    // Skips the six lines before the text and the empty one after it. Of 12 lines, mid(6, 5) takes
    // those at 6 to 10.
    for (const QString &line : lines.mid(6, lines.size() - 7)) {
        QVERIFY2(line.startsWith(TenBlanks) && line.at(10) != QLatin1Char(' '), qPrintable(line));
        // A wrapped line holds at most 59 characters after the margin, and the blank it was broken
        // at is dropped.
        QVERIFY2(line.size() <= 10 + 59 && !line.endsWith(QLatin1Char(' ')), qPrintable(line));
        printedWords += line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    // Compares words in their order, so one that is lost, doubled or cut in two at a line end
    // fails, while the number of blanks between words does not matter.
    QCOMPARE(printedWords, paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts));
    QVERIFY(!isPointerBusy());
}

void TestFrmHelp::aFailingPrinterOffersToSaveTheSameLinesAsPdf_data()
{
    QTest::addColumn<qint16>("answer");
    // An empty optional stands for a cancelled file dialog, which an empty file name could not
    // express as plainly.
    QTest::addColumn<std::optional<QString>>("chosenFile");
    QTest::addColumn<bool>("pdfFails");
    QTest::addColumn<bool>("savedAsPdf");
    QTest::addColumn<QString>("stopText");

    const std::optional<QString> file = QStringLiteral("/tmp/Lendwise help.pdf");
    // A file is scripted although the answer is No; that it is not used shows in the single
    // message and the PDF left without an end.
    QTest::newRow("declined") << qint16(AnswerNo) << file << false << false << QString();
    QTest::newRow("file dialog cancelled") << qint16(AnswerYes) << std::optional<QString>() << false << false << QString();
    QTest::newRow("saved as PDF") << qint16(AnswerYes) << file << false << true << QString();
    QTest::newRow("PDF cannot be written") << qint16(AnswerYes) << file << true << false << PdfRefused;
}

void TestFrmHelp::aFailingPrinterOffersToSaveTheSameLinesAsPdf()
{
    QFETCH(qint16, answer);
    QFETCH(std::optional<QString>, chosenFile);
    QFETCH(bool, pdfFails);
    QFETCH(bool, savedAsPdf);
    QFETCH(QString, stopText);
    showAndActivate();
    // One job on a working printer first, to have the page that the PDF must match line for line.
    list()->setCurrentRow(4);
    print();
    const QStringList onPaper = printers->printed.pages().first();

    // Set only now, since the reference job above needed the printer to work.
    printers->defaultFails = true;
    printers->pdfFails = pdfFails;
    // The answers are queued before the click, because the boxes come up while the click is still
    // being handled.
    messages->answerNext(answer);
    messages->chooseFileNext(chosenFile);
    print();

    QVERIFY(!messages->shown().isEmpty());
    const test::ScriptedMessages::Shown offer = messages->shown().first();
    QCOMPARE(offer.kind, MessageKind::StopQuestion);
    QCOMPARE(offer.caption, QStringLiteral("Lendwise - 32 Bit"));
    QVERIFY2(offer.text.startsWith(NoPrinter) && offer.text.contains(QStringLiteral("PDF")), qPrintable(offer.text));

    // The PDF counts as saved only if its job was brought to an end; declining, cancelling and a
    // refused file all leave it open.
    QCOMPARE(printers->pdf.ended(), savedAsPdf);
    if (savedAsPdf) {
        QCOMPARE(printers->pdfFileName, *chosenFile);
        QCOMPARE(printers->pdf.pages(), QList<QStringList>{onPaper});
    }
    // Three rows have no stop text: declining and cancelling end with the offer alone, while
    // saving adds a notice. The fourth shows the offer and then a stop message with the sentence
    // of the PDF failure.
    if (stopText.isEmpty()) {
        // A report saved instead of printed says where it went.
        QCOMPARE(messages->shown().size(), savedAsPdf ? 2 : 1);
        if (savedAsPdf)
            QVERIFY2(messages->last().kind == MessageKind::Notice && messages->last().text.contains(*chosenFile),
                     qPrintable(messages->last().text));
    } else {
        QCOMPARE(messages->shown().size(), 2);
        QCOMPARE(messages->last().kind, MessageKind::Stop);
        QCOMPARE(messages->last().caption, QStringLiteral("Lendwise - 32 Bit"));
        QVERIFY2(messages->last().text.contains(stopText), qPrintable(messages->last().text));
    }
    // The busy pointer has to be taken back on each of these paths, also when a printer throws in
    // the middle of a job.
    QVERIFY(!isPointerBusy());
}

// The test class is declared in this source file, so the moc output has to be included below for
// its slots to be found.
QTEST_MAIN(TestFrmHelp)
#include "tst_frmhelp.moc"
