/*
 * Builds the program's launcher window, whose entries open a working window or end the program.
 * The constructor registers the working windows with launcher_, then builds the menus, the grid,
 * the About panel and the status line, and centres the window last. Menu items and grid clicks for
 * the six table entries meet in launch(), while the menu-only windows call launcher_ directly. The
 * About panel is a hidden child laid over the grid, not a window of its own. The help opener and
 * the program launcher refer to this object, so the destructor takes them back.
 */
#include "gui/app/FrmMain.h"

#include "gui/app/CommandLine.h"
#include "gui/app/Globals.h"
#include "gui/conventions/EditMode.h"
#include "gui/conventions/ErrorTrap.h"
#include "gui/conventions/Messages.h"
#include "gui/conventions/Panel3D.h"
#include "gui/conventions/PictureButton.h"
#include "gui/conventions/WindowAccess.h"
#include "gui/conventions/WindowPlacement.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace lw {

// Left column top to bottom, then the right column.
const FrmMain::LaunchEntry FrmMain::Entries[6] = {
    {WorkingWindow::Titles, false, "CScmdTit", "launch-titles", "PnlCatAdd", QT_TRANSLATE_NOOP("lw::FrmMain", "Titles"), "Panel3D1",
     QT_TRANSLATE_NOOP("lw::FrmMain", "Click here to manage the assets (or titles) you want to keep track of. Check items out and check them back in. "),
     "MnuFileTitles"},
    {WorkingWindow::Categories, false, "CSCmd1", "launch-categories", "Panel3D2", QT_TRANSLATE_NOOP("lw::FrmMain", "Categories"), "Panel3D3",
     QT_TRANSLATE_NOOP("lw::FrmMain", "Click here to maintain the categories under which you want to organize your titles. "), "MnuFileCategories"},
    {WorkingWindow::People, false, "CSCmd2", "launch-people", "Panel3D4", QT_TRANSLATE_NOOP("lw::FrmMain", "People"), "Panel3D5",
     QT_TRANSLATE_NOOP("lw::FrmMain", "Click here to maintain the list of people who check titles out and in. "), "MnuFilePeople"},
    {WorkingWindow::Setup, false, "CSCmd3", "launch-setup", "Panel3D6", QT_TRANSLATE_NOOP("lw::FrmMain", "Setup"), "Panel3D7",
     QT_TRANSLATE_NOOP("lw::FrmMain", "Click here to set up the program defaults: field labels, the loan period and your company's details. "),
     "MnuFileSetup"},
    {WorkingWindow::Help, false, "CSCmd4", "launch-help", "Panel3D8", QT_TRANSLATE_NOOP("lw::FrmMain", "Help"), "Panel3D9",
     QT_TRANSLATE_NOOP("lw::FrmMain", "Click here to review information provided by the programmer on various topics. "), "MnuFileHelp"},
    {WorkingWindow::Help, true, "CSCmd5", "launch-exit", "Panel3D11", QT_TRANSLATE_NOOP("lw::FrmMain", "Exit"), "Panel3D10",
     QT_TRANSLATE_NOOP("lw::FrmMain", " Click here to exit the program. "), "MnuFileExit"},
};

// The order of the steps matters: buildAboutPanel needs the central widget that buildLaunchGrid
// sets, and enableForRole and applyWindowAccess come after the controls have been built.
FrmMain::FrmMain(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(FrmMainNames::Window);
    setWindowTitle(tr("  Lendwise Database - 32 Bit Version"));
    setWindowIcon(picture(QStringLiteral("lendwise")));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // buildLaunchGrid measures the captions with the window's font, so the font must be bold
    // before that runs.
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    setBackColour(this, NormalColour);

    registerWorkingWindows(launcher_);
    setProgramLauncher(&launcher_);
    buildMenus();
    // The menu bar stands on the window's fixed grey, whatever the desktop's colours.
    setBackColour(menuBar(), NormalColour);
    buildLaunchGrid();
    buildAboutPanel();
    buildStatusLine();
    enableForRole();
    applyWindowAccess(this);
    // F1 in any window opens the help, as the Help entry does.
    setHelpOpener([this] { launcher_.show(WorkingWindow::Help); });
    onFrmMainLoad();
}

FrmMain::~FrmMain()
{
    // Both refer to launcher_, which is destroyed after this body has run, so they are cleared
    // while it still exists.
    setHelpOpener({});
    setProgramLauncher(nullptr);
}

void FrmMain::buildMenus()
{
    QMenu *file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(FrmMainNames::MnuFile);
    buildLibraryMenus(file);
    for (const LaunchEntry &entry : Entries) {
        // Exit must stay last in Entries: on reaching it the loop first adds the menu-only windows
        // and the data menus, so they land between Help and Exit.
        if (entry.exits) {
            file->addSeparator();
            addMenuOnlyWindows(file);
            file->addSeparator();
            buildDataMenus(file);
            file->addSeparator();
        }
        // Exit keeps the letter every desktop program gives it; the others get theirs when shown.
        QAction *item = file->addAction(entry.exits ? tr("E&xit") : tr(entry.caption));
        item->setObjectName(QString::fromLatin1(entry.menuItem));
        // exits is tested before the window, because the Exit entry also carries
        // WorkingWindow::Help; the other way round it would get F1 instead of Ctrl+Q.
        if (entry.exits)
            item->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
        else if (entry.window == WorkingWindow::Help)
            item->setShortcut(QKeySequence(Qt::Key_F1));
        // The lambda keeps a reference to the entry and not a copy, which works because Entries is
        // static and outlives the window.
        connect(item, &QAction::triggered, this, [this, &entry] { launch(entry); });
    }
    // A menu title of its own that acts at once when clicked.
    QAction *about = menuBar()->addAction(tr("&About"));
    about->setObjectName(FrmMainNames::MnuAbout);
    connect(about, &QAction::triggered, this, &FrmMain::onMnuAboutClicked);
}

// The windows beyond the six entries of the launch grid are reached from the menu only.
void FrmMain::addMenuOnlyWindows(QMenu *file)
{
    struct MenuWindow {
        WorkingWindow window;
        const char *caption;
        const char *menuItem;
        // Empty by default, and an empty sequence gives the item no shortcut.
        QKeySequence shortcut = {};
    };
    // The captions are only marked here and are translated by tr() in the loop below. Their
    // context must stay lw::FrmMain, the one tr() looks in, or the translation is not found.
    static const MenuWindow windows[] = {
        {WorkingWindow::Statistics, QT_TRANSLATE_NOOP("lw::FrmMain", "&Statistics"), "MnuFileStatistics"},
        // The titles window opens it too.
        {WorkingWindow::Overdue, QT_TRANSLATE_NOOP("lw::FrmMain", "O&verdue"), "MnuFileOverdue"},
        {WorkingWindow::Labels, QT_TRANSLATE_NOOP("lw::FrmMain", "&Labels and Cards"), "MnuFileLabels", {}},
        {WorkingWindow::Desk, QT_TRANSLATE_NOOP("lw::FrmMain", "&Desk"), "MnuFileDesk", QKeySequence(Qt::CTRL | Qt::Key_D)},
        // The titles window opens it too, for one title.
        {WorkingWindow::Holds, QT_TRANSLATE_NOOP("lw::FrmMain", "Reserv&ations"), "MnuFileHolds", {}},
    };
    for (const MenuWindow &entry : windows) {
        QAction *item = file->addAction(tr(entry.caption));
        item->setObjectName(QString::fromLatin1(entry.menuItem));
        item->setShortcut(entry.shortcut);
        // Copied, so the lambda holds the value itself and does not depend on the table.
        const WorkingWindow window = entry.window;
        connect(item, &QAction::triggered, this, [this, window] { trapErrors([&] { launcher_.show(window); }); });
    }
}

void FrmMain::buildLaunchGrid()
{
    auto *client = new QWidget(this);
    client->setObjectName(FrmMainNames::ClientArea);
    auto *grid = new QGridLayout(client);
    grid->setContentsMargins(12, 12, 12, 12);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(12);
    // The entries share one width, wide enough for the longest caption in the window's font
    // with a little room on either side, so no caption touches the edges of its panel.
    int blockWidth = 72;
    // A caption 50 pixels wide gives 64, so the floor of 72 stands; one of 70 gives 84, and all
    // six blocks become 84 wide.
    for (const LaunchEntry &entry : Entries)
        blockWidth = std::max(blockWidth, fontMetrics().horizontalAdvance(tr(entry.caption)) + 14);
    for (int i = 0; i < 6; ++i) {
        const LaunchEntry &entry = Entries[i];
        CaptionedButton command = makeCaptionedButton(QString::fromLatin1(entry.buttonName),
                                                      QString::fromLatin1(entry.captionPanel),
                                                      tr(entry.caption),
                                                      QString::fromLatin1(entry.pictureName), client);
        command.button->setTabStop(true);
        command.button->setFixedSize(QSize(56, 56));
        command.button->setIconSize(QSize(40, 40));
        command.block->setFixedWidth(blockWidth);
        describeControl(command.button, tr(entry.caption), tr(entry.description));
        auto *description = new Panel3D(QString::fromLatin1(entry.descriptionPanel),
                                         tr(entry.description), client);
        description->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        description->setMargin(6);
        description->setMinimumSize(QSize(220, 76));
        // The description is set back to a plain weight, so that the captions stand out in the
        // window's bold font.
        QFont plain = description->font();
        plain.setBold(false);
        description->setFont(plain);

        auto *entryLayout = new QHBoxLayout;
        entryLayout->setSpacing(4);
        entryLayout->addWidget(command.block, 0, Qt::AlignTop);
        entryLayout->addWidget(description, 1);
        // The grid fills downwards, three entries to a column: entry 2 (People) goes to row 2 of
        // column 0, entry 3 (Setup) to row 0 of column 1.
        grid->addLayout(entryLayout, i % 3, i / 3);

        // Picture, caption and description all lead to the same launch, so a click on any of the
        // three does the same.
        connect(command.button, &QToolButton::clicked, this, [this, &entry] { launch(entry); });
        connect(command.caption, &Panel3D::clicked, this, [this, &entry] { launch(entry); });
        connect(description, &Panel3D::clicked, this, [this, &entry] { launch(entry); });
    }
    setCentralWidget(client);
}

// The panel is a child of the central widget but stands in no layout, so it has no useful place or
// size until onMnuAboutClicked gives it one.
void FrmMain::buildAboutPanel()
{
    PnlAbout = new QFrame(centralWidget());
    PnlAbout->setObjectName(FrmMainNames::PnlAbout);
    PnlAbout->setFrameStyle(QFrame::Panel | QFrame::Raised);
    setBackColour(PnlAbout, NormalColour);

    auto *icon = new QLabel(PnlAbout);
    icon->setObjectName(FrmMainNames::ImgAbout);
    // The pixmap is asked for at the screen's pixel ratio: at a ratio of 2 the 32 by 32 icon may
    // use 64 by 64 pixels and stays sharp.
    icon->setPixmap(picture(QStringLiteral("lendwise")).pixmap(QSize(32, 32), devicePixelRatioF()));
    auto *heading = new QLabel(tr("About Lendwise"), PnlAbout);
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    headingFont.setPointSizeF(9.75);
    heading->setFont(headingFont);
    auto *rule = new QFrame(PnlAbout);
    rule->setObjectName(FrmMainNames::Line1);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    // The version as --version prints it, so the two never tell different stories.
    auto *text = new QLabel(tr("Lendwise keeps the catalogue of an office lending library: the titles, "
                               "their categories and the people who borrow them, who has what and "
                               "when it is due back.")
                                + QStringLiteral("\n\n") + programVersion() + QStringLiteral("\n\n")
                                + tr("Proprietary software, licensed to your office for its own use: it may not be copied, "
                                     "sold or passed on without the written permission of its makers. Copyright 2026 Lendwise."),
                            PnlAbout);
    text->setObjectName(FrmMainNames::Label2);
    text->setWordWrap(true);
    text->setStyleSheet(QStringLiteral("color: #000080;"));
    QFont plain = text->font();
    plain.setBold(false);
    text->setFont(plain);
    auto *close = new QPushButton(tr("Close"), PnlAbout);
    close->setObjectName(FrmMainNames::CmdAboutClose);
    connect(close, &QPushButton::clicked, this, &FrmMain::onCmdAboutCloseClicked);
    auto *aboutQt = new QPushButton(tr("About &Qt"), PnlAbout);
    aboutQt->setObjectName(FrmMainNames::CmdAboutQt);
    connect(aboutQt, &QPushButton::clicked, this, &FrmMain::onCmdAboutQtClicked);

    auto *top = new QHBoxLayout;
    top->addWidget(icon);
    top->addWidget(heading, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(aboutQt);
    bottom->addStretch(1);
    bottom->addWidget(close);
    auto *layout = new QVBoxLayout(PnlAbout);
    layout->addLayout(top);
    layout->addWidget(rule);
    layout->addWidget(text, 1);
    layout->addLayout(bottom);
    // A child is shown together with its parent unless it was hidden first, so without this the
    // panel would cover the grid at start-up.
    PnlAbout->hide();
}

void FrmMain::onFrmMainLoad()
{
    centreOnScreen(this);
}

// The window field is read only when exits is false, since the Exit entry fills it with a value it
// has no use for.
void FrmMain::launch(const LaunchEntry &entry)
{
    if (entry.exits)
        onExitClicked();
    else
        launcher_.show(entry.window);
}

// QCoreApplication::exit tells the main event loop to return with status 0; the calling slot still
// runs to its end.
void FrmMain::onExitClicked()
{
    // Ends at once: no window is asked to close, so nothing unsaved is written.
    QCoreApplication::exit(0);
}

void FrmMain::onMnuAboutClicked()
{
    trapErrors([&] {
        QWidget *client = centralWidget();
        // 1440 twips are one inch, so at 96 pixels to the inch left is 96, and a client area 700
        // wide gives a panel of 700 - 2 * 96 = 508. The height loses top only once, so the panel
        // reaches down to the bottom edge.
        const int left = twipsToPixels(1440, this);
        const int top = twipsToPixels(60, this);
        // Measured anew at each opening, so the panel fits the client area as it is then.
        PnlAbout->setGeometry(left, top, client->width() - 2 * left, client->height() - top);
        PnlAbout->raise();
        PnlAbout->show();
        PnlAbout->setFocus();
    });
}

void FrmMain::onCmdAboutCloseClicked()
{
    // The panel is only hidden, so the next click on About shows the same one again.
    PnlAbout->hide();
}

void FrmMain::onCmdAboutQtClicked()
{
    messageService().showAboutQt(globals().AppTitle);
}

} // namespace lw
