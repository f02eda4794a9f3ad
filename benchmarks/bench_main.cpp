// Measures every everyday operation of the program on generated libraries of growing size and
// holds each against the engine's own speed, measured in the same process (`--help` lists the
// options).
//
// The parent generates the libraries in a private temporary folder of its own run and runs one
// child process per size, so that each size's peak memory is its own; the start of the program
// and the titles window's memory are measured in further children. The folder goes when the run
// ends, so two runs on one machine never share or delete each other's libraries.
//
//   lendwise-bench --server-suite <URI of a library on a server> <its titles> <filter or "">
//   times the windows on a library copied to a server (lendwise --copy-to).
#include "benchmarks/BenchServices.h"
#include "benchmarks/EngineBaseline.h"
#include "benchmarks/LibraryGenerator.h"
#include "benchmarks/Measurements.h"
#include "benchmarks/ResultTable.h"
#include "benchmarks/StartupMeasurements.h"
#include "support/WindowDriver.h"

#include "gui/app/FrmMain.h"
#include "gui/app/Globals.h"
#include "gui/app/Startup.h"
#include "store/DatabaseFile.h"
#include "store/TextKeys.h"
#include "store/Library.h"
#include "store/StoreError.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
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
    BenchContext context{sink, db, readLibraryFacts(db), messages, printers, makeBareCommit(db), QFileInfo(path).absolutePath()};
    // What the file holds a title with every key made, before anything is measured.
    lw::store::textkeys::bringUpToDate(db);
    QTextStream(stdout) << encodeFileSize(titles, usedBytes(db)) << Qt::endl;
    measureTitlesWindow(context);
    measureScreens(sink, barePassOf(lw::globals().AppDatabase));
    measurePeopleWindow(context);
    measureCategoriesWindow(context);
    measureFindWindow(context);
    measureStatisticsWindow(context);
    measureDesk(context);
    measureImport(context);
    measureWholeFileCheck(context);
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

struct RunOptions {
    QList<int> sizes = DefaultSizes;
    QString only;
};

int runAll(const RunOptions &options)
{
    QTemporaryDir folder(QDir::temp().filePath(QStringLiteral("lendwise-bench-XXXXXX")));
    if (!folder.isValid()) {
        err() << "No temporary folder could be made for the libraries: " << folder.errorString() << Qt::endl;
        return 1;
    }
    err() << "libraries in " << folder.path() << Qt::endl;
    std::vector<SizeResults> results;
    std::vector<WindowMemory> memory;
    const QString emptyPath = folder.filePath(QStringLiteral("empty.mdb"));
    lw::store::createEmptyDatabase(emptyPath);
    if (auto empty = measureWindowMemory(emptyPath, 0))
        memory.push_back(*empty);

    bool complete = true;
    for (const int titles : options.sizes) {
        const QString path = folder.filePath(QStringLiteral("titles-%1.mdb").arg(titles));
        QElapsedTimer generation;
        generation.start();
        generateLibrary(path, titles);
        err() << "generated " << titles << " titles in " << generation.elapsed() << " ms: " << path << Qt::endl;

        SizeResults size{titles, {}, {}, {}};
        complete = runChild({QStringLiteral("--suite"), path, QString::number(titles), options.only}, [&](const QString &line) {
            if (const auto figure = decodeFigure(line)) {
                err() << "  " << figure->second.operation << ": " << figure->second.medianMs << " ms" << Qt::endl;
                size.figures.push_back(figure->second);
            } else if (const auto used = decodeFileSize(line)) {
                size.usedBytes = used;
            } else if (line.startsWith(QLatin1String("NOTE\t"))) {
                size.notes.append(line.section(QLatin1Char('\t'), 2));
            }
        }) && complete;
        if (auto launch = measureLaunch(path))
            size.figures.insert(size.figures.begin(), *launch);
        else
            complete = false;
        for (Figure &job : measureStartupJobs(path, options.only, runChild))
            size.figures.push_back(std::move(job));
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

std::optional<QList<int>> parseSizes(const QString &text)
{
    QList<int> sizes;
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int size = part.trimmed().toInt(&ok);
        if (!ok || size <= 0)
            return std::nullopt;
        sizes.append(size);
    }
    if (sizes.isEmpty())
        return std::nullopt;
    return sizes;
}

// The options a user gives; the child modes above are the benchmark's own and not among them.
// Gives no options when the run is not to go on (help asked for, or an option not understood),
// with the exit status in `status`.
std::optional<RunOptions> parseOptions(const QCoreApplication &app, int &status)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Generates libraries of the given sizes in a private temporary folder and times what the user waits for, "
        "each figure beside the engine's bare pass over the same work, measured in the same run."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Print these options and exit."));
    const QCommandLineOption sizes(QStringLiteral("sizes"), QStringLiteral("The numbers of titles, comma-separated (default 10000,100000,1000000)."),
                                   QStringLiteral("list"));
    const QCommandLineOption only(QStringLiteral("only"), QStringLiteral("Measure only the operations whose names contain this text."),
                                  QStringLiteral("text"));
    parser.addOptions({help, sizes, only});
    if (!parser.parse(app.arguments()) || !parser.positionalArguments().isEmpty()) {
        err() << (parser.errorText().isEmpty() ? QStringLiteral("Unexpected argument: ") + parser.positionalArguments().join(QLatin1Char(' '))
                                                : parser.errorText())
              << Qt::endl << "Try lendwise-bench --help." << Qt::endl;
        status = 2;
        return std::nullopt;
    }
    if (parser.isSet(help)) {
        QTextStream(stdout) << parser.helpText();
        status = 0;
        return std::nullopt;
    }
    RunOptions options;
    if (parser.isSet(sizes)) {
        const auto given = parseSizes(parser.value(sizes));
        if (!given) {
            err() << "--sizes takes positive numbers of titles separated by commas, such as 10000,100000." << Qt::endl;
            status = 2;
            return std::nullopt;
        }
        options.sizes = *given;
    }
    options.only = parser.value(only);
    return options;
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
        if (arguments.size() == 4 && arguments.at(1) == QLatin1String("--open")) {
            QApplication app(argc, argv);
            useGeneratedLocale();
            AnsweringMessages messages;
            return runOpenChild(arguments.at(2), arguments.at(3));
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
        int status = 0;
        const std::optional<RunOptions> options = parseOptions(app, status);
        return options ? runAll(*options) : status;
    } catch (const lw::store::StoreError &e) {
        err() << e.sentence() << Qt::endl;
    } catch (const std::exception &e) {
        err() << e.what() << Qt::endl;
    }
    return 1;
}
