#include "gui/app/Startup.h"

#include "gui/app/FrmMain.h"
#include "gui/app/Globals.h"
#include "gui/conventions/Messages.h"
#include "store/DatabaseFile.h"
#include "store/StoreError.h"

#include <QApplication>
#include <QDir>

namespace lw {

int runLendwise(QApplication &app)
{
    ModuleGlobals &g = globals();
    g.DatabasePath = QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(store::DatabaseFileName));
    // The captions come first so that a failure to open can already be shown under them.
    g.CompanyTitle = QString::fromLatin1(CompanyTitleText);
    g.AppTitle = QString::fromLatin1(AppTitleText);
    try {
        g.AppDatabase = store::openLendwiseDatabase(g.DatabasePath);
    } catch (const store::StoreError &failure) {
        showStop(failure.sentence());
        return 1;
    }

    FrmMain main;
    main.show();
    return app.exec();
}

} // namespace lw
