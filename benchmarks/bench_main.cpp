// Measures every everyday operation of the program on generated libraries of growing size and
// holds each against the engine's own speed, measured in the same process (`--help` lists the
// options).
//
// The parent generates the libraries in a private temporary folder of its own run and runs one
// child process per size, so that each size's peak memory is its own; the start of the program
// and the titles window's memory are measured in further children. The folder goes when the run
// ends, so two runs on one machine never share or delete each other's libraries.
//
//   lendwise-bench --server-suite <URI of a library on a server> <its titles> <filter or ""> [<the file it came from>]
//   times the windows on a library copied to a server (lendwise --copy-to); with --server the
//   parent copies each library it generates to the server and runs this for it.
#include "benchmarks/BenchServices.h"
#include "benchmarks/EngineBaseline.h"
#include "benchmarks/GoalTable.h"
#include "benchmarks/LibraryGenerator.h"
#include "benchmarks/Measurements.h"
#include "benchmarks/ResultTable.h"
#include "benchmarks/ServerCopies.h"
#include "benchmarks/StartupMeasurements.h"
#include "support/WindowDriver.h"

#include "gui/app/FrmMain.h"
#include "gui/app/Globals.h"
#include "gui/app/Startup.h"
#include "library/CategoryLists.h"
#include "library/PeopleLists.h"
#include "library/TitleLists.h"
#include "store/DatabaseFile.h"
#include "store/TextKeys.h"
#include "store/Library.h"
#include "store/KeysetPages.h"
#include "store/PgEngine.h"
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

#include <map>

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

// Whether an index gives each list of the windows in its order: a screenful of each, as the
// windows read it, planned by the server with sorting made the last resort, so that a small
// list the server would rather sort still tells whether an index could serve it.
void reportListOrders(lw::store::PgConnection &server)
{
    server.execute(QStringLiteral("SET enable_sort = off"));
    const qint64 category = server.query(QStringLiteral("SELECT coalesce(min(CatNumb), 0) FROM Cat WHERE CatNumb > 1")).value(0, 0).toLongLong();
    std::vector<std::pair<QString, lw::store::RecordSource>> lists;
    for (const auto &[label, status] : {std::pair{"All", lw::titles::Status::All}, std::pair{"In", lw::titles::Status::In},
                                        std::pair{"Out", lw::titles::Status::Out}}) {
        lists.emplace_back(QStringLiteral("titles, every category, %1").arg(QLatin1String(label)), lw::titles::list(std::nullopt, status));
        lists.emplace_back(QStringLiteral("titles, one category, %1").arg(QLatin1String(label)), lw::titles::list(category, status));
    }
    lists.emplace_back(QStringLiteral("people by name"), lw::people::byName());
    lists.emplace_back(QStringLiteral("categories"), lw::categories::list());
    const std::map<QString, QString> keys{{QStringLiteral("Tit"), QStringLiteral("TitID")}, {QStringLiteral("Peo"), QStringLiteral("PeoID")},
                                          {QStringLiteral("Cat"), QStringLiteral("CatNumb")}};
    for (const auto &[label, list] : lists) {
        const QString where = list.condition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + list.condition;
        const QString sql = QStringLiteral("EXPLAIN SELECT * FROM %1%2 ORDER BY %3, %4 LIMIT %5")
                                .arg(list.table, where, list.order, keys.at(list.table))
                                .arg(lw::store::KeysetPages::BlockRows);
        const lw::store::PgResult plan = server.query(lw::store::numberedPlaceholders(sql), list.values);
        bool sorts = false;
        for (int row = 0; row < plan.rowCount(); ++row)
            sorts = sorts || plan.value(row, 0).toString().contains(QLatin1String("Sort  ("));
        QTextStream(stdout) << encodeListOrder(label, !sorts) << Qt::endl;
    }
    server.execute(QStringLiteral("RESET enable_sort"));
}

// The windows on a library already on a server (copied there with lendwise --copy-to). Given
// the file it was copied from, also the statistics window, which reads only the library the
// program's globals hold and takes the file only for the facts of the measuring context.
int runServerSuite(const QString &uri, int titles, const QString &only, const QString &copiedFrom)
{
    lw::ModuleGlobals &g = lw::globals();
    g.DatabasePath = uri;
    g.AppDatabase = lw::store::openLibrary(uri);
    g.CompanyTitle = QString::fromLatin1(lw::CompanyTitleText);
    g.AppTitle = QString::fromLatin1(lw::AppTitleText);
    AnsweringMessages messages;
    FigureSink sink(titles, only);
    reportListOrders(g.AppDatabase.server());
    measureScreens(sink, barePassOf(g.AppDatabase));
    if (!copiedFrom.isEmpty()) {
        const lw::store::SqliteConnection file = lw::store::openLendwiseDatabase(copiedFrom);
        RecordingPrinters printers;
        BenchContext context{sink, file, readLibraryFacts(file), messages, printers, {}, QFileInfo(copiedFrom).absolutePath()};
        measureStatisticsWindow(context);
    }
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
    QString server; // the URI of a database on a server to copy each library to; empty: none
};

// Reads the figures and findings a measuring child writes about one library.
std::function<void(const QString &)> collectInto(SizeResults &size)
{
    return [&size](const QString &line) {
        if (const auto figure = decodeFigure(line)) {
            err() << "  " << figure->second.operation << ": " << figure->second.medianMs << " ms" << Qt::endl;
            size.figures.push_back(figure->second);
        } else if (const auto used = decodeFileSize(line)) {
            size.usedBytes = used;
        } else if (const auto order = decodeListOrder(line)) {
            size.listOrders.push_back(*order);
        } else if (line.startsWith(QLatin1String("NOTE\t"))) {
            size.notes.append(line.section(QLatin1Char('\t'), 2));
        }
    };
}

// The library copied to the server and its windows timed there; nothing when it did not go.
std::optional<SizeResults> measureOnServer(ServerCopies &server, const QString &path, int titles, bool largest, const QString &only,
                                           bool &complete)
{
    QString why;
    const std::optional<ServerLibrary> copied = server.copy(path, titles, largest, why);
    if (!copied) {
        err() << "not on the server: " << titles << " titles, " << why << Qt::endl;
        complete = complete && !largest;
        return std::nullopt;
    }
    err() << "copied " << titles << " titles to the server in " << qint64(copied->copyMs) << " ms" << Qt::endl;
    SizeResults size{titles, {}, {}, {}, {}};
    Figure copy;
    copy.operation = QStringLiteral("copy the library to the server (lendwise --copy-to)");
    copy.medianMs = copied->copyMs;
    copy.runs = 1;
    size.figures.push_back(copy);
    complete = runChild({QStringLiteral("--server-suite"), copied->uri, QString::number(titles), only, path}, collectInto(size)) && complete;
    return size;
}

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

    std::optional<ServerCopies> server;
    std::vector<SizeResults> onServer;
    if (!options.server.isEmpty())
        server.emplace(options.server);

    bool complete = true;
    for (const int titles : options.sizes) {
        const QString path = folder.filePath(QStringLiteral("titles-%1.mdb").arg(titles));
        QElapsedTimer generation;
        generation.start();
        generateLibrary(path, titles);
        err() << "generated " << titles << " titles in " << generation.elapsed() << " ms: " << path << Qt::endl;

        SizeResults size{titles, {}, {}, {}, {}};
        complete = runChild({QStringLiteral("--suite"), path, QString::number(titles), options.only}, collectInto(size)) && complete;
        if (auto launch = measureLaunch(path))
            size.figures.insert(size.figures.begin(), *launch);
        else
            complete = false;
        for (Figure &job : measureStartupJobs(path, options.only, runChild))
            size.figures.push_back(std::move(job));
        results.push_back(std::move(size));
        if (auto window = measureWindowMemory(path, titles))
            memory.push_back(*window);
        if (server) {
            if (auto there = measureOnServer(*server, path, titles, titles == options.sizes.back(), options.only, complete))
                onServer.push_back(std::move(*there));
        }
    }

    QTextStream out(stdout);
    printResults(out, results, memory);
    printServerResults(out, onServer);
    printGoals(out, results, onServer, memory);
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
    const QCommandLineOption server(QStringLiteral("server"),
                                    QStringLiteral("Also copy each library to this PostgreSQL server and time its windows there: the URI of "
                                                   "a database whose login may make databases (one is made and dropped for each library, as "
                                                   "on the server scripts/pg-test-server starts), or of an empty database, which then receives "
                                                   "the largest library alone."),
                                    QStringLiteral("URI"));
    parser.addOptions({help, sizes, only, server});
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
    options.server = parser.value(server);
    if (parser.isSet(server) && !lw::store::isServerAddress(options.server)) {
        err() << "--server takes a server's URI, such as postgresql:///lendwise?host=/tmp/socket&user=lendwise." << Qt::endl;
        status = 2;
        return std::nullopt;
    }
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
        if ((arguments.size() == 5 || arguments.size() == 6) && arguments.at(1) == QLatin1String("--server-suite")) {
            QApplication app(argc, argv);
            useGeneratedLocale();
            return runServerSuite(arguments.at(2), arguments.at(3).toInt(), arguments.at(4), arguments.value(5));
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
