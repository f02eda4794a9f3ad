// An upgrade and the sort keys of another language are written to a copy that then takes the
// file's place. What the user has must stay as it was: a link to the library still leads to it,
// its permissions and owner are the old file's, a second name of the same file still names the
// library (so that file is written in place), and nothing of the copy stays beside it.
#include "store/DatabaseFile.h"
#include "store/Migrations.h"
#include "store/Sqlite.h"
#include "store/StoreError.h"
#include "store/TextKeys.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace lw;
using store::SqliteConnection;
using store::SqliteStatement;

namespace {

enum class Layout { Plain, SymbolicLink, HardLink, OtherOwner };
enum class Job { Upgrade, OtherLanguage };

constexpr uid_t Nobody = 65534;

struct stat statusOf(const QString &path)
{
    struct stat status {};
    ::stat(QFile::encodeName(path).constData(), &status);
    return status;
}

QByteArray fingerprint(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256) : QByteArray();
}

QVariant scalar(const QString &path, const QString &sql)
{
    const SqliteConnection connection = SqliteConnection::open(path, SqliteConnection::OpenMode::Inspect);
    SqliteStatement statement(connection, sql);
    return statement.step() ? statement.value(0) : QVariant();
}

void writeFirstVersionFile(const QString &path)
{
    SqliteConnection::open(path, SqliteConnection::OpenMode::CreateNew)
        .execute(QStringLiteral("PRAGMA journal_mode = DELETE; BEGIN;") + store::schemaText() + store::firstStartText()
                 + QStringLiteral("INSERT INTO Cat (CatDesc) VALUES ('Books');"
                                  "INSERT INTO Tit (CatNumb, CatDesc, TitleName, Status) VALUES (2, 'Books', 'Ödön', 'In'), (2, 'Books', 'Zoe', 'In');"
                                  "COMMIT;"));
}

} // namespace

Q_DECLARE_METATYPE(Layout)
Q_DECLARE_METATYPE(Job)

class TestRebuiltFile : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void theLibraryKeepsItsNameLinksPermissionsAndOwner_data();
    void theLibraryKeepsItsNameLinksPermissionsAndOwner();
    void aFileAnotherCopyReplacedMeanwhileIsNotRebuiltOverIt();
};

void TestRebuiltFile::cleanup()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestRebuiltFile::theLibraryKeepsItsNameLinksPermissionsAndOwner_data()
{
    QTest::addColumn<Job>("job");
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<bool>("replaced");
    for (const auto &[job, name] : {std::pair{Job::Upgrade, "upgrade"}, std::pair{Job::OtherLanguage, "keys of another language"}}) {
        QTest::addRow("%s, a plain file", name) << job << Layout::Plain << true;
        QTest::addRow("%s, a symbolic link to the library", name) << job << Layout::SymbolicLink << true;
        QTest::addRow("%s, a library with a second name", name) << job << Layout::HardLink << false;
        QTest::addRow("%s, a library of another owner", name) << job << Layout::OtherOwner << true;
    }
}

void TestRebuiltFile::theLibraryKeepsItsNameLinksPermissionsAndOwner()
{
    QFETCH(Job, job);
    QFETCH(Layout, layout);
    QFETCH(bool, replaced);
    if (layout == Layout::OtherOwner && ::geteuid() != 0)
        QSKIP("Only the superuser gives a file another owner.");
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("elsewhere")));
    const QString path = folder.filePath(QStringLiteral("lndw32.mdb"));
    // The file the path leads to, and its second name when it has one.
    const QString library = layout == Layout::SymbolicLink ? folder.filePath(QStringLiteral("elsewhere/library.mdb")) : path;
    const QString secondName = folder.filePath(QStringLiteral("elsewhere/second.mdb"));
    writeFirstVersionFile(library);
    if (job == Job::OtherLanguage) {
        store::openLendwiseDatabase(library);
        QFile::remove(library + QStringLiteral(".before-v%1").arg(store::currentSchemaVersion()));
        QLocale::setDefault(QLocale(QStringLiteral("sv_SE")));
    }
    QVERIFY(::chmod(QFile::encodeName(library).constData(), 0640) == 0);
    if (layout == Layout::SymbolicLink)
        QVERIFY(QFile::link(library, path));
    if (layout == Layout::HardLink)
        QVERIFY(::link(QFile::encodeName(library).constData(), QFile::encodeName(secondName).constData()) == 0);
    if (layout == Layout::OtherOwner)
        QVERIFY(::chown(QFile::encodeName(library).constData(), Nobody, Nobody) == 0);
    const struct stat before = statusOf(library);
    const QByteArray old = fingerprint(library);

    {
        const SqliteConnection opened = store::openLendwiseDatabase(path);
        // Where the file could not be replaced, the keys are made in place before the first list.
        store::textkeys::bringUpToDate(opened);
    }

    QCOMPARE(scalar(path, QStringLiteral("PRAGMA user_version")).toInt(), store::currentSchemaVersion());
    QCOMPARE(scalar(path, QStringLiteral("SELECT Locale FROM KeyLocale")).toString(), store::textkeys::sortLocale());
    QCOMPARE(QFileInfo(path).isSymLink(), layout == Layout::SymbolicLink);
    const struct stat after = statusOf(library);
    QCOMPARE(after.st_ino != before.st_ino, replaced);
    QCOMPARE(after.st_mode & 07777, mode_t(0640));
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);
    if (layout == Layout::HardLink)
        QCOMPARE(statusOf(secondName).st_ino, after.st_ino);
    if (job == Job::Upgrade)
        QCOMPARE(fingerprint(path + QStringLiteral(".before-v%1").arg(store::currentSchemaVersion())), old);
    const QStringList left = QDir(QFileInfo(library).absolutePath()).entryList({QStringLiteral("*.unfinished"), QStringLiteral("*-journal")}, QDir::Files);
    QCOMPARE(left, QStringList());
}

void TestRebuiltFile::aFileAnotherCopyReplacedMeanwhileIsNotRebuiltOverIt()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("lndw32.mdb"));
    writeFirstVersionFile(path);
    // This copy has opened the old file; another upgrades it and works on the new one.
    SqliteConnection late = SqliteConnection::open(path);
    store::openLendwiseDatabase(path).execute(QStringLiteral("INSERT INTO Cat (CatDesc) VALUES ('Saved meanwhile')"));
    const QByteArray current = fingerprint(path);

    QString refusal;
    try {
        store::upgradeDatabase(late);
    } catch (const store::StoreError &e) {
        refusal = e.sentence();
    }

    QVERIFY2(refusal.contains(QStringLiteral("replaced by another copy")), qPrintable(refusal));
    QCOMPARE(fingerprint(path), current);
    QCOMPARE(scalar(path, QStringLiteral("SELECT count(*) FROM Cat WHERE CatDesc = 'Saved meanwhile'")).toInt(), 1);
}

QTEST_GUILESS_MAIN(TestRebuiltFile)
#include "tst_rebuiltfile.moc"
