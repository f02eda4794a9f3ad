// The first start after an update upgrades every row of a library, and a start under another
// language makes every sort key again; either takes seconds on a large library and may be cut
// off anywhere (the machine switched off, the program killed). After a kill at any moment the
// file is either the old one, byte for byte once the engine has played its journal back, or the
// finished one; and the next start then goes on from there.
#include "FaultFigures.h"

#include "store/DatabaseFile.h"
#include "store/Migrations.h"
#include "store/Sqlite.h"
#include "store/StoreError.h"
#include "store/TextKeys.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <optional>
#include <thread>

using namespace lw;
using namespace lw::faults;
using store::SqliteConnection;

namespace {

const QString KilledUpgrade = QStringLiteral("program killed during the upgrade or the sort keys of another language");
constexpr int Titles = 20000;

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A library of the first data version with dates in a short form and a third of the titles out.
void firstVersionFile(const QString &path)
{
    SqliteConnection::open(path, SqliteConnection::OpenMode::CreateNew)
        .execute(QStringLiteral("PRAGMA journal_mode = DELETE; BEGIN;") + store::schemaText() + store::firstStartText()
                 + QStringLiteral("INSERT INTO Cat (CatDesc) VALUES ('Books'), ('Tapes');"
                                  "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                                  "INSERT INTO Peo (PeoFname, PeoLname) SELECT printf('Ann %d', i), printf('Öberg %d', i) FROM n;"
                                  "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                  "INSERT INTO Tit (CatDesc, TitleName, T1, Status, PeoID, PeoName, DateOut, DateDue) "
                                  "SELECT CASE WHEN i % 3 = 0 THEN 'Tapes' ELSE 'Books' END, printf('Zebra Élan %05d', i), printf('Shelf %d', i % 40), "
                                  "CASE WHEN i % 3 = 1 THEN 'Out' ELSE 'In' END, CASE WHEN i % 3 = 1 THEN i % 2000 + 1 END, "
                                  "CASE WHEN i % 3 = 1 THEN printf('Ann %d Öberg %d', i % 2000 + 1, i % 2000 + 1) END, "
                                  "CASE WHEN i % 3 = 1 THEN printf('%d/%d/2026', i % 12 + 1, i % 28 + 1) END, "
                                  "CASE WHEN i % 3 = 1 THEN printf('%d/%d/2027', i % 12 + 1, i % 28 + 1) END FROM n;"
                                  "COMMIT;").arg(Titles));
}

struct Run {
    bool finished = false;
    qint64 ms = 0;
};

// Starts the upgrader on the file and kills it after `killAfterMs`, or lets it finish when none is given.
Run runUpgrader(const QString &path, const QString &locale, std::optional<qint64> killAfterMs)
{
    QProcess upgrader;
    QElapsedTimer clock;
    upgrader.start(QStringLiteral(LENDWISE_FAULT_UPGRADER), {path, locale});
    clock.start();
    if (!upgrader.waitForStarted())
        return {};
    if (killAfterMs) {
        std::this_thread::sleep_for(std::chrono::milliseconds(*killAfterMs));
        upgrader.kill();
    }
    upgrader.waitForFinished(120000);
    const bool finished = upgrader.exitStatus() == QProcess::NormalExit && upgrader.readAllStandardOutput().contains("done");
    return {finished, clock.elapsed()};
}

int versionOf(const QString &path)
{
    return store::schemaVersionOf(SqliteConnection::open(path, SqliteConnection::OpenMode::Inspect));
}

QString storedLocaleOf(const SqliteConnection &connection)
{
    store::SqliteStatement locale(connection, QStringLiteral("SELECT Locale FROM KeyLocale"));
    return locale.step() ? locale.value(0).toString() : QString();
}

// What a finished file must hold: every title, a loan for every one out, every key made for the
// locale, and a search index that finds what the texts hold.
QString unfinishedPart(const QString &path, const QString &locale)
{
    const SqliteConnection connection = SqliteConnection::open(path);
    if (const QString verdict = integrityOf(connection); verdict != QLatin1String("ok"))
        return QStringLiteral("integrity check: ") + verdict;
    const auto count = [&](const QString &sql) {
        store::SqliteStatement statement(connection, sql);
        return statement.step() ? statement.int64(0) : -1;
    };
    if (count(QStringLiteral("SELECT count(*) FROM Tit")) != Titles)
        return QStringLiteral("titles lost");
    if (count(QStringLiteral("SELECT count(*) FROM Loan WHERE DateIn IS NULL")) != count(QStringLiteral("SELECT count(*) FROM Tit WHERE Status = 'Out'")))
        return QStringLiteral("open loans missing");
    if (count(QStringLiteral("SELECT count(*) FROM Tit WHERE TitSort IS NULL OR TitFind IS NULL")) != 0)
        return QStringLiteral("keys missing");
    if (count(QStringLiteral("SELECT count(*) FROM Tit WHERE TitID IN (SELECT rowid FROM TitFts WHERE TitFts MATCH "
                                "'\"she\" \"hel\" \"elf\" \"lf \" \"f 7\"') AND instr(TitFind, 'shelf 7') > 0")) != count(QStringLiteral("SELECT count(*) FROM Tit WHERE T1 LIKE 'Shelf 7%'")))
        return QStringLiteral("search index out of step");
    if (storedLocaleOf(connection) != QLocale(locale).bcp47Name().replace(QLatin1Char('-'), QLatin1Char('_')))
        return QStringLiteral("keys of the locale %1").arg(storedLocaleOf(connection));
    // Every key is the one the language gives its name.
    QLocale::setDefault(QLocale(locale));
    store::SqliteStatement keys(connection, QStringLiteral("SELECT TitleName, TitSort FROM Tit WHERE TitID % 997 = 0"));
    QString wrong;
    while (wrong.isEmpty() && keys.step()) {
        if (keys.value(1).toByteArray() != store::textkeys::sortKey(keys.value(0).toString()))
            wrong = QStringLiteral("the key of %1").arg(keys.value(0).toString());
    }
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    return wrong;
}

} // namespace

class TestKilledUpgrade : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void aKillAtAnyMomentLeavesTheOldFileOrTheFinishedOne_data();
    void aKillAtAnyMomentLeavesTheOldFileOrTheFinishedOne();

private:
    QTemporaryDir folder_;
    QString firstVersion_;
    QString current_; // upgraded, with the keys of en_US
    qint64 upgradeMs_ = 0;
    qint64 localeMs_ = 0;
};

void TestKilledUpgrade::initTestCase()
{
    QVERIFY(folder_.isValid());
    firstVersion_ = folder_.filePath(QStringLiteral("first.mdb"));
    firstVersionFile(firstVersion_);
    current_ = folder_.filePath(QStringLiteral("current.mdb"));
    QVERIFY(QFile::copy(firstVersion_, current_));
    // A whole run of each, to know how long there is to cut it off in.
    const Run upgrade = runUpgrader(current_, QStringLiteral("en_US"), std::nullopt);
    QVERIFY(upgrade.finished);
    upgradeMs_ = upgrade.ms;
    const QString other = folder_.filePath(QStringLiteral("other.mdb"));
    QVERIFY(QFile::copy(current_, other));
    const Run locale = runUpgrader(other, QStringLiteral("sv_SE"), std::nullopt);
    QVERIFY(locale.finished);
    localeMs_ = locale.ms;
    qInfo("a whole upgrade took %lld ms, the keys of another language %lld ms", upgradeMs_, localeMs_);
}

void TestKilledUpgrade::cleanupTestCase()
{
    Figures::instance().save();
}

void TestKilledUpgrade::aKillAtAnyMomentLeavesTheOldFileOrTheFinishedOne_data()
{
    QTest::addColumn<bool>("upgrade");
    QTest::addColumn<double>("share");
    // From just after the start (the copy beside it, the first step) to just before the commit,
    // and once after it.
    for (const double share : {0.05, 0.2, 0.35, 0.5, 0.65, 0.8, 0.9, 0.97, 1.3}) {
        QTest::addRow("upgrade, killed at %d %%", int(share * 100)) << true << share;
        QTest::addRow("keys of another language, killed at %d %%", int(share * 100)) << false << share;
    }
}

void TestKilledUpgrade::aKillAtAnyMomentLeavesTheOldFileOrTheFinishedOne()
{
    QFETCH(bool, upgrade);
    QFETCH(double, share);
    Figures::instance().injected(KilledUpgrade);
    QTemporaryDir scratch;
    const QString path = scratch.filePath(QString::fromLatin1(store::DatabaseFileName));
    QVERIFY(QFile::copy(upgrade ? firstVersion_ : current_, path));
    const QByteArray before = contentOf(path);
    const QString locale = upgrade ? QStringLiteral("en_US") : QStringLiteral("sv_SE");

    const Run cut = runUpgrader(path, locale, qint64(double(upgrade ? upgradeMs_ : localeMs_) * share));
    // Reading the file is what plays a transaction cut short back; a journal the engine had not
    // yet made valid may stay beside the file, which it never wrote to then.
    const int version = versionOf(path);
    bool finished = false;
    if (upgrade) {
        finished = version == store::currentSchemaVersion();
        QVERIFY2(finished || version == 1, qPrintable(QString::number(version)));
    } else {
        finished = storedLocaleOf(SqliteConnection::open(path, SqliteConnection::OpenMode::Inspect))
            == QLocale(locale).bcp47Name().replace(QLatin1Char('-'), QLatin1Char('_'));
    }
    if (finished) {
        const QString missing = unfinishedPart(path, locale);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
    } else {
        QVERIFY2(!cut.finished, "the upgrader said done, yet the file is unfinished");
        QVERIFY(contentOf(path) == before);
    }
    qInfo("%s", finished ? "finished before the kill" : "left as it was");

    // The next start goes on from there and finishes, with the copy of the old file beside it
    // for an upgrade and no copy half written or half rebuilt.
    QVERIFY(runUpgrader(path, locale, std::nullopt).finished);
    QCOMPARE(unfinishedPart(path, locale), QString());
    const QStringList beside = QDir(scratch.path()).entryList({QStringLiteral("*.partial"), QStringLiteral("*-journal"), QStringLiteral("*.unfinished")}, QDir::Files);
    QCOMPARE(beside, QStringList());
    if (upgrade)
        QCOMPARE(contentOf(path + QStringLiteral(".before-v%1").arg(store::currentSchemaVersion())), before);
    Figures::instance().survived(KilledUpgrade);
}

QTEST_GUILESS_MAIN(TestKilledUpgrade)
#include "tst_killedupgrade.moc"
