// Lendwise under each language it speaks: every window, every printout and every command-line
// answer without an English word left (names, numbers and the library's own data aside), Qt's
// file and print dialogs in the language too, and no caption or button text cut at its length.
#include "EnglishFinder.h"

#include "gui/app/FrmImport.h"
#include "gui/app/FrmMain.h"
#include "gui/app/FrmOpenLibrary.h"
#include "gui/app/WindowLauncher.h"
#include "gui/find/FrmFind.h"
#include "gui/loans/FrmHistory.h"
#include "gui/help/HelpTexts.h"
#include "library/Holds.h"
#include "library/LoanLists.h"
#include "library/Loans.h"
#include "library/Reminders.h"
#include "library/Transfer.h"
#include "library/Translations.h"
#include "support/AppTestDatabase.h"
#include "support/FixedClock.h"
#include "support/RecordingPrinterSource.h"
#include "support/ScriptedMessages.h"
#include "support/WindowDriver.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <map>
#include <memory>

using namespace lw;

namespace {

// What each language must show where Qt or the locale speaks, beside the program's own texts.
struct Language {
    // Names the test's data row and picks the translation file that the finder reads, so it must
    // match the file's suffix.
    QString code;
    // Set as Qt's default and handed to the translations before any window is made.
    QLocale locale;
    QString environment; // the locale's name as LANG gives it to the program
    QString cancel;      // the file dialog's Cancel
    // Compared with the dialog's label as it stands, so the accelerator mark and the French blank
    // before the colon belong to the text.
    QString fileName;    // the file dialog's label of the name
    QString print;       // the print dialog's caption
    QString nextPage;    // the print preview's button
    QString date;        // 16 March 2026 as the lists show it
    // The text for a count of one, which checks the singular form; the next field checks the
    // plural with a count of two.
    QString oneTitle;
    QString twoCategories;
    QString noSecurity; // the mail server's "none" as Setup shows it
    // Added to the allowed words of this language alone. The empty default lets the other entries
    // leave it out.
    QStringList ownWords{}; // words the language spells as English does, which Qt's texts use
};

// Built on the first call and kept for the whole run, so the references that languageOf hands out
// stay valid. Each entry needs a translation file of its code, as initTestCase reads one for each.
const std::vector<Language> &languages()
{
    static const std::vector<Language> all{
        {QStringLiteral("de"), QLocale(QLocale::German, QLocale::Germany), QStringLiteral("de_DE.UTF-8"), QStringLiteral("Abbrechen"),
         QStringLiteral("Datei&name:"), QStringLiteral("Drucken"), QStringLiteral("Nächste Seite"), QStringLiteral("16.03.2026"),
         QStringLiteral("1 Titel"), QStringLiteral("2 Kategorien"), QStringLiteral("keine"), {QStringLiteral("Details")}},
        {QStringLiteral("fr"), QLocale(QLocale::French, QLocale::France), QStringLiteral("fr_FR.UTF-8"), QStringLiteral("Annuler"),
         QStringLiteral("&Nom de fichier :"), QStringLiteral("Imprimer"), QStringLiteral("Page suivante"), QStringLiteral("16/03/2026"),
         QStringLiteral("1 titre"), QStringLiteral("2 catégories"), QStringLiteral("aucune")},
        {QStringLiteral("es"), QLocale(QLocale::Spanish, QLocale::Spain), QStringLiteral("es_ES.UTF-8"), QStringLiteral("Cancelar"),
         QStringLiteral("&Nombre de fichero:"), QStringLiteral("Imprimir"), QStringLiteral("Página siguiente"), QStringLiteral("16/3/2026"),
         QStringLiteral("1 título"), QStringLiteral("2 categorías"), QStringLiteral("ninguna")},
        {QStringLiteral("sv"), QLocale(QLocale::Swedish, QLocale::Sweden), QStringLiteral("sv_SE.UTF-8"), QStringLiteral("Avbryt"),
         QStringLiteral("Fil&namn:"), QStringLiteral("Skriv ut"), QStringLiteral("Nästa sida"), QStringLiteral("2026-03-16"),
         QStringLiteral("1 titel"), QStringLiteral("2 kategorier"), QStringLiteral("ingen")},
    };
    return all;
}

const Language &languageOf(const QString &code)
{
    for (const Language &language : languages()) {
        if (language.code == code)
            return language;
    }
    // qFatal ends the program, so no return has to follow it.
    qFatal("no language %s", qPrintable(code));
}

// Loans, reminders and the fixed clock all reckon from this day, so the results do not depend on
// the day of the run. The fixture's loan, 30 days earlier, dates from 14 February 2026.
const QDate Today(2026, 3, 16);
// The dialogs the main window opens, beside its working windows.
constexpr int ImportPreview = -2;
// These values share one data column with the WorkingWindow values, so they must stay negative; -1
// is taken by the main window itself. openWith needs a branch for each of them, because
// openWindowOf answers any negative value with the main window.
constexpr int OpenLibrary = -3;
constexpr int FindTitles = -4;
constexpr int FindPeople = -5;
constexpr int TitleHistory = -6;
constexpr int PersonHistory = -7;
constexpr int DeskAtWork = -8;

// The library's own data, and the names the program carries: none of them is translated.
const QStringList Allowed{QStringLiteral("Lendwise"), QStringLiteral("Zauberberg"), QStringLiteral("Faust"),
                          QStringLiteral("Romane"),   QStringLiteral("Anna"),       QStringLiteral("Lehmann"),
                          QStringLiteral("Berg"),     QStringLiteral("Raum"),       QStringLiteral("Autor"),
                          QStringLiteral("Bücherei"), QStringLiteral("Hamburg"), QStringLiteral("Effi"), QStringLiteral("Briest"),    QStringLiteral("Company"),
                          QStringLiteral("postgresql"), QStringLiteral("host"),     QStringLiteral("database")};

// Stored values that a box bound to its column shows as they are stored: what the box shows is
// what a save writes. Everywhere else they are shown in the language.
const QStringList StoredValues{QStringLiteral("All Categories"), QStringLiteral("In"), QStringLiteral("Out")};

// Serves both tests that walk through the windows. With 18 rows and four languages, each of those
// tests runs 72 times, and each run gets a fresh fixture from init. A new window needs a row here
// to be covered by both.
void addWindowRows()
{
    QTest::addColumn<int>("which");
    // No constant stands for the main window; openWindowOf takes the negative value as the main
    // window that init has already shown.
    QTest::newRow("FrmMain") << -1;
    QTest::newRow("FrmTit") << int(WorkingWindow::Titles);
    QTest::newRow("FrmCat") << int(WorkingWindow::Categories);
    QTest::newRow("FrmPeo") << int(WorkingWindow::People);
    QTest::newRow("FrmDef") << int(WorkingWindow::Setup);
    QTest::newRow("FrmHelp") << int(WorkingWindow::Help);
    QTest::newRow("FrmStats") << int(WorkingWindow::Statistics);
    QTest::newRow("FrmOverdue") << int(WorkingWindow::Overdue);
    QTest::newRow("FrmLabels") << int(WorkingWindow::Labels);
    QTest::newRow("FrmDesk") << int(WorkingWindow::Desk);
    QTest::newRow("FrmHolds") << int(WorkingWindow::Holds);
    QTest::newRow("FrmImport") << ImportPreview;
    QTest::newRow("FrmOpenLibrary") << OpenLibrary;
    QTest::newRow("FrmFind") << FindTitles;
    QTest::newRow("FrmFind people") << FindPeople;
    QTest::newRow("FrmHistory") << TitleHistory;
    QTest::newRow("FrmHistory person") << PersonHistory;
    QTest::newRow("FrmDesk at work") << DeskAtWork;
}

// The texts a window shows of its own (captions, labels, buttons, frames, menus, headings, tips)
// and the texts it shows of the library (boxes, lists, cells).
struct WindowTexts {
    // Kept apart from the library's texts because the dialogs of Qt are judged by this list alone:
    // their boxes and lists show files and printers, which have no language.
    QStringList own;
    QStringList shown;
};

void addModelTexts(const QAbstractItemModel *model, WindowTexts &texts)
{
    // A view may have been given no model, and then it has no texts to add.
    if (!model)
        return;
    for (int column = 0; column < model->columnCount(); ++column)
        texts.own.append(model->headerData(column, Qt::Horizontal).toString());
    // Fifty rows show the kinds of text a list holds without reading a long one to its end. The
    // headings above are read for every column, even when the list is empty.
    for (int row = 0; row < std::min(model->rowCount(), 50); ++row) {
        for (int column = 0; column < model->columnCount(); ++column)
            texts.shown.append(model->index(row, column).data().toString());
    }
}

WindowTexts textsOf(QWidget *window)
{
    WindowTexts texts;
    texts.own.append(window->windowTitle());
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        // isVisibleTo asks whether the widget would show along with the window. A panel still
        // closed is left out, which is why showPanels runs before the texts are read.
        if (!widget->isVisibleTo(window))
            continue;
        texts.own << widget->toolTip() << widget->accessibleName() << widget->accessibleDescription() << widget->whatsThis();
        // The first matching kind decides what is read. A combo box gives all its entries, not
        // only the chosen one, so an untranslated entry is found without opening the list. A line
        // edit holding one of the stored values adds an empty text in its place.
        if (auto *label = qobject_cast<QLabel *>(widget))
            texts.own.append(label->text());
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            texts.own.append(button->text());
        else if (auto *frame = qobject_cast<QGroupBox *>(widget))
            texts.own.append(frame->title());
        else if (auto *box = qobject_cast<QLineEdit *>(widget))
            texts.shown << (StoredValues.contains(box->text().trimmed()) ? QString() : box->text()) << box->placeholderText();
        else if (auto *list = qobject_cast<QComboBox *>(widget))
            addModelTexts(list->model(), texts);
        else if (auto *view = qobject_cast<QAbstractItemView *>(widget))
            addModelTexts(view->model(), texts);
    }
    // Actions are no widgets, so the loop above cannot meet them. They are read whether or not
    // their menu is open.
    for (const QAction *action : window->findChildren<QAction *>()) {
        if (!action->isSeparator())
            texts.own << action->text() << action->toolTip();
    }
    // Most controls have no tip or description. Empty texts left in the other list do no harm, as
    // the finder never counts an empty text as English.
    texts.own.removeAll(QString());
    return texts;
}

QWidget *openWindowOf(FrmMain &main, int which)
{
    // A negative value that reaches this point means the main window, which exists already; the
    // others are opened by the launcher, which returns the window it shows.
    return which < 0 ? static_cast<QWidget *>(&main) : main.launcher().show(WorkingWindow(which));
}

// The room a control gives its text, against the room the text needs there: a line that runs
// past the control's width, or more lines than its height shows (half a line of slack, as the
// captions are drawn in English too).
QString cutText(QWidget *widget)
{
    // Measured with the widget's own font, since a caption in bold or in a larger size needs more
    // room than the application's font suggests.
    const QFontMetrics metrics(widget->font());
    // The accelerator mark takes no room of its own: "&Print" is measured as "Print".
    const auto widthOf = [&metrics](const QString &text) { return metrics.horizontalAdvance(QString(text).remove(QLatin1Char('&'))); };
    const auto cut = [widget](const QString &text, int needed, int room) {
        return QStringLiteral("%1 needs %2 px for \"%3\", has %4").arg(widget->objectName()).arg(needed).arg(text).arg(room);
    };
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        // Markup cannot be measured as plain characters, and a label with a picture is not drawn
        // as text.
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText || !label->pixmap().isNull())
            return {};
        const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
        int widest = 0;
        // A wrapped label breaks at blanks, so only its longest single word must fit the width.
        // Without wrapping each line between line breaks must fit whole.
        const QStringList pieces = label->wordWrap() ? label->text().split(QRegularExpression(QStringLiteral("\\s+")))
                                                     : label->text().split(QLatin1Char('\n'));
        for (const QString &piece : pieces)
            widest = std::max(widest, widthOf(piece));
        if (widest > room.width())
            return cut(label->text(), widest, room.width());
        // Wrapped lines can fit the width and still run out below. With a line spacing of 16 px, a
        // label 32 px high passes up to 40 px, so a third line, at 48 px, is reported.
        if (label->wordWrap() && label->heightForWidth(label->width()) > label->height() + metrics.lineSpacing() / 2)
            return QStringLiteral("%1 wraps \"%2\" to %3 px high, has %4").arg(label->objectName(), label->text())
                .arg(label->heightForWidth(label->width())).arg(label->height());
        return {};
    }
    // Tool buttons and push buttons are also QAbstractButtons, so their own branches must come
    // before the general one or they would never be reached.
    if (auto *tool = qobject_cast<QToolButton *>(widget)) {
        if (tool->text().isEmpty() || tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return {};
        // The four pixels leave two on each side of the text.
        const int needed = widthOf(tool->text()) + 4;
        return needed > tool->width() ? cut(tool->text(), needed, tool->width()) : QString();
    }
    if (auto *push = qobject_cast<QPushButton *>(widget)) {
        if (push->text().isEmpty())
            return {};
        // A push button clips what runs past its frame; the least width some styles ask for is
        // no room the text needs.
        const int needed = widthOf(push->text()) + 2 * push->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, push);
        // With a frame of 2 px, a text 70 px wide needs 74 px: a button of 74 passes, one of 73 is
        // reported.
        return needed > push->width() ? cut(push->text(), needed, push->width()) : QString();
    }
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        if (button->text().isEmpty())
            return {};
        // Check boxes and radio buttons draw an indicator beside the text, so the style's size
        // hint, which counts it, is used instead of the bare text width.
        const int needed = button->sizeHint().width();
        return needed > button->width() ? cut(button->text(), needed, button->width()) : QString();
    }
    // A column kept at a fixed width elides what runs past it; the others follow their contents.
    if (auto *grid = qobject_cast<QTableView *>(widget)) {
        // The style's margin and one pixel more on each side of the cell: a focus margin of 2
        // gives 2 * (2 + 1) = 6 px on top of the text.
        const int margins = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
        const QAbstractItemModel *model = grid->model();
        for (int column = 0; model && column < model->columnCount(); ++column) {
            if (grid->horizontalHeader()->sectionResizeMode(column) != QHeaderView::Fixed)
                continue;
            for (int row = 0; row < std::min(model->rowCount(), 50); ++row) {
                const QString text = model->index(row, column).data().toString();
                // The first text that is too wide ends the search, so a grid reports one cell at a
                // time; the others may appear once that one fits.
                if (const int needed = widthOf(text) + margins; needed > grid->columnWidth(column))
                    return cut(text, needed, grid->columnWidth(column));
            }
        }
        return {};
    }
    if (auto *frame = qobject_cast<QGroupBox *>(widget)) {
        // A frame's title is set into its top line, so about one average character is kept free at
        // each end.
        const int needed = widthOf(frame->title()) + 2 * metrics.averageCharWidth();
        if (!frame->title().isEmpty() && needed > frame->width())
            return cut(frame->title(), needed, frame->width());
    }
    return {};
}

struct Outcome {
    // Stays -1, with both texts empty, when the program did not start or did not end in time. The
    // check for some output then fails the test, even in a row that expects a refusal.
    int status = -1;
    QString out;
    QString err;
};

Outcome runProgram(const Language &language, const QStringList &arguments)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL outranks the other locale variables and LANGUAGE can outrank LANG for messages, so
    // all four are overwritten. One left over from the user's session could otherwise decide the
    // language.
    for (const char *name : {"LC_ALL", "LANG", "LANGUAGE", "LC_MESSAGES"})
        environment.insert(QString::fromLatin1(name), language.environment);
    // The test's platform plugin and its display are not handed on, so the commands run as they
    // would in a session without a screen.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(LENDWISE_PROGRAM), arguments);
    // The limit is two minutes. A program still running then is killed when the QProcess is
    // destroyed on return.
    if (!program.waitForFinished(120000))
        return {};
    // The output is read as UTF-8, which matches the encoding named in each language's
    // environment.
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardOutput()), QString::fromUtf8(program.readAllStandardError())};
}

} // namespace

// Runs each test once per language and, where it has rows of its own, once per row. init sets the
// language and builds a library with its main window, openWith brings up the window under test,
// and the test gathers texts and hands them to the finder of that language. cleanup takes
// everything down again, because windows keep the texts they were made with.
class TestLanguages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase_data();
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void everyWindowSpeaksTheLanguage_data() { addWindowRows(); }
    void everyWindowSpeaksTheLanguage();
    void everyPrintoutSpeaksTheLanguage_data();
    void everyPrintoutSpeaksTheLanguage();
    void everyHelpTopicSpeaksTheLanguage();
    void everyMailAndItsLineSpeakTheLanguage_data();
    void everyMailAndItsLineSpeakTheLanguage();
    void theCommandLineSpeaksTheLanguage_data();
    void theCommandLineSpeaksTheLanguage();
    void theFileAndPrintDialogsSpeakTheLanguage();
    void qtsOwnTextsSpeakTheLanguage();
    void noCaptionOrButtonTextIsCut_data() { addWindowRows(); }
    void noCaptionOrButtonTextIsCut();
    void theDatesAndNumbersFollowTheLanguage();
    void setupShowsNoSecurityInTheLanguageAndStoresItAsEver_data();
    void setupShowsNoSecurityInTheLanguageAndStoresItAsEver();

private:
    void openWith(int which);
    void showPanels();

    const Language &language() const;

    // Reading a translation file is the slow part, so the finders are made once for the run and
    // keyed by language code.
    std::map<QString, std::unique_ptr<test::EnglishFinder>> finders;
    // Points into the map above and owns nothing; init sets it to the current language's finder.
    const test::EnglishFinder *english = nullptr;
    std::unique_ptr<test::FixedClock> clock;
    // Made anew for every run, so a test may change the library without thought for the next one.
    std::unique_ptr<test::AppTestDatabase> database;
    std::unique_ptr<test::ScriptedMessages> messages;
    std::unique_ptr<test::RecordingPrinterSource> printers;
    std::unique_ptr<FrmMain> main;
    // Holds the import and open-library windows, which are built here directly instead of through
    // the launcher. It is destroyed before the main window, which is passed to them as their
    // parent.
    std::unique_ptr<QWidget> dialog;
    QTemporaryDir scratch;
    QStringList fileHeadings; // a file's own headings, which are the same in every language
    // The window under test, set by openWith. It is only borrowed: the main window, a dialog or
    // the history window may stand behind it.
    QWidget *window = nullptr;
    // The history window is one for the whole program; each language needs it made anew.
    QPointer<QWidget> history;
    // Row ids from the database, needed for the history windows and for the codes typed at the
    // desk.
    qint64 mountain = 0;
    qint64 anna = 0;
    qint64 faust = 0;
};

void TestLanguages::initTestCase_data()
{
    // These rows are global: Qt Test repeats every test for each of them, and language() reads the
    // current one.
    QTest::addColumn<QString>("language");
    for (const Language &language : languages())
        QTest::newRow(qPrintable(language.code)) << language.code;
}

void TestLanguages::initTestCase()
{
    // The allowed words differ per language: German adds "Details", which is the same word in both
    // languages, while in French it would still be reported.
    for (const Language &language : languages())
        finders[language.code] = std::make_unique<test::EnglishFinder>(language.code, Allowed + language.ownWords);
}

const Language &TestLanguages::language() const
{
    // The macro declares a local string named like this method and hiding it, so the next line
    // passes the code from the data row.
    QFETCH_GLOBAL(QString, language);
    return languageOf(language);
}

void TestLanguages::cleanupTestCase()
{
    // The tests change the application's default locale and translations; both go back to the
    // system's after the last one.
    QLocale::setDefault(QLocale::system());
    translations::install(QLocale::system());
}

void TestLanguages::init()
{
    // The windows take their texts when they are made: the language first.
    QLocale::setDefault(language().locale);
    // Both calls are needed: the default locale governs how dates and numbers are written, the
    // installed translations govern the texts.
    translations::install(language().locale);
    english = finders.at(language().code).get();
    clock = std::make_unique<test::FixedClock>(Today);
    database = std::make_unique<test::AppTestDatabase>();
    // The library's own labels are replaced by words from the allowed list, since a label stored
    // in English would be reported in every window that shows it.
    database->execute(QStringLiteral("UPDATE Lab SET L1 = 'Raum', L5 = 'Autor', CompanyName = 'Bücherei Hamburg', MaxLoans = 5"));
    database->addCategory(QStringLiteral("Romane"));
    mountain = database->addTitle(QStringLiteral("Der Zauberberg"), QStringLiteral("Romane"), {{QStringLiteral("T1"), QStringLiteral("Mann")}});
    faust = database->addTitle(QStringLiteral("Faust"), QStringLiteral("Romane"));
    anna = database->addPerson(QStringLiteral("Anna"), QStringLiteral("Lehmann"), {{QStringLiteral("PeoT1"), QStringLiteral("4.12")}});
    const qint64 jan = database->addPerson(QStringLiteral("Jan"), QStringLiteral("Berg"));
    // One loan a month ago, overdue now, and a reservation waiting for it.
    QVERIFY(loans::checkOut(database->connection(), mountain, anna, {QStringLiteral("In"), 0}, 14, Today.addDays(-30)).done());
    // The title is out on loan, so the reservation must queue. This gives the reservations window
    // and its printout a row to show.
    QVERIFY(holds::reserve(database->connection(), mountain, jan, 14, Today).outcome == holds::Reservation::Queued);
    // Messages and print jobs are collected from before the main window is made; the printout test
    // reads both.
    messages = std::make_unique<test::ScriptedMessages>();
    printers = std::make_unique<test::RecordingPrinterSource>();
    main = std::make_unique<FrmMain>();
    QVERIFY(test::showActive(main.get()));
}

void TestLanguages::cleanup()
{
    // The pointer is null when no history was opened or when it has already gone, and deleting
    // null does nothing.
    delete history;
    dialog.reset();
    // The windows go before the database, so none of them is left showing a library that is no
    // longer there.
    main.reset();
    printers.reset();
    messages.reset();
    database.reset();
    clock.reset();
}

// Each branch either sets the window itself and returns, or fills the dialog and falls through to
// the common end, where a working window is opened if there is no dialog. A new kind of window
// must follow one of these two ways.
void TestLanguages::openWith(int which)
{
    if (which == ImportPreview) {
        const QString path = scratch.filePath(QStringLiteral("titel.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The first title is already in the fixture's library and the second is not, so the
        // preview has both a known and a new title to show.
        file.write("Category,Title\nRomane,Faust\nRomane,Effi Briest\n");
        file.close();
        fileHeadings = {QStringLiteral("Category"), QStringLiteral("Title")};
        transfer::ImportPlan plan = transfer::planImport(database->connection(), transfer::Kind::Titles, path);
        // The plan is worked out first and the window only displays it; nothing here confirms the
        // import.
        dialog = std::make_unique<FrmImport>(plan, main.get());
    } else if (which == OpenLibrary) {
        dialog = std::make_unique<FrmOpenLibrary>(main.get());
    } else if (which == TitleHistory || which == PersonHistory) {
        history = which == TitleHistory ? FrmHistory::showTitleHistory(mountain, QStringLiteral("Der Zauberberg"))
                                        : FrmHistory::showPersonHistory(anna, QStringLiteral("Anna Lehmann"));
        window = history;
        QVERIFY(test::showActive(window));
        return;
    } else if (which == DeskAtWork) {
        // A borrower chosen, a title lent to her, and a code nobody has: the desk's lines say so.
        window = openWindowOf(*main, int(WorkingWindow::Desk));
        QVERIFY(test::showActive(window));
        // A letter and the row id make a code: a person with id 7 is P7, a title with id 7 is T7.
        // The borrower comes first, because the title is lent to whoever was chosen before it.
        for (const QString &code : {QStringLiteral("P%1").arg(anna), QStringLiteral("T%1").arg(faust), QStringLiteral("T999")}) {
            // The focus is asked for before each entry, so the code goes wherever the desk has put
            // the cursor after the last one.
            QTest::keyClicks(QApplication::focusWidget(), code);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        // Three codes leave one row: the person and the unknown code add none. The check is
        // repeated for a while, as the list may fill after the key returns.
        QTRY_COMPARE(test::control<QAbstractItemView>(*window, QStringLiteral("dbgDesk"))->model()->rowCount(), 1);
        QVERIFY(test::control<QLabel>(*window, QStringLiteral("LabDeskStatus"))->text().contains(QStringLiteral("T999")));
        return;
    } else if (which == FindTitles || which == FindPeople) {
        // The find window, showing what it found.
        const bool ofTitles = which == FindTitles;
        QWidget *list = openWindowOf(*main, int(ofTitles ? WorkingWindow::Titles : WorkingWindow::People));
        QVERIFY(test::showActive(list));
        test::click(*list, ofTitles ? QStringLiteral("CmdTitFind") : QStringLiteral("CmdPeoFind"));
        // The find window is a child of the list that opened it, so it is looked for there and not
        // among the top-level windows.
        window = list->findChild<FrmFind *>();
        QVERIFY(window);
        QVERIFY(test::showActive(window));
        // A letter common enough to match several entries: both Lehmann and Berg contain it.
        test::typeInto(test::control<QLineEdit>(*window, QStringLiteral("TxtFind")), QStringLiteral("e"));
        QTRY_VERIFY(test::control<QAbstractItemView>(*window, QStringLiteral("dbgFind"))->model()->rowCount() >= 2);
        return;
    }
    // The dialog exists only if a branch above has just made it, as cleanup empties it after each
    // run.
    window = dialog ? dialog.get() : openWindowOf(*main, which);
    QVERIFY(window);
    QVERIFY(test::showActive(window));
}

// The panels a click opens inside a window, as the click lays them out: the print options and
// the About panel.
void TestLanguages::showPanels()
{
    QString opened;
    for (const QString &name : {QStringLiteral("CmdTitPrint"), QStringLiteral("CmdPeoPrint")}) {
        // Only some windows have these buttons, and the others are passed over without failing.
        if (test::buttonNamed(window, name)) {
            test::click(*window, name);
            opened = QStringLiteral("PnlPrintOption");
        }
    }
    if (auto *about = window->findChild<QAction *>(QStringLiteral("MnuAbout"))) {
        about->trigger();
        opened = QStringLiteral("PnlAbout");
    }
    test::settle();
    // Closed panels are skipped when texts are gathered or measured, so a panel that failed to
    // open would pass unseen without this check.
    if (!opened.isEmpty())
        QVERIFY2(test::control<QWidget>(*window, opened)->isVisible(), qPrintable(opened));
}

void TestLanguages::everyWindowSpeaksTheLanguage()
{
    QFETCH(int, which);
    // The order matters: the window is opened, its panels are unfolded, and only then are the
    // texts read.
    openWith(which);
    showPanels();
    WindowTexts texts = textsOf(window);
    // The preview heads each column with the file's own heading beside what it becomes.
    for (const QString &heading : fileHeadings) {
        // The word boundaries keep the removal narrow: "Title" goes, but "Titles" stays and would
        // still be reported.
        const QRegularExpression fileWord(QStringLiteral("\\b%1\\b").arg(heading));
        for (QStringList *list : {&texts.own, &texts.shown}) {
            for (QString &text : *list)
                text.remove(fileWord);
        }
    }
    QStringList found = english->englishOf(texts.own) + english->englishOf(texts.shown);
    // The menus' items, which only a click opens.
    for (const QMenu *menu : window->findChildren<QMenu *>()) {
        for (const QAction *item : menu->actions())
            found += english->englishOf({item->text(), item->toolTip()});
    }
    // An item may already have been read as one of the window's actions, and would then be listed
    // twice.
    found.removeDuplicates();
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

void TestLanguages::everyPrintoutSpeaksTheLanguage_data()
{
    QTest::addColumn<int>("which");
    // The buttons are clicked in this order. Titles and people need two clicks, as the first opens
    // the print options and the second prints.
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("titles") << int(WorkingWindow::Titles) << QStringList{QStringLiteral("CmdTitPrint"), QStringLiteral("CmdPrintGo")};
    QTest::newRow("people") << int(WorkingWindow::People) << QStringList{QStringLiteral("CmdPeoPrint"), QStringLiteral("CmdPrintGo")};
    QTest::newRow("categories") << int(WorkingWindow::Categories) << QStringList{QStringLiteral("CmdCatPrint")};
    QTest::newRow("help") << int(WorkingWindow::Help) << QStringList{QStringLiteral("CmdHelpPrint")};
    QTest::newRow("statistics") << int(WorkingWindow::Statistics) << QStringList{QStringLiteral("CmdStatsPrint")};
    QTest::newRow("overdue list") << int(WorkingWindow::Overdue) << QStringList{QStringLiteral("CmdOverduePrint")};
    QTest::newRow("reminders") << int(WorkingWindow::Overdue) << QStringList{QStringLiteral("CmdOverdueReminders")};
    QTest::newRow("reservations") << int(WorkingWindow::Holds) << QStringList{QStringLiteral("CmdHoldsPrint")};
}

void TestLanguages::everyPrintoutSpeaksTheLanguage()
{
    QFETCH(int, which);
    QFETCH(QStringList, buttons);
    openWith(which);
    for (const QString &button : buttons)
        QVERIFY2(test::clickButton(window, button), qPrintable(button));
    // Printing may finish after the click returns, so the test waits for the first job to appear.
    QTRY_VERIFY(!printers->jobs().empty());
    QStringList lines;
    for (const auto &job : printers->jobs()) {
        for (const QStringList &page : job->pages())
            lines += page;
    }
    // A page with nothing on it holds no English either, so the printout must have some lines
    // before its language means anything.
    QVERIFY(lines.size() > 2);
    // Messages shown along the way are judged too, since the user reads them with the printout.
    const QStringList found = english->englishOf(lines + messages->texts());
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

void TestLanguages::everyHelpTopicSpeaksTheLanguage()
{
    QStringList texts;
    // The topics are asked for after init has installed the language, and both their names in the
    // list and their full texts are judged.
    for (const HelpTopic &topic : helpTopics())
        texts << topic.name << topic.text;
    const QStringList found = english->englishOf(texts);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

void TestLanguages::everyMailAndItsLineSpeakTheLanguage_data()
{
    QTest::addColumn<int>("kind");
    // Counted from the fixed day: 0 is 16 March, 1 is 17 March and -5 is 11 March 2026. Today,
    // tomorrow and later are separate rows so that a sentence particular to one of them is read.
    QTest::addColumn<int>("daysToDate");
    QTest::newRow("due today") << int(reminders::Kind::DueSoon) << 0;
    QTest::newRow("due tomorrow") << int(reminders::Kind::DueSoon) << 1;
    QTest::newRow("due in days") << int(reminders::Kind::DueSoon) << 3;
    QTest::newRow("overdue") << int(reminders::Kind::Overdue) << -5;
    QTest::newRow("ready to collect") << int(reminders::Kind::ReadyToCollect) << 4;
}

void TestLanguages::everyMailAndItsLineSpeakTheLanguage()
{
    QFETCH(int, kind);
    QFETCH(int, daysToDate);
    // The settings are read from the library and then changed in memory only; the stored ones stay
    // as they were.
    mail::MailSettings settings = mail::read(database->connection());
    settings.from = QStringLiteral("ausleihe@buecherei.de");
    settings.addressField = 1;
    reminders::Reminder reminder;
    reminder.kind = reminders::Kind(kind);
    reminder.person = QStringLiteral("Anna Lehmann");
    reminder.address = QStringLiteral("anna@buecherei.de");
    reminder.items = {{1, QStringLiteral("Der Zauberberg"), Today.addDays(daysToDate)}};
    const mail::Message message = reminders::messageOf(database->connection(), reminder, settings, Today);
    QStringList texts{message.subject, message.fromName};
    // Split into lines so that a failure quotes the line at fault and not the whole letter.
    texts += message.body.split(QLatin1Char('\n'));
    // Each outcome has its line in the report, so all are listed by hand; a state added to the
    // enumeration must be added here to be checked.
    for (const auto state : {reminders::Result::State::Sent, reminders::Result::State::WouldSend, reminders::Result::State::Failed,
                             reminders::Result::State::NoAddress, reminders::Result::State::BadAddress, reminders::Result::State::Unknown,
                             reminders::Result::State::NotTried, reminders::Result::State::TakenElsewhere}) {
        reminders::Result result;
        result.reminder = reminder;
        result.state = state;
        // A reason comes from outside the program's texts. The finder splits this one at the
        // accented letter into "zeit" and "berschreitung", neither of them an English word, so it
        // disturbs no language's check.
        result.reason = QStringLiteral("Zeitüberschreitung");
        texts.append(reminders::describe(result));
    }
    const QStringList found = english->englishOf(texts);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n')) + QLatin1Char('\n') + texts.join(QLatin1Char('\n'))));
}

void TestLanguages::theCommandLineSpeaksTheLanguage_data()
{
    // An @ in an argument becomes the path of the run's temporary folder, which is not known when
    // the rows are made.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    // Only zero or not zero counts for the status; the exact number of a failure is not compared.
    QTest::newRow("help") << QStringList{QStringLiteral("--help")} << 0;
    QTest::newRow("an unknown option") << QStringList{QStringLiteral("--frobnicate")} << 1;
    QTest::newRow("check") << QStringList{QStringLiteral("--check")} << 0;
    QTest::newRow("export") << QStringList{QStringLiteral("--export-titles"), QStringLiteral("@/titles.csv")} << 0;
    QTest::newRow("an import refused") << QStringList{QStringLiteral("--import-titles"), QStringLiteral("@/bad.csv")} << 1;
    QTest::newRow("an import done") << QStringList{QStringLiteral("--import-people"), QStringLiteral("@/people.csv")} << 0;
    QTest::newRow("backup") << QStringList{QStringLiteral("--backup"), QStringLiteral("@/copy.lwb")} << 0;
    QTest::newRow("a file that is no file") << QStringList{QStringLiteral("--import-people"), QStringLiteral("@")} << 1;
    // Qt's own sentence, which a language's file of Qt may lack.
    QTest::newRow("a value missing") << QStringList{QStringLiteral("--check"), QStringLiteral("--database")} << 1;
    QTest::newRow("two commands") << QStringList{QStringLiteral("--check"), QStringLiteral("--backup"), QStringLiteral("@/x.lwb")} << 1;
}

void TestLanguages::theCommandLineSpeaksTheLanguage()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    // The folder and all that the commands write into it go when the test ends.
    QTemporaryDir folder;
    auto write = [&](const QString &name, const QByteArray &content) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    };
    // Meant to be refused: the first row carries a German status word, the second has neither
    // category nor title. The refusal's sentences are what the test is after.
    write(QStringLiteral("bad.csv"), "Category,Title,Status\nKrimis,Der Name der Rose,Verliehen\n,,In\n");
    write(QStringLiteral("people.csv"), "First name,Last name\nEva,Lind\nOle,Sund\n");
    for (QString &argument : arguments)
        argument.replace(QLatin1Char('@'), folder.path());
    // Points the program at the fixture's library instead of the user's own. The row that ends in
    // a bare --database must stay as it is, since the missing value is what it tests.
    if (!database->isServer() && !arguments.endsWith(QStringLiteral("--database")))
        arguments << QStringLiteral("--database") << database->path();
    const Outcome outcome = runProgram(language(), arguments);
    QCOMPARE(outcome.status == 0, status == 0);
    // A silent program would pass the language check with nothing said.
    QVERIFY(!(outcome.out + outcome.err).trimmed().isEmpty());
    // The options and the paths are the same in every language.
    const QString said = QString(outcome.out + outcome.err).remove(QRegularExpression(QStringLiteral("--[a-z-]+|\\S*/\\S*")));
    // Judged line by line, so the report names the sentence and not the whole output.
    const QStringList found = english->englishOf(said.split(QLatin1Char('\n')));
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n')) + QLatin1Char('\n') + outcome.out + outcome.err));
}

void TestLanguages::theFileAndPrintDialogsSpeakTheLanguage()
{
    QFileDialog files(nullptr, QString(), QString(), QStringLiteral("*.csv"));
    // A native dialog belongs to the desktop and has no child widgets to read; Qt's own takes its
    // texts from the installed translations.
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.setAcceptMode(QFileDialog::AcceptSave);
    files.show();
    auto *box = files.findChild<QDialogButtonBox *>();
    // The box and its button are looked up first so that a missing one fails here and is not read
    // through a null pointer.
    QVERIFY(box);
    QCOMPARE(box->button(QDialogButtonBox::Cancel)->text(), language().cancel);
    QCOMPARE(files.labelText(QFileDialog::FileName), language().fileName);
    // Their own texts only: what the dialogs list are the folder's files and the printers.
    QStringList found = english->englishOf(textsOf(&files).own);
    files.close();

    QPrinter printer(QPrinter::HighResolution);
    // Writing to PDF lets the dialogs be built on a machine without a printer.
    printer.setOutputFormat(QPrinter::PdfFormat);
    QPrintDialog print(&printer);
    QCOMPARE(print.windowTitle(), language().print);
    print.show();
    found += english->englishOf(textsOf(&print).own);
    QPrintPreviewDialog preview(&printer);
    QStringList previewTexts;
    // The preview's buttons get their texts from actions, which can be read before the window is
    // shown.
    for (const QAction *action : preview.findChildren<QAction *>())
        previewTexts.append(action->text());
    QVERIFY2(previewTexts.contains(language().nextPage), qPrintable(previewTexts.join(QLatin1String(", "))));
    preview.show();
    // Only the dialog's own texts are taken here as well, after show has laid it out.
    found += english->englishOf(textsOf(&preview).own);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

void TestLanguages::qtsOwnTextsSpeakTheLanguage()
{
    // Whichever file gives them, Qt's or the program's, the user reads them in the language.
    QStringList shown;
    // translate hands back the source text when no installed translation knows it, so a gap comes
    // out as English and the finder can catch it.
    for (const translations::QtText &text : translations::qtTextsCarried())
        shown.append(QCoreApplication::translate(text.context, text.source));
    const QStringList found = english->englishOf(shown);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));

    // A question's buttons, as every refusal and question of the program has them.
    QMessageBox question(QMessageBox::Question, QStringLiteral("Lendwise"), QStringLiteral("?"),
                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel);
    QStringList buttons;
    // The standard buttons have their texts as soon as the box is built, so it need not be shown
    // and nobody has to answer it.
    for (const QAbstractButton *button : question.buttons())
        buttons.append(button->text());
    QCOMPARE(english->englishOf(buttons), QStringList());
}

void TestLanguages::noCaptionOrButtonTextIsCut()
{
    QFETCH(int, which);
    openWith(which);
    // The print options and the About panel have captions of their own, which are measured only
    // once they are open.
    showPanels();
    QStringList cut;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        // A widget without width has not been given any room, so there is nothing to compare its
        // text with.
        if (widget->isVisibleTo(window) && widget->width() > 0) {
            if (const QString why = cutText(widget); !why.isEmpty())
                cut.append(why);
        }
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

void TestLanguages::theDatesAndNumbersFollowTheLanguage()
{
    QCOMPARE(loans::listedDate(QDate(2026, 3, 16)), language().date);
    // The count picks the plural form and fills %n. Without a translation this would come out as
    // "1 title(s)", which matches no language's text.
    QCOMPARE(QCoreApplication::translate("lw::batch", "%n title(s)", nullptr, 1), language().oneTitle);
    // Swedish, for example, must give "2 kategorier" here, which shows that the plural form and
    // not the singular is used.
    QCOMPARE(QCoreApplication::translate("lw::store", "%n categories", nullptr, 2), language().twoCategories);
}

void TestLanguages::setupShowsNoSecurityInTheLanguageAndStoresItAsEver_data()
{
    QTest::addColumn<QString>("stored");
    // Tells whether the box shows the language's word or the stored one; STARTTLS and TLS are
    // names and stay the same.
    QTest::addColumn<bool>("translated");
    QTest::newRow("none") << QStringLiteral("none") << true;
    QTest::newRow("STARTTLS") << QStringLiteral("STARTTLS") << false;
    QTest::newRow("TLS") << QStringLiteral("TLS") << false;
}

void TestLanguages::setupShowsNoSecurityInTheLanguageAndStoresItAsEver()
{
    QFETCH(QString, stored);
    QFETCH(bool, translated);
    // Stored before the window opens, so that Setup meets the value as it would after an earlier
    // save.
    database->execute(QStringLiteral("UPDATE Lab SET SmtpSecurity = '%1'").arg(stored));
    openWith(int(WorkingWindow::Setup));
    auto *security = window->findChild<QComboBox *>(QStringLiteral("CmbDefSmtpSecurity"));
    QVERIFY(security);
    // In German a stored "none" must show as "keine", while a stored "TLS" shows as "TLS".
    QCOMPARE(security->currentText(), translated ? language().noSecurity : stored);
    // Chosen in the language, stored in the words the mail settings read.
    test::click(*window, QStringLiteral("CmdLabEdit"));
    // Comes between the edit and the save buttons, as a user would do it. All three rows choose no
    // security, so the two others also show that a stored value is replaced.
    test::choose(security, language().noSecurity);
    test::click(*window, QStringLiteral("CmdLabSave"));
    // The column must hold the fixed word and not the translated one, or a library saved in German
    // could not be read in French. The next line confirms that the mail settings understand it.
    QCOMPARE(database->scalar(QStringLiteral("SELECT SmtpSecurity FROM Lab")).toString(), QStringLiteral("none"));
    QCOMPARE(mail::read(database->connection()).security, mail::Security::None);
}

// Supplies main with a QApplication, which the windows need. The class is declared in this source
// file, so its moc code is included after it.
QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
