/*
 * Tests the window that prints barcode labels for titles and cards for people, from the menu
 * action to what a scanner reads off the page. Before each test, init builds a small database, a
 * fixed day, scripted answers and a recording printer, then the main window on top of them. Some
 * tests compare the labels the recording printer noted as text. Others have a PDF written and pass
 * it through pdftoppm, zbarimg or pdftotext, skipping when a program they look for is not
 * installed. One takes the recording printer away to reach Qt's own preview dialog.
 */
#include "gui/app/FrmMain.h"
#include "gui/labels/FrmLabels.h"
#include "gui/reports/LabelSheet.h"
#include "support/AppTestDatabase.h"
#include "support/FixedClock.h"
#include "support/RecordingPrinterSource.h"
#include "support/ScriptedMessages.h"
#include "support/WindowDriver.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

#include <memory>

using namespace lw;
namespace Names = lw::FrmLabelsNames;

namespace {

// Fine enough for the bars of a short code, coarse enough to stay quick; the longest codes have
// bars of 0.15 mm, which want the resolution of an office printer.
constexpr int Dpi = 300;
// A bar of 0.15 mm is about 3.5 pixels wide at 600 dpi, but only 1.8 at 300, too few to tell bars
// and gaps apart reliably. Pages have four times the pixels, so only the test with the longest
// code asks for it.
constexpr int PrinterDpi = 600;

// Passes the arguments as a list without a shell, so paths with spaces need no quoting. Only
// standard output comes back; a program that cannot be started gives an empty string, which the
// callers' comparisons then meet as missing codes or text.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Every Code 128 symbol zbarimg finds in each file, by file name.
QHash<QString, QStringList> scan(const QString &zbarimg, const QStringList &files)
{
    // A file without any symbol gets no entry here, so a lookup with value() yields an empty list
    // for it.
    QHash<QString, QStringList> found;
    QXmlStreamReader xml(run(zbarimg, QStringList{QStringLiteral("--xml"), QStringLiteral("-q")} + files));
    QString source;
    QString type;
    // readNextStartElement returns false at each closing tag too, so false only means going on to
    // the next element. The loop ends at the end of the document or at an error, which covers
    // empty output.
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        // The source element encloses its symbols and a symbol its data, so source and type are
        // already set when the text is reached. The type stays in the result, as in "CODE-128:T4",
        // so a label read as another kind of symbol does not compare equal.
        if (xml.name() == QLatin1String("source"))
            source = QFileInfo(xml.attributes().value(QStringLiteral("href")).toString()).fileName();
        else if (xml.name() == QLatin1String("symbol"))
            type = xml.attributes().value(QStringLiteral("type")).toString();
        else if (xml.name() == QLatin1String("data"))
            found[source].append(type + QLatin1Char(':') + xml.readElementText());
    }
    return found;
}

} // namespace

class TestFrmLabels : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around each test, and around each row when the slot of the
    // same name ending in _data supplies rows. No titles, messages or jobs carry over from one row
    // to the next.
    void init();
    void cleanup();

    void everyLabelOfAPrintedSheetScansAsItsCode_data();
    void everyLabelOfAPrintedSheetScansAsItsCode();
    void cardsCarryTheCompanyTheNameAndThePersonsCode();
    void aTitleTooLongForItsLabelIsShortenedAndTheRestIsPrintedWhole();
    void theRowsAreTheChosenOnes_data();
    void theRowsAreTheChosenOnes();
    void aChoiceThatCannotBePrintedIsRefusedBeforeAnyJob_data();
    void aChoiceThatCannotBePrintedIsRefusedBeforeAnyJob();
    void aCodeCode128CannotCarryStopsTheJobBeforeAnySheet();
    void whatDoesNotApplyIsOff();
    void thePreviewShowsTheLabelsThePrintoutPrints();
    void thePrintPreviewShowsEachLabelOfARollOnAPageOfItsSize();

private:
    QWidget *openLabels();
    // Prints from the window into a PDF file, the way out offered when there is no printer.
    QString printToPdf(QWidget *window);
    // What a scanner reads on each label place of each page, "" where it reads nothing.
    QList<QStringList> scannedPlaces(const QString &pdf, const reports::LabelSheet &sheet, int dpi = Dpi);
    QString pdfText(const QString &pdf);

    // Declared in the order init fills them. The main window comes last, so it is also destroyed
    // first should cleanup not get to run, while the things it works with still exist.
    std::unique_ptr<test::AppTestDatabase> db;
    std::unique_ptr<test::ScriptedMessages> messages;
    std::unique_ptr<test::FixedClock> clock;
    std::unique_ptr<test::RecordingPrinterSource> printers;
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<FrmMain> main;
    // The ids of Book 1 to Book 3 in that order, with the id of the single tape in the next field.
    // The expected codes rely on a new database numbering them 1 to 4.
    QList<qint64> books;
    qint64 tapes = 0;
};

void TestFrmLabels::init()
{
    // The database, the scripted messages, the clock and the printer source stand before the main
    // window is made at the end, so the window meets them from its first moment.
    db = std::make_unique<test::AppTestDatabase>();
    messages = std::make_unique<test::ScriptedMessages>();
    clock = std::make_unique<test::FixedClock>(QDate(2026, 12, 20));
    printers = std::make_unique<test::RecordingPrinterSource>();
    printers->writePdfFiles();
    folder = std::make_unique<QTemporaryDir>();
    // The categories go in before the titles that name them.
    db->addCategory(QStringLiteral("Books"));
    db->addCategory(QStringLiteral("Tapes"));
    db->execute(QStringLiteral("UPDATE Lab SET CompanyName = 'Acme Tools'"));
    books.clear();
    for (int i = 1; i <= 3; ++i)
        books.append(db->addTitle(QStringLiteral("Book %1").arg(i), QStringLiteral("Books")));
    tapes = db->addTitle(QStringLiteral("Tape"), QStringLiteral("Tapes"));
    // Book 1 is from before the day of adding was kept.
    db->execute(QStringLiteral("UPDATE Tit SET Added = '2026-12-01' WHERE TitleName = 'Book 2'"));
    // The 19th is the day the test of the chosen rows asks for, so Book 3 shows that the day
    // itself counts as "since". Book 2 lies well before it and the tape one day after.
    db->execute(QStringLiteral("UPDATE Tit SET Added = '2026-12-19' WHERE TitleName = 'Book 3'"));
    db->execute(QStringLiteral("UPDATE Tit SET Added = '2026-12-20' WHERE TitleName = 'Tape'"));
    main = std::make_unique<FrmMain>();
}

void TestFrmLabels::cleanup()
{
    // Windows go first, because they may still use the database and the other helpers; after that
    // the helpers go in the reverse of the order in init. Windows that are not children of the
    // main window are deleted by the loop. A printer source that a test has already reset is
    // simply null here.
    main.reset();
    for (QWidget *window : QApplication::topLevelWidgets())
        delete window;
    folder.reset();
    printers.reset();
    clock.reset();
    messages.reset();
    db.reset();
}

QWidget *TestFrmLabels::openLabels()
{
    // The way in is the menu action a user would take, so its connection is tested as well.
    // QVERIFY cannot be used in a function that returns a value, so a null window is handed back
    // and each test checks it.
    main->findChild<QAction *>(FrmMainNames::MnuFileLabels)->trigger();
    QWidget *window = main->launcher().openWindow(WorkingWindow::Labels);
    if (window)
        test::showWindow(*window);
    return window;
}

QString TestFrmLabels::printToPdf(QWidget *window)
{
    const QString pdf = folder->filePath(QStringLiteral("labels.pdf"));
    // An earlier file of this name has to go first, otherwise the check at the end could take it
    // for the result of this run.
    QFile::remove(pdf);
    printers->withoutDefaultPrinter();
    // The yes to printing without a printer and the file name are both scripted before the click,
    // because the file is looked for as soon as the click returns. An empty path tells the caller
    // that nothing was written.
    messages->answerNext(AnswerYes);
    messages->chooseFileNext(pdf);
    test::click(*window, Names::CmdLabelsPrint);
    return QFile::exists(pdf) ? pdf : QString();
}

QList<QStringList> TestFrmLabels::scannedPlaces(const QString &pdf, const reports::LabelSheet &sheet, int dpi)
{
    // This is the prefix of the page images: pdftoppm adds a dash and the page number. It pads the
    // numbers to equal width, so sorting by name gives the order of the pages.
    const QString pages = folder->filePath(QStringLiteral("page"));
    run(QStandardPaths::findExecutable(QStringLiteral("pdftoppm")),
        {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"), QStringLiteral("-png"), pdf, pages});
    const QStringList pageFiles = QDir(folder->path()).entryList({QStringLiteral("page-*.png")}, QDir::Files, QDir::Name);
    // An inch is 25.4 mm, so 300 dpi makes about 11.8 pixels per millimetre, and a label 62 mm
    // wide is cut out about 732 pixels wide.
    const qreal pixelsPerMm = dpi / 25.4;
    // A whole page at the printer's resolution is larger than Qt reads by default.
    QImageReader::setAllocationLimit(512);
    QStringList crops;
    // Each label place is cut into a picture of its own, because a scan of the whole page would
    // give the codes without telling which place they stand on. The file name carries page and
    // slot, both from 0, and is the key for finding the result again.
    for (int page = 0; page < pageFiles.size(); ++page) {
        const QImage image(folder->filePath(pageFiles.at(page)));
        for (int slot = 0; slot < sheet.labelsPerSheet(); ++slot) {
            const QRectF mm = sheet.labelRect(slot);
            const QRect place(QPointF(mm.topLeft() * pixelsPerMm).toPoint(), QSizeF(mm.size() * pixelsPerMm).toSize());
            crops.append(folder->filePath(QStringLiteral("crop-%1-%2.png").arg(page).arg(slot)));
            image.copy(place).save(crops.last());
        }
        // The page image is no longer needed once it is cut up, and removing it keeps it out of
        // the listing if the same test scans a second PDF.
        QFile::remove(folder->filePath(pageFiles.at(page)));
    }
    // All cuts go to zbarimg in one call, which saves starting the program once for each label.
    const QHash<QString, QStringList> found = scan(QStandardPaths::findExecutable(QStringLiteral("zbarimg")), crops);
    QList<QStringList> places;
    // Walks pages and slots just as the cutting loop did, so the lists line up with the sheet. Two
    // symbols in one place are joined with a plus sign and so cannot pass for a single code.
    for (int page = 0; page < pageFiles.size(); ++page) {
        places.append(QStringList{});
        for (int slot = 0; slot < sheet.labelsPerSheet(); ++slot)
            places.last().append(found.value(QStringLiteral("crop-%1-%2.png").arg(page).arg(slot)).join(QLatin1Char('+')));
    }
    return places;
}

QString TestFrmLabels::pdfText(const QString &pdf)
{
    // The dash as output file makes pdftotext write to standard output, where run picks the text
    // up.
    return run(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {pdf, QStringLiteral("-")});
}

void TestFrmLabels::everyLabelOfAPrintedSheetScansAsItsCode_data()
{
    // The sheet is an index into labelSheets(), while firstFree counts places from 1, left to
    // right and then down. On a sheet three labels wide, place 4 is therefore the start of the
    // second row.
    QTest::addColumn<int>("sheet");
    QTest::addColumn<int>("firstFree");
    QTest::newRow("A4 3 x 8, a fresh sheet and one label on the next") << 0 << 1;
    QTest::newRow("A4 3 x 8, from the fifth label") << 0 << 5;
    QTest::newRow("A4 3 x 7, from the last label") << 1 << 21;
    QTest::newRow("US Letter 3 x 10, from the second row") << 2 << 4;
    QTest::newRow("roll, one label a page") << 3 << 1;
}

// Each sheet is filled with one title more than it holds from the first free place, so the
// run goes on at the top left of a second sheet.
void TestFrmLabels::everyLabelOfAPrintedSheetScansAsItsCode()
{
    QFETCH(int, sheet);
    QFETCH(int, firstFree);
    // Without these programs the scan would come back empty and look like a printing fault, so the
    // test is skipped instead.
    if (QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QSKIP("zbarimg (zbar-tools) or pdftoppm (poppler-utils) is not installed");
    const reports::LabelSheet &layout = reports::labelSheets().at(sheet);
    const int perSheet = layout.labelsPerSheet();
    // With 24 labels and the fifth place free first, 24 - 4 + 1 makes 21 titles: 20 fill places 5
    // to 24 and the last goes to the next sheet. As firstFree is at most perSheet, there are
    // always at least two titles, which the two special codes below need.
    const int count = perSheet - (firstFree - 1) + 1;
    QList<qint64> numbers = books;
    numbers.append(tapes);
    // Adds titles only when the four from init are too few. The last place of a sheet of 21 needs
    // just two, so there Book 3 and the tape are used.
    while (numbers.size() < count)
        numbers.append(db->addTitle(QStringLiteral("More %1").arg(numbers.size()), QStringLiteral("Books")));
    // The newest titles, as after a delivery.
    numbers = numbers.mid(numbers.size() - count);
    // Two of them carry codes of their own: an ISBN, and an asset tag in letters.
    db->execute(QStringLiteral("UPDATE Tit SET Barcode = '9780306406157' WHERE TitID = %1").arg(numbers.at(0)));
    db->execute(QStringLiteral("UPDATE Tit SET Barcode = 'IT-00042' WHERE TitID = %1").arg(numbers.at(1)));
    QStringList codes{QStringLiteral("CODE-128:9780306406157"), QStringLiteral("CODE-128:IT-00042")};
    // Titles without a barcode of their own get the letter T and their number as code, such as T4.
    for (qint64 titId : numbers.mid(2))
        codes.append(QStringLiteral("CODE-128:T%1").arg(titId));
    // Starts with two sheets of empty places, so the places before the first free one, and those
    // after the last label, must scan as nothing.
    QList<QStringList> expected(2, QStringList(perSheet, QString()));
    for (int i = 0; i < count; ++i) {
        // Counts places from 0 across both sheets. Starting at label 5 of 24, title 0 has place 4
        // on the first sheet, and title 20 has place 24, which is slot 0 of the second.
        const int place = firstFree - 1 + i;
        expected[place / perSheet][place % perSheet] = codes.at(i);
    }

    QWidget *window = openLabels();
    QVERIFY(window);
    test::control<QRadioButton>(*window, Names::OptLabelsRange)->click();
    // The To box stays empty, which means every title from this number on. That is why the chosen
    // titles have to be the newest ones: any title added later would be printed as well.
    test::retype(test::control<QLineEdit>(*window, Names::TxtLabelsFrom), QString::number(numbers.front()));
    test::choose(test::control<QComboBox>(*window, Names::CmbLabelsSheet), QCoreApplication::translate("lw::Reports", layout.name));
    // The start is typed after the sheet is chosen, since choosing a sheet can change this box: a
    // roll sets it back to 1.
    test::retype(test::control<QLineEdit>(*window, Names::TxtLabelsStart), QString::number(firstFree));
    const QString pdf = printToPdf(window);
    QVERIFY2(!pdf.isEmpty(), qPrintable(messages->texts().join(QLatin1Char('\n'))));
    QCOMPARE(scannedPlaces(pdf, layout), expected);
}

void TestFrmLabels::cardsCarryTheCompanyTheNameAndThePersonsCode()
{
    if (QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty())
        QSKIP("zbarimg (zbar-tools) is not installed");
    const qint64 ann = db->addPerson(QStringLiteral("Ann"), QStringLiteral("Lee"));
    // The longest code a card can carry, in letters, which take the most room.
    const QString longest = QStringLiteral("Badge-ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // These 32 characters take 11 modules each, and with start, check and stop symbols the code is
    // 387 modules wide, about 58 mm when a module is 0.15 mm.
    db->addPerson(QStringLiteral("Bob"), QStringLiteral("Ray"), {{QStringLiteral("CardCode"), longest}});
    QWidget *window = openLabels();
    QVERIFY(window);
    test::control<QRadioButton>(*window, Names::OptLabelsPeople)->click();
    test::choose(test::control<QComboBox>(*window, Names::CmbLabelsSheet),
                 QCoreApplication::translate("lw::Reports", reports::labelSheets().at(1).name));
    const QString pdf = printToPdf(window);
    QVERIFY(!pdf.isEmpty());

    // The 3 x 7 sheet has 21 places. The two people take the first two in the order they were
    // added, and the other 19 must stay empty.
    QStringList firstPage(21, QString());
    firstPage[0] = QStringLiteral("CODE-128:P%1").arg(ann);
    firstPage[1] = QStringLiteral("CODE-128:") + longest;
    QCOMPARE(scannedPlaces(pdf, reports::labelSheets().at(1), PrinterDpi), QList<QStringList>{firstPage});
    // The scan covers only the bars. The name, the company and the code in readable letters are
    // looked for in the text of the PDF.
    const QString text = pdfText(pdf);
    for (const QString &shown : {QStringLiteral("Acme Tools"), QStringLiteral("Ann Lee"), QStringLiteral("Bob Ray"),
                                 QStringLiteral("P%1").arg(ann), longest})
        QVERIFY2(text.contains(shown), qPrintable(shown));
}

void TestFrmLabels::aTitleTooLongForItsLabelIsShortenedAndTheRestIsPrintedWhole()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    const QString longest = QString(35, QLatin1Char('W'));
    const qint64 wide = db->addTitle(longest, QStringLiteral("Tapes"));
    QWidget *window = openLabels();
    QVERIFY(window);
    test::choose(test::control<QComboBox>(*window, Names::CmbLabelsCategory), QStringLiteral("Tapes"));
    test::choose(test::control<QComboBox>(*window, Names::CmbLabelsSheet),
                 QCoreApplication::translate("lw::Reports", reports::labelSheets().at(2).name));
    const QString pdf = printToPdf(window);
    QVERIFY(!pdf.isEmpty());

    const QString text = pdfText(pdf);
    // The line break matters: the category Tapes is in the text too and would satisfy a search for
    // "Tape" alone. It shows that a title that fits is left as it is.
    QVERIFY2(text.contains(QStringLiteral("Tape\n")), qPrintable(text));
    QVERIFY2(!text.contains(longest), qPrintable(text));
    // At least ten letters must remain in front of the ellipsis, so a title cut down to almost
    // nothing would fail here.
    QVERIFY2(text.contains(QStringLiteral("WWWWWWWWWW") + QChar(0x2026)), qPrintable(text));
    for (const QString &whole : {QStringLiteral("Acme Tools"), QStringLiteral("Tapes"), QStringLiteral("T%1").arg(wide)})
        QVERIFY2(text.contains(whole), qPrintable(whole));
}

void TestFrmLabels::theRowsAreTheChosenOnes_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    // Each label reads as its place on the sheet in brackets, then company, title, category and
    // code. From and to are filled only for the range, and the blanks around the 3 below show that
    // spaces about a number do no harm.
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("the titles added since a day") << QString(Names::OptLabelsSince) << QString() << QString()
                                                  << QStringList{QStringLiteral("[1] Acme Tools | Book 3 | Books | T3"),
                                                                 QStringLiteral("[2] Acme Tools | Tape | Tapes | T4")};
    QTest::newRow("the chosen category") << QString(Names::OptLabelsCategory) << QString() << QString()
                                         << QStringList{QStringLiteral("[1] Acme Tools | Book 1 | Books | T1"),
                                                        QStringLiteral("[2] Acme Tools | Book 2 | Books | T2"),
                                                        QStringLiteral("[3] Acme Tools | Book 3 | Books | T3")};
    QTest::newRow("a range of numbers") << QString(Names::OptLabelsRange) << QStringLiteral("2") << QStringLiteral("3")
                                        << QStringList{QStringLiteral("[1] Acme Tools | Book 2 | Books | T2"),
                                                       QStringLiteral("[2] Acme Tools | Book 3 | Books | T3")};
    QTest::newRow("from a number on") << QString(Names::OptLabelsRange) << QStringLiteral(" 3 ") << QString()
                                      << QStringList{QStringLiteral("[1] Acme Tools | Book 3 | Books | T3"),
                                                     QStringLiteral("[2] Acme Tools | Tape | Tapes | T4")};
    QTest::newRow("every title") << QString(Names::OptLabelsAll) << QString() << QString()
                                 << QStringList{QStringLiteral("[1] Acme Tools | Book 1 | Books | T1"),
                                                QStringLiteral("[2] Acme Tools | Book 2 | Books | T2"),
                                                QStringLiteral("[3] Acme Tools | Book 3 | Books | T3"),
                                                QStringLiteral("[4] Acme Tools | Tape | Tapes | T4")};
}

void TestFrmLabels::theRowsAreTheChosenOnes()
{
    QFETCH(QString, option);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, labels);
    QWidget *window = openLabels();
    QVERIFY(window);
    // Books is chosen for every row, so the rows with other options also show that the category is
    // then ignored: "every title" still prints the tape.
    test::choose(test::control<QComboBox>(*window, Names::CmbLabelsCategory), QStringLiteral("Books"));
    test::control<QRadioButton>(*window, option)->click();
    test::retype(test::control<QLineEdit>(*window, Names::TxtLabelsFrom), from);
    test::retype(test::control<QLineEdit>(*window, Names::TxtLabelsTo), to);
    // Typed for every row, though only the choice of titles added since a day may make use of it.
    test::retype(test::control<QLineEdit>(*window, Names::TxtLabelsSince), QStringLiteral("12/19/2026"));
    test::click(*window, Names::CmdLabelsPrint);

    // Checked before the jobs, so that a refusal fails with its own text and not with a bare
    // count.
    QVERIFY2(messages->texts().isEmpty(), qPrintable(messages->texts().join(QLatin1Char('\n'))));
    QCOMPARE(printers->jobs().size(), size_t(1));
    QCOMPARE(printers->jobs().front()->pages(), QList<QStringList>{labels});
    QVERIFY(printers->jobs().front()->ended());
}

void TestFrmLabels::aChoiceThatCannotBePrintedIsRefusedBeforeAnyJob_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("notice");
    // The default sheet holds 24 labels, so 0 and 25 lie just outside its range on either side.
    const QString all = Names::OptLabelsAll;
    const QString range = Names::OptLabelsRange;
    const QString since = Names::OptLabelsSince;
    const QString outside = QStringLiteral("The first free label must be a number from 1 to 24, its place on this sheet.");
    QTest::newRow("first free label 0") << all << QString() << QString() << QStringLiteral("0") << outside;
    QTest::newRow("first free label past the sheet") << all << QString() << QString() << QStringLiteral("25") << outside;
    QTest::newRow("first free label not a number") << all << QString() << QString() << QStringLiteral("x") << outside;
    QTest::newRow("no first number")
        << range << QString() << QStringLiteral("5") << QStringLiteral("1")
        << QStringLiteral("The From box needs the first number of the range, a whole number from 1 to 2147483647.");
    QTest::newRow("a last number that is none")
        << range << QStringLiteral("1") << QStringLiteral("-4") << QStringLiteral("1")
        << QStringLiteral("The To box must hold a whole number from 1 to 2147483647, or nothing for every number from the first.");
    QTest::newRow("the range backwards") << range << QStringLiteral("3") << QStringLiteral("2") << QStringLiteral("1")
                                         << QStringLiteral("The To number (2) is below the From number (3).");
    QTest::newRow("no title in the range") << range << QStringLiteral("90") << QStringLiteral("99") << QStringLiteral("1")
                                           << QStringLiteral("No title is of this choice, so there is no label to print.");
    // For the titles added since a day, the From box holds the day.
    QTest::newRow("no day to print the titles added since")
        << since << QStringLiteral("soon") << QString() << QStringLiteral("1")
        << QStringLiteral("The day the titles were added since must be a date, such as 12/20/2026.");
    QTest::newRow("no title added since the day") << since << QStringLiteral("12/21/2026") << QString() << QStringLiteral("1")
                                                  << QStringLiteral("No title is of this choice, so there is no label to print.");
}

void TestFrmLabels::aChoiceThatCannotBePrintedIsRefusedBeforeAnyJob()
{
    QFETCH(QString, option);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, start);
    QFETCH(QString, notice);
    QWidget *window = openLabels();
    QVERIFY(window);
    test::control<QRadioButton>(*window, option)->click();
    const bool sinceADay = option == Names::OptLabelsSince;
    test::retype(test::control<QLineEdit>(*window, sinceADay ? Names::TxtLabelsSince : Names::TxtLabelsFrom), from);
    test::retype(test::control<QLineEdit>(*window, Names::TxtLabelsTo), to);
    test::retype(test::control<QLineEdit>(*window, Names::TxtLabelsStart), start);
    // Print and preview are both tried, and each must give the same notice without asking for a
    // printer. That is why the notice is expected twice below.
    test::click(*window, Names::CmdLabelsPrint);
    test::click(*window, Names::CmdLabelsPreview);

    QCOMPARE(messages->described(), (QStringList{test::notice(notice), test::notice(notice)}));
    QVERIFY(printers->jobs().empty());
}

void TestFrmLabels::aCodeCode128CannotCarryStopsTheJobBeforeAnySheet()
{
    // The euro sign is outside the characters Code 128 can encode. The window opens on the
    // category Books, so Book 3 is in the run without anything being chosen.
    db->execute(QStringLiteral("UPDATE Tit SET Barcode = 'Ticket-\u20ac5' WHERE TitID = %1").arg(books.at(2)));
    QWidget *window = openLabels();
    QVERIFY(window);
    test::click(*window, Names::CmdLabelsPrint);

    QCOMPARE(messages->shown().size(), 1);
    QCOMPARE(messages->last().kind, MessageKind::Stop);
    QVERIFY2(messages->last().text.startsWith(QStringLiteral("The code \"Ticket-\u20ac5\" cannot be printed as a Code 128 barcode (")),
             qPrintable(messages->last().text));
    // The printer was asked for, but got nothing.
    QCOMPARE(printers->jobs().size(), size_t(1));
    // One page with nothing on it, although Book 1 and Book 2 have printable codes: the codes are
    // checked before the first label is drawn. The job is not ended either, so nothing goes out as
    // a finished printout.
    QCOMPARE(printers->jobs().front()->pages(), QList<QStringList>{QStringList{}});
    QVERIFY(!printers->jobs().front()->ended());
}

void TestFrmLabels::whatDoesNotApplyIsOff()
{
    QWidget *window = openLabels();
    QVERIFY(window);
    auto *category = test::control<QRadioButton>(*window, Names::OptLabelsCategory);
    auto *start = test::control<QLineEdit>(*window, Names::TxtLabelsStart);
    QVERIFY(category->isChecked());

    // People have no category: the choice moves to every person.
    test::control<QRadioButton>(*window, Names::OptLabelsPeople)->click();
    QVERIFY(!category->isEnabled());
    QVERIFY(test::control<QRadioButton>(*window, Names::OptLabelsAll)->isChecked());
    test::control<QRadioButton>(*window, Names::OptLabelsTitles)->click();
    QVERIFY(category->isEnabled());

    // Nor a day they were added; the day's box is on only for that choice, and offers today.
    auto *since = test::control<QRadioButton>(*window, Names::OptLabelsSince);
    auto *day = test::control<QLineEdit>(*window, Names::TxtLabelsSince);
    QCOMPARE(day->text(), QStringLiteral("12/20/2026"));
    QVERIFY(!day->isEnabled());
    // Choosing this option is what turns on the box for the day; going to people afterwards must
    // turn off both and move the choice to all.
    since->click();
    QVERIFY(day->isEnabled());
    test::control<QRadioButton>(*window, Names::OptLabelsPeople)->click();
    QVERIFY(!since->isEnabled());
    QVERIFY(!day->isEnabled());
    QVERIFY(test::control<QRadioButton>(*window, Names::OptLabelsAll)->isChecked());
    test::control<QRadioButton>(*window, Names::OptLabelsTitles)->click();

    // A roll has no partly used sheet.
    test::retype(start, QStringLiteral("7"));
    test::choose(test::control<QComboBox>(*window, Names::CmbLabelsSheet),
                 QCoreApplication::translate("lw::Reports", reports::labelSheets().back().name));
    QVERIFY(!start->isEnabled());
    QCOMPARE(start->text(), QStringLiteral("1"));
}

void TestFrmLabels::thePreviewShowsTheLabelsThePrintoutPrints()
{
    QWidget *window = openLabels();
    QVERIFY(window);
    test::retype(test::control<QLineEdit>(*window, Names::TxtLabelsStart), QStringLiteral("23"));
    // With 24 places and a start at 23, two labels fit on the first sheet and the third begins the
    // next one at place 1. The preview comes first, so it is job 0 and the printout job 1.
    test::click(*window, Names::CmdLabelsPreview);
    test::click(*window, Names::CmdLabelsPrint);

    QCOMPARE(printers->previews(), 1);
    QCOMPARE(printers->jobs().size(), size_t(2));
    const QList<QStringList> pages{{QStringLiteral("[23] Acme Tools | Book 1 | Books | T1"),
                                    QStringLiteral("[24] Acme Tools | Book 2 | Books | T2")},
                                   {QStringLiteral("[1] Acme Tools | Book 3 | Books | T3")}};
    QCOMPARE(printers->jobs().at(0)->pages(), pages);
    QCOMPARE(printers->jobs().at(1)->pages(), pages);
}

void TestFrmLabels::thePrintPreviewShowsEachLabelOfARollOnAPageOfItsSize()
{
    // Without the recording source, the preview goes to Qt's own dialog, which the lambda below
    // finds as the active modal widget.
    printers.reset();
    QWidget *window = openLabels();
    QVERIFY(window);
    test::control<QRadioButton>(*window, Names::OptLabelsAll)->click();
    test::choose(test::control<QComboBox>(*window, Names::CmbLabelsSheet),
                 QCoreApplication::translate("lw::Reports", reports::labelSheets().back().name));
    // Stays at -1 if no preview dialog turns up, so the comparison below fails instead of passing
    // by accident.
    int pages = -1;
    QSizeF paper;
    // Has to be set before the click, because the click does not return while the modal dialog is
    // open. The timer fires inside the dialog's own event loop, reads what is needed and closes
    // it, which lets the click return.
    QTimer::singleShot(0, window, [&] {
        auto *dialog = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        pages = dialog->findChild<QPrintPreviewWidget *>()->pageCount();
        paper = dialog->printer()->pageLayout().fullRect(QPageLayout::Millimeter).size();
        dialog->reject();
    });
    test::click(*window, Names::CmdLabelsPreview);
    // One page for each of the four titles from init. The paper size is rounded to whole
    // millimetres, since converting from points leaves small fractions.
    QCOMPARE(pages, 4);
    QCOMPARE(paper.toSize(), QSize(62, 29));
    QVERIFY(messages->shown().isEmpty());
}

// Q_OBJECT stands in a .cpp file here, so the generated moc code has to be included below for the
// test slots to be found.
QTEST_MAIN(TestFrmLabels)
#include "tst_frmlabels.moc"
