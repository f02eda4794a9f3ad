#pragma once

#include "gui/app/WindowLauncher.h"
#include "library/Transfer.h"

#include <QMainWindow>
#include <QString>

class QFrame;
class QLabel;
class QMenu;

namespace lw {

// The objectNames of the window and its controls: the window names them by these, and its
// tests and the accessibility checks find them by them.
namespace FrmMainNames {
inline const QString Window = QStringLiteral("FrmMain");
inline const QString MnuFile = QStringLiteral("MnuFile");
inline const QString MnuFileTitles = QStringLiteral("MnuFileTitles");
inline const QString MnuFileCategories = QStringLiteral("MnuFileCategories");
inline const QString MnuFilePeople = QStringLiteral("MnuFilePeople");
inline const QString MnuFileSetup = QStringLiteral("MnuFileSetup");
inline const QString MnuFileHelp = QStringLiteral("MnuFileHelp");
inline const QString MnuFileStatistics = QStringLiteral("MnuFileStatistics");
inline const QString MnuFileOverdue = QStringLiteral("MnuFileOverdue");
inline const QString MnuFileLabels = QStringLiteral("MnuFileLabels");
inline const QString MnuFileDesk = QStringLiteral("MnuFileDesk");
inline const QString MnuFileHolds = QStringLiteral("MnuFileHolds");
inline const QString MnuFileExport = QStringLiteral("MnuFileExport");
inline const QString MnuFileExportTitles = QStringLiteral("MnuFileExportTitles");
inline const QString MnuFileExportPeople = QStringLiteral("MnuFileExportPeople");
inline const QString MnuFileImport = QStringLiteral("MnuFileImport");
inline const QString MnuFileImportTitles = QStringLiteral("MnuFileImportTitles");
inline const QString MnuFileImportPeople = QStringLiteral("MnuFileImportPeople");
inline const QString MnuFileBackup = QStringLiteral("MnuFileBackup");
inline const QString MnuFileRestore = QStringLiteral("MnuFileRestore");
inline const QString MnuFileExit = QStringLiteral("MnuFileExit");
inline const QString MnuFileOpen = QStringLiteral("MnuFileOpen");
inline const QString MnuFileRecent = QStringLiteral("MnuFileRecent");
inline const QString LblLibraryStatus = QStringLiteral("LblLibraryStatus");
inline const QString MnuAbout = QStringLiteral("MnuAbout");
inline const QString ClientArea = QStringLiteral("ClientArea");
inline const QString CScmdTit = QStringLiteral("CScmdTit");
inline const QString PnlCatAdd = QStringLiteral("PnlCatAdd");
inline const QString Panel3D1 = QStringLiteral("Panel3D1");
inline const QString CSCmd1 = QStringLiteral("CSCmd1");
inline const QString Panel3D2 = QStringLiteral("Panel3D2");
inline const QString Panel3D3 = QStringLiteral("Panel3D3");
inline const QString CSCmd2 = QStringLiteral("CSCmd2");
inline const QString Panel3D4 = QStringLiteral("Panel3D4");
inline const QString Panel3D5 = QStringLiteral("Panel3D5");
inline const QString CSCmd3 = QStringLiteral("CSCmd3");
inline const QString Panel3D6 = QStringLiteral("Panel3D6");
inline const QString Panel3D7 = QStringLiteral("Panel3D7");
inline const QString CSCmd4 = QStringLiteral("CSCmd4");
inline const QString Panel3D8 = QStringLiteral("Panel3D8");
inline const QString Panel3D9 = QStringLiteral("Panel3D9");
inline const QString CSCmd5 = QStringLiteral("CSCmd5");
inline const QString Panel3D11 = QStringLiteral("Panel3D11");
inline const QString Panel3D10 = QStringLiteral("Panel3D10");
inline const QString PnlAbout = QStringLiteral("PnlAbout");
inline const QString ImgAbout = QStringLiteral("ImgAbout");
inline const QString Line1 = QStringLiteral("Line1");
inline const QString Label2 = QStringLiteral("Label2");
inline const QString CmdAboutClose = QStringLiteral("CmdAboutClose");
inline const QString CmdAboutQt = QStringLiteral("CmdAboutQt");
} // namespace FrmMainNames

class Panel3D;
class PictureButton;

// The launcher: six entries that each open a working window (or end the program) by a click on
// their picture, caption or description, or by their menu item, and the About panel.
class FrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit FrmMain(QWidget *parent = nullptr);
    ~FrmMain() override;

    WindowLauncher &launcher() { return launcher_; }
    // Opens the library at the place in place of the open one, closing the working windows; the
    // open one stays when the other cannot be opened. Remembered among the recent libraries.
    void openLibraryAt(const QString &place, const QString &password = {}) { switchLibrary(place, password); }

private:
    struct LaunchEntry {
        WorkingWindow window;
        bool exits;
        const char *buttonName;
        const char *pictureName;
        const char *captionPanel;
        const char *caption;
        const char *descriptionPanel;
        const char *description;
        const char *menuItem;
    };
    static const LaunchEntry Entries[6];

    void buildMenus();
    void addMenuOnlyWindows(QMenu *file);
    void buildLaunchGrid();
    void buildAboutPanel();
    void launch(const LaunchEntry &entry);

    void onFrmMainLoad();
    void onMnuAboutClicked();
    void onCmdAboutCloseClicked();
    void onCmdAboutQtClicked();
    void onExitClicked();

    // Moving data in and out (FrmMainData.cpp).
    void buildDataMenus(QMenu *file);
    void onMnuFileExportClicked(transfer::Kind kind);
    void onMnuFileImportClicked(transfer::Kind kind);
    void onMnuFileBackupClicked();
    void onMnuFileRestoreClicked();

    // Which library is open (FrmMainLibrary.cpp).
    void buildLibraryMenus(QMenu *file);
    void buildStatusLine();
    void onMnuFileOpenClicked();
    void onMnuFileRecentAboutToShow();
    void switchLibrary(const QString &place, const QString &password = {});
    void refreshStatusLine();
    // Offers only what the open library's role lets this desk do (library/Permissions.h).
    void enableForRole();
    bool event(QEvent *event) override;

    WindowLauncher launcher_;
    QFrame *PnlAbout = nullptr;
    QMenu *MnuFileRecent = nullptr;
    QLabel *LblLibraryStatus = nullptr;
};

} // namespace lw
