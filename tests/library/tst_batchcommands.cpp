/*
 * Drives the built program from outside, as a user at a command line would, and judges it by exit
 * status, printed text and the files it leaves. Test functions set up a temporary folder and
 * mostly a TestDatabase, hand paths to runProgram and compare the Outcome, often together with a
 * second look at the database. Nothing is shared between them except the process itself, whose
 * count of its children's memory makes the order of two tests matter. Data functions hold texts
 * with placeholders such as @folder, which the test fills in once its folder exists.
 */
#include "support/TestDatabase.h"

#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>
#include <sys/stat.h>

using namespace lw;

namespace {

// The status stays -1 when the program did not end by itself in time or crashed, so a test that
// expects 0, 1 or 2 fails on both.
struct Outcome {
    int status = -1;
    QString out;
    QString err;
};

// The real program, with no display to reach for; `program` a copy of it elsewhere, `more` what
// the environment adds. Its address space is held to a few GB, so that a program that reads a
// device without end fails soon instead of filling the machine.
Outcome runProgram(const QStringList &arguments, const QString &programPath = QStringLiteral(LENDWISE_PROGRAM),
                   const QHash<QString, QString> &more = {})
{
    // Destroying a QProcess kills a program that still runs, so a run that times out below leaves
    // nothing behind.
    QProcess program;
    // AddressSanitizer reserves terabytes of address space for itself, so a sanitized program
    // runs without the cap.
#if !defined(__SANITIZE_ADDRESS__)
    program.setChildProcessModifier([] {
        // Soft and hard limit are both 4 << 30 bytes, 4 GiB, so the program cannot raise its own
        // cap again. The cast comes before the shift because 4 << 30 does not fit an int. The
        // modifier runs in the child between fork and exec: the test process keeps its own limits,
        // and calls made here must be fit for that moment.
        const rlimit limit{rlim_t(4) << 30, rlim_t(4) << 30};
        setrlimit(RLIMIT_AS, &limit);
    });
#endif
    // Built on the test's own environment, so that PATH, library paths and the locale still hold;
    // an entry of `more` replaces one of the same name.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (auto it = more.begin(); it != more.end(); ++it)
        environment.insert(it.key(), it.value());
    // Taken out after `more` has gone in, so that no caller can bring a display back by way of it.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    program.setProcessEnvironment(environment);
    // A program that cannot be started also ends in the empty Outcome below, because
    // waitForFinished then returns false.
    program.start(programPath, arguments);
    // Generous, for a machine busy with other tests: an import of many rows takes its time there.
    if (!program.waitForFinished(240000))
        return {};
    // An exit code means something after a normal exit, not after a crash, hence the -1. Both
    // streams are read as UTF-8, which the paths and names in the messages need.
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            QString::fromUtf8(program.readAllStandardOutput()), QString::fromUtf8(program.readAllStandardError())};
}

// The whole file as bytes, for comparing before and after. A file that cannot be opened gives the
// same empty array as an empty file, so the path has to exist for a comparison to prove anything.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Counts line ends, not lines: a sentence without its closing newline gives 0, so a test that
// expects 1 also asks for that newline.
int lineCount(const QString &text)
{
    return int(text.count(QLatin1Char('\n')));
}

} // namespace

// Qt Test calls the private slots in the order they are declared, and runs a test once for each
// row that the slot of the same name ending in _data supplies.
class TestBatchCommands : public QObject {
    Q_OBJECT

private slots:
    void exportAndImportCarryALibraryOver();
    void aFailureIsOneSentenceAndChangesNothing_data();
    void aFailureIsOneSentenceAndChangesNothing();
    void checkAndBackupReportInOneLine();
    void anImportReadsOnlyARegularFileOfAtMost200MB_data();
    void anImportReadsOnlyARegularFileOfAtMost200MB();
    // Must stay ahead of the LibreOffice round trip: it reads the peak memory of the children
    // waited for so far, and a LibreOffice process among them could push that number over the
    // limit.
    void anImportOfManyMegabytesTakesLittleMemory();
    void aSpreadsheetsRoundTripGivesBackEveryValue_data();
    void aSpreadsheetsRoundTripGivesBackEveryValue();
    void aPasswordInTheAddressIsInNoMessage_data();
    void aPasswordInTheAddressIsInNoMessage();
    void aCommandTakesTheLibraryAWindowStartWould_data();
    void aCommandTakesTheLibraryAWindowStartWould();
};

// Carries one person and one title through CSV files into a second, empty library, and checks that
// the link between the two survives.
void TestBatchCommands::exportAndImportCarryALibraryOver()
{
    QTemporaryDir folder;
    const QString titles = folder.filePath(QStringLiteral("titles.csv"));
    const QString people = folder.filePath(QStringLiteral("people.csv"));
    {
        // The source ends with this block, before the target is made; what the import gets to see
        // are the two CSV files in the folder.
        test::TestDatabase source;
        source.addCategory(QStringLiteral("Books"));
        const qint64 ann = source.addPerson(QStringLiteral("Ann"), QStringLiteral("Lee"));
        // The title is out to Ann by her PeoID, which is the link the joined query at the end
        // looks for.
        source.addTitle(QStringLiteral("Dune"), QStringLiteral("Books"),
                        {{QStringLiteral("Status"), QStringLiteral("Out")}, {QStringLiteral("PeoID"), ann},
                         {QStringLiteral("PeoName"), QStringLiteral("Ann Lee")}});
        const Outcome exported = runProgram({QStringLiteral("--database"), source.path(), QStringLiteral("--export-titles"), titles});
        QCOMPARE(exported.status, 0);
        // The arg with two texts fills both places in one pass, so a path that itself holds
        // something like %2 is not filled in again.
        QCOMPARE(exported.out, QStringLiteral("Exported 1 title from %1 to %2.\n").arg(source.path(), titles));
        QCOMPARE(runProgram({QStringLiteral("--database"), source.path(), QStringLiteral("--export-people"), people}).status, 0);
    }
    test::TestDatabase target;
    // People go in before titles, since the title refers to a person by PeoID and that person
    // should be on file by then.
    Outcome imported = runProgram({QStringLiteral("--database"), target.path(), QStringLiteral("--import-people"), people});
    QCOMPARE(imported.status, 0);
    QVERIFY(imported.err.isEmpty());
    // The target has no categories, so the option is needed here: without it a row of an unknown
    // category is refused, as the first failure case further down shows.
    imported = runProgram({QStringLiteral("--database"), target.path(), QStringLiteral("--import-titles"), titles,
                           QStringLiteral("--create-categories")});
    QCOMPARE(imported.status, 0);
    QCOMPARE(imported.out, QStringLiteral("Imported 1 title from %1 into %2, with the new category Books.\n").arg(titles, target.path()));
    // rows gives one text per row with the columns joined by a bar. The join drops a title whose
    // PeoID matches nobody, so a lost link leaves an empty list instead of this row.
    QCOMPARE(target.rows(QStringLiteral("SELECT t.TitleName, t.CatDesc, p.PeoLname FROM Tit t JOIN Peo p ON p.PeoID = t.PeoID")),
             QStringList{QStringLiteral("Dune|Books|Lee")});
}

// Status 1 is for a command that was understood but could not be done, 2 for a command line that
// is itself wrong. The sentence is the beginning of the message, so a row may stop before a part
// it does not want to pin down.
void TestBatchCommands::aFailureIsOneSentenceAndChangesNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("sentence");
    // The CSV written by the test has one row, of the category Tapes, which the database lacks;
    // that gives both the count of 1 and the name in the brackets.
    QTest::newRow("category not on file")
        << QStringList{QStringLiteral("--import-titles"), QStringLiteral("@titles")} << 1
        << QStringLiteral("Nothing was imported from @titles: 1 row was refused (--create-categories makes the categories that are not on file: Tapes).");
    QTest::newRow("file not there") << QStringList{QStringLiteral("--import-people"), QStringLiteral("@folder/none.csv")} << 1
                                    << QStringLiteral("The file @folder/none.csv cannot be read: No such file or directory.");
    QTest::newRow("export to a missing folder") << QStringList{QStringLiteral("--export-people"), QStringLiteral("@folder/no/p.csv")} << 1
                                                << QStringLiteral("The file @folder/no/p.csv cannot be written");
    // Here @library becomes the path also given to --database, so source and destination are the
    // same file.
    QTest::newRow("backup over the library") << QStringList{QStringLiteral("--backup"), QStringLiteral("@library")} << 1
                                             << QStringLiteral("A backup cannot be written over the library");
    QTest::newRow("unknown option with a command") << QStringList{QStringLiteral("--check"), QStringLiteral("--frobnicate")} << 2
                                                   << QStringLiteral("lendwise: unknown option '--frobnicate'");
    QTest::newRow("two commands") << QStringList{QStringLiteral("--check"), QStringLiteral("--backup"), QStringLiteral("@folder/b")} << 2
                                  << QStringLiteral("lendwise: give one of the commands at a time");
}

// Runs each faulty command on a small library and checks three things: the message goes to the
// error stream alone, the library file keeps its bytes, and the folder gains no file.
void TestBatchCommands::aFailureIsOneSentenceAndChangesNothing()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, sentence);
    QTemporaryDir folder;
    test::TestDatabase db;
    db.addPerson(QStringLiteral("Ann"), QStringLiteral("Lee"));
    const QString titles = folder.filePath(QStringLiteral("titles.csv"));
    QFile file(titles);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Category,Title\r\nTapes,Alien\r\n");
    file.close();
    // Works on a copy of the text, so the row's data stays as it was. The expected sentence goes
    // through the same step as the arguments, so both name the same paths.
    const auto place = [&](QString text) {
        return text.replace(QStringLiteral("@titles"), titles).replace(QStringLiteral("@folder"), folder.path())
            .replace(QStringLiteral("@library"), db.path());
    };
    QStringList placed{QStringLiteral("--database"), db.path()};
    for (const QString &argument : arguments)
        placed.append(place(argument));
    // Read after Ann was added and before the program starts, so that a difference later can come
    // from the program alone.
    const QByteArray before = contentsOf(db.path());

    const Outcome outcome = runProgram(placed);
    QCOMPARE(outcome.status, status);
    QVERIFY(outcome.out.isEmpty());
    QVERIFY2(outcome.err.startsWith(place(sentence)), qPrintable(outcome.err));
    QCOMPARE(contentsOf(db.path()), before);
    // Hidden files are listed too, so a half-written file left under a name with a leading dot
    // would also fail the test.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("titles.csv")});
}

// Takes a backup, checks that backup as a library of its own, then checks two files that must be
// refused: a plain text and a library with a broken link.
void TestBatchCommands::checkAndBackupReportInOneLine()
{
    QTemporaryDir folder;
    test::TestDatabase db;
    db.addCategory(QStringLiteral("Books"));
    db.addTitle(QStringLiteral("Dune"), QStringLiteral("Books"));
    const QString backup = folder.filePath(QStringLiteral("copy.lwb"));
    Outcome outcome = runProgram({QStringLiteral("--database"), db.path(), QStringLiteral("--backup"), backup});
    QCOMPARE(outcome.status, 0);
    QCOMPARE(lineCount(outcome.out), 1);
    // The check is pointed at the copy, not at db: a backup has to open as a library by itself.
    outcome = runProgram({QStringLiteral("--database"), backup, QStringLiteral("--check")});
    QCOMPARE(outcome.status, 0);
    // The counts show that the contents came along, and the wording covers both forms: 1 title and
    // 1 category, but 0 people.
    QCOMPARE(outcome.out, QStringLiteral("The library %1 is sound: 1 title, 0 people, 1 category.\n").arg(backup));

    // A file that is no library at all.
    const QString notes = folder.filePath(QStringLiteral("notes.txt"));
    QFile text(notes);
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("Not a library, only a few words of text, long enough to be looked at.\n");
    text.close();
    // The text is an ordinary readable file, so the refusal has to come from what it contains and
    // not from a failure to open it.
    outcome = runProgram({QStringLiteral("--database"), notes, QStringLiteral("--check")});
    QCOMPARE(outcome.status, 1);
    QVERIFY(outcome.out.isEmpty());
    QCOMPARE(outcome.err, QStringLiteral("The file %1 is not a database of the kind Lendwise uses.\n").arg(notes));

    // A title left without its category, as a tool that turned the links off could leave it.
    db.execute(QStringLiteral("PRAGMA foreign_keys = OFF; INSERT INTO Tit (CatDesc, TitleName) VALUES ('Gone', 'x'); PRAGMA foreign_keys = ON;"));
    // The same option that passed the backup now has to fail, with status 1 and the finding on the
    // error stream as a single line.
    outcome = runProgram({QStringLiteral("--database"), db.path(), QStringLiteral("--check")});
    QCOMPARE(outcome.status, 1);
    QCOMPARE(lineCount(outcome.err), 1);
    QVERIFY2(outcome.err.contains(QStringLiteral("name a category that is not on file")), qPrintable(outcome.err));
}

// Sources that would never end, never start or take too much room if they were simply opened and
// read, each with the start of the sentence that refuses it.
void TestBatchCommands::anImportReadsOnlyARegularFileOfAtMost200MB_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("a device without end") << "/dev/zero" << "/dev/zero is not a file but a folder, a device or a pipe";
    QTest::newRow("a pipe nobody writes to") << "@folder/pipe" << "@folder/pipe is not a file but a folder, a device or a pipe";
    QTest::newRow("a folder") << "@folder" << "@folder is not a file but a folder, a device or a pipe";
    // The limit counts in millions: 200 MB is 200 * 1000 * 1000 bytes, and the file has
    // 200,000,001. Rounded for the message, that still reads as 200 MB.
    QTest::newRow("a file of 200 MB and a byte") << "@folder/huge.csv"
                                                 << "The file @folder/huge.csv holds 200 MB; Lendwise imports files of up to 200 MB";
}

// Makes the pipe and the oversized file for every row, though a row uses one source at most, and
// checks that the library file is untouched afterwards.
void TestBatchCommands::anImportReadsOnlyARegularFileOfAtMost200MB()
{
    QFETCH(QString, source);
    QFETCH(QString, sentence);
    QTemporaryDir folder;
    // Opening a pipe for reading in the usual way waits until somebody opens it for writing, which
    // nobody does here. The program has to find out what kind of file it is before such an open,
    // or it hangs.
    QVERIFY(mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("pipe"))).constData(), 0600) == 0);
    QFile huge(folder.filePath(QStringLiteral("huge.csv")));
    QVERIFY(huge.open(QIODevice::WriteOnly));
    // A header of the people's columns, so the file begins like one that could be imported and its
    // size is what stands against it.
    huge.write("Number,First name,Last name\r\n");
    // Sparse: it takes no room on the disk.
    QVERIFY(huge.resize(200LL * 1000 * 1000 + 1));
    huge.close();
    test::TestDatabase db;
    const QByteArray before = contentsOf(db.path());
    const auto place = [&](QString text) { return text.replace(QStringLiteral("@folder"), folder.path()); };

    QElapsedTimer took;
    took.start();
    const Outcome outcome = runProgram({QStringLiteral("--database"), db.path(), QStringLiteral("--import-people"), place(source)});

    // A hang or a crash would give -1, so a 1 shows that the program itself turned the source
    // down.
    QCOMPARE(outcome.status, 1);
    QVERIFY2(outcome.err.startsWith(place(sentence)), qPrintable(outcome.err));
    QCOMPARE(lineCount(outcome.err), 1);
    QCOMPARE(contentsOf(db.path()), before);
}

// Imports about 6 MB of people and then asks the system for the peak memory of the finished child
// processes.
void TestBatchCommands::anImportOfManyMegabytesTakesLittleMemory()
{
    // Whole, the text of the file alone took twice its size in memory, and its rows as much again.
    QTemporaryDir folder;
    const QString people = folder.filePath(QStringLiteral("people.csv"));
    QFile file(people);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Number,First name,Last name,Field 1,Field 2,Field 3,Field 4\r\n");
    qint64 rows = 0;
    // Writes rows until the file reaches 6,000,000 bytes and counts them, since the message must
    // name that count.
    while (file.size() < 6 * 1000 * 1000) {
        ++rows;
        // The remainders vary the fields from row to row. Row 1000 becomes
        // 1000,Anna3,Schmidt1000,Room 100,Floor 1,Desk 0 of the hall,A note of some length 12.
        // Both places marked %1 take the row number.
        file.write(QStringLiteral("%1,Anna%2,Schmidt%1,Room %3,Floor %4,Desk %5 of the hall,A note of some length %6\r\n")
                       .arg(rows).arg(rows % 997).arg(rows % 300).arg(rows % 9).arg(rows % 40).arg(rows % 13).toUtf8());
    }
    file.close();
    test::TestDatabase db;

    const Outcome outcome = runProgram({QStringLiteral("--database"), db.path(), QStringLiteral("--import-people"), people});

    QCOMPARE(outcome.status, 0);
    QCOMPARE(outcome.out, QStringLiteral("Imported %1 people from %2 into %3.\n").arg(rows).arg(people, db.path()));
#if defined(__SANITIZE_ADDRESS__)
    // Comes after the checks of status and message, so a sanitized run still tests the import
    // itself.
    QSKIP("AddressSanitizer's own memory hides what the import takes.");
#endif
    // For children, ru_maxrss is the peak of the largest one waited for, not a sum. It covers the
    // whole run of this test program, so a larger child of an earlier test function counts as
    // well. The limit is 80 * 1024 = 81920 kB.
    rusage used{};
    QCOMPARE(getrusage(RUSAGE_CHILDREN, &used), 0);
    // The largest of the programs this test ran, in kB; the program alone takes about 30 MB.
    QVERIFY2(used.ru_maxrss < 80 * 1024, qPrintable(QString::number(used.ru_maxrss)));
}

// The number is the character code of the separator in the saved file: 44 the comma, 59 the
// semicolon. The import gets no option for it and has to cope with both.
void TestBatchCommands::aSpreadsheetsRoundTripGivesBackEveryValue_data()
{
    QTest::addColumn<QString>("separator"); // the number LibreOffice's filter takes
    QTest::newRow("saved with commas") << "44";
    QTest::newRow("saved with semicolons, as under many locales") << "59";
}

// Exports titles, lets LibreOffice open and save the file, imports the result into a fresh library
// and compares the rows of both. Skipped where LibreOffice is not found.
void TestBatchCommands::aSpreadsheetsRoundTripGivesBackEveryValue()
{
    QFETCH(QString, separator);
    const QString office = QStandardPaths::findExecutable(QStringLiteral("libreoffice"));
    if (office.isEmpty())
        QSKIP("LibreOffice is not installed (Debian: libreoffice-calc-nogui).");
    QTemporaryDir folder;
    test::TestDatabase source;
    // The target gets the same update before its import, so that the two libraries agree on L5
    // when the columns are read back.
    source.execute(QStringLiteral("UPDATE Lab SET L5 = 'Author'"));
    source.addCategory(QStringLiteral("Books"));
    // A formula that would send a cell away, and texts that begin as formulas do.
    const QStringList texts{QStringLiteral("=HYPERLINK(\"http://x/\"&B3;\"x\")"), QStringLiteral("=1+2"), QStringLiteral("@SUM(1)"),
                            QStringLiteral("-5 Zoë"), QStringLiteral("'=quoted"), QStringLiteral("Émile; \"Zola\", 2nd")};
    // Each text is stored both as the title and in T1, so it makes the trip in two columns. The
    // last one holds a comma, a semicolon and double quotes, and so needs quoting under either
    // separator.
    for (const QString &text : texts)
        source.addTitle(text, QStringLiteral("Books"), {{QStringLiteral("T1"), text}});
    const QString titles = folder.filePath(QStringLiteral("titles.csv"));
    QCOMPARE(runProgram({QStringLiteral("--database"), source.path(), QStringLiteral("--export-titles"), titles}).status, 0);

    // Opened as UTF-8 and saved again as a spreadsheet user would.
    QProcess convert;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // HOME lies in the temporary folder, so what LibreOffice keeps beneath it is apart from the
    // user's own files and goes away with the folder.
    environment.insert(QStringLiteral("HOME"), folder.filePath(QStringLiteral("home")));
    convert.setProcessEnvironment(environment);
    const QString saved = folder.filePath(QStringLiteral("saved"));
    // The input filter stays at 44, because the program's export uses commas; the separator of the
    // row applies to the output alone.
    convert.start(office, {QStringLiteral("--headless"), QStringLiteral("--infilter=CSV:44,34,76,1"), QStringLiteral("--convert-to"),
                           QStringLiteral("csv:Text - txt - csv (StarCalc):%1,34,76,1").arg(separator), QStringLiteral("--outdir"), saved, titles});
    QVERIFY(convert.waitForFinished(120000));
    // The converted file keeps the name titles.csv, which is why it goes to a folder of its own:
    // beside the export it would have the same path.
    const QString back = QDir(saved).filePath(QStringLiteral("titles.csv"));
    QVERIFY2(QFile::exists(back), convert.readAllStandardError().constData());
    // The formulas stayed texts: the spreadsheet did not run them.
    QVERIFY2(contentsOf(back).contains("HYPERLINK") && contentsOf(back).contains("=1+2"), contentsOf(back).constData());

    test::TestDatabase target;
    target.execute(QStringLiteral("UPDATE Lab SET L5 = 'Author'"));
    // Reads the file LibreOffice saved, not the first export, with the option that lets Books be
    // made in the empty target.
    const Outcome imported = runProgram({QStringLiteral("--database"), target.path(), QStringLiteral("--import-titles"), back,
                                         QStringLiteral("--create-categories")});
    QVERIFY2(imported.status == 0, qPrintable(imported.err));
    // Sorted by title, and without TitID, so the order and numbers in which the import stored the
    // rows play no part in the comparison.
    const QString query = QStringLiteral("SELECT CatDesc, TitleName, T1, Status FROM Tit ORDER BY TitleName");
    QCOMPARE(target.rows(query), source.rows(query));
}

void TestBatchCommands::aPasswordInTheAddressIsInNoMessage_data()
{
    QTest::addColumn<QStringList>("command");
    QTest::newRow("a check") << QStringList{QStringLiteral("--check")};
    QTest::newRow("an export") << QStringList{QStringLiteral("--export-people"), QStringLiteral("people.csv")};
    // This command carries a password of its own in its argument, beside the one in the --database
    // address.
    QTest::newRow("a copy to the server") << QStringList{QStringLiteral("--copy-to"), QStringLiteral("postgresql://desk:s3cret@/lendwise?host=/nowhere")};
}

void TestBatchCommands::aPasswordInTheAddressIsInNoMessage()
{
    QFETCH(QStringList, command);
    QTemporaryDir folder;
    // The password stands in the address twice, before the @ and as a parameter, since hiding one
    // place would not hide the other. A host that begins with a slash is a folder of Unix sockets
    // to PostgreSQL's client library; this one is empty, so the connection fails without touching
    // a network.
    const QString address = QStringLiteral("postgresql://desk:s3cret@/lendwise?host=%1&password=s3cret").arg(folder.path());
    const Outcome outcome = runProgram(QStringList{QStringLiteral("--database"), address} + command);
    QCOMPARE(outcome.status, 1);
    // Without this, a program that failed in silence would pass the search for the password.
    QVERIFY(!outcome.err.isEmpty());
    QVERIFY2(!outcome.err.contains(QStringLiteral("s3cret")) && !outcome.out.contains(QStringLiteral("s3cret")), qPrintable(outcome.err));
}

// The four flags say which libraries exist or are named, and `expected` is the key of the one that
// must be opened. From row to row the previous winner is missing, which shows the whole order:
// named, beside the program, recent, data folder.
void TestBatchCommands::aCommandTakesTheLibraryAWindowStartWould_data()
{
    QTest::addColumn<bool>("named");
    QTest::addColumn<bool>("besideProgram");
    QTest::addColumn<bool>("recent");
    QTest::addColumn<bool>("inUserData");
    QTest::addColumn<QString>("expected");
    QTest::newRow("--database wins over everything") << true << true << true << true << "named";
    QTest::newRow("a portable copy's own file wins over a recent library") << false << true << true << true << "program";
    QTest::newRow("the recent library wins over the data folder") << false << false << true << true << "recent";
    QTest::newRow("the data folder comes last") << false << false << false << true << "user";
}

void TestBatchCommands::aCommandTakesTheLibraryAWindowStartWould()
{
    QFETCH(bool, named);
    QFETCH(bool, besideProgram);
    QFETCH(bool, recent);
    QFETCH(bool, inUserData);
    QFETCH(QString, expected);
    // A copy of the program in a folder of its own, with settings and data folders of its own.
    QTemporaryDir folder;
    const QDir root(folder.path());
    for (const char *sub : {"program", "config/Lendwise", "data/Lendwise", "elsewhere"})
        QVERIFY(root.mkpath(QString::fromLatin1(sub)));
    const QString program = root.filePath(QStringLiteral("program/lendwise"));
    // The program is copied because one of the places is its own folder, and a library put beside
    // the real one would disturb other runs. QFile::copy takes the permissions along, so the copy
    // can be run.
    QVERIFY(QFile::copy(QStringLiteral(LENDWISE_PROGRAM), program));
    const QHash<QString, QString> places{{QStringLiteral("named"), root.filePath(QStringLiteral("elsewhere/named.mdb"))},
                                         {QStringLiteral("program"), root.filePath(QStringLiteral("program/lndw32.mdb"))},
                                         {QStringLiteral("recent"), root.filePath(QStringLiteral("elsewhere/recent.mdb"))},
                                         {QStringLiteral("user"), root.filePath(QStringLiteral("data/Lendwise/lndw32.mdb"))}};
    // All the libraries are copies of this empty one, so the path in the program's answer is what
    // tells them apart.
    test::TestDatabase db;
    // The first entry spells out std::pair and so sets the type of the list; the others are
    // converted to it.
    for (const auto &[place, present] : {std::pair{"named", named}, {"program", besideProgram}, {"recent", recent}, {"user", inUserData}}) {
        if (present)
            QVERIFY(QFile::copy(db.path(), places.value(QString::fromLatin1(place))));
    }
    if (recent) {
        QFile settings(root.filePath(QStringLiteral("config/Lendwise/Lendwise.conf")));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        // Written by hand in the INI form of QSettings, below the folder that XDG_CONFIG_HOME
        // names for the run.
        settings.write("[General]\nrecentLibraries=" + places.value(QStringLiteral("recent")).toUtf8() + "\n");
    }
    QStringList arguments{QStringLiteral("--check")};
    if (named)
        arguments << QStringLiteral("--database") << places.value(QStringLiteral("named"));

    // Both XDG folders point into the temporary root, so neither the settings nor the data of
    // whoever runs the test can decide which library is taken.
    const Outcome outcome = runProgram(arguments, program,
                                       {{QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("config"))},
                                        {QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral("data"))}});
    // Compared before the output, so that when no library opens, the failure shows the program's
    // own sentence.
    QCOMPARE(outcome.err, QString());
    QCOMPARE(outcome.out, QStringLiteral("The library %1 is sound: 0 titles, 0 people, 0 categories.\n").arg(places.value(expected)));
}

// The guiless main makes a QCoreApplication, so the test itself needs no display either.
QTEST_GUILESS_MAIN(TestBatchCommands)
#include "tst_batchcommands.moc"
