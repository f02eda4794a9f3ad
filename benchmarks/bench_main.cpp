// Measures every everyday operation of the program on generated libraries of growing size and
// holds each against the engine's own speed, measured in the same process.
//
//   lendwise-bench [--sizes 10000,100000,1000000] [--only <part of an operation's name>]
//   lendwise-bench --server-suite <URI of a library on a server> <its titles> <filter or "">
//
// The parent generates the libraries and runs one child process per size, so that each size's
// peak memory is its own; the start of the program and the titles window's memory are measured
// in further children.
#include "benchmarks/BenchServices.h"
#include "benchmarks/LibraryGenerator.h"
#include "benchmarks/Measurements.h"
#include "benchmarks/ResultTable.h"
#include "support/WindowDriver.h"

#include "gui/app/FrmMain.h"
#include "gui/app/Globals.h"
#include "gui/app/Startup.h"
#include "store/DatabaseFile.h"
#include "store/Library.h"
#include "store/StoreError.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QTextStream>

namespace {

using namespace lw::bench;
using lw::test::untilPainted;

const QList<int> DefaultSizes{10000, 100000, 1000000};
constexpr int LaunchRuns = 5;

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

// The program's globals as start-up leaves them, on the given file.
void installDatabase(const QString &path)
{
    lw::ModuleGlobals &g = lw::globals();
    g.DatabasePath = path;
    g.AppDatabase = lw::store::openLendwiseDatabase(path);
    g.CompanyTitle = QString::fromLatin1(lw::CompanyTitleText);
    g.AppTitle = QString::fromLatin1(lw::AppTitleText);
}

// The boxes show the generated dates as under this locale, whatever the machine's own.
void useGeneratedLocale()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

int runSuite(const QString &path, int titles, const QString &only)
{
    installDatabase(path);
    AnsweringMessages messages;
    RecordingPrinters printers;
    FigureSink sink(titles, only);
    const lw::store::SqliteConnection &db = lw::globals().AppDatabase.file();
    BenchContext context{sink, db, readLibraryFacts(db), messages, printers, makeBareCommit(db)};
    measureTitlesWindow(context);
    measureScreens(sink, barePassOf(lw::globals().AppDatabase));
    measurePeopleWindow(context);
    measureCategoriesWindow(context);
    measureFindWindow(context);
    measureStatisticsWindow(context);
    measureDesk(context);
    measureTitlesReport(context);
    measurePeopleReport(context);
    measureCategoryReport(context);
    return 0;
}

// The windows on a library already on a server (copied there with lendwise --copy-to).
int runServerSuite(const QString &uri, int titles, const QString &only)
{
    lw::ModuleGlobals &g = lw::globals();
    g.DatabasePath = uri;
    g.AppDatabase = lw::store::openLibrary(uri);
    g.CompanyTitle = QString::fromLatin1(lw::CompanyTitleText);
    g.AppTitle = QString::fromLatin1(lw::AppTitleText);
    AnsweringMessages messages;
    FigureSink sink(titles, only);
    measureScreens(sink, barePassOf(g.AppDatabase));
    return 0;
}

QString libraryPath(int titles)
{
    return QDir::temp().filePath(QStringLiteral("lendwise-bench-%1.mdb").arg(titles));
}

QString freshFile(const QString &path)
{
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-journal"));
    return path;
}

// Runs this program again with the arguments and hands each line it writes to `line`.
bool runChild(const QStringList &arguments, const std::function<void(const QString &)> &line)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (!child.waitForStarted())
        return false;
    auto readLines = [&] {
        while (child.canReadLine())
            line(QString::fromUtf8(child.readLine()).chopped(1));
    };
    while (child.state() != QProcess::NotRunning) {
        child.waitForReadyRead(1000);
        readLines();
    }
    child.waitForFinished(-1);
    readLines();
    return child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
}

// The program's start as the user waits for it: from starting a process until its main window
// has been painted, the database opened and checked on the way as start-up does.
int runLaunch(const QString &path)
{
    AnsweringMessages messages;
    std::unique_ptr<lw::FrmMain> main;
    untilPainted([&] { main = lw::startLendwise(path); }, {QStringLiteral("FrmMain")});
    QTextStream(stdout) << "SHOWN" << Qt::endl;
    return main ? 0 : 1;
}

std::optional<Figure> measureLaunch(const QString &path)
{
    std::vector<double> times;
    for (int run = 0; run < LaunchRuns; ++run) {
        QElapsedTimer clock;
        clock.start();
        bool shown = false;
        runChild({QStringLiteral("--launch"), path}, [&](const QString &line) {
            if (line == QLatin1String("SHOWN") && !shown) {
                shown = true;
                times.push_back(double(clock.nsecsElapsed()) / 1e6);
            }
        });
        if (!shown)
            return std::nullopt;
    }
    std::sort(times.begin(), times.end());
    Figure figure;
    figure.operation = QStringLiteral("start the program, until the main window is painted");
    figure.kind = OperationKind::Launch;
    figure.medianMs = times[times.size() / 2];
    figure.runs = LaunchRuns;
    return figure;
}

std::optional<WindowMemory> measureWindowMemory(const QString &path, int titles)
{
    std::optional<WindowMemory> memory;
    runChild({QStringLiteral("--window-memory"), path}, [&](const QString &line) {
        const QStringList parts = line.split(QLatin1Char('\t'));
        if (parts.size() == 3 && parts.at(0) == QLatin1String("MEMORY"))
            memory = WindowMemory{titles, parts.at(1).toLong(), parts.at(2).toLong()};
    });
    return memory;
}

int runAll(const QList<int> &sizes, const QString &only)
{
    std::vector<SizeResults> results;
    std::vector<WindowMemory> memory;
    const QString emptyPath = freshFile(QDir::temp().filePath(QStringLiteral("lendwise-bench-empty.mdb")));
    lw::store::createEmptyDatabase(emptyPath);
    if (auto empty = measureWindowMemory(emptyPath, 0))
        memory.push_back(*empty);

    bool complete = true;
    for (const int titles : sizes) {
        const QString path = freshFile(libraryPath(titles));
        QElapsedTimer generation;
        generation.start();
        generateLibrary(path, titles);
        err() << "generated " << titles << " titles in " << generation.elapsed() << " ms: " << path << Qt::endl;

        SizeResults size{titles, {}, {}};
        complete = runChild({QStringLiteral("--suite"), path, QString::number(titles), only}, [&](const QString &line) {
            if (const auto figure = decodeFigure(line)) {
                err() << "  " << figure->second.operation << ": " << figure->second.medianMs << " ms" << Qt::endl;
                size.figures.push_back(figure->second);
            } else if (line.startsWith(QLatin1String("NOTE\t"))) {
                size.notes.append(line.section(QLatin1Char('\t'), 2));
            }
        }) && complete;
        if (auto launch = measureLaunch(path))
            size.figures.insert(size.figures.begin(), *launch);
        else
            complete = false;
        results.push_back(std::move(size));
        if (auto window = measureWindowMemory(path, titles))
            memory.push_back(*window);
    }

    QTextStream out(stdout);
    printResults(out, results, memory);
    if (!complete)
        err() << "A measuring process failed; its figures are incomplete." << Qt::endl;
    return complete ? 0 : 1;
}

QString option(const QStringList &arguments, const QString &name)
{
    const qsizetype at = arguments.indexOf(name);
    return at < 0 || at + 1 >= arguments.size() ? QString() : arguments.at(at + 1);
}

QList<int> parseSizes(const QString &text)
{
    QList<int> sizes;
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int size = part.toInt(&ok);
        if (ok && size > 0)
            sizes.append(size);
    }
    return sizes.isEmpty() ? DefaultSizes : sizes;
}

} // namespace

int main(int argc, char *argv[])
{
    // LENDWISE_BENCH_DISPLAY=1 under xvfb-run times the windows on a real display instead.
    if (qEnvironmentVariableIsEmpty("LENDWISE_BENCH_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QStringList arguments = [&] {
        QStringList list;
        for (int i = 0; i < argc; ++i)
            list.append(QString::fromLocal8Bit(argv[i]));
        return list;
    }();
    try {
        if (arguments.size() == 5 && arguments.at(1) == QLatin1String("--suite")) {
            QApplication app(argc, argv);
            useGeneratedLocale();
            return runSuite(arguments.at(2), arguments.at(3).toInt(), arguments.at(4));
        }
        if (arguments.size() == 5 && arguments.at(1) == QLatin1String("--server-suite")) {
            QApplication app(argc, argv);
            useGeneratedLocale();
            return runServerSuite(arguments.at(2), arguments.at(3).toInt(), arguments.at(4));
        }
        if (arguments.size() == 3 && arguments.at(1) == QLatin1String("--launch")) {
            QApplication app(argc, argv);
            useGeneratedLocale();
            return runLaunch(arguments.at(2));
        }
        if (arguments.size() == 3 && arguments.at(1) == QLatin1String("--window-memory")) {
            QApplication app(argc, argv);
            useGeneratedLocale();
            installDatabase(arguments.at(2));
            AnsweringMessages messages;
            reportTitlesWindowMemory();
            return 0;
        }
        QCoreApplication app(argc, argv);
        return runAll(parseSizes(option(arguments, QStringLiteral("--sizes"))), option(arguments, QStringLiteral("--only")));
    } catch (const lw::store::StoreError &e) {
        err() << e.sentence() << Qt::endl;
    } catch (const std::exception &e) {
        err() << e.what() << Qt::endl;
    }
    return 1;
}
