/*
 * Clicks the print and preview buttons of the working windows and checks what reaches the printer,
 * the screen or the disk. Each test starts from a small database, scripted answers to messages and
 * a launcher with the windows registered. Two tests put a RecordingPrinterSource in place of real
 * printing, one to compare a preview with a printout and one to cancel a PDF job halfway; the
 * third lets the real preview dialog open.
 */
#include "gui/app/WindowLauncher.h"
#include "support/AppTestDatabase.h"
#include "support/RecordingPrinterSource.h"
#include "support/ScriptedMessages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QPrintPreviewWidget>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace lw;

Q_DECLARE_METATYPE(lw::WorkingWindow)

class TestPreviews : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void previewShowsThePagesPrintWouldPrint_data();
    void previewShowsThePagesPrintWouldPrint();
    void thePreviewDrawsThePagesOnTheScreen();
    void aCancelledPrintoutLeavesNoFile();

private:
    void click(QWidget *window, const QStringList &buttons);

    // init fills these anew for each test and each data row, so people added or answers queued by
    // one test don't reach the next.
    std::unique_ptr<test::AppTestDatabase> db_;
    std::unique_ptr<test::ScriptedMessages> messages_;
    std::unique_ptr<WindowLauncher> launcher_;
};

void TestPreviews::init()
{
    db_ = std::make_unique<test::AppTestDatabase>();
    messages_ = std::make_unique<test::ScriptedMessages>();
    db_->addCategory(QStringLiteral("Books"));
    db_->addTitle(QStringLiteral("Dune"), QStringLiteral("Books"), {{QStringLiteral("Status"), QStringLiteral("In")}});
    db_->addPerson(QStringLiteral("Ann"), QStringLiteral("Lee"));
    launcher_ = std::make_unique<WindowLauncher>();
    registerWorkingWindows(*launcher_);
}

void TestPreviews::cleanup()
{
    // Taken down in the reverse of the order in init, so the launcher goes while the database and
    // the scripted messages still exist.
    launcher_.reset();
    messages_.reset();
    db_.reset();
}

void TestPreviews::click(QWidget *window, const QStringList &buttons)
{
    // Each button is looked up only when its turn comes, because an earlier click may be what
    // makes it visible, as with CmdPeoPrint before CmdPrintGo.
    for (const QString &name : buttons) {
        auto *button = window->findChild<QAbstractButton *>(name);
        QVERIFY2(button && button->isVisible(), qPrintable(name));
        button->click();
    }
}

void TestPreviews::previewShowsThePagesPrintWouldPrint_data()
{
    QTest::addColumn<WorkingWindow>("which");
    QTest::addColumn<QStringList>("print");
    QTest::addColumn<QStringList>("preview");
    // Titles and people need a second click to start the job, while categories and help start it
    // with the first.
    QTest::newRow("titles") << WorkingWindow::Titles << QStringList{QStringLiteral("CmdTitPrint"), QStringLiteral("CmdPrintGo")}
                            << QStringList{QStringLiteral("CmdTitPreview"), QStringLiteral("CmdPrintPreview")};
    QTest::newRow("people") << WorkingWindow::People << QStringList{QStringLiteral("CmdPeoPrint"), QStringLiteral("CmdPrintGo")}
                            << QStringList{QStringLiteral("CmdPeoPreview"), QStringLiteral("CmdPrintPreview")};
    QTest::newRow("categories") << WorkingWindow::Categories << QStringList{QStringLiteral("CmdCatPrint")}
                                << QStringList{QStringLiteral("CmdCatPreview")};
    QTest::newRow("help") << WorkingWindow::Help << QStringList{QStringLiteral("CmdHelpPrint")}
                          << QStringList{QStringLiteral("CmdHelpPreview")};
}

void TestPreviews::previewShowsThePagesPrintWouldPrint()
{
    QFETCH(WorkingWindow, which);
    QFETCH(QStringList, print);
    QFETCH(QStringList, preview);
    // Nothing receives this object as an argument; it takes effect by existing, so it must be
    // created before the first click.
    test::RecordingPrinterSource printers;
    QWidget *window = launcher_->show(which);
    // The preview comes first, so its job is at index 0 and the printout's at index 1.
    click(window, preview);
    click(window, print);
    QCOMPARE(printers.previews(), 1);
    QCOMPARE(printers.jobs().size(), size_t(2));
    // Two empty printouts would be equal too, so the comparison below needs this check first.
    QVERIFY(!printers.jobs()[0]->pages().isEmpty());
    QCOMPARE(printers.jobs()[0]->pages(), printers.jobs()[1]->pages());
    QVERIFY(messages_->shown().isEmpty());
}

void TestPreviews::thePreviewDrawsThePagesOnTheScreen()
{
    QWidget *window = launcher_->show(WorkingWindow::Categories);
    int pages = -1;
    // The preview dialog is modal and holds up the click that opens it. The timer is therefore
    // started beforehand and fires inside the dialog's own event loop, where it reads the page
    // count and closes the dialog so that click can return. If no dialog is active, pages keeps
    // its -1 and the test fails.
    QTimer::singleShot(0, window, [&] {
        auto *dialog = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        pages = dialog->findChild<QPrintPreviewWidget *>()->pageCount();
        dialog->reject();
    });
    click(window, {QStringLiteral("CmdCatPreview")});
    QCOMPARE(pages, 1);
    QVERIFY(messages_->shown().isEmpty());
}

void TestPreviews::aCancelledPrintoutLeavesNoFile()
{
    // With Ann Lee from init that makes 41 people, at two lines or more each, so the list is well
    // past its 30th line before it ends.
    for (int i = 0; i < 40; ++i)
        db_->addPerson(QStringLiteral("First%1").arg(i), QStringLiteral("Last%1").arg(i));
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("people.pdf"));
    QFile earlier(pdf);
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("an earlier file");
    earlier.close();

    test::RecordingPrinterSource printers;
    printers.withoutDefaultPrinter();
    printers.writePdfFiles();
    // Both answers are queued ahead of the click, since the questions come up while the click is
    // still running.
    messages_->answerNext(AnswerYes);
    messages_->chooseFileNext(pdf);
    QWidget *window = launcher_->show(WorkingWindow::People);
    int lines = 0;
    // Cancel is clicked once the printout is well under way.
    printers.atEveryLine = [&] {
        if (++lines == 30)
            window->findChild<QProgressDialog *>(QStringLiteral("DlgProgress"))->cancel();
    };
    click(window, {QStringLiteral("CmdPeoPrint"), QStringLiteral("CmdPrintGo")});
    QCOMPARE(printers.pdfFileNames(), QStringList{pdf});
    QVERIFY(lines < 200);
    // The full listing is compared, so a partial file left beside the earlier one would fail the
    // test; reading the earlier file back then shows that it was not overwritten.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("people.pdf")});
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    QCOMPARE(earlier.readAll(), QByteArray("an earlier file"));
    // The panel stays, so the user may print again.
    QVERIFY(window->findChild<QWidget *>(QStringLiteral("PnlPrintOption"))->isVisible());
}

// Widgets need a QApplication, which QTEST_GUILESS_MAIN would not create.
QTEST_MAIN(TestPreviews)
#include "tst_previews.moc"
