/*
 * Moves data in and out of the open library from the File menu: CSV export and import of titles or
 * people, and backup and restore of the whole library. buildDataMenus makes the items, and the
 * export and import handlers serve both kinds by taking the kind as an argument. The four handlers
 * share a shape: ask for a file, leave quietly on an empty path, work on globals().AppDatabase
 * inside trapErrors, then tell the outcome. Restore asks for more beforehand, since it replaces
 * the library under the open windows.
 */
#include "gui/app/FrmMain.h"

#include "gui/app/FrmImport.h"
#include "gui/app/Globals.h"
#include "gui/conventions/BusyPointer.h"
#include "gui/conventions/EditMode.h"
#include "gui/conventions/ErrorTrap.h"
#include "gui/conventions/JobProgress.h"
#include "gui/conventions/Messages.h"
#include "library/Clock.h"
#include "library/Permissions.h"
#include "library/Transfer.h"
#include "store/Backup.h"

#include <QDir>
#include <QMenu>

namespace lw {

namespace {

QString csvFilter()
{
    return FrmMain::tr("Comma-separated files (*.csv);;All files (*)");
}

QString backupFilter()
{
    return FrmMain::tr("Lendwise backups (*.lwb);;All files (*)");
}

// The count is narrowed because %n in tr() takes an int, from which the translation picks its
// plural form.
QString rowsOf(transfer::Kind kind, qint64 count)
{
    return kind == transfer::Kind::Titles ? FrmMain::tr("%n title(s)", nullptr, int(count)) : FrmMain::tr("%n person(s)", nullptr, int(count));
}

} // namespace

void FrmMain::buildDataMenus(QMenu *file)
{
    QMenu *exports = file->addMenu(tr("&Export"));
    exports->setObjectName(FrmMainNames::MnuFileExport);
    QMenu *imports = file->addMenu(tr("&Import"));
    imports->setObjectName(FrmMainNames::MnuFileImport);
    // For People the object names become MnuFileExportPeople and MnuFileImportPeople, as
    // FrmMainNames lists them. subject is left untranslated, unlike caption, so these names stay
    // the same in every language.
    for (const auto kind : {transfer::Kind::Titles, transfer::Kind::People}) {
        const QString subject = kind == transfer::Kind::Titles ? QStringLiteral("Titles") : QStringLiteral("People");
        const QString caption = kind == transfer::Kind::Titles ? tr("Titles...") : tr("People...");
        QAction *exportItem = exports->addAction(caption);
        exportItem->setObjectName(FrmMainNames::MnuFileExport + subject);
        connect(exportItem, &QAction::triggered, this, [this, kind] { onMnuFileExportClicked(kind); });
        QAction *importItem = imports->addAction(caption);
        importItem->setObjectName(FrmMainNames::MnuFileImport + subject);
        connect(importItem, &QAction::triggered, this, [this, kind] { onMnuFileImportClicked(kind); });
    }
    file->addSeparator();
    QAction *backup = file->addAction(tr("&Backup..."));
    backup->setObjectName(FrmMainNames::MnuFileBackup);
    connect(backup, &QAction::triggered, this, &FrmMain::onMnuFileBackupClicked);
    QAction *restore = file->addAction(tr("&Restore..."));
    restore->setObjectName(FrmMainNames::MnuFileRestore);
    connect(restore, &QAction::triggered, this, &FrmMain::onMnuFileRestoreClicked);
}

void FrmMain::onMnuFileExportClicked(transfer::Kind kind)
{
    trapErrors([&] {
        const QString name = kind == transfer::Kind::Titles ? tr("Lendwise titles.csv") : tr("Lendwise people.csv");
        const QString path = saveFileName(QDir::home().filePath(name), csvFilter());
        // An empty path is taken as the user backing out of the dialog: nothing is written and
        // nothing is said.
        if (path.isEmpty())
            return;
        JobProgress progress(kind == transfer::Kind::Titles ? tr("Exporting titles...") : tr("Exporting people..."), this);
        // The callback passes step()'s answer back to the export, and a run that was cancelled
        // comes back with result.cancelled set.
        const transfer::ExportResult result = transfer::exportFile(
            globals().AppDatabase, kind, path, [&](qint64 done, qint64 total) { return progress.step(done, total); });
        progress.finish();
        if (result.cancelled)
            showNotice(tr("The export was cancelled; no file was written."));
        else
            showNotice(tr("Exported %1 to %2.").arg(rowsOf(kind, result.rows), path));
    });
}

void FrmMain::onMnuFileImportClicked(transfer::Kind kind)
{
    trapErrors([&] {
        const QString path = openFileName(csvFilter());
        if (path.isEmpty())
            return;
        // The plan is not const because confirm stores the user's choice about rows on file in it,
        // and runImport then goes by that choice.
        transfer::ImportPlan plan = transfer::planImport(globals().AppDatabase, kind, path);
        if (!FrmImport::confirm(plan, this))
            return;
        // Stays false when no category is missing, as there is then nothing to ask.
        bool createCategories = false;
        if (!plan.missingCategories.isEmpty()) {
            createCategories = askYesNo(tr("The file names %n category(ies) that are not on file: %1. Do you want them created "
                                           "with the titles? If not, their titles are refused.", nullptr, int(plan.missingCategories.size()))
                                            .arg(plan.missingCategories.join(QStringLiteral(", "))))
                == AnswerYes;
        }
        JobProgress progress(tr("Importing..."), this);
        const transfer::ImportResult result = transfer::runImport(
            globals().AppDatabase, plan, createCategories, [&](qint64 done, qint64 total) { return progress.step(done, total); });
        progress.finish();
        // cancelled is tested before stored(), so that a run the user stopped is not told as one
        // whose rows were refused.
        if (result.cancelled) {
            showNotice(tr("The import was cancelled; nothing was added."));
        } else if (!result.stored()) {
            const qint64 refused = result.refusedCount;
            showStop(tr("Nothing was imported: %n row(s) of the file refused.\n\n%1", nullptr, int(refused))
                         .arg(transfer::describeRefusals(result.refused, 10, refused)));
        } else {
            // With 40 titles added, 3 skipped and no new category, the notice tells of the 40 and
            // the 3 and leaves the last sentence out.
            QString done = tr("Imported %1 from %2.").arg(rowsOf(kind, result.added), path);
            const int skipped = int(result.skipped);
            if (skipped > 0)
                done += QLatin1Char(' ') + (kind == transfer::Kind::Titles ? tr("%n title(s) already on file were left out.", nullptr, skipped)
                                                                           : tr("%n person(s) already on file were left out.", nullptr, skipped));
            if (!result.createdCategories.isEmpty())
                done += QLatin1Char(' ') + tr("New categories: %1.").arg(result.createdCategories.join(QStringLiteral(", ")));
            showNotice(done);
        }
    });
}

void FrmMain::onMnuFileBackupClicked()
{
    trapErrors([&] {
        // The ISO form puts the year first, so backups listed by name also stand in order of date.
        const QString name = tr("Lendwise backup %1.lwb").arg(clock().today().toString(Qt::ISODate));
        const QString path = saveFileName(QDir::home().filePath(name), backupFilter());
        if (path.isEmpty())
            return;
        BusyPointer busy;
        store::backupLibrary(globals().AppDatabase, path);
        // busy is still in scope here, so the pointer is set back by hand before the notice
        // appears.
        restoreNormalPointer();
        showNotice(tr("The library was copied to %1, and the copy was checked and found sound.").arg(path));
    });
}

void FrmMain::onMnuFileRestoreClicked()
{
    trapErrors([&] {
        // Closing the windows would drop the record being added or edited without a word.
        if (anyWindowUpdating()) {
            showNotice(tr("A window is adding or editing a record. Save or cancel it before you restore a backup."));
            return;
        }
        // The result is not used, so require() can stop the restore only by throwing. It stands
        // before the file dialog, so a refusal comes before the user has chosen anything.
        permissions::require(globals().AppDatabase, permissions::Work::Managing);
        const QString path = openFileName(backupFilter());
        if (path.isEmpty())
            return;
        {
            // The inner block ends the busy pointer before the question is asked. The check runs
            // while the working windows are still open, so a failed check or a No closes none of
            // them.
            BusyPointer busy;
            store::checkLibraryBackup(globals().AppDatabase, path);
        }
        if (askYesNo(tr("The backup %1 was checked and can be restored. Replace the whole library with it? "
                                    "Every working window is closed first, and the library as it is now is kept "
                                    "beside it.").arg(path))
            != AnswerYes)
            return;
        // The windows hold the rows they read; they are opened again on the restored library.
        launcher_.closeAll();
        BusyPointer busy;
        const QString kept = store::restoreLibrary(globals().AppDatabase, path);
        restoreNormalPointer();
        // One arg() call fills both places at once, so a %2 inside the first path is not taken for
        // the place of the second.
        showNotice(tr("The library was restored from %1. The library as it was is kept as %2.").arg(path, kept));
    });
}

} // namespace lw
