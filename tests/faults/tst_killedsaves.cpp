// A program saving in a burst is killed outright (SIGKILL) at random moments, hundreds of times.
// After every kill the file must pass the engine's integrity check and hold every save the
// program had been told was done, each row whole.
#include "FaultFigures.h"
#include "SavedTitle.h"

#include "store/DatabaseFile.h"
#include "store/Sqlite.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <thread>

using namespace lw;
using namespace lw::faults;

namespace {

const QString Kill = QStringLiteral("killed while saving (SIGKILL)");
constexpr int Kills = 220;

// The keys the saver printed, each with the newest version it printed for it.
void readPromises(const QByteArray &output, QHash<qint64, int> &promised)
{
    for (const QByteArray &line : output.split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 3 && (parts.at(0) == "A" || parts.at(0) == "E")) {
            const qint64 key = parts.at(1).toLongLong();
            promised[key] = std::max(promised.value(key, 0), parts.at(2).toInt());
        }
    }
}

} // namespace

class TestKilledSaves : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void everySaveThatReturnedSurvivesAKillWhole();

private:
    // What the file must hold after a kill; empty when it holds it.
    QString brokenPromise(const QHash<qint64, int> &promised);

    QTemporaryDir folder_;
    QString path_;
};

void TestKilledSaves::initTestCase()
{
    QVERIFY(folder_.isValid());
    path_ = folder_.filePath(QString::fromLatin1(store::DatabaseFileName));
    QVERIFY(store::createEmptyDatabase(path_));
    const store::SqliteConnection connection = store::SqliteConnection::open(path_);
    store::SqliteStatement category(connection, QStringLiteral("INSERT INTO Cat (CatDesc) VALUES (?)"));
    category.bind(1, SaverCategory);
    category.run();
}

void TestKilledSaves::cleanupTestCase()
{
    Figures::instance().save();
}

QString TestKilledSaves::brokenPromise(const QHash<qint64, int> &promised)
{
    // Opening the file after the kill is what rolls back a save cut short.
    const store::SqliteConnection connection = store::SqliteConnection::open(path_);
    if (const QString verdict = integrityOf(connection); verdict != QLatin1String("ok"))
        return QStringLiteral("integrity check: ") + verdict;
    QHash<qint64, int> onFile;
    store::SqliteStatement rows(connection, QStringLiteral("SELECT * FROM Tit"));
    while (rows.step()) {
        QVariantMap row;
        for (int c = 0; c < rows.columnCount(); ++c)
            row.insert(rows.columnName(c), rows.value(c));
        const std::optional<SavedVersion> saved = wholeTitle(row);
        if (!saved || saved->key != row.value(QStringLiteral("TitID")).toLongLong())
            return QStringLiteral("a torn row: ") + row.value(QStringLiteral("TitleName")).toString();
        onFile.insert(saved->key, saved->version);
    }
    // A save cut short after it was stored but before it was printed may be there too.
    for (auto it = promised.begin(); it != promised.end(); ++it) {
        if (onFile.value(it.key(), -1) < it.value()) {
            Figures::instance().saveLost();
            return QStringLiteral("title %1 version %2 was saved but is not on file").arg(it.key()).arg(it.value());
        }
    }
    return {};
}

void TestKilledSaves::everySaveThatReturnedSurvivesAKillWhole()
{
    const quint32 seed = QRandomGenerator::global()->generate();
    qInfo("kill moments drawn with seed %u", seed);
    QRandomGenerator moments(seed);
    QHash<qint64, int> promised;
    int killsAfterASave = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        QProcess saver;
        saver.start(QStringLiteral(LENDWISE_FAULT_SAVER), {path_, QString::number(moments.generate())});
        QVERIFY2(saver.waitForStarted(), qPrintable(saver.errorString()));
        QByteArray output;
        while (!output.contains("ready\n")) {
            QVERIFY2(saver.waitForReadyRead(30000), saver.readAllStandardError().constData());
            output += saver.readAllStandardOutput();
        }
        std::this_thread::sleep_for(std::chrono::microseconds(moments.bounded(40000)));
        QVERIFY2(saver.state() == QProcess::Running, saver.readAllStandardError().constData());
        saver.kill();
        QVERIFY(saver.waitForFinished());
        Figures::instance().injected(Kill);
        output += saver.readAllStandardOutput();
        // A line cut short by the kill promises nothing.
        readPromises(output.left(output.lastIndexOf('\n') + 1), promised);
        killsAfterASave += output.count('\n') > 1 ? 1 : 0;

        const QString broken = brokenPromise(promised);
        QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("after kill %1: %2").arg(kill + 1).arg(broken)));
        Figures::instance().survived(Kill);
    }
    qInfo("%d kills, %d of them after at least one save had returned; %lld titles promised", Kills, killsAfterASave,
          qint64(promised.size()));
    QVERIFY(!promised.isEmpty());

    // The engine's own shell reads the file as its own, CHECK constraints and all.
    const QString shell = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (shell.isEmpty()) {
        qInfo("no sqlite3 shell on this system; its check was left out");
        return;
    }
    QProcess check;
    check.start(shell, {path_, QStringLiteral("PRAGMA integrity_check;")});
    QVERIFY(check.waitForFinished());
    QCOMPARE(check.readAllStandardOutput().trimmed(), QByteArray("ok"));
}

QTEST_GUILESS_MAIN(TestKilledSaves)
#include "tst_killedsaves.moc"
