// Many desks on one library at once: each desk is a process with its own connection, lending,
// taking back, renaming and editing titles with guarded writes, on a PostgreSQL server and on one
// shared SQLite file. Afterwards the titles are read back to count what must never happen: a
// title lent twice, a save lost, an operation that failed (a desk waits up to 10 s for another's
// write, and no write of this load holds the library that long). Prints the figures; fails when
// any of these counts is not 0.
//
//   lendwise-desks [--postgres URI] [--sqlite] [--desks N] [--operations N] [--titles N] [--unguarded]
//
// --postgres makes a database of its own there (the role needs CREATEDB) and drops it after.
// --unguarded drops the guards, to show that the counts do catch lost saves.

#include "store/Connection.h"
#include "store/DatabaseFile.h"
#include "store/Library.h"
#include "store/Postgres.h"
#include "store/ServerSchema.h"
#include "store/Sqlite.h"
#include "store/StoreError.h"
#include "store/Transaction.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>


#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <random>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using lw::store::StoreError;

struct Settings {
    QString postgres;
    bool sqlite = false;
    int desks = 20;
    int operations = 500;
    int titles = 1000;
    bool guarded = true;
};

enum Kind { CheckOut, CheckIn, Rename, Edit, Kinds };
const char *const KindNames[Kinds] = {"check-out", "check-in", "rename", "edit"};

// What one desk sees of one engine: a read, and a guarded write that keeps a second statement
// only when the first found the row as it was read.
class Desk {
public:
    virtual ~Desk() = default;
    // Status, TitleName and T1 of a title.
    virtual QStringList read(int title) = 0;
    virtual bool write(const QString &guarded, const QVariantList &values, const QString &then, const QVariantList &thenValues) = 0;
};

// A desk opens the library as the program does, file or server alike, and writes through the
// store's own transactions.
class LibraryDesk : public Desk {
public:
    explicit LibraryDesk(const QString &place) : db_(lw::store::openLibrary(place)) {}
    QStringList read(int title) override
    {
        lw::store::Statement row(db_, QStringLiteral("SELECT Status, TitleName, T1 FROM Tit WHERE TitID = ?"));
        row.bind(1, title);
        row.step();
        return {row.value(0).toString(), row.value(1).toString(), row.value(2).toString()};
    }
    bool write(const QString &guarded, const QVariantList &values, const QString &then, const QVariantList &thenValues) override
    {
        lw::store::Transaction transaction(db_);
        if (run(guarded, values) != 1)
            return false;
        if (!then.isEmpty())
            run(then, thenValues);
        transaction.commit();
        return true;
    }

private:
    qint64 run(QString sql, const QVariantList &values)
    {
        // The statements are written for the server; ?NNN is the file engine's numbered place.
        lw::store::Statement statement(db_, db_.isServer() ? sql : sql.replace(QLatin1Char('$'), QLatin1Char('?')));
        statement.bindAll(values);
        statement.run();
        return statement.changes();
    }
    lw::store::Connection db_;
};

struct Outcome {
    Kind kind;
    QString result; // done, conflict, failed
    qint64 micros;
    int title;
    QString before;
    QString after;
};

// One desk's work; each line of its file tells one operation.
void runDesk(Desk &desk, int number, const Settings &settings, const QString &logPath)
{
    QFile log(logPath);
    if (!log.open(QIODevice::WriteOnly | QIODevice::Text))
        return;
    QTextStream out(&log);
    std::mt19937 random(std::uint32_t(number) * 7919u + 17u);
    // Half of the work falls on a few popular titles, so that desks do meet on the same rows.
    const int popular = std::max(1, settings.titles / 50);
    const auto pickTitle = [&] {
        const bool onPopular = std::uniform_int_distribution<int>(0, 1)(random) == 0;
        return std::uniform_int_distribution<int>(1, onPopular ? popular : settings.titles)(random);
    };
    const QString person = QStringLiteral("Desk %1").arg(number);
    for (int i = 0; i < settings.operations; ++i) {
        const Kind kind = Kind(std::uniform_int_distribution<int>(0, Kinds - 1)(random));
        const auto started = std::chrono::steady_clock::now();
        Outcome outcome{kind, QStringLiteral("done"), 0, 0, {}, {}};
        try {
            // A desk lends what it sees in and takes back what it sees out, as a person would.
            QStringList row;
            for (int tries = 0; tries < 20; ++tries) {
                outcome.title = pickTitle();
                row = desk.read(outcome.title);
                if ((kind != CheckOut || row.at(0) == QLatin1String("In")) && (kind != CheckIn || row.at(0) == QLatin1String("Out")))
                    break;
            }
            bool stored = false;
            switch (kind) {
            case CheckOut:
                stored = desk.write(QStringLiteral("UPDATE Tit SET Status = 'Out', PeoID = $2, PeoName = $3, DateOut = '2026-01-05', "
                                                   "DateDue = '2026-01-19' WHERE TitID = $1")
                                        + (settings.guarded ? QStringLiteral(" AND Status = 'In'") : QString()),
                                    {outcome.title, number, person},
                                    QStringLiteral("INSERT INTO Loan (TitID, PeoID, TitleName, PeoName, DateOut, DateDue) "
                                                   "VALUES ($1, $2, $3, $4, '2026-01-05', '2026-01-19')"),
                                    {outcome.title, number, row.at(1), person});
                break;
            case CheckIn:
                stored = desk.write(QStringLiteral("UPDATE Tit SET Status = 'In', PeoID = 0, PeoName = ' ', DateOut = NULL, "
                                                   "DateDue = NULL WHERE TitID = $1")
                                        + (settings.guarded ? QStringLiteral(" AND Status = 'Out'") : QString()),
                                    {outcome.title},
                                    QStringLiteral("UPDATE Loan SET DateIn = '2026-01-09' WHERE TitID = $1 AND DateIn IS NULL"),
                                    {outcome.title});
                break;
            case Rename:
            case Edit: {
                // A save keeps what the desk typed only over what it read; anything else would
                // throw away another desk's save unseen.
                const QString column = kind == Rename ? QStringLiteral("TitleName") : QStringLiteral("T1");
                outcome.before = row.at(kind == Rename ? 1 : 2);
                outcome.after = QStringLiteral("D%1-%2").arg(number).arg(i);
                stored = desk.write(QStringLiteral("UPDATE Tit SET %1 = $2 WHERE TitID = $1").arg(column)
                                        + (settings.guarded ? QStringLiteral(" AND %1 = $3").arg(column) : QString()),
                                    settings.guarded ? QVariantList{outcome.title, outcome.after, outcome.before}
                                                     : QVariantList{outcome.title, outcome.after},
                                    {}, {});
                break;
            }
            default:
                break;
            }
            if (!stored)
                outcome.result = QStringLiteral("conflict");
        } catch (const StoreError &e) {
            outcome.result = QStringLiteral("failed");
            std::fprintf(stderr, "desk %d: %s\n", number, e.what());
        }
        outcome.micros = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started).count();
        out << int(outcome.kind) << '\t' << outcome.result << '\t' << outcome.micros << '\t' << outcome.title << '\t'
            << outcome.before << '\t' << outcome.after << '\n';
    }
}

QList<Outcome> readLog(const QString &path)
{
    QList<Outcome> outcomes;
    QFile log(path);
    if (!log.open(QIODevice::ReadOnly | QIODevice::Text))
        return outcomes;
    QTextStream in(&log);
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split(QLatin1Char('\t'));
        if (fields.size() == 6)
            outcomes.append({Kind(fields.at(0).toInt()), fields.at(1), fields.at(2).toLongLong(), fields.at(3).toInt(),
                             fields.at(4), fields.at(5)});
    }
    return outcomes;
}

struct Figures {
    int done = 0;
    int conflicts = 0;
    int failed = 0;
    int lentTwice = 0;
    int lostSaves = 0;
    int unopened = 0;
    QList<qint64> micros[Kinds];
    int failedOf[Kinds] = {};
};

// A save is lost when another desk's save replaced it without having read it: then no later
// save started from its value and it is not what the title holds at the end.
int lostSaves(const QList<Outcome> &outcomes, Kind kind, const QHash<int, QStringList> &finalRows)
{
    QHash<int, QSet<QString>> written;
    QHash<int, QSet<QString>> readBack;
    for (const Outcome &o : outcomes) {
        if (o.kind != kind || o.result != QLatin1String("done"))
            continue;
        written[o.title].insert(o.after);
        readBack[o.title].insert(o.before);
    }
    int lost = 0;
    for (auto it = written.cbegin(); it != written.cend(); ++it) {
        for (const QString &value : it.value()) {
            if (!readBack.value(it.key()).contains(value) && finalRows.value(it.key()).value(kind == Rename ? 1 : 2) != value)
                ++lost;
        }
    }
    return lost;
}

Figures measure(const QList<Outcome> &outcomes, const QHash<int, QStringList> &finalRows, const QHash<int, int> &openLoans)
{
    Figures figures;
    QHash<int, int> balance;
    for (const Outcome &o : outcomes) {
        figures.micros[o.kind].append(o.micros);
        if (o.result == QLatin1String("done")) {
            ++figures.done;
            if (o.kind == CheckOut)
                ++balance[o.title];
            if (o.kind == CheckIn)
                --balance[o.title];
        } else if (o.result == QLatin1String("conflict")) {
            ++figures.conflicts;
        } else {
            ++figures.failed;
            ++figures.failedOf[o.kind];
        }
    }
    // Every title starts in: lent once more than taken back exactly when it is out now, with one open loan.
    for (auto it = finalRows.cbegin(); it != finalRows.cend(); ++it) {
        const int out = it.value().at(0) == QLatin1String("Out") ? 1 : 0;
        if (balance.value(it.key()) != out || openLoans.value(it.key()) != out)
            ++figures.lentTwice;
    }
    figures.lostSaves = lostSaves(outcomes, Rename, finalRows) + lostSaves(outcomes, Edit, finalRows);
    return figures;
}

double percentile(QList<qint64> values, double share)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return double(values.at(std::min<qsizetype>(values.size() - 1, qsizetype(share * double(values.size()))))) / 1000.0;
}

double meanMs(const QList<qint64> &values)
{
    if (values.isEmpty())
        return 0;
    double sum = 0;
    for (const qint64 value : values)
        sum += double(value);
    return sum / double(values.size()) / 1000.0;
}

double maximumMs(const QList<qint64> &values)
{
    return values.isEmpty() ? 0 : double(*std::max_element(values.begin(), values.end())) / 1000.0;
}

void print(const QString &engine, const Settings &settings, const Figures &f)
{
    std::printf("%-11s desks %d (%d could not open), operations %d: done %d, conflicts refused %d, failed %d, "
                "titles lent twice %d, saves lost %d\n",
                qPrintable(engine), settings.desks, f.unopened, settings.desks * settings.operations, f.done, f.conflicts,
                f.failed, f.lentTwice, f.lostSaves);
    // The tail is where a desk waits on another: the median and the 95th hundredth hide it.
    const auto printTimes = [](const char *what, int failed, const QList<qint64> &micros) {
        std::printf("%-11s   %-9s failed %4d, mean %7.2f ms, median %7.2f ms, p95 %7.2f ms, p99 %8.2f ms, max %8.2f ms (%lld)\n", "", what,
                    failed, meanMs(micros), percentile(micros, 0.5), percentile(micros, 0.95), percentile(micros, 0.99),
                    maximumMs(micros), static_cast<long long>(micros.size()));
    };
    QList<qint64> every;
    for (int kind = 0; kind < Kinds; ++kind) {
        printTimes(KindNames[kind], f.failedOf[kind], f.micros[kind]);
        every += f.micros[kind];
    }
    printTimes("all", f.failed, every);
}

bool sound(const Figures &f)
{
    return f.lentTwice == 0 && f.lostSaves == 0 && f.failed == 0 && f.unopened == 0;
}

// Runs the desks as processes of their own, each opening its own connection, and gathers their logs.
template <typename OpenDesk>
QList<Outcome> runDesks(const Settings &settings, const QString &folder, OpenDesk openDesk, int &unopened)
{
    QList<pid_t> children;
    // What is printed so far would otherwise be printed again by every desk.
    std::fflush(nullptr);
    for (int desk = 1; desk <= settings.desks; ++desk) {
        const pid_t child = fork();
        if (child == 0) {
            int status = 0;
            try {
                std::unique_ptr<Desk> connection = openDesk();
                runDesk(*connection, desk, settings, QDir(folder).filePath(QStringLiteral("desk-%1.log").arg(desk)));
            } catch (const StoreError &e) {
                std::fprintf(stderr, "desk %d: %s\n", desk, e.what());
                status = 1;
            }
            std::fflush(stderr);
            _exit(status);
        }
        children.append(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            ++unopened;
    }
    QList<Outcome> outcomes;
    for (int desk = 1; desk <= settings.desks; ++desk)
        outcomes.append(readLog(QDir(folder).filePath(QStringLiteral("desk-%1.log").arg(desk))));
    return outcomes;
}

template <typename Run>
void fillLibrary(const Settings &settings, Run run)
{
    run(QStringLiteral("INSERT INTO Cat (CatDesc) VALUES ('Books')"), {});
    for (int title = 1; title <= settings.titles; ++title)
        run(QStringLiteral("INSERT INTO Tit (TitID, CatDesc, TitleName, T1, Status, PeoID) VALUES ($1, 'Books', $2, 'first', 'In', 0)"),
            {title, QStringLiteral("Title %1").arg(title)});
}

Figures onServer(const Settings &settings, const QString &folder)
{
    const QString database = QStringLiteral("lendwise_load_%1").arg(getpid());
    const QString uri = settings.postgres + (settings.postgres.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?'))
        + QStringLiteral("dbname=") + database;
    {
        lw::store::PgConnection server = lw::store::PgConnection::open(settings.postgres);
        server.execute(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(database));
        server.execute(QStringLiteral("CREATE DATABASE %1").arg(database));
    }
    QHash<int, QStringList> finalRows;
    QHash<int, int> openLoans;
    QList<Outcome> outcomes;
    {
        lw::store::PgConnection library = lw::store::PgConnection::open(uri);
        lw::store::PgTransaction transaction(library);
        lw::store::createServerTables(library, true);
        fillLibrary(settings, [&](const QString &sql, const QVariantList &values) { library.run(sql, values); });
        transaction.commit();
    }
    int unopened = 0;
    outcomes = runDesks(settings, folder, [&] { return std::make_unique<LibraryDesk>(uri); }, unopened);
    {
        lw::store::PgConnection library = lw::store::PgConnection::open(uri);
        const auto rows = library.query(QStringLiteral("SELECT TitID, Status, TitleName, T1 FROM Tit"));
        for (int row = 0; row < rows.rowCount(); ++row)
            finalRows.insert(rows.value(row, 0).toInt(), {rows.value(row, 1).toString(), rows.value(row, 2).toString(),
                                                          rows.value(row, 3).toString()});
        const auto loans = library.query(QStringLiteral("SELECT TitID, count(*) FROM Loan WHERE DateIn IS NULL GROUP BY TitID"));
        for (int row = 0; row < loans.rowCount(); ++row)
            openLoans.insert(loans.value(row, 0).toInt(), loans.value(row, 1).toInt());
    }
    lw::store::PgConnection server = lw::store::PgConnection::open(settings.postgres);
    server.execute(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(database));
    Figures figures = measure(outcomes, finalRows, openLoans);
    figures.unopened = unopened;
    return figures;
}

Figures onFile(const Settings &settings, const QString &folder)
{
    const QString path = QDir(folder).filePath(QString::fromLatin1(lw::store::DatabaseFileName));
    lw::store::createEmptyDatabase(path);
    {
        lw::store::SqliteConnection library = lw::store::openLendwiseDatabase(path);
        library.execute(QStringLiteral("BEGIN"));
        fillLibrary(settings, [&](QString sql, const QVariantList &values) {
            lw::store::SqliteStatement statement(library, sql.replace(QLatin1Char('$'), QLatin1Char('?')));
            statement.bindAll(values);
            statement.run();
        });
        library.execute(QStringLiteral("COMMIT"));
    }
    int unopened = 0;
    const QList<Outcome> outcomes = runDesks(settings, folder, [&] { return std::make_unique<LibraryDesk>(path); }, unopened);
    QHash<int, QStringList> finalRows;
    QHash<int, int> openLoans;
    lw::store::SqliteConnection library = lw::store::SqliteConnection::open(path);
    lw::store::SqliteStatement rows(library, QStringLiteral("SELECT TitID, Status, TitleName, T1 FROM Tit"));
    while (rows.step())
        finalRows.insert(int(rows.int64(0)), {rows.value(1).toString(), rows.value(2).toString(), rows.value(3).toString()});
    lw::store::SqliteStatement loans(library, QStringLiteral("SELECT TitID, count(*) FROM Loan WHERE DateIn IS NULL GROUP BY TitID"));
    while (loans.step())
        openLoans.insert(int(loans.int64(0)), int(loans.int64(1)));
    Figures figures = measure(outcomes, finalRows, openLoans);
    figures.unopened = unopened;
    return figures;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    Settings settings;
    const QStringList arguments = app.arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        const QString next = i + 1 < arguments.size() ? arguments.at(i + 1) : QString();
        if (argument == QLatin1String("--postgres"))
            settings.postgres = next, ++i;
        else if (argument == QLatin1String("--sqlite"))
            settings.sqlite = true;
        else if (argument == QLatin1String("--desks"))
            settings.desks = next.toInt(), ++i;
        else if (argument == QLatin1String("--operations"))
            settings.operations = next.toInt(), ++i;
        else if (argument == QLatin1String("--titles"))
            settings.titles = next.toInt(), ++i;
        else if (argument == QLatin1String("--unguarded"))
            settings.guarded = false;
        else {
            std::fprintf(stderr, "Usage: lendwise-desks [--postgres URI] [--sqlite] [--desks N] [--operations N] [--titles N] [--unguarded]\n");
            return 2;
        }
    }
    if (settings.desks < 1 || settings.operations < 1 || settings.titles < 1 || (settings.postgres.isEmpty() && !settings.sqlite)) {
        std::fprintf(stderr, "Name a server with --postgres URI, or --sqlite, and counts of at least 1.\n");
        return 2;
    }
    bool allSound = true;
    try {
        if (!settings.postgres.isEmpty()) {
            QTemporaryDir folder;
            const Figures figures = onServer(settings, folder.path());
            print(QStringLiteral("PostgreSQL"), settings, figures);
            allSound = allSound && sound(figures);
        }
        if (settings.sqlite) {
            QTemporaryDir folder;
            const Figures figures = onFile(settings, folder.path());
            print(QStringLiteral("SQLite"), settings, figures);
            allSound = allSound && sound(figures);
        }
    } catch (const StoreError &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return allSound ? 0 : 3;
}
