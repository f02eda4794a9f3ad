// The first start after an update upgrades the file on a disk that fills up on the way: at every
// level of free space the upgrade either completes with its copy kept, or the file is left as it
// was, byte for byte, with nothing of the program's beside it (putting pages back needs no room,
// so the engine's journal is always played back before the sentence).
#include "FaultFigures.h"

#include "store/DatabaseFile.h"
#include "store/Migrations.h"
#include "store/Sqlite.h"
#include "store/StoreError.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <sys/statvfs.h>

using namespace lw;
using namespace lw::faults;
using store::SqliteConnection;

namespace {

const QString FullDuringUpgrade = QStringLiteral("disk full during the upgrade at start");

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

qint64 freeBytes(const QString &folder)
{
    struct statvfs space {};
    if (statvfs(QFile::encodeName(folder).constData(), &space) != 0)
        return 0;
    return qint64(space.f_bavail) * qint64(space.f_frsize);
}

// A file of the first data version with enough titles that the upgrade writes many pages. The
// engine is told to keep few of them in memory, so that it writes some before the commit, as it
// does on a large library.
QByteArray firstVersionFile(const QString &path)
{
    SqliteConnection::open(path, SqliteConnection::OpenMode::CreateNew)
        .execute(QStringLiteral("PRAGMA journal_mode = DELETE; PRAGMA default_cache_size = 10; BEGIN;") + store::schemaText() + store::firstStartText()
                 + QStringLiteral("INSERT INTO Cat (CatDesc) VALUES ('Books');"
                                  "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                                  "INSERT INTO Tit (CatDesc, TitleName, T1, Status) "
                                  "SELECT 'Books', printf('Title %04d', i), printf('%040d', i), 'In' FROM n; COMMIT;"));
    return contentOf(path);
}

} // namespace

class TestUpgradeFaults : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase();

    void aFullDiskDuringTheUpgradeLeavesTheFileAsItWasWithNothingBeside();
};

void TestUpgradeFaults::cleanupTestCase()
{
    Figures::instance().save();
}

void TestUpgradeFaults::aFullDiskDuringTheUpgradeLeavesTheFileAsItWasWithNothingBeside()
{
    QTemporaryDir scratch;
    const QByteArray old = firstVersionFile(scratch.filePath(QStringLiteral("old.mdb")));
    QTemporaryDir disk;
    if (QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                    QStringLiteral("size=16m"), QStringLiteral("tmpfs"), disk.path()})
        != 0)
        QSKIP("This system does not let the test mount a small filesystem.");
    const auto unmount = qScopeGuard([&] { QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), disk.path()}); });
    const QString path = disk.filePath(QString::fromLatin1(store::DatabaseFileName));
    const QString filler = disk.filePath(QStringLiteral("filler"));
    const QString copy = path + QStringLiteral(".before-v%1").arg(store::currentSchemaVersion());
    QMap<QString, int> outcomes;

    // From too little room for the copy to enough for the whole upgrade, in steps of an eighth of the file.
    for (int eighths = 4; eighths <= 40; ++eighths) {
        Figures::instance().injected(FullDuringUpgrade);
        for (const QString &name : QDir(disk.path()).entryList(QDir::Files | QDir::Hidden))
            QVERIFY(QFile::remove(disk.filePath(name)));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(old), old.size());
        }
        {
            QFile fill(filler);
            QVERIFY(fill.open(QIODevice::WriteOnly));
            QVERIFY(fill.resize(0));
            const qint64 room = qint64(old.size()) * eighths / 8;
            const QByteArray block(4096, 'x');
            while (freeBytes(disk.path()) - room >= block.size() && fill.write(block) == block.size() && fill.flush()) {
            }
        }
        const QString level = QStringLiteral("room for %1/8 of the file").arg(eighths);

        QString refusal;
        try {
            store::openLendwiseDatabase(path);
        } catch (const store::StoreError &e) {
            refusal = e.sentence();
        }
        QStringList beside = QDir(disk.path()).entryList(QDir::Files | QDir::Hidden);
        beside.removeAll(QStringLiteral("filler"));
        beside.removeAll(QString::fromLatin1(store::DatabaseFileName));

        if (refusal.isEmpty()) {
            outcomes[QStringLiteral("upgraded")] += 1;
            QCOMPARE(beside, QStringList{QFileInfo(copy).fileName()});
            QVERIFY2(contentOf(copy) == old, qPrintable(level));
        } else {
            outcomes[refusal.contains(QStringLiteral("could not be upgraded")) ? QStringLiteral("upgrade undone")
                                                                               : QStringLiteral("copy refused")] += 1;
            QVERIFY2(refusal.contains(QStringLiteral("it was left as it was")) || refusal.contains(QStringLiteral("nothing was changed")),
                     qPrintable(refusal));
            QVERIFY2(beside.isEmpty(), qPrintable(level + QLatin1Char(' ') + beside.join(QLatin1Char(','))));
            QVERIFY2(contentOf(path) == old, qPrintable(level));
        }
        QVERIFY2(!isRawEngineText(refusal), qPrintable(refusal));
        Figures::instance().survived(FullDuringUpgrade);
    }
    for (auto it = outcomes.begin(); it != outcomes.end(); ++it)
        qInfo("%s: %d", qPrintable(it.key()), it.value());
    // The levels reach past the copy into the upgrade itself.
    QVERIFY(outcomes.value(QStringLiteral("upgrade undone")) > 0);
}

QTEST_GUILESS_MAIN(TestUpgradeFaults)
#include "tst_upgradefaults.moc"
