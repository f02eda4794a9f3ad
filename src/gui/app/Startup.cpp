#include "gui/app/Startup.h"

#include "store/ChangeFeed.h"
#include "gui/app/CommandLine.h"
#include "gui/app/FrmMain.h"
#include "gui/app/Globals.h"
#include "gui/app/LibraryLocation.h"
#include "library/Translations.h"
#include "gui/conventions/BusyPointer.h"
#include "gui/conventions/ErrorTrap.h"
#include "gui/conventions/Messages.h"
#include "library/Permissions.h"
#include "library/RepairedLoans.h"
#include "library/Clock.h"
#include "library/Holds.h"
#include "library/UnreadDates.h"
#include "store/ChangeFeed.h"
#include "store/DatabaseFile.h"
#include "store/IntegrityCheck.h"
#include "store/Library.h"
#include "store/StoreError.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <optional>

namespace lw {

namespace {

// Once, after the first start's checks have passed: the dates the upgrade left for the user to
// correct, and the loans it gave their title's dates.
void tellUpgradeFindings()
{
    trapErrors([] {
        const QString notice = loans::unreadDatesNotice(loans::takeUnreadDates(globals().AppDatabase));
        if (!notice.isEmpty())
            showNotice(notice);
    });
    trapErrors([] {
        const QString notice = loans::repairedLoansNotice(loans::takeRepairedLoans(globals().AppDatabase));
        if (!notice.isEmpty())
            showNotice(notice);
    });
}

// A title set aside past its day goes to the next in its queue before anyone looks at the queues.
void settleReservations()
{
    trapErrors([] { holds::expireReadyHolds(globals().AppDatabase, clock().today()); });
}

// A desk whose role may not write them leaves them to one that may.
void settleStartWrites()
{
    if (permissions::mayDo(globals().AppDatabase, permissions::Work::Managing))
        tellUpgradeFindings();
    if (permissions::mayDo(globals().AppDatabase, permissions::Work::Lending))
        settleReservations();
}

// The whole-file checks take seconds on a large library; the user sees the main window first,
// and the checks run behind it while every write waits for them.
class CheckAfterFirstPaint : public QObject {
public:
    explicit CheckAfterFirstPaint(QWidget *window) : QObject(window) { window->installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !started_) {
            watched->removeEventFilter(this);
            started_ = true;
            checkFileBehindWindow(watched);
            deleteLater();
        }
        return false;
    }

private:
    bool started_ = false;
};

// Owns the check for as long as it runs, under the window it reports to.
class FileCheck : public QObject {
public:
    explicit FileCheck(QObject *window) : QObject(window)
    {
        check_ = std::make_unique<store::BackgroundIntegrityCheck>(globals().DatabasePath, this, [this](const store::FileCheckOutcome &outcome) {
            if (!tellFileCheck(outcome))
                QCoreApplication::exit(1);
            else
                settleStartWrites();
            deleteLater();
        });
    }

private:
    std::unique_ptr<store::BackgroundIntegrityCheck> check_;
};

void describeProgram()
{
    QCoreApplication::setApplicationName(QString::fromLatin1(ProgramTitle));
    // The settings go to ~/.config/Lendwise/.
    QCoreApplication::setOrganizationName(QString::fromLatin1(ProgramTitle));
    QCoreApplication::setApplicationVersion(QStringLiteral(LENDWISE_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.lendwise.Lendwise"));
}

// An installed program meeting a user without a library offers to start one from the schema
// it was delivered with. Returns whether the library is now there.
bool offerEmptyLibrary(const QString &path)
{
    if (askYesNo(QCoreApplication::translate("lw::Startup", "There is no Lendwise library yet. Create an empty library in %1?")
                     .arg(QDir::toNativeSeparators(path)))
        != AnswerYes)
        return false;
    try {
        // A folder that cannot be made shows up as the file that cannot be created.
        QDir().mkpath(QFileInfo(path).absolutePath());
        store::createEmptyDatabase(path);
    } catch (const store::StoreError &failure) {
        showStop(failure.sentence());
        return false;
    }
    return true;
}

} // namespace

void checkFileBehindWindow(QObject *window)
{
    if (globals().AppDatabase.capabilities().wholeFileCheck)
        new FileCheck(window);
}

bool tellFileCheck(const store::FileCheckOutcome &outcome)
{
    if (!outcome.damage.isEmpty()) {
        showStop(outcome.damage);
        return false;
    }
    if (!outcome.ruleBreaks.isEmpty())
        showNotice(outcome.ruleBreaks);
    return true;
}

int runProgram(int argc, char *argv[])
{
    describeProgram();
    std::optional<int> done;
    QString databasePath;
    {
        // No display is reached for before the command line asks for a window.
        QCoreApplication withoutWindow(argc, argv);
        translations::install(QLocale());
        QTextStream out(stdout);
        QTextStream err(stderr);
        const CommandLine line(QCoreApplication::arguments());
        done = line.runWithoutWindow(out, err);
        databasePath = line.databasePath();
    }
    if (done)
        return *done;
    QApplication app(argc, argv);
    translations::install(QLocale());
    return runLendwise(app, databasePath);
}

std::unique_ptr<FrmMain> startLendwise(const QString &databasePath)
{
    ModuleGlobals &g = globals();
    g.DatabasePath = databasePath;
    // The captions come first so that a failure to open can already be shown under them.
    g.CompanyTitle = QString::fromLatin1(CompanyTitleText);
    g.AppTitle = QString::fromLatin1(AppTitleText);
    showBusyWhileTheServerIsSlow();
    try {
        g.AppDatabase = store::openLibrary(g.DatabasePath);
        store::changeFeed().watch(g.AppDatabase);
    } catch (const store::StoreError &failure) {
        showStop(failure.sentence());
        return nullptr;
    }

    auto main = std::make_unique<FrmMain>();
    new CheckAfterFirstPaint(main.get());
    main->show();
    // A file's findings and queues wait for its checks; a server has none to wait for.
    if (!g.AppDatabase.capabilities().wholeFileCheck)
        settleStartWrites();
    return main;
}

int runLendwise(QApplication &app, const QString &databasePath)
{
    return runLendwise(app, choiceAtThisStart(databasePath));
}

int runLendwise(QApplication &app, const LibraryChoice &choice)
{
    const LibraryLocation location = chooseLibrary(choice);
    // The offer already shows under the fixed captions.
    globals().CompanyTitle = QString::fromLatin1(CompanyTitleText);
    globals().AppTitle = QString::fromLatin1(AppTitleText);
    if (location.mayCreate && !offerEmptyLibrary(location.path))
        return 1;
    const auto main = startLendwise(location.path);
    return main ? app.exec() : 1;
}

} // namespace lw
