/*
 * Builds the File menu's library entries and the status line, and moves the main window from one
 * library to another. The open dialog and the recent entries both end in switchLibrary, which
 * opens the new connection, closes the working windows, puts the connection into globals() and
 * then renews what depends on it: the recent menu, the file check, the status line and the
 * controls a role may use. The status line is also renewed by the change feed and when the window
 * becomes active.
 */
#include "gui/app/FrmMain.h"

#include "gui/app/FrmOpenLibrary.h"
#include "gui/app/Globals.h"
#include "gui/app/RecentLibraries.h"
#include "gui/app/Startup.h"
#include "gui/conventions/BusyPointer.h"
#include "gui/conventions/ErrorTrap.h"
#include "gui/conventions/Messages.h"
#include "gui/conventions/RoleAccess.h"
#include "library/Clock.h"
#include "library/LibrarySummary.h"
#include "store/ChangeFeed.h"
#include "store/Library.h"
#include "store/StoreError.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTimer>

namespace lw {

void FrmMain::buildLibraryMenus(QMenu *file)
{
    QAction *open = file->addAction(tr("&Open Library..."));
    open->setObjectName(FrmMainNames::MnuFileOpen);
    connect(open, &QAction::triggered, this, &FrmMain::onMnuFileOpenClicked);
    MnuFileRecent = file->addMenu(tr("Rece&nt Libraries"));
    MnuFileRecent->setObjectName(FrmMainNames::MnuFileRecent);
    connect(MnuFileRecent, &QMenu::aboutToShow, this, &FrmMain::onMnuFileRecentAboutToShow);
    // Filled now as well as on showing: an empty list disables the submenu, and a disabled submenu
    // cannot be opened to ask for a refill.
    onMnuFileRecentAboutToShow();
    file->addSeparator();
}

void FrmMain::buildStatusLine()
{
    LblLibraryStatus = new QLabel(this);
    LblLibraryStatus->setObjectName(FrmMainNames::LblLibraryStatus);
    // A path or an error text may hold characters that look like tags; plain text shows them as
    // they stand.
    LblLibraryStatus->setTextFormat(Qt::PlainText);
    statusBar()->addWidget(LblLibraryStatus, 1);
    // Other desks' changes move the figures too.
    connect(&store::changeFeed(), &store::ChangeFeed::tablesChanged, this, &FrmMain::refreshStatusLine);
    connect(&store::changeFeed(), &store::ChangeFeed::reachabilityChanged, this, &FrmMain::refreshStatusLine);
    // Counted once the window is up, so that a large library does not hold its first paint.
    QTimer::singleShot(0, this, &FrmMain::refreshStatusLine);
}

bool FrmMain::event(QEvent *event)
{
    // Back from a working window, the figures are read again.
    if (event->type() == QEvent::WindowActivate)
        refreshStatusLine();
    return QMainWindow::event(event);
}

// Shows one of four states: nothing without an open library, the feed's problem, the counts, or a
// sentence saying they cannot be read.
void FrmMain::refreshStatusLine()
{
    const store::Connection &library = globals().AppDatabase;
    if (!library.isOpen()) {
        LblLibraryStatus->clear();
        return;
    }
    // Reading the figures would only wait for the server the feed is trying to reach.
    if (!store::changeFeed().problem().isEmpty()) {
        LblLibraryStatus->setText(tr("%1: %2").arg(library.name(), store::changeFeed().problem()));
        return;
    }
    QString figures;
    try {
        const summary::Counts counts = summary::countsOf(library, clock().today());
        // tr puts the title count in for %n and picks the plural form by it; %1 and %2 are filled
        // afterwards, so 1200, 37 and 4 give 1200 titles, 37 out and 4 overdue.
        figures = tr("%n title(s), %1 out, %2 overdue", nullptr, int(counts.titles)).arg(counts.out).arg(counts.overdue);
    } catch (const store::StoreError &) {
        // The line still names the library; the next operation says what went wrong.
        figures = tr("the figures cannot be read now");
    }
    LblLibraryStatus->setText(tr("%1: %2").arg(QDir::toNativeSeparators(library.name()), figures));
}

void FrmMain::onMnuFileRecentAboutToShow()
{
    MnuFileRecent->clear();
    const QStringList recent = recentLibraries();
    for (int i = 0; i < recent.size(); ++i) {
        const QString place = recent.at(i);
        QAction *item = MnuFileRecent->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(place)));
        // The caption counts from 1 for its access key, the object name from 0: the first entry is
        // &1 and its name ends in (0).
        item->setObjectName(FrmMainNames::MnuFileRecent + QStringLiteral("(%1)").arg(i));
        connect(item, &QAction::triggered, this, [this, place] { switchLibrary(place); });
    }
    MnuFileRecent->setEnabled(!recent.isEmpty());
}

void FrmMain::onMnuFileOpenClicked()
{
    const std::optional<LibraryToOpen> chosen = FrmOpenLibrary::ask(this);
    if (chosen)
        switchLibrary(chosen->place, chosen->password);
}

void FrmMain::switchLibrary(const QString &place, const QString &password)
{
    // A failure to open leaves this lambda at openLibrary, before a window is closed or a global
    // changed.
    trapErrors([&] {
        // Closing the windows would drop the record being added or edited without a word.
        if (anyWindowUpdating()) {
            showNotice(tr("A window is adding or editing a record. Save or cancel it before you open another library."));
            return;
        }
        // A relative path is made absolute, so that the remembered entry names the same file from
        // another working folder.
        const QString where = store::isServerAddress(place) ? place : QFileInfo(place).absoluteFilePath();
        store::Connection opened;
        {
            BusyPointer busy;
            // The library open now stays open when the other cannot be.
            opened = store::openLibrary(where, password);
        }
        launcher_.closeAll();
        ModuleGlobals &g = globals();
        // The feed is stopped while AppDatabase still holds the old connection, and watches again
        // once the new one is in place.
        store::changeFeed().stop();
        g.AppDatabase = std::move(opened);
        // Set before checkFileBehindWindow, whose check reads the path from the globals.
        g.DatabasePath = where;
        store::changeFeed().watch(g.AppDatabase);
        if (rememberOpenedLibrary(where))
            showNotice(tr("The password in the server's address was used to open it but not remembered: Lendwise keeps "
                          "no password. Put it in the file .pgpass in your home folder (readable only by you) or in the "
                          "desktop's secret store, and give the address without it."));
        onMnuFileRecentAboutToShow();
        checkFileBehindWindow(this);
        refreshStatusLine();
        enableForRole();
    });
}

void FrmMain::enableForRole()
{
    const store::Connection &library = globals().AppDatabase;
    if (!library.isOpen())
        return;
    // Actions and widgets are found by object name, and findChild gives null when none matches, so
    // one that is renamed is no longer enabled or disabled here.
    const auto item = [this](const QString &name) { return findChild<QAction *>(name); };
    enableForWork(library, permissions::Work::Managing,
                  {item(FrmMainNames::MnuFileSetup), item(FrmMainNames::MnuFileImportTitles),
                   item(FrmMainNames::MnuFileImportPeople), item(FrmMainNames::MnuFileRestore)});
    enableForWork(library, permissions::Work::Lending, {item(FrmMainNames::MnuFileDesk)});
    // The setup's entry of the launch grid, whose caption and description open it too.
    const auto control = [this](const char *name) { return findChild<QWidget *>(QLatin1String(name)); };
    enableForWork(library, permissions::Work::Managing, {control("CSCmd3"), control("Panel3D6"), control("Panel3D7")});
}

} // namespace lw
