#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace lw;

namespace {

struct Outcome {
    int status = -1;
    QString out;
    QString err;
};

// The real program, with no display to reach for; `program` a copy of it elsewhere, `more` what
// the environment adds.
Outcome runProgram(const QStringList &arguments, const QString &programPath = QStringLiteral(LENDWISE_PROGRAM),
                   const QHash<QString, QString> &more = {})
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (auto it = more.begin(); it != more.end(); ++it)
        environment.insert(it.key(), it.value());
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    program.setProcessEnvironment(environment);
    program.start(programPath, arguments);
    if (!program.waitForFinished(60000))
        return {};
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            QString::fromUtf8(program.readAllStandardOutput()), QString::fromUtf8(program.readAllStandardError())};
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int lineCount(const QString &text)
{
    return int(text.count(QLatin1Char('\n')));
}

} // namespace

class TestBatchCommands : public QObject {
    Q_OBJECT

private slots:
    void exportAndImportCarryALibraryOver();
    void aFailureIsOneSentenceAndChangesNothing_data();
    void aFailureIsOneSentenceAndChangesNothing();
    void checkAndBackupReportInOneLine();
    void aCommandTakesTheLibraryAWindowStartWould_data();
    void aCommandTakesTheLibraryAWindowStartWould();
};

void TestBatchCommands::exportAndImportCarryALibraryOver()
{
    QTemporaryDir folder;
    const QString titles = folder.filePath(QStringLiteral("titles.csv"));
    const QString people = folder.filePath(QStringLiteral("people.csv"));
    {
        test::TestDatabase source;
        source.addCategory(QStringLiteral("Books"));
        const qint64 ann = source.addPerson(QStringLiteral("Ann"), QStringLiteral("Lee"));
        source.addTitle(QStringLiteral("Dune"), QStringLiteral("Books"),
                        {{QStringLiteral("Status"), QStringLiteral("Out")}, {QStringLiteral("PeoID"), ann},
                         {QStringLiteral("PeoName"), QStringLiteral("Ann Lee")}});
        const Outcome exported = runProgram({QStringLiteral("--database"), source.path(), QStringLiteral("--export-titles"), titles});
        QCOMPARE(exported.status, 0);
        QCOMPARE(exported.out, QStringLiteral("Exported 1 title from %1 to %2.\n").arg(source.path(), titles));
        QCOMPARE(runProgram({QStringLiteral("--database"), source.path(), QStringLiteral("--export-people"), people}).status, 0);
    }
    test::TestDatabase target;
    Outcome imported = runProgram({QStringLiteral("--database"), target.path(), QStringLiteral("--import-people"), people});
    QCOMPARE(imported.status, 0);
    QVERIFY(imported.err.isEmpty());
    imported = runProgram({QStringLiteral("--database"), target.path(), QStringLiteral("--import-titles"), titles,
                           QStringLiteral("--create-categories")});
    QCOMPARE(imported.status, 0);
    QCOMPARE(imported.out, QStringLiteral("Imported 1 title from %1 into %2, with the new category Books.\n").arg(titles, target.path()));
    QCOMPARE(target.rows(QStringLiteral("SELECT t.TitleName, t.CatDesc, p.PeoLname FROM Tit t JOIN Peo p ON p.PeoID = t.PeoID")),
             QStringList{QStringLiteral("Dune|Books|Lee")});
}

void TestBatchCommands::aFailureIsOneSentenceAndChangesNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("category not on file")
        << QStringList{QStringLiteral("--import-titles"), QStringLiteral("@titles")} << 1
        << QStringLiteral("Nothing was imported from @titles: 1 row was refused (--create-categories makes the categories that are not on file: Tapes).");
    QTest::newRow("file not there") << QStringList{QStringLiteral("--import-people"), QStringLiteral("@folder/none.csv")} << 1
                                    << QStringLiteral("The file @folder/none.csv cannot be read: No such file or directory.");
    QTest::newRow("export to a missing folder") << QStringList{QStringLiteral("--export-people"), QStringLiteral("@folder/no/p.csv")} << 1
                                                << QStringLiteral("The file @folder/no/p.csv cannot be written");
    QTest::newRow("backup over the library") << QStringList{QStringLiteral("--backup"), QStringLiteral("@library")} << 1
                                             << QStringLiteral("A backup cannot be written over the library");
    QTest::newRow("unknown option with a command") << QStringList{QStringLiteral("--check"), QStringLiteral("--frobnicate")} << 2
                                                   << QStringLiteral("lendwise: unknown option '--frobnicate'");
    QTest::newRow("two commands") << QStringList{QStringLiteral("--check"), QStringLiteral("--backup"), QStringLiteral("@folder/b")} << 2
                                  << QStringLiteral("lendwise: give one of the commands at a time");
}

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
    const auto place = [&](QString text) {
        return text.replace(QStringLiteral("@titles"), titles).replace(QStringLiteral("@folder"), folder.path())
            .replace(QStringLiteral("@library"), db.path());
    };
    QStringList placed{QStringLiteral("--database"), db.path()};
    for (const QString &argument : arguments)
        placed.append(place(argument));
    const QByteArray before = contentsOf(db.path());

    const Outcome outcome = runProgram(placed);
    QCOMPARE(outcome.status, status);
    QVERIFY(outcome.out.isEmpty());
    QVERIFY2(outcome.err.startsWith(place(sentence)), qPrintable(outcome.err));
    QCOMPARE(contentsOf(db.path()), before);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("titles.csv")});
}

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
    outcome = runProgram({QStringLiteral("--database"), backup, QStringLiteral("--check")});
    QCOMPARE(outcome.status, 0);
    QCOMPARE(outcome.out, QStringLiteral("The library %1 is sound: 1 title, 0 people, 1 category.\n").arg(backup));

    // A file that is no library at all.
    const QString notes = folder.filePath(QStringLiteral("notes.txt"));
    QFile text(notes);
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("Not a library, only a few words of text, long enough to be looked at.\n");
    text.close();
    outcome = runProgram({QStringLiteral("--database"), notes, QStringLiteral("--check")});
    QCOMPARE(outcome.status, 1);
    QVERIFY(outcome.out.isEmpty());
    QCOMPARE(outcome.err, QStringLiteral("The file %1 is not a database of the kind Lendwise uses.\n").arg(notes));

    // A title left without its category, as a tool that turned the links off could leave it.
    db.execute(QStringLiteral("PRAGMA foreign_keys = OFF; INSERT INTO Tit (CatDesc, TitleName) VALUES ('Gone', 'x'); PRAGMA foreign_keys = ON;"));
    outcome = runProgram({QStringLiteral("--database"), db.path(), QStringLiteral("--check")});
    QCOMPARE(outcome.status, 1);
    QCOMPARE(lineCount(outcome.err), 1);
    QVERIFY2(outcome.err.contains(QStringLiteral("name a category that is not on file")), qPrintable(outcome.err));
}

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
    QVERIFY(QFile::copy(QStringLiteral(LENDWISE_PROGRAM), program));
    const QHash<QString, QString> places{{QStringLiteral("named"), root.filePath(QStringLiteral("elsewhere/named.mdb"))},
                                         {QStringLiteral("program"), root.filePath(QStringLiteral("program/lndw32.mdb"))},
                                         {QStringLiteral("recent"), root.filePath(QStringLiteral("elsewhere/recent.mdb"))},
                                         {QStringLiteral("user"), root.filePath(QStringLiteral("data/Lendwise/lndw32.mdb"))}};
    test::TestDatabase db;
    for (const auto &[place, present] : {std::pair{"named", named}, {"program", besideProgram}, {"recent", recent}, {"user", inUserData}}) {
        if (present)
            QVERIFY(QFile::copy(db.path(), places.value(QString::fromLatin1(place))));
    }
    if (recent) {
        QFile settings(root.filePath(QStringLiteral("config/Lendwise/Lendwise.conf")));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("[General]\nrecentLibraries=" + places.value(QStringLiteral("recent")).toUtf8() + "\n");
    }
    QStringList arguments{QStringLiteral("--check")};
    if (named)
        arguments << QStringLiteral("--database") << places.value(QStringLiteral("named"));

    const Outcome outcome = runProgram(arguments, program,
                                       {{QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("config"))},
                                        {QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral("data"))}});
    QCOMPARE(outcome.err, QString());
    QCOMPARE(outcome.out, QStringLiteral("The library %1 is sound: 0 titles, 0 people, 0 categories.\n").arg(places.value(expected)));
}

QTEST_GUILESS_MAIN(TestBatchCommands)
#include "tst_batchcommands.moc"
