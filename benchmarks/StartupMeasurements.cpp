/*
 * Times program starts that carry a long job, and the integrity check of a whole file. For a
 * start, a changed copy of the library is put beside the original, a child process opens it, and
 * the one line the child writes becomes a figure; parent and child must agree on the form of that
 * line. The integrity check is measured in this process, on the context's own database. Both parts
 * set a stamp folder first, because the stamps that mark a file as sound are written and forgotten
 * there.
 */
#include "benchmarks/StartupMeasurements.h"

#include "support/WindowDriver.h"

#include "gui/app/FrmMain.h"
#include "gui/app/Globals.h"
#include "gui/app/Startup.h"
#include "store/CheckStamp.h"
#include "store/DatabaseFile.h"
#include "store/IntegrityCheck.h"
#include "store/Sqlite.h"
#include "store/TextKeys.h"
#include "store/Transaction.h"
#include "store/WriteGate.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTextStream>

#include <chrono>
#include <optional>
#include <thread>

namespace lw::bench {

namespace {

QString sibling(const QString &path, const QString &suffix)
{
    return path + suffix;
}

void removeWithCompanions(const QString &path)
{
    const QFileInfo file(path);
    // The pattern also takes SQLite's companions, such as a -wal or -journal file with the same
    // beginning. Calling this on the library itself would remove the copies beside it as well,
    // since their names begin with its name.
    for (const QString &name : file.dir().entryList({file.fileName() + QStringLiteral("*")}, QDir::Files))
        QFile::remove(file.dir().filePath(name));
}

// The same rows as a library of the first data version holds them: the four tables of the first
// schema, and each date in the short form of the desk that wrote it (M/d/yyyy).
void writeFirstVersionCopy(const QString &current, const QString &firstVersion)
{
    removeWithCompanions(firstVersion);
    const store::SqliteConnection old = store::SqliteConnection::open(firstVersion, store::SqliteConnection::OpenMode::CreateNew);
    // The journal mode is set before BEGIN because SQLite cannot switch to or from WAL inside a
    // transaction. With DELETE the finished library is a single file, which a plain file copy
    // later takes whole.
    old.execute(QStringLiteral("PRAGMA journal_mode = DELETE; BEGIN;") + store::schemaText() + store::firstStartText()
                + QStringLiteral("COMMIT;"));
    // The path is bound as a value, so a quote in it cannot break the statement.
    store::SqliteStatement attach(old, QStringLiteral("ATTACH ? AS current"));
    attach.bind(1, current);
    attach.run();
    // Turns 2024-03-07 into 3/7/2024: ltrim takes the leading zeros only, so month 10 stays 10.
    // The marker %1 receives the column's name, while %m, %d and %Y carry no number and pass
    // through arg() untouched for strftime.
    const QString shortDate = QStringLiteral(
        "CASE WHEN %1 IS NULL THEN NULL ELSE ltrim(strftime('%m', %1), '0') || '/' || ltrim(strftime('%d', %1), '0') || '/' "
        "|| strftime('%Y', %1) END");
    // Cat and Lab are emptied first so that rows from the first-start script cannot collide with
    // the copied ones. Lab, Cat and Peo are filled before Tit, which carries their keys. The
    // detach waits for COMMIT, as SQLite refuses to detach a database that an open transaction
    // uses, and user_version ends at 0 to mark the data as not yet upgraded.
    old.execute(QStringLiteral(
        "BEGIN; DELETE FROM Cat; DELETE FROM Lab;"
        "INSERT INTO Lab (LabID, L1, L2, L3, L4, L5, L6, L7, DefDaysNum, CompanyName, \"Address-1\", \"Address-2\", \"Address-3\") "
        "SELECT LabID, L1, L2, L3, L4, L5, L6, L7, DefDaysNum, CompanyName, \"Address-1\", \"Address-2\", \"Address-3\" FROM current.Lab;"
        "INSERT INTO Cat (CatNumb, CatDesc) SELECT CatNumb, CatDesc FROM current.Cat;"
        "INSERT INTO Peo (PeoID, PeoFname, PeoLname, PeoT1, PeoT2, PeoT3, PeoT4) "
        "SELECT PeoID, PeoFname, PeoLname, PeoT1, PeoT2, PeoT3, PeoT4 FROM current.Peo;"
        "INSERT INTO Tit (TitID, CatNumb, CatDesc, TitleName, TitleCost, T1, T2, T3, Status, PeoName, DateOut, DateDue, PeoID) "
        "SELECT TitID, CatNumb, CatDesc, TitleName, TitleCost, T1, T2, T3, Status, PeoName, %1, %2, PeoID FROM current.Tit;"
        "COMMIT; DETACH current; PRAGMA user_version = 0;")
                    .arg(shortDate.arg(QStringLiteral("DateOut")), shortDate.arg(QStringLiteral("DateDue"))));
}

// The time is taken by the parent, the peak memory by the child of itself.
struct ChildStart {
    double ms = 0;
    long peakKb = 0;
};

// The clock starts before the child is launched, so loading the process counts, and it is read at
// the first SHOWN line, so closing the program does not. Without such a line the result is empty
// and the caller adds no figure.
std::optional<ChildStart> timeStart(const QString &path, const QString &stamps, const ChildRunner &runChild)
{
    QElapsedTimer clock;
    clock.start();
    std::optional<ChildStart> start;
    runChild({QStringLiteral("--open"), path, stamps}, [&](const QString &line) {
        const QStringList parts = line.split(QLatin1Char('\t'));
        // SHOWN, a tab and 51200 give a peak of 51200; other output of the child is passed over.
        if (parts.size() == 2 && parts.at(0) == QLatin1String("SHOWN") && !start)
            start = ChildStart{double(clock.nsecsElapsed()) / 1e6, parts.at(1).toLong()};
    });
    return start;
}

// A start is timed once, so its single time stands as the median.
Figure startFigure(const QString &operation, const ChildStart &start)
{
    Figure figure;
    figure.operation = operation;
    figure.kind = OperationKind::Other;
    figure.medianMs = start.ms;
    figure.peakKb = start.peakKb;
    figure.runs = 1;
    return figure;
}

} // namespace

std::vector<Figure> measureStartupJobs(const QString &path, const QString &only, const ChildRunner &runChild)
{
    std::vector<Figure> figures;
    const QString upgradeName = QStringLiteral("first start on a first-version library: upgrade until the main window is painted");
    const QString languageName = QStringLiteral("start after the language changed: sort keys made again until the main window is painted");
    const QString stamps = sibling(path, QStringLiteral("-stamps"));
    // Stamps left by an earlier run are removed first. The folder set here is also the one handed
    // to the child, so a stamp written by this process is found by the start being timed.
    QDir(stamps).removeRecursively();
    store::setStampFolder(stamps);

    const QString firstVersion = sibling(path, QStringLiteral("-first-version.mdb"));
    const QString upgraded = sibling(path, QStringLiteral("-upgraded.mdb"));
    // An empty filter is contained in every name, so without one both jobs run.
    if (upgradeName.contains(only, Qt::CaseInsensitive)) {
        writeFirstVersionCopy(path, firstVersion);
        removeWithCompanions(upgraded);
        // QFile::copy does not overwrite an existing file, which is why the target is removed
        // beforehand. The upgrade then changes this second copy and leaves the first as written.
        QFile::copy(firstVersion, upgraded);
        if (const auto start = timeStart(upgraded, stamps, runChild))
            figures.push_back(startFigure(upgradeName, *start));
        removeWithCompanions(upgraded);
        removeWithCompanions(firstVersion);
    }
    if (!languageName.contains(only, Qt::CaseInsensitive))
        return figures;

    // Closed sound under another language: the keys follow the language of this start.
    const QString otherLanguage = sibling(path, QStringLiteral("-other-language.mdb"));
    removeWithCompanions(otherLanguage);
    QFile::copy(path, otherLanguage);
    {
        // The generated rows carry no keys; a library in use has every one of them.
        const store::SqliteConnection library = store::SqliteConnection::open(otherLanguage);
        store::textkeys::bringUpToDate(library);
        // The keys themselves stay as they are; only the language recorded for them changes, so a
        // start under a language other than this one has to make them again.
        library.execute(QStringLiteral("UPDATE KeyLocale SET Locale = 'sv'"));
    }
    // The block above has closed its connection by now, so the identity is taken from the file
    // with its keys and changed language already in it. Stamping earlier would describe a file
    // that was then altered.
    if (const auto identity = store::identityOf(otherLanguage))
        store::stampSound(otherLanguage, *identity);
    if (const auto start = timeStart(otherLanguage, stamps, runChild))
        figures.push_back(startFigure(languageName, *start));
    removeWithCompanions(otherLanguage);
    QDir(stamps).removeRecursively();
    return figures;
}

int runOpenChild(const QString &path, const QString &stampFolder)
{
    store::setStampFolder(stampFolder);
    std::unique_ptr<FrmMain> main;
    // The line goes out only after the window is painted, and Qt::endl flushes it at once, since
    // the parent's clock runs until it arrives. Closing the window comes afterwards and stays out
    // of the time.
    test::untilPainted([&] { main = startLendwise(path); }, {QStringLiteral("FrmMain")});
    QTextStream(stdout) << "SHOWN\t" << peakResidentKb() << Qt::endl;
    main.reset();
    return 0;
}

void measureWholeFileCheck(BenchContext &context)
{
    const QString path = context.db.path();
    store::setStampFolder(path + QStringLiteral("-check-stamps"));
    bool allTold = true;
    const auto checkUntilTold = [&] {
        std::optional<store::FileCheckOutcome> told;
        QObject receiver;
        const store::BackgroundIntegrityCheck check(path, &receiver, [&](const store::FileCheckOutcome &outcome) { told = outcome; });
        // Waits up to ten minutes while events are still handled. allTold stands last in the
        // condition so that a run after a failed one still waits for its own outcome, and one
        // failure keeps it false for good.
        allTold = QTest::qWaitFor([&] { return told.has_value(); }, 600000) && told->damage.isEmpty() && allTold;
    };
    // Forgetting the stamp is part of the timed work and makes each run read the file again; the
    // later measurement calls checkUntilTold alone and stamps the file in its setup.
    const auto checkInBackground = [&] {
        store::forgetStamp(path);
        checkUntilTold();
    };
    const auto bareCheck = [&] {
        store::SqliteStatement pages(context.db, QStringLiteral("PRAGMA integrity_check"));
        pages.step();
        store::SqliteStatement links(context.db, QStringLiteral("PRAGMA foreign_key_check"));
        links.step();
    };
    context.sink.measure(QStringLiteral("whole-file check behind the first window"), OperationKind::Other, checkInBackground, {}, bareCheck);

    context.sink.check(allTold, QStringLiteral("the check found the library sound"));
    context.sink.measure(QStringLiteral("whole-file check at a start on a file stamped sound"), OperationKind::Other, checkUntilTold,
                         [&] {
                             if (const auto identity = store::identityOf(path))
                                 store::stampSound(path, *identity);
                         });

    // A title saved while the check reads the file: the save checks its row instead of waiting.
    std::optional<store::BackgroundIntegrityCheck> running;
    std::optional<store::FileCheckOutcome> told;
    QObject receiver;
    // Holds a category's number; the update picks the title with the lowest TitID in that
    // category.
    const qint64 title = context.facts.sampleCategory;
    const auto saveDuringCheck = [&] {
        store::Transaction transaction(context.db);
        // The shelf alternates between two values, so each save really changes the row.
        store::SqliteStatement update(context.db, QStringLiteral("UPDATE Tit SET T3 = CASE WHEN T3 = 'Shelf A' THEN 'Shelf B' ELSE 'Shelf A' END "
                                                                 "WHERE TitID = (SELECT min(TitID) FROM Tit WHERE CatNumb = ?)"));
        update.bind(1, title);
        update.run();
        transaction.commit();
    };
    context.sink.measure(QStringLiteral("a save while the whole-file check runs"), OperationKind::Other, saveDuringCheck,
                         [&] {
                             // The previous check is ended before its outcome is cleared and the
                             // stamp forgotten, so that each save meets a newly started check.
                             running.reset();
                             told.reset();
                             store::forgetStamp(path);
                             running.emplace(path, &receiver, [&](const store::FileCheckOutcome &outcome) { told = outcome; });
                             // Well into its reading when the save comes.
                             std::this_thread::sleep_for(std::chrono::milliseconds(300));
                         },
                         context.bareCommit);
    // running is declared before told and receiver and would outlive them at the end of the
    // function, although its callback refers to both. Resetting it here ends the check while they
    // still exist.
    running.reset();
    store::releaseWrites(path);
    QDir(path + QStringLiteral("-check-stamps")).removeRecursively();
}

} // namespace lw::bench
