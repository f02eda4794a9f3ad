/*
 * Checks that the program's windows can be used by keyboard and screen reader, stay legible in
 * dark colours and show translatable texts. Most tests run once per window: a shared table gives a
 * number, one function opens the window for it as a user would, and the test then walks its
 * widgets or its accessibility tree. The walks collect all offenders by name and fail once at the
 * end. Each test starts with a small library and an active main window, and ends with all
 * top-level windows deleted and the palette reset. The last tests try single keys and shortcuts.
 */
#include "gui/app/FrmImport.h"
#include "gui/app/FrmMain.h"
#include "gui/app/FrmOpenLibrary.h"
#include "gui/app/Globals.h"
#include "gui/conventions/EditMode.h"
#include "gui/conventions/Panel3D.h"
#include "gui/conventions/PictureButton.h"
#include "gui/conventions/WindowAccess.h"
#include "library/Transfer.h"
#include "support/AppTestDatabase.h"
#include "support/ScriptedMessages.h"
#include "support/WindowDriver.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLegend>
#include <QAbstractAxis>
#include <QTableView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMultiHash>
#include <QPointer>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include <cmath>
#include <memory>

using namespace lw;

namespace {

// The windows that are no working windows of the launcher, opened as the user opens them.
enum OtherWindow {
    // The numbers share one int column with the WorkingWindow values and are told apart from them
    // in a single switch, so a new one must stay negative and unique.
    MainWindow = -1,
    FindWindow = -2,
    HistoryWindow = -3,
    ImportPreview = -4,
    OpenLibraryDialog = -5,
    MainWindowAbout = -6,
    TitlesPrintOptions = -7,
    PeoplePrintOptions = -8,
};

// Opens the window of the row: the main window itself, a working window through it, or a window
// that one of them opens.
QWidget *openWindowOf(FrmMain &main, int which)
{
    switch (which) {
    case MainWindow:
        return &main;
    case FindWindow:
    case HistoryWindow: {
        QWidget *titles = main.launcher().show(WorkingWindow::Titles);
        // Both windows are opened by a button of the titles window. They are not kept by the
        // launcher, so they are found afterwards by name among the top-level windows.
        test::clickButton(titles, which == FindWindow ? QStringLiteral("CmdTitFind") : QStringLiteral("CmdTitHistory"));
        return test::topLevel(which == FindWindow ? QStringLiteral("FrmFind") : QStringLiteral("FrmHistory"));
    }
    case ImportPreview: {
        // The plan is written by hand, so no file is read and the path need not exist. The preview
        // rows must match the two columns given.
        transfer::ImportPlan plan;
        plan.kind = transfer::Kind::Titles;
        plan.path = QStringLiteral("/tmp/titles.csv");
        plan.rowCount = 2;
        plan.rowsOnFile = 1;
        plan.columns = {{QStringLiteral("Title"), QStringLiteral("the title")}, {QStringLiteral("Shelf"), QString()}};
        plan.preview = {{2, {QStringLiteral("Dune"), QStringLiteral("B2")}}, {3, {QStringLiteral("Alien"), QStringLiteral("C1")}}};
        return new FrmImport(plan, &main);
    }
    case OpenLibraryDialog:
        return new FrmOpenLibrary(&main);
    // The panels a window shows in its own frame.
    case MainWindowAbout:
        // The About panel opens inside the main window's frame, so the window to examine is still
        // the main one.
        main.findChild<QAction *>(QStringLiteral("MnuAbout"))->trigger();
        return &main;
    case TitlesPrintOptions:
    case PeoplePrintOptions: {
        // The two cases differ only in which window is opened and which of its print buttons is
        // pressed.
        const bool titles = which == TitlesPrintOptions;
        QWidget *window = main.launcher().show(titles ? WorkingWindow::Titles : WorkingWindow::People);
        test::clickButton(window, titles ? QStringLiteral("CmdTitPrint") : QStringLiteral("CmdPeoPrint"));
        return window;
    }
    default:
        // Whatever is not listed above must be the number of a working window, which the launcher
        // opens.
        return main.launcher().show(WorkingWindow(which));
    }
}

// Shared by the data slots of the tests that run over every window, so a window added here is
// covered by all of them at once.
void addWindowRows()
{
    QTest::addColumn<int>("which");
    // The same value as MainWindow.
    QTest::newRow("FrmMain") << -1;
    QTest::newRow("FrmTit") << int(WorkingWindow::Titles);
    QTest::newRow("FrmCat") << int(WorkingWindow::Categories);
    QTest::newRow("FrmPeo") << int(WorkingWindow::People);
    QTest::newRow("FrmDef") << int(WorkingWindow::Setup);
    QTest::newRow("FrmHelp") << int(WorkingWindow::Help);
    QTest::newRow("Statistics") << int(WorkingWindow::Statistics);
    QTest::newRow("FrmOverdue") << int(WorkingWindow::Overdue);
    QTest::newRow("FrmLabels") << int(WorkingWindow::Labels);
    QTest::newRow("FrmDesk") << int(WorkingWindow::Desk);
    QTest::newRow("FrmHolds") << int(WorkingWindow::Holds);
    QTest::newRow("FrmFind") << int(FindWindow);
    QTest::newRow("FrmHistory") << int(HistoryWindow);
    QTest::newRow("FrmImport") << int(ImportPreview);
    QTest::newRow("FrmOpenLibrary") << int(OpenLibraryDialog);
    // A second pass over the main window, this time with a panel open, since hidden controls are
    // skipped by the checks.
    QTest::newRow("FrmMain, About") << int(MainWindowAbout);
    QTest::newRow("FrmTit, print options") << int(TitlesPrintOptions);
    QTest::newRow("FrmPeo, print options") << int(PeoplePrintOptions);
}

// The controls a screen reader lands on, that carry no name it could read.
void collectUnnamed(QAccessibleInterface *node, QStringList &unnamed)
{
    // These controls draw their caption themselves, so the name the accessibility interface gives
    // is good enough for them.
    static const QList<QAccessible::Role> textBearing = {QAccessible::Button, QAccessible::CheckBox,
                                                          QAccessible::RadioButton, QAccessible::MenuItem,
                                                          QAccessible::PageTab};
    // For these the widget's own accessibleName is asked, because the interface may answer with
    // something taken from elsewhere.
    static const QList<QAccessible::Role> named = {QAccessible::EditableText, QAccessible::ComboBox, QAccessible::List,
                                                   QAccessible::Table, QAccessible::Tree, QAccessible::SpinBox};
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface *child = node->child(i);
        // Leaving here also leaves out everything below an invisible node.
        if (!child || child->state().invisible)
            continue;
        // Parts such as cells or menu entries have no widget behind them. They are not reported,
        // but the walk still goes down into them.
        auto *widget = qobject_cast<QWidget *>(child->object());
        const QAccessible::Role role = child->role();
        if (widget && textBearing.contains(role) && child->text(QAccessible::Name).trimmed().isEmpty())
            unnamed.append(widget->objectName());
        // A box's content is no name: it needs one of its own.
        if (widget && named.contains(role) && widget->accessibleName().trimmed().isEmpty())
            unnamed.append(widget->objectName());
        // A box is not entered, so the line inside a combo box or the cells of a table do not
        // count as unnamed controls.
        if (!named.contains(role))
            collectUnnamed(child, unnamed);
    }
}

// The names a screen reader reads for the controls one can act on, with the controls that carry
// them; a label shares its name with the box it labels, as it should, and is left out.
void collectControlNames(QAccessibleInterface *node, QMultiHash<QString, QString> &names)
{
    static const QList<QAccessible::Role> controls = {QAccessible::Button,   QAccessible::CheckBox, QAccessible::RadioButton,
                                                      QAccessible::EditableText, QAccessible::ComboBox, QAccessible::List,
                                                      QAccessible::Table,    QAccessible::SpinBox};
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface *child = node->child(i);
        if (!child || child->state().invisible)
            continue;
        auto *widget = qobject_cast<QWidget *>(child->object());
        // Runs of spaces and line breaks are folded into one space, so two captions that differ
        // only in how they wrap count as the same name.
        const QString name = child->text(QAccessible::Name).simplified();
        // Unnamed controls are left out here: they are the business of the naming test, and would
        // otherwise all seem to share the empty name.
        if (widget && controls.contains(child->role()) && !name.isEmpty())
            names.insert(name, widget->objectName());
        // Tables and lists are not entered, since equal texts in their cells are data and no clash
        // of names.
        if (child->role() != QAccessible::Table && child->role() != QAccessible::List)
            collectControlNames(child, names);
    }
}

// The controls Tab may stop on: taking the focus by Tab, shown, enabled, of this window, and no
// part of another such control (the line of a combo box).
QList<QWidget *> tabCandidates(QWidget *window)
{
    // Works in two passes: first all that take the focus by Tab, then those that are not inside
    // another one. The second pass needs the complete list, as a child may be found before it is
    // known whether its parent counts.
    QList<QWidget *> candidates;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        // The last condition leaves out child windows, which findChildren also returns but which
        // have a Tab order of their own.
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisible() && widget->isEnabled() && widget->window() == window)
            candidates.append(widget);
    }
    QList<QWidget *> stops;
    for (QWidget *widget : candidates) {
        bool part = false;
        // Climbs from the parent up to the window. The line of an editable combo box meets the
        // combo box on the way, so it is dropped and the combo box stays.
        for (QWidget *up = widget->parentWidget(); up && up != window && !part; up = up->parentWidget())
            part = candidates.contains(up);
        if (!part)
            stops.append(widget);
    }
    // The order is that of the widget tree and not the order in which Tab visits them.
    return stops;
}

// The control of `stops` that holds the focus, itself or through one of its parts.
QWidget *holderOfFocus(const QList<QWidget *> &stops)
{
    // The focus often sits on an inner part, such as the line of a combo box, so the search climbs
    // from there until it meets a listed control. Null means that nothing has the focus, or that
    // it lies outside the list.
    for (QWidget *widget = QApplication::focusWidget(); widget; widget = widget->parentWidget()) {
        if (stops.contains(widget))
            return widget;
    }
    return nullptr;
}

// One stop stands for a set of options that exclude each other: Tab reaches the chosen one and
// the arrow keys the others, as desktops do.
QWidget *stopOf(QWidget *control)
{
    auto *option = qobject_cast<QRadioButton *>(control);
    // Every other control, and an option that excludes no others, stands for itself.
    if (!option || !option->autoExclusive())
        return control;
    // Gives the first matching option under the same parent, whichever member was asked about.
    // With three options in a set, each of them leads to the first, so they count as one stop when
    // compared by pointer. Options in no button group all have a null group and so match each
    // other.
    for (QRadioButton *sibling : option->parentWidget()->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly)) {
        if (sibling->autoExclusive() && sibling->group() == option->group())
            return sibling;
    }
    return control;
}

QString namesOf(const QList<QWidget *> &widgets)
{
    QStringList names;
    // A widget without an object name appears by its class name, so that a failure message never
    // has a gap.
    for (const QWidget *widget : widgets)
        names.append(widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) : widget->objectName());
    return names.join(QLatin1Char(' '));
}

// The relative luminance contrast of two colours (1 to 21).
double contrast(const QColor &a, const QColor &b)
{
    // Each channel is first turned from its stored value into linear light, then the three are
    // weighted by how bright they look, green the most. The weights add up to 1, so white gives 1
    // and black 0.
    const auto luminance = [](const QColor &c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. Black on
    // white gives 1.05 / 0.05 = 21, and two equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour a widget is drawn on: its own when it fills its background, else its parent's.
QColor surfaceOf(const QWidget *widget)
{
    // A widget that does not fill its background lets its parent show through, so the search
    // climbs until one fills it. The window ends the climb, as there is nothing behind it.
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (w->autoFillBackground() || w->isWindow())
            return w->palette().color(w->backgroundRole());
    }
    // Reached only for a null widget, as a top-level parent is a window.
    return {};
}

// The texts of a grid on its cells: each shown cell's own colours where the model gives them,
// else the grid's; its headings on their sections.
void collectFaintCells(QAbstractItemView *view, QStringList &faint)
{
    const QAbstractItemModel *model = view->model();
    if (!model)
        return;
    const QPalette colours = view->palette();
    // At most the first 200 rows are looked at, which keeps the check short on a long list.
    for (int row = 0; row < std::min(model->rowCount(), 200); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex cell = model->index(row, column);
            // An empty cell draws no text, so its colours do not matter.
            if (cell.data().toString().isEmpty())
                continue;
            const QVariant ink = cell.data(Qt::ForegroundRole);
            const QVariant ground = cell.data(Qt::BackgroundRole);
            // The two colours are settled separately. A model that gives only a warning colour for
            // the text is measured against the grid's own base, which is where a colour picked for
            // a light ground would turn out too faint.
            const QColor text = ink.isValid() ? ink.value<QBrush>().color() : colours.color(QPalette::Text);
            const QColor base = ground.isValid() ? ground.value<QBrush>().color() : colours.color(QPalette::Base);
            // Anything below 4.5 to 1 counts as too faint throughout this test; exactly 4.5
            // passes.
            if (const double ratio = contrast(text, base); ratio < 4.5)
                faint.append(QStringLiteral("%1 \"%2\" (%3:1)").arg(view->objectName(), cell.data().toString()).arg(ratio, 0, 'f', 1));
        }
    }
    // Only table views have these headings; for lists and trees the cells are all that is checked.
    if (auto *table = qobject_cast<QTableView *>(view)) {
        const QPalette headings = table->horizontalHeader()->palette();
        if (const double ratio = contrast(headings.color(QPalette::ButtonText), headings.color(QPalette::Button)); ratio < 4.5)
            faint.append(QStringLiteral("%1 headings (%2:1)").arg(view->objectName()).arg(ratio, 0, 'f', 1));
    }
}

// A chart's title, axis labels and legend on its own background.
void collectFaintChart(QChartView *view, QStringList &faint)
{
    QChart *chart = view->chart();
    if (!chart)
        return;
    // A chart paints its own background, so its texts are measured against that brush and not
    // against the palette of the view.
    const QColor ground = chart->backgroundBrush().color();
    QList<QPair<QString, QColor>> inks{{QStringLiteral("title"), chart->titleBrush().color()},
                                       {QStringLiteral("legend"), chart->legend()->labelColor()}};
    // Each axis adds its own entry, so a chart with two axes is checked for four colours in all.
    for (const QAbstractAxis *axis : chart->axes())
        inks.append({QStringLiteral("axis"), axis->labelsBrush().color()});
    for (const auto &[what, ink] : inks) {
        if (const double ratio = contrast(ink, ground); ratio < 4.5)
            faint.append(QStringLiteral("%1 %2 (%3:1)").arg(view->objectName(), what).arg(ratio, 0, 'f', 1));
    }
}

// Sets the ground and text colours for windows, boxes and buttons. The other roles keep what a
// default palette gives them.
QPalette darkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Button, QColor(0x3c, 0x3c, 0x3c));
    dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    return dark;
}

// Marks every text that passes through a translation, so that a text shown unmarked is one that
// a translator could never reach.
class MarkingTranslator : public QTranslator {
public:
    // The context, the remark and the number are ignored, and every source text comes back between
    // two angle quotes. Such a quote in a shown text proves that it went through a translation.
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return QStringLiteral("\u2039%1\u203a").arg(QString::fromUtf8(sourceText));
    }
    // A QTranslator that has loaded no file counts as empty. Saying otherwise lets Qt treat this
    // one as a translator that has texts to offer.
    bool isEmpty() const override { return false; }
};

// The texts a window shows of its own: captions, labels, buttons, frames, menus.
QStringList ownTexts(QWidget *window)
{
    // The caption is taken first, then the texts of visible widgets and then those of the actions.
    QStringList texts{window->windowTitle()};
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        // Hidden widgets are skipped, so a panel has to be shown before its texts are counted.
        if (!widget->isVisible())
            continue;
        if (auto *label = qobject_cast<QLabel *>(widget))
            texts.append(label->text());
        else if (auto *button = qobject_cast<QAbstractButton *>(widget); button && button->text().size() > 1)
            texts.append(button->text());
        else if (auto *frame = qobject_cast<QGroupBox *>(widget))
            texts.append(frame->title());
    }
    // Actions are taken whether or not their menu is open, since a closed menu would otherwise
    // hide all of its entries from the check.
    for (const QAction *action : window->findChildren<QAction *>()) {
        if (!action->isSeparator())
            texts.append(action->text());
    }
    // Empty texts carry nothing to translate and would be reported as unmarked.
    texts.removeAll(QString());
    return texts;
}

} // namespace

// Each check over all windows is a pair: a data slot that fills the shared window table and the
// test that QtTest runs for each of its rows. The later tests have no table and open the windows
// they need themselves.
class TestWindowAccess : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aScreenReaderWalksEveryWindowByTab_data() { addWindowRows(); }
    void aScreenReaderWalksEveryWindowByTab();
    void everyControlHasAName_data() { addWindowRows(); }
    void everyControlHasAName();
    void everyPictureButtonIsReachedByTab_data() { addWindowRows(); }
    void everyPictureButtonIsReachedByTab();
    void textStaysLegibleUnderADarkPalette_data() { addWindowRows(); }
    void textStaysLegibleUnderADarkPalette();
    void noTwoControlsShareAName_data() { addWindowRows(); }
    void noTwoControlsShareAName();
    void tabLeavesEveryTable_data() { addWindowRows(); }
    void tabLeavesEveryTable();
    void everyPictureAndLetterButtonSaysWhatItDoes_data() { addWindowRows(); }
    void everyPictureAndLetterButtonSaysWhatItDoes();
    void theFileMenusItemsHaveMnemonics();
    void theLetterButtonsAreReadInTheOrderOfTheAlphabet();

    void everyShownTextGoesThroughTheTranslation_data() { addWindowRows(); }
    void everyShownTextGoesThroughTheTranslation();
    void fieldLabelsAreTheBuddiesOfTheirBoxes();
    void spaceAndTheCaptionMnemonicPressAPictureButton();
    void f1OpensTheHelpFromAnyWindow();
    void ctrlPPrintsFromTheCurrentWindow();
    void ctrlQExitsFromTheMainWindow();
    void escapeClosesAWorkingWindowOnlyWhileBrowsing();

private:
    // The members are declared in the order they are made, so on destruction the main window goes
    // first, then the messages, then the database. The cleanup keeps to the same order.
    std::unique_ptr<test::AppTestDatabase> database;
    std::unique_ptr<test::ScriptedMessages> messages;
    std::unique_ptr<FrmMain> main;
};

// Both titles belong to the category, so it is added before them.
void TestWindowAccess::init()
{
    database = std::make_unique<test::AppTestDatabase>();
    database->addCategory(QStringLiteral("Books"));
    database->addTitle(QStringLiteral("Moby Dick"), QStringLiteral("Books"));
    // Out and overdue, so that the titles grid writes its warning colour.
    database->addTitle(QStringLiteral("Walden"), QStringLiteral("Books"),
                       {{QStringLiteral("Status"), QStringLiteral("Out")}, {QStringLiteral("DateDue"), QStringLiteral("2020-01-02")}});
    database->addPerson(QStringLiteral("Ann"), QStringLiteral("Lee"));
    // In place before the main window exists, so that a message raised while it starts is answered
    // by the script.
    messages = std::make_unique<test::ScriptedMessages>();
    main = std::make_unique<FrmMain>();
    // Shortcuts and Tab go to the active window, so the tests can rely on the main window being
    // that from the start.
    QVERIFY(test::showActive(main.get()));
}

void TestWindowAccess::cleanup()
{
    // The main window goes while the messages and the database are still there for it to use.
    main.reset();
    // The history window and the find window's owner go with their own windows.
    for (QWidget *window : QApplication::topLevelWidgets())
        delete window;
    messages.reset();
    database.reset();
    // Undoes the dark palette, which belongs to the application and would otherwise carry over
    // into the next test.
    QApplication::setPalette(QPalette());
}

// As a screen reader's user meets a window: every control Tab can reach carries a name, and Tab
// from any of them reaches every other within as many presses as the window has such controls.
// A data box that hands the focus on while browsing (to Edit, or on past itself) is no stop.
void TestWindowAccess::aScreenReaderWalksEveryWindowByTab()
{
    QFETCH(int, which);
    QWidget *window = openWindowOf(*main, which);
    QVERIFY(window);
    // Without an active window setFocus would not take effect, and the walk below would find no
    // holder.
    QVERIFY(test::showActive(window));
    // Announced as a window, by its caption, when it opens.
    QAccessibleInterface *announced = QAccessible::queryAccessibleInterface(window);
    QVERIFY2(announced->role() == QAccessible::Window || announced->role() == QAccessible::Dialog, qPrintable(QString::number(announced->role())));
    QVERIFY(!announced->text(QAccessible::Name).trimmed().isEmpty());
    // Nothing inside it is taken for a window of its own.
    for (QFrame *panel : window->findChildren<QFrame *>()) {
        // findChildren also returns frames that lie inside child windows; those are not part of
        // this window.
        if (panel->window() != window)
            continue;
        QAccessibleInterface *inside = QAccessible::queryAccessibleInterface(panel);
        QVERIFY2(inside->role() != QAccessible::Border && inside->role() != QAccessible::Window, qPrintable(panel->objectName()));
    }
    // The candidates include controls that only pass the focus on. The loop below sorts out the
    // true stops by trying each one.
    const QList<QWidget *> candidates = tabCandidates(window);
    QList<QWidget *> unnamed;
    QList<QWidget *> stops;
    for (QWidget *control : candidates) {
        QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(control);
        if (spoken->text(QAccessible::Name).trimmed().isEmpty())
            unnamed.append(control);
        // On Linux a combo box's name is its choice; what it chooses is heard from its label.
        if (spoken->role() == QAccessible::ComboBox && spoken->relations(QAccessible::Label).isEmpty())
            unnamed.append(control);
        // Giving the focus is the test of a stop: if it ends up on another control, this one has
        // handed it on and is not counted.
        control->setFocus(Qt::TabFocusReason);
        // Options of one set are folded into their first member, so a set adds one stop however
        // many options it has.
        if (holderOfFocus(candidates) == control && !stops.contains(stopOf(control)))
            stops.append(stopOf(control));
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(QStringLiteral("unnamed: ") + namesOf(unnamed)));
    // With no stops the loops below would have nothing to do and the test would pass without
    // checking anything.
    QVERIFY(!stops.isEmpty());

    QStringList traps;
    // Starting from every stop, and not only the first, also finds a control from which Tab never
    // gets out.
    for (QWidget *from : stops) {
        from->setFocus(Qt::TabFocusReason);
        QSet<QWidget *> reached{from};
        // With five stops, four presses reach the other four and the fifth returns to the start,
        // so as many presses as stops are enough. The walk ends early if the focus is lost.
        for (qsizetype press = 0; press < stops.size() && QApplication::focusWidget(); ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            // A press may land on something that is no candidate. Nothing is recorded then, but
            // the press still counts.
            if (QWidget *holder = holderOfFocus(candidates))
                reached.insert(stopOf(holder));
        }
        QList<QWidget *> missed;
        for (QWidget *stop : stops) {
            if (!reached.contains(stop))
                missed.append(stop);
        }
        // Noted and not failed at once, so that the message lists every starting point with all it
        // could not reach.
        if (!missed.isEmpty())
            traps.append(QStringLiteral("from %1 never %2").arg(namesOf({from}), namesOf(missed)));
    }
    QVERIFY2(traps.isEmpty(), qPrintable(traps.join(QLatin1String("; "))));
}

void TestWindowAccess::everyControlHasAName()
{
    QFETCH(int, which);
    QWidget *window = openWindowOf(*main, which);
    QVERIFY(test::showActive(window));
    QStringList unnamed;
    // Goes through the whole accessibility tree, so it also covers controls that Tab does not
    // reach, unlike the walk above.
    collectUnnamed(QAccessible::queryAccessibleInterface(window), unnamed);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char(' '))));
}

void TestWindowAccess::everyPictureButtonIsReachedByTab()
{
    QFETCH(int, which);
    QWidget *window = openWindowOf(*main, which);
    QVERIFY(test::showActive(window));
    // Kept by object name, so the names found on the way can be compared with them directly.
    QSet<QString> expected;
    for (PictureButton *button : window->findChildren<PictureButton *>()) {
        // Tab skips hidden and disabled buttons, so these cannot be expected.
        if (button->isVisible() && button->isEnabled())
            expected.insert(button->objectName());
    }
    // Without this the test would count as passed for a window in which there was nothing to
    // reach.
    if (expected.isEmpty())
        QSKIP("The window has no picture buttons.");

    // Fields that take no typing while browsing hand the focus on to Edit, so a button behind
    // one may only be reached from the other side: the walk goes both ways.
    QSet<QString> reached;
    for (const Qt::KeyboardModifier direction : {Qt::NoModifier, Qt::ShiftModifier}) {
        // The focus chain is a ring that leads back to the window, which ends the search if
        // nothing in it takes the focus.
        for (QWidget *first = window->nextInFocusChain(); first != window; first = first->nextInFocusChain()) {
            if ((first->focusPolicy() & Qt::TabFocus) && first->isVisible() && first->isEnabled()) {
                first->setFocus(Qt::TabFocusReason);
                break;
            }
        }
        // The walk has no other sign of having come full circle, so it simply makes up to 100
        // presses each way. What is reached in either direction adds up in one set.
        for (int step = 0; step < 100 && QApplication::focusWidget(); ++step) {
            reached.insert(QApplication::focusWidget()->objectName());
            // Shift+Tab arrives in Qt as its own key, Backtab, together with the Shift modifier,
            // so both are sent.
            QTest::keyClick(QApplication::focusWidget(), direction == Qt::NoModifier ? Qt::Key_Tab : Qt::Key_Backtab, direction);
        }
    }
    QVERIFY2(reached.contains(expected), qPrintable(QStringList((expected - reached).values()).join(QLatin1Char(' '))));
}

void TestWindowAccess::textStaysLegibleUnderADarkPalette()
{
    QFETCH(int, which);
    // Set before the window is opened, so that colours worked out during construction are worked
    // out from the dark palette.
    QApplication::setPalette(darkPalette());
    QWidget *window = openWindowOf(*main, which);
    QVERIFY(test::showActive(window));
    // The desk's refusal is written in its warning colour.
    if (auto *scan = window->findChild<QLineEdit *>(QStringLiteral("TxtDeskScan"))) {
        // A code that matches nothing in the library, so the desk must refuse it and show its
        // message before the colours are measured.
        QTest::keyClicks(scan, QStringLiteral("NO-SUCH-CODE"));
        QTest::keyClick(scan, Qt::Key_Return);
    }
    QStringList faint;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisible())
            continue;
        if (auto *view = qobject_cast<QAbstractItemView *>(widget)) {
            collectFaintCells(view, faint);
            // The cells were measured one by one, so the palette of the view as a whole needs no
            // further look.
            continue;
        }
        if (auto *chart = qobject_cast<QChartView *>(widget)) {
            collectFaintChart(chart, faint);
            continue;
        }
        // Typed and chosen text stands on the box's own ground.
        if (widget->inherits("QLineEdit") || widget->inherits("QComboBox") || widget->inherits("QAbstractSpinBox")
            || widget->inherits("QTextEdit")) {
            const QPalette box = widget->palette();
            // The text is compared with Base, as these boxes fill their inside with that role and
            // not with the window's colour.
            if (const double ratio = contrast(box.color(QPalette::Text), box.color(QPalette::Base)); ratio < 4.5)
                faint.append(QStringLiteral("%1 (%2:1)").arg(widget->objectName()).arg(ratio, 0, 'f', 1));
            continue;
        }
        // The title of a group box is drawn on the surface around it, so it is measured against
        // the nearest filled background. A frame without a title falls through and is passed over
        // below, being neither a label nor a button.
        if (auto *frame = qobject_cast<QGroupBox *>(widget); frame && !frame->title().isEmpty()) {
            if (const double ratio = contrast(frame->palette().color(QPalette::WindowText), surfaceOf(frame)); ratio < 4.5)
                faint.append(QStringLiteral("%1 (%2:1)").arg(widget->objectName()).arg(ratio, 0, 'f', 1));
            continue;
        }
        auto *label = qobject_cast<QLabel *>(widget);
        auto *button = qobject_cast<QAbstractButton *>(widget);
        // Pictures and empty labels have no text that could be too faint.
        const bool showsText = (label && !label->text().isEmpty()) || (button && !button->text().isEmpty());
        if (!showsText || !widget->isVisible())
            continue;
        // Asks the widget which role it writes in, so one that was set to another role is measured
        // by the colour it really uses.
        const QPalette::ColorRole text = widget->foregroundRole();
        // Push and tool buttons draw their text on their own face; labels, options and boxes on
        // the surface beneath.
        const bool ownFace = widget->inherits("QPushButton") || widget->inherits("QToolButton");
        // A push or tool button has the Button colour behind its text, whatever the parent looks
        // like; a check box stands directly on the parent's surface.
        const QColor on = ownFace ? widget->palette().color(QPalette::Button) : surfaceOf(widget);
        const double ratio = contrast(widget->palette().color(text), on);
        if (ratio < 4.5)
            faint.append(QStringLiteral("%1 (%2:1)").arg(widget->objectName()).arg(ratio, 0, 'f', 1));
    }
    // A menu bar writes its items in the button text colour on its own surface.
    if (auto *mainWindow = qobject_cast<QMainWindow *>(window)) {
        const QPalette bar = mainWindow->menuBar()->palette();
        const double ratio = contrast(bar.color(QPalette::ButtonText), bar.color(QPalette::Window));
        if (ratio < 4.5)
            faint.append(QStringLiteral("menu bar (%1:1)").arg(ratio, 0, 'f', 1));
    }
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QLatin1String(", "))));
}

void TestWindowAccess::noTwoControlsShareAName()
{
    QFETCH(int, which);
    QWidget *window = openWindowOf(*main, which);
    QVERIFY(test::showActive(window));
    // Holds one entry for each control, so a name used by two controls has a count of 2 and both
    // can be named in the message.
    QMultiHash<QString, QString> names;
    collectControlNames(QAccessible::queryAccessibleInterface(window), names);
    QStringList shared;
    for (const QString &name : names.uniqueKeys()) {
        if (names.count(name) > 1)
            shared.append(QStringLiteral("\"%1\": %2").arg(name, QStringList(names.values(name)).join(QLatin1Char(' '))));
    }
    QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QLatin1String("; "))));
}

void TestWindowAccess::tabLeavesEveryTable()
{
    QFETCH(int, which);
    QWidget *window = openWindowOf(*main, which);
    QVERIFY(test::showActive(window));
    QStringList traps;
    for (QAbstractItemView *view : window->findChildren<QAbstractItemView *>()) {
        // Hidden tables and those Tab passes by cannot trap the focus; tables in child windows are
        // left to their own row.
        if (!view->isVisible() || !(view->focusPolicy() & Qt::TabFocus) || view->window() != window)
            continue;
        view->setFocus(Qt::TabFocusReason);
        // By default a table view uses Tab to step from cell to cell, so the focus would stay
        // inside until its last cell. A single press must be enough to leave.
        QTest::keyClick(view, Qt::Key_Tab);
        if (QApplication::focusWidget() == view)
            traps.append(view->objectName());
    }
    QVERIFY2(traps.isEmpty(), qPrintable(traps.join(QLatin1Char(' '))));
}

void TestWindowAccess::everyPictureAndLetterButtonSaysWhatItDoes()
{
    QFETCH(int, which);
    QWidget *window = openWindowOf(*main, which);
    QVERIFY(test::showActive(window));
    QStringList silent;
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        // The cast to QToolButton is made only after the first half has shown that this is a
        // PictureButton. One that shows a caption beside its picture already says what it does and
        // is left out.
        const bool pictureOnly = qobject_cast<PictureButton *>(button) != nullptr
                              && static_cast<QToolButton *>(button)->toolButtonStyle() == Qt::ToolButtonIconOnly;
        const bool letter = button->objectName().startsWith(QLatin1String("CmdLtr("));
        // Both are needed: the tool tip serves the mouse and the description serves the screen
        // reader.
        if ((pictureOnly || letter) && (button->toolTip().isEmpty() || button->accessibleDescription().isEmpty()))
            silent.append(button->objectName());
    }
    QVERIFY2(silent.isEmpty(), qPrintable(silent.join(QLatin1Char(' '))));
    // Only the titles window has letter buttons, so the wording is checked where the button is
    // found.
    if (auto *letterA = window->findChild<QAbstractButton *>(QStringLiteral("CmdLtr(0)")))
        QCOMPARE(letterA->toolTip(), QStringLiteral("Go to the first title beginning with A"));
}

void TestWindowAccess::theFileMenusItemsHaveMnemonics()
{
    auto *file = main->findChild<QMenu *>(QStringLiteral("MnuFile"));
    QVERIFY(file);
    QStringList without;
    // The letters taken so far, in upper case, so that two entries marked with s and S count as a
    // clash.
    QSet<QChar> letters;
    for (const QAction *item : file->actions()) {
        if (item->isSeparator())
            continue;
        // The character after the ampersand is the mnemonic.
        const qsizetype at = item->text().indexOf(QLatin1Char('&'));
        // An ampersand at the very end marks no letter, so it counts as missing. Otherwise the
        // letter must not have been taken by an earlier entry, or Alt and the letter would be
        // ambiguous.
        if (at < 0 || at + 1 >= item->text().size())
            without.append(item->text());
        else
            QVERIFY2(!letters.contains(item->text().at(at + 1).toUpper()), qPrintable(item->text()));
        if (at >= 0 && at + 1 < item->text().size())
            letters.insert(item->text().at(at + 1).toUpper());
    }
    QVERIFY2(without.isEmpty(), qPrintable(without.join(QLatin1String(", "))));
}

void TestWindowAccess::theLetterButtonsAreReadInTheOrderOfTheAlphabet()
{
    QWidget *titles = openWindowOf(*main, int(WorkingWindow::Titles));
    QVERIFY(test::showActive(titles));
    QAccessibleInterface *panel = QAccessible::queryAccessibleInterface(titles->findChild<QWidget *>(QStringLiteral("PnlLetters")));
    QStringList read;
    // Reads the children in the order the accessibility tree gives them, which is the order a
    // screen reader follows and need not be the order of the button numbers.
    for (int i = 0; i < panel->childCount(); ++i)
        read.append(panel->child(i)->text(QAccessible::Name));
    QStringList alphabet;
    // Twenty-six names, so a missing or an extra child in the panel also fails the comparison.
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        alphabet.append(QStringLiteral("Letter %1").arg(QLatin1Char(letter)));
    QCOMPARE(read, alphabet);
    // The fixed names keep their letters: CmdLtr(2) is P, CmdLtr(15) is C.
    QCOMPARE(titles->findChild<QAbstractButton *>(QStringLiteral("CmdLtr(2)"))->text(), QStringLiteral("P"));
    QCOMPARE(titles->findChild<QAbstractButton *>(QStringLiteral("CmdLtr(15)"))->text(), QStringLiteral("C"));
}

void TestWindowAccess::everyShownTextGoesThroughTheTranslation()
{
    QFETCH(int, which);
    MarkingTranslator marking;
    // Must come before the windows are built: texts fetched earlier would have no marks.
    QCoreApplication::installTranslator(&marking);
    // The main window from the setup was built without the marks, so a new one takes its place.
    main = std::make_unique<FrmMain>();
    QWidget *window = openWindowOf(*main, which);
    QVERIFY(test::showActive(window));
    // The print options are hidden at first and would be left out of the texts, so they are opened
    // here.
    if (auto *options = window->findChild<QWidget *>(QStringLiteral("PnlPrintOption")))
        options->show();
    QStringList untranslated;
    for (const QString &text : ownTexts(window)) {
        // The mark may stand anywhere in the text, so a caption put together from a translated
        // part and a library's data passes.
        if (!text.contains(QChar(0x2039)))
            untranslated.append(text);
    }
    // The window and the translator are taken away before the check, because a failing check
    // returns at once and would skip whatever came after it.
    main.reset();
    QCoreApplication::removeTranslator(&marking);
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1String(" | "))));
}

void TestWindowAccess::fieldLabelsAreTheBuddiesOfTheirBoxes()
{
    QWidget *window = openWindowOf(*main, int(WorkingWindow::Setup));
    QVERIFY(test::showActive(window));
    auto *label = window->findChild<QLabel *>(QStringLiteral("LabCo(1)"));
    auto *box = window->findChild<QLineEdit *>(QStringLiteral("TxtCo(1)"));
    QVERIFY(label && box);
    // The buddy is what ties a label to its box: its mnemonic moves the focus there, and a screen
    // reader takes the label for the box.
    QCOMPARE(label->buddy(), box);
    // The name must be the label's own text with its spacing folded, so that what is heard matches
    // what is seen.
    QCOMPARE(box->accessibleName(), label->text().simplified());

    // The main window's buttons tell what their entry does.
    auto *titles = main->findChild<QAbstractButton *>(QStringLiteral("CScmdTit"));
    QCOMPARE(titles->accessibleName(), QStringLiteral("Titles"));
    QVERIFY(titles->accessibleDescription().startsWith(QStringLiteral("Click here to manage the assets")));
}

void TestWindowAccess::spaceAndTheCaptionMnemonicPressAPictureButton()
{
    auto *setup = main->findChild<QAbstractButton *>(QStringLiteral("CSCmd3"));
    setup->setFocus(Qt::TabFocusReason);
    // Space must work on a picture button just as a click does, opening the window behind it.
    QTest::keyClick(setup, Qt::Key_Space);
    QVERIFY(main->launcher().openWindow(WorkingWindow::Setup));

    // The caption keeps its text; its letter is marked and pressed beside it.
    auto *panel = main->findChild<Panel3D *>(QStringLiteral("Panel3D8"));
    // The caption is kept without an ampersand and the letter is held separately, so both are
    // checked.
    QCOMPARE(panel->text(), QStringLiteral("Help"));
    QCOMPARE(panel->mnemonic(), QLatin1Char('H'));
    // Opening the setup took the main window out of the foreground, and Alt+H is sent to the main
    // window, so it is made active again.
    QVERIFY(test::showActive(main.get()));
    QTest::keyClick(main.get(), Qt::Key_H, Qt::AltModifier);
    QVERIFY(main->launcher().openWindow(WorkingWindow::Help));
}

void TestWindowAccess::f1OpensTheHelpFromAnyWindow()
{
    QWidget *categories = main->launcher().show(WorkingWindow::Categories);
    QVERIFY(test::showActive(categories));
    // The key goes to the window itself and not to one of its boxes, so it must work whichever
    // control has the focus.
    QTest::keyClick(categories, Qt::Key_F1);
    QWidget *help = main->launcher().openWindow(WorkingWindow::Help);
    QVERIFY(help && help->isVisible());

    // Closed before the second try, so that the check at the end cannot be met by the window the
    // first F1 opened.
    help->close();
    QVERIFY(test::showActive(main.get()));
    QTest::keyClick(main.get(), Qt::Key_F1);
    QVERIFY(main->launcher().openWindow(WorkingWindow::Help));
}

void TestWindowAccess::ctrlPPrintsFromTheCurrentWindow()
{
    QWidget *people = main->launcher().show(WorkingWindow::People);
    QVERIFY(test::showActive(people));
    auto *options = people->findChild<QWidget *>(QStringLiteral("PnlPrintOption"));
    // Hidden to begin with, or finding it visible after the key would prove nothing.
    QVERIFY(options && !options->isVisible());
    QTest::keyClick(people, Qt::Key_P, Qt::ControlModifier);
    QVERIFY(options->isVisible());
}

void TestWindowAccess::ctrlQExitsFromTheMainWindow()
{
    // The exit itself is the Exit entry's (tst_frmmain); here the key must reach it.
    auto *exit = main->findChild<QAction *>(QStringLiteral("MnuFileExit"));
    // The spy counts how often the entry is chosen, so the key is tested by its arrival at the
    // entry.
    QSignalSpy chosen(exit, &QAction::triggered);
    QVERIFY(test::showActive(main.get()));
    QTest::keyClick(main.get(), Qt::Key_Q, Qt::ControlModifier);
    // Exactly once: a second shortcut on the same key would make it ambiguous, and a doubled
    // connection would show up as 2.
    QCOMPARE(chosen.count(), 1);
}

void TestWindowAccess::escapeClosesAWorkingWindowOnlyWhileBrowsing()
{
    // The pointer turns null by itself if the window is deleted on closing, so it can still be
    // asked about at the end.
    QPointer<QWidget> categories = main->launcher().show(WorkingWindow::Categories);
    QVERIFY(test::showActive(categories));
    QVERIFY(test::clickButton(categories, QStringLiteral("CmdCatAdd")));
    QCOMPARE(globals().CatMode, qint16(EditModeAdding));
    // Sent to the control that has the focus, as a real key press would be. While a category is
    // being added, Escape must leave the window and the entry alone.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(categories && categories->isVisible());

    // Cancel leads back to browsing, the one state in which Escape may close the window.
    QVERIFY(test::clickButton(categories, QStringLiteral("CmdCatCancel")));
    QCOMPARE(globals().CatMode, qint16(EditModeBrowse));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // Closing may finish only once events are processed, so the check is repeated for a while. A
    // deleted window and a hidden one both count as closed.
    QTRY_VERIFY(!categories || !categories->isVisible());
}

// Makes the QApplication these widgets need and runs the slots. The include after it is required
// because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestWindowAccess)
#include "tst_windowaccess.moc"
