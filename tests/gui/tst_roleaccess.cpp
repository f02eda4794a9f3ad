// Each window offers a desk only what its role lets it do: on a file everything; on a server the
// reader looks up, finds and prints, the desk lends too, the admin does everything. And the setup
// chooses the language a server's lists sort in, where the desk may.
#include "gui/app/FrmMain.h"
#include "gui/app/Globals.h"
#include "gui/categories/FrmCat.h"
#include "gui/conventions/EditMode.h"
#include "gui/holds/FrmHolds.h"
#include "gui/loans/FrmOverdue.h"
#include "gui/people/FrmPeo.h"
#include "gui/setup/FrmDef.h"
#include "gui/titles/FrmTit.h"
#include "store/ChangeFeed.h"
#include "store/DeskRole.h"
#include "store/Library.h"
#include "support/ScriptedMessages.h"
#include "support/ServerLogins.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QComboBox>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace lw;
using store::DeskRole;

namespace {

// Given to openAs in place of a role, it means that the library is opened directly by its path,
// with no login of a role.
constexpr int Owner = -1;

} // namespace

// Tests that call openAs get a new library, new globals and new scripted messages from it, and
// build their windows only afterwards. The roles matter on a server; when the tests run on a file,
// only the owner's case applies.
class TestRoleAccess : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void everyWindowOffersOnlyWhatTheRoleAllows_data();
    void everyWindowOffersOnlyWhatTheRoleAllows();
    void theMainWindowFollowsTheRoleOfEachLibraryOpened();
    void theSetupChoosesTheServersSortLanguage();

private:
    // Opens the test library as the program does, through a login of the role on a server.
    void openAs(int role);
    // Looks each control up by its object name within the window and compares its state with the
    // one expected.
    void checkEnabled(QWidget *window, const QStringList &names, bool enabled);

    std::unique_ptr<test::TestDatabase> db;
    // Stays null when the library is opened as its owner, unless a test makes the logins itself.
    std::unique_ptr<test::ServerLogins> logins;
    std::unique_ptr<test::ScriptedMessages> messages;
};

// Must run before any window is built, since the windows take no library of their own and find it
// in the globals.
void TestRoleAccess::openAs(int role)
{
    db = std::make_unique<test::TestDatabase>();
    QString place = db->path();
    // Only a role goes through a login; the owner uses the database's own path.
    if (role != Owner) {
        logins = std::make_unique<test::ServerLogins>(db->path());
        place = logins->uriFor(DeskRole(role));
    }
    messages = std::make_unique<test::ScriptedMessages>();
    ModuleGlobals &g = globals();
    // Clears what an earlier library left behind. It has to come before the two lines below, or it
    // would wipe the path and connection they set.
    g = ModuleGlobals();
    g.DatabasePath = place;
    g.AppDatabase = store::openLibrary(place);
}

void TestRoleAccess::cleanup()
{
    // The feed is stopped before the globals let go of the open library, and the database itself
    // is dropped only after that.
    store::changeFeed().stop();
    globals() = ModuleGlobals();
    messages.reset();
    db.reset();
    logins.reset();
}

void TestRoleAccess::checkEnabled(QWidget *window, const QStringList &names, bool enabled)
{
    // A failed check returns from this function only, so the caller goes on to its next window and
    // one run can report several of them.
    for (const QString &name : names) {
        auto *control = window->findChild<QWidget *>(name);
        QVERIFY2(control, qPrintable(name));
        // For Qt a control is enabled only if its parents are too, so a button inside a disabled
        // panel counts as disabled here.
        QVERIFY2(control->isEnabled() == enabled, qPrintable(QStringLiteral("%1 %2").arg(name, enabled ? "enabled" : "disabled")));
    }
}

void TestRoleAccess::everyWindowOffersOnlyWhatTheRoleAllows_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("lends");
    QTest::addColumn<bool>("manages");
    // A file knows no logins, so one row is enough there and everything is allowed.
    if (!test::TestDatabase::onServer()) {
        QTest::newRow("a file") << Owner << true << true;
        return;
    }
    QTest::newRow("the tables' owner") << Owner << true << true;
    QTest::newRow("lendwise_reader") << int(DeskRole::Reader) << false << false;
    // The desk is the row that tells the two permissions apart: it may lend but not manage, so a
    // window that mixed them up would pass for the other roles and fail here.
    QTest::newRow("lendwise_desk") << int(DeskRole::Desk) << true << false;
    QTest::newRow("lendwise_admin") << int(DeskRole::Admin) << true << true;
}

void TestRoleAccess::everyWindowOffersOnlyWhatTheRoleAllows()
{
    QFETCH(int, role);
    QFETCH(bool, lends);
    QFETCH(bool, manages);
    openAs(role);

    // The windows are built but not shown, as their controls take their state on construction.
    FrmTit titles;
    checkEnabled(&titles, {QStringLiteral("CmdTitAdd"), QStringLiteral("PnlTitAdd"), QStringLiteral("CmdTitEdit"), QStringLiteral("CmdTitSave"),
                           QStringLiteral("CmdTitDelete"), QStringLiteral("PnlTitDelete")},
                 manages);
    checkEnabled(&titles, {QStringLiteral("CmdTitCheckOut"), QStringLiteral("PnlTitCheckOut"), QStringLiteral("CmdTitCheckIn"),
                           QStringLiteral("CmdTitRenew"), QStringLiteral("CmdTitReserve")},
                 lends);
    // Looking up and printing must stay open to every role, the reader included.
    checkEnabled(&titles, {QStringLiteral("CmdTitPrint"), QStringLiteral("CmdTitHistory"), QStringLiteral("CmdTitSearch"), QStringLiteral("CmdTitHolds")},
                 true);
    FrmPeo people;
    checkEnabled(&people, {QStringLiteral("CmdPeoAdd"), QStringLiteral("CmdPeoEdit"), QStringLiteral("CmdPeoSave"), QStringLiteral("CmdPeoDelete")},
                 manages);
    checkEnabled(&people, {QStringLiteral("CmdPeoPrint"), QStringLiteral("CmdPeoHistory")}, true);
    FrmCat categories;
    checkEnabled(&categories, {QStringLiteral("CmdCatAdd"), QStringLiteral("CmdCatEdit"), QStringLiteral("CmdCatSave"), QStringLiteral("CmdCatDelete")},
                 manages);
    checkEnabled(&categories, {QStringLiteral("CmdCatPrint")}, true);
    FrmOverdue overdue;
    checkEnabled(&overdue, {QStringLiteral("CmdOverdueMail"), QStringLiteral("PnlOverdueMail")}, lends);
    checkEnabled(&overdue, {QStringLiteral("CmdOverduePrint"), QStringLiteral("CmdOverdueReminders")}, true);
    FrmHolds holds;
    checkEnabled(&holds, {QStringLiteral("CmdHoldsCancel"), QStringLiteral("PnlHoldsCancel")}, lends);
    checkEnabled(&holds, {QStringLiteral("CmdHoldsPrint")}, true);
    FrmDef setup;
    checkEnabled(&setup, {QStringLiteral("CmdLabEdit"), QStringLiteral("PnlLabEdit"), QStringLiteral("CmdLabSave")}, manages);
    // Disabled even for a role that manages, because the setup window is not being edited yet. It
    // opens up only after Edit, as the sort language test shows.
    checkEnabled(&setup, {QStringLiteral("CmbDefSortLanguage")}, false);

    FrmMain main;
    checkEnabled(&main, {QStringLiteral("CSCmd3"), QStringLiteral("Panel3D6")}, manages);
    // The menu item's name is also the message, so a failure tells which entry was wrong.
    for (const char *item : {"MnuFileSetup", "MnuFileImportTitles", "MnuFileImportPeople", "MnuFileRestore"})
        QVERIFY2(main.findChild<QAction *>(QLatin1String(item))->isEnabled() == manages, item);
    QCOMPARE(main.findChild<QAction *>(QStringLiteral("MnuFileDesk"))->isEnabled(), lends);
    for (const char *item : {"MnuFileBackup", "MnuFileExportTitles", "MnuFileOverdue", "MnuFileLabels"})
        QVERIFY2(main.findChild<QAction *>(QLatin1String(item))->isEnabled(), item);
}

void TestRoleAccess::theMainWindowFollowsTheRoleOfEachLibraryOpened()
{
    if (!test::TestDatabase::onServer())
        QSKIP("A file's desk may do everything.");
    // Opening a library remembers it among the recent ones, in the tests' own settings.
    QStandardPaths::setTestModeEnabled(true);
    // The guard also runs when a failed check returns early. The settings are cleared while test
    // mode is still on, so that the clearing is aimed at the tests' settings and not at the
    // user's.
    const auto leaveTestMode = qScopeGuard([] {
        QSettings().clear();
        QStandardPaths::setTestModeEnabled(false);
    });
    openAs(Owner);
    // Opening as the owner made no logins, so they are made here for the same library.
    logins = std::make_unique<test::ServerLogins>(db->path());
    FrmMain main;
    auto *setup = main.findChild<QAction *>(QStringLiteral("MnuFileSetup"));
    auto *desk = main.findChild<QAction *>(QStringLiteral("MnuFileDesk"));
    QVERIFY(setup->isEnabled() && desk->isEnabled());
    main.openLibraryAt(logins->uriFor(DeskRole::Reader));
    // Checked before the entries, as disabled entries would prove nothing about the role if the
    // library had failed to open.
    QVERIFY(globals().AppDatabase.isOpen());
    QVERIFY(!setup->isEnabled() && !desk->isEnabled());
    main.openLibraryAt(logins->uriFor(DeskRole::Desk));
    QVERIFY(!setup->isEnabled() && desk->isEnabled());
    // Back to the owner by the plain path: what the narrower roles took away must return in the
    // same main window.
    main.openLibraryAt(db->path());
    QVERIFY(setup->isEnabled() && desk->isEnabled());
    // None of the three openings may have raised a message.
    QCOMPARE(messages->shown().size(), 0);
}

void TestRoleAccess::theSetupChoosesTheServersSortLanguage()
{
    // An administrator's login that does not own the tables, as at an office's second desk.
    openAs(test::TestDatabase::onServer() ? int(DeskRole::Admin) : Owner);
    FrmDef setup;
    setup.show();
    auto *language = setup.findChild<QComboBox *>(QStringLiteral("CmbDefSortLanguage"));
    // The language can be chosen only while the setup is being edited, so Edit is pressed first.
    QTest::mouseClick(setup.findChild<QToolButton *>(QStringLiteral("CmdLabEdit")), Qt::LeftButton);
    QCOMPARE(globals().DefMode, qint16(EditModeEditing));
    if (!test::TestDatabase::onServer()) {
        // A file sorts in the desk's own language and records none.
        QVERIFY(!language->isEnabled());
        QCOMPARE(language->currentData().toString(), QLocale().bcp47Name());
        return;
    }
    QVERIFY(language->isEnabled());
    // The first desk to open the library recorded its own.
    QCOMPARE(language->currentData().toString(), QLocale().bcp47Name());
    // The entry is found by its language code rather than its caption, which depends on the
    // language of the desk. If the code were not in the list, findData would give -1 and nothing
    // would be chosen.
    language->setCurrentIndex(language->findData(QStringLiteral("sv-SE")));
    QTest::mouseClick(setup.findChild<QToolButton *>(QStringLiteral("CmdLabSave")), Qt::LeftButton);
    QCOMPARE(globals().DefMode, qint16(EditModeBrowse));
    // Read through the test's own database object, so this is what was stored and not what the
    // window remembers.
    QCOMPARE(db->scalar(QStringLiteral("SELECT SortLocale FROM Lab")).toString(), QStringLiteral("sv-SE"));
    // Recording the choice is not enough: the column the lists sort by must now carry the
    // collation of that language.
    QCOMPARE(db->scalar(QStringLiteral("SELECT collation_name FROM information_schema.columns WHERE table_name = 'tit' "
                                       "AND column_name = 'titsort'"))
                 .toString(),
             QStringLiteral("lendwise sv-SE"));
    // Saving ended the editing, so the box is closed again.
    QVERIFY(!language->isEnabled());
}

QTEST_MAIN(TestRoleAccess)
#include "tst_roleaccess.moc"
