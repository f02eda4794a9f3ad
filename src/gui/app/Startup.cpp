#include "gui/app/Startup.h"

#include "gui/app/FrmMain.h"
#include "gui/app/Globals.h"
#include "gui/conventions/Messages.h"
#include "store/DatabaseFile.h"
#include "store/IntegrityCheck.h"
#include "store/StoreError.h"

#include <QApplication>
#include <QDir>
#include <QEvent>

namespace lw {

namespace {

// The whole-file checks take seconds on a large library; the user sees the main window first,
// and the checks run behind it while every write waits for them.
class CheckAfterFirstPaint : public QObject {
public:
    explicit CheckAfterFirstPaint(QWidget *window) : QObject(window) { window->installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !check_) {
            watched->removeEventFilter(this);
            check_ = std::make_unique<store::BackgroundIntegrityCheck>(globals().DatabasePath, this, [this](const store::FileCheckOutcome &outcome) {
                if (!tellFileCheck(outcome))
                    QCoreApplication::exit(1);
                deleteLater();
            });
        }
        return false;
    }

private:
    std::unique_ptr<store::BackgroundIntegrityCheck> check_;
};

} // namespace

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

std::unique_ptr<FrmMain> startLendwise(const QString &databasePath)
{
    ModuleGlobals &g = globals();
    g.DatabasePath = databasePath;
    // The captions come first so that a failure to open can already be shown under them.
    g.CompanyTitle = QString::fromLatin1(CompanyTitleText);
    g.AppTitle = QString::fromLatin1(AppTitleText);
    try {
        g.AppDatabase = store::openLendwiseDatabase(g.DatabasePath);
    } catch (const store::StoreError &failure) {
        showStop(failure.sentence());
        return nullptr;
    }

    auto main = std::make_unique<FrmMain>();
    new CheckAfterFirstPaint(main.get());
    main->show();
    return main;
}

int runLendwise(QApplication &app)
{
    const auto main = startLendwise(
        QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(store::DatabaseFileName)));
    return main ? app.exec() : 1;
}

} // namespace lw
