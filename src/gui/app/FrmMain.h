#pragma once

#include "gui/app/WindowLauncher.h"
#include "library/Transfer.h"

#include <QMainWindow>

class QFrame;
class QMenu;

namespace lw {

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
    void onExitClicked();

    // Moving data in and out (FrmMainData.cpp).
    void buildDataMenus(QMenu *file);
    void onMnuFileExportClicked(transfer::Kind kind);
    void onMnuFileImportClicked(transfer::Kind kind);
    void onMnuFileBackupClicked();
    void onMnuFileRestoreClicked();

    WindowLauncher launcher_;
    QFrame *PnlAbout = nullptr;
};

} // namespace lw
