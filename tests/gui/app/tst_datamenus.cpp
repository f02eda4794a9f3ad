#include "gui/app/FrmImport.h"
#include "gui/app/FrmMain.h"
#include "gui/app/Globals.h"
#include "store/Backup.h"
#include "store/DatabaseFile.h"
#include "support/AppTestDatabase.h"
#include "support/FixedClock.h"
#include "support/ScriptedMessages.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace lw;

namespace {

// Answers the import preview once it shows: looks at it, then clicks one of its buttons.
void answerPreview(const char *button, std::function<void(FrmImport &)> look = {})
{
    auto *timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, button, look] {
        auto *preview = qobject_cast<FrmImport *>(QApplication::activeModalWidget());
        if (!preview)
            return;
        timer->stop();
        timer->deleteLater();
        if (look)
            look(*preview);
        preview->findChild<QPushButton *>(QString::fromLatin1(button))->click();
    });
    timer->start();
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class TestDataMenus : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void exportWritesTheChosenFile();
    void importShowsThePreviewThenAddsEveryRow();
    void importWithARefusedRowListsItAndAddsNone();
    void importCancelledAtThePreviewAddsNothing();
    void thePreviewOffersToSkipTheRowsAlreadyOnFile_data();
    void thePreviewOffersToSkipTheRowsAlreadyOnFile();
    void backupThenRestoreGivesBackTheLibraryAndKeepsTheReplacedOne();
    void restoreWaitsForAWindowThatIsEditing();
    void aBackupThatFailsItsCheckIsNotOffered();

private:
    void trigger(const char *item) { main->findChild<QAction *>(QString::fromLatin1(item))->trigger(); }

    test::FixedClock clock_{QDate(2026, 12, 20)};
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<test::AppTestDatabase> database;
    std::unique_ptr<test::ScriptedMessages> messages;
    std::unique_ptr<FrmMain> main;
};

void TestDataMenus::init()
{
    folder = std::make_unique<QTemporaryDir>();
    database = std::make_unique<test::AppTestDatabase>();
    messages = std::make_unique<test::ScriptedMessages>();
    main = std::make_unique<FrmMain>();
    main->show();
}

void TestDataMenus::cleanup()
{
    main.reset();
    messages.reset();
    database.reset();
    folder.reset();
}

void TestDataMenus::exportWritesTheChosenFile()
{
    database->addPerson(QStringLiteral("Ann"), QStringLiteral("Lee"));
    const QString path = folder->filePath(QStringLiteral("people.csv"));
    messages->chooseFileNext(path);
    trigger("MnuFileExportPeople");
    QCOMPARE(messages->described(), QStringList{test::notice(QStringLiteral("Exported 1 person to %1.").arg(path))});
    QVERIFY(!messages->last().behindProgress);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains(",Ann,Lee,"));

    // A cancelled file dialog does nothing.
    messages->clear();
    trigger("MnuFileExportTitles");
    QVERIFY(messages->shown().isEmpty());
}

void TestDataMenus::importShowsThePreviewThenAddsEveryRow()
{
    const QString path = folder->filePath(QStringLiteral("titles.csv"));
    write(path, "\xEF\xBB\xBFTitle,Category,Shelf\r\nDune,Novels,B2\r\n<b>Alien</b>,Films,C1\r\n");
    messages->chooseFileNext(path);
    QStringList seen;
    answerPreview("CmdImportGo", [&](FrmImport &preview) {
        const QAbstractItemModel *grid = preview.findChild<QTableView *>(QStringLiteral("dbgImport"))->model();
        for (int column = 0; column < grid->columnCount(); ++column)
            seen.append(grid->headerData(column, Qt::Horizontal).toString().section(QLatin1Char('\n'), 1));
        seen.append(grid->index(1, 0).data().toString());
        seen.append(grid->headerData(1, Qt::Vertical).toString());
    });
    trigger("MnuFileImportTitles");
    QCOMPARE(seen, (QStringList{QStringLiteral("the title"), QStringLiteral("the title's category"),
                                QStringLiteral("(not imported)"), QStringLiteral("<b>Alien</b>"), QStringLiteral("line 3")}));
    QCOMPARE(messages->described(),
             (QStringList{test::question(QStringLiteral("The file names 2 categories that are not on file: Novels, Films. Do you "
                                                        "want them created with the titles? If not, their titles are refused.")),
                          test::notice(QStringLiteral("Imported 2 titles from %1. New categories: Novels, Films.").arg(path))}));
    // The question came while the job had not begun, the outcome once its progress was closed.
    QVERIFY(!messages->last().behindProgress);
    QCOMPARE(database->rows(QStringLiteral("SELECT TitleName, CatDesc FROM Tit ORDER BY TitleName")),
             (QStringList{QStringLiteral("<b>Alien</b>|Films"), QStringLiteral("Dune|Novels")}));
}

void TestDataMenus::importWithARefusedRowListsItAndAddsNone()
{
    database->addCategory(QStringLiteral("Novels"));
    const QString path = folder->filePath(QStringLiteral("titles.csv"));
    write(path, "Category,Title\r\nNovels,Dune\r\nNovels,\r\n");
    messages->chooseFileNext(path);
    answerPreview("CmdImportGo");
    trigger("MnuFileImportTitles");
    QCOMPARE(messages->described(), QStringList{test::stop(QStringLiteral("Nothing was imported: 1 row of the file was refused.\n\n"
                                                                          "Line 3: You can't save a blank title."))});
    QVERIFY(!messages->last().behindProgress);
    QCOMPARE(database->scalar(QStringLiteral("SELECT count(*) FROM Tit")).toInt(), 0);
}

void TestDataMenus::importCancelledAtThePreviewAddsNothing()
{
    const QString path = folder->filePath(QStringLiteral("people.csv"));
    write(path, "Last name\r\nLee\r\n");
    messages->chooseFileNext(path);
    answerPreview("CmdImportCancel");
    trigger("MnuFileImportPeople");
    QVERIFY(messages->shown().isEmpty());
    QCOMPARE(database->scalar(QStringLiteral("SELECT count(*) FROM Peo")).toInt(), 0);
}

void TestDataMenus::thePreviewOffersToSkipTheRowsAlreadyOnFile_data()
{
    QTest::addColumn<bool>("skip");
    QTest::newRow("skipped") << true;
    QTest::newRow("not skipped") << false;
}

void TestDataMenus::thePreviewOffersToSkipTheRowsAlreadyOnFile()
{
    QFETCH(bool, skip);
    database->addPerson(QStringLiteral("Ann"), QStringLiteral("Lee"));
    database->addPerson(QStringLiteral("Bo"), QStringLiteral("Ek"));
    const QString path = folder->filePath(QStringLiteral("people.csv"));
    write(path, "First name;Last name\r\nAnn;Lee\r\nCy;New\r\nBo;Ek\r\n");
    messages->chooseFileNext(path);
    QString told;
    answerPreview("CmdImportGo", [&](FrmImport &preview) {
        told = preview.findChild<QLabel *>(QStringLiteral("LabImportFile"))->text();
        auto *offer = preview.findChild<QCheckBox *>(QStringLiteral("ChkImportSkip"));
        QVERIFY(offer->isVisibleTo(&preview) && offer->isChecked());
        offer->setChecked(skip);
    });
    trigger("MnuFileImportPeople");
    QVERIFY2(told.contains(QStringLiteral("holds 3 row(s) of people. 2 of them the library already holds.")), qPrintable(told));
    if (skip) {
        QCOMPARE(messages->described(), QStringList{test::notice(QStringLiteral("Imported 1 person from %1. 2 people already on file "
                                                                                "were left out.").arg(path))});
    } else {
        QCOMPARE(messages->described(), QStringList{test::stop(QStringLiteral("Nothing was imported: 2 rows of the file were refused.\n\n"
                                                                              "Line 2: The same person is already on file.\n"
                                                                              "Line 4: The same person is already on file."))});
    }
    QCOMPARE(database->scalar(QStringLiteral("SELECT count(*) FROM Peo")).toInt(), skip ? 3 : 2);
}

void TestDataMenus::backupThenRestoreGivesBackTheLibraryAndKeepsTheReplacedOne()
{
    database->addCategory(QStringLiteral("Novels"));
    const QString backup = folder->filePath(QStringLiteral("monday.lwb"));
    messages->chooseFileNext(backup);
    trigger("MnuFileBackup");
    QCOMPARE(messages->described(),
             QStringList{test::notice(QStringLiteral("The library was copied to %1, and the copy was checked and found sound.").arg(backup))});
    database->addCategory(QStringLiteral("After the backup"));
    main->launcher().show(WorkingWindow::Categories);

    messages->clear();
    messages->chooseFileNext(backup);
    trigger("MnuFileRestore");
    QCOMPARE(messages->shown().size(), 2);
    QVERIFY(messages->shown()[1].text.startsWith(QStringLiteral("The library was restored from %1. The library as it was is kept as %2.before-restore-")
                                                     .arg(backup, globals().DatabasePath)));
    QVERIFY(!main->launcher().openWindow(WorkingWindow::Categories));
    QCOMPARE(database->rows(QStringLiteral("SELECT CatDesc FROM Cat ORDER BY CatDesc")),
             (QStringList{QStringLiteral("All Categories"), QStringLiteral("Novels")}));
}

void TestDataMenus::restoreWaitsForAWindowThatIsEditing()
{
    globals().PeoMode = 1;
    trigger("MnuFileRestore");
    globals().PeoMode = 0;
    QCOMPARE(messages->described(), QStringList{test::notice(QStringLiteral(
                                        "A window is adding or editing a record. Save or cancel it before you restore a backup."))});
}

void TestDataMenus::aBackupThatFailsItsCheckIsNotOffered()
{
    const QString backup = folder->filePath(QStringLiteral("notes.lwb"));
    write(backup, "some notes, not a backup of anything at all");
    messages->chooseFileNext(backup);
    main->launcher().show(WorkingWindow::People);
    trigger("MnuFileRestore");
    QCOMPARE(messages->shown().size(), 1);
    QCOMPARE(messages->last().kind, MessageKind::Stop);
    QVERIFY2(messages->last().text.contains(QStringLiteral("is not a database")), qPrintable(messages->last().text));
    QVERIFY(main->launcher().openWindow(WorkingWindow::People));
}

QTEST_MAIN(TestDataMenus)
#include "tst_datamenus.moc"
