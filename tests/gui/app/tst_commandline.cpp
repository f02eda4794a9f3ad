#include "gui/app/CommandLine.h"
#include "gui/app/LibraryLocation.h"
#include "gui/app/RecentLibraries.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTextStream>

using namespace lw;

// The command line is read before any window exists, so these run on a QCoreApplication.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void optionsThatNeedNoWindow_data();
    void optionsThatNeedNoWindow();
    void theDatabaseOptionNamesTheLibrary();
    void aServerPasswordIsUsedButNeverRemembered_data();
    void aServerPasswordIsUsedButNeverRemembered();
};

void TestCommandLine::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Lendwise"));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.0"));
    // The settings go to a folder of the tests, not the user's.
    QStandardPaths::setTestModeEnabled(true);
}

void TestCommandLine::optionsThatNeedNoWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status"); // -1: the windows start
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    const auto args = [](std::initializer_list<const char *> list) {
        QStringList made{QStringLiteral("lendwise")};
        for (const char *a : list)
            made.append(QString::fromUtf8(a));
        return made;
    };
    QTest::newRow("nothing") << args({}) << -1 << QString() << QString();
    QTest::newRow("--version") << args({"--version"}) << 0 << QStringLiteral("Lendwise 2.0\n") << QString();
    QTest::newRow("-v") << args({"-v"}) << 0 << QStringLiteral("Lendwise 2.0\n") << QString();
    QTest::newRow("--help") << args({"--help"}) << 0 << QStringLiteral("--database <PATH>") << QString();
    QTest::newRow("-h") << args({"-h"}) << 0 << QStringLiteral("--version") << QString();
    QTest::newRow("--database with a path") << args({"--database", "/tmp/x.mdb"}) << -1 << QString() << QString();
    QTest::newRow("unknown long option") << args({"--frobnicate"}) << 2 << QString()
                                         << QStringLiteral("lendwise: unknown option '--frobnicate' (lendwise --help lists the options).\n");
    QTest::newRow("unknown short option") << args({"-x"}) << 2 << QString()
                                          << QStringLiteral("lendwise: unknown option '-x' (lendwise --help lists the options).\n");
    QTest::newRow("unknown option beside help") << args({"--help", "--frobnicate"}) << 2 << QString()
                                                << QStringLiteral("unknown option '--frobnicate'");
    QTest::newRow("stray argument") << args({"library.mdb"}) << 2 << QString()
                                    << QStringLiteral("lendwise: unexpected argument 'library.mdb' (lendwise --help lists the options).\n");
    QTest::newRow("--database without its path") << args({"--database"}) << 2 << QString()
                                                 << QStringLiteral("'--database'");
}

void TestCommandLine::optionsThatNeedNoWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QString printed;
    QString complained;
    QTextStream outStream(&printed);
    QTextStream errStream(&complained);

    const std::optional<int> done = CommandLine(arguments).runWithoutWindow(outStream, errStream);
    outStream.flush();
    errStream.flush();

    QCOMPARE(done.value_or(-1), status);
    // A refusal is one line on the error stream and nothing on the output.
    if (err.isEmpty() || err.endsWith(QLatin1Char('\n')))
        QCOMPARE(complained, err);
    else
        QVERIFY2(complained.contains(err) && complained.count(QLatin1Char('\n')) == 1, qPrintable(complained));
    if (out.endsWith(QLatin1Char('\n')) || out.isEmpty())
        QCOMPARE(printed, out);
    else
        QVERIFY2(printed.contains(out), qPrintable(printed));
}

void TestCommandLine::theDatabaseOptionNamesTheLibrary()
{
    QCOMPARE(CommandLine({QStringLiteral("lendwise")}).databasePath(), QString());
    QCOMPARE(CommandLine({QStringLiteral("lendwise"), QStringLiteral("--database"), QStringLiteral("/srv/office.mdb")}).databasePath(),
             QStringLiteral("/srv/office.mdb"));
    QCOMPARE(CommandLine({QStringLiteral("lendwise"), QStringLiteral("--database=../other.mdb")}).databasePath(),
             QStringLiteral("../other.mdb"));
}

void TestCommandLine::aServerPasswordIsUsedButNeverRemembered_data()
{
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("remembered");
    QTest::newRow("in the user part") << "postgresql://desk:s3cret@db.example.org:5432/lendwise?sslmode=require"
                                      << "postgresql://desk@db.example.org:5432/lendwise?sslmode=require";
    QTest::newRow("with an @ of its own") << "postgres://desk:s3c@ret@db.example.org/lendwise"
                                          << "postgres://desk@db.example.org/lendwise";
    QTest::newRow("as a parameter among others") << "postgresql:///lendwise?host=/tmp/pg&password=s3cret&user=desk"
                                                 << "postgresql:///lendwise?host=/tmp/pg&user=desk";
    QTest::newRow("as the only parameter, spelt in percent codes") << "POSTGRESQL://desk@db/lendwise?pass%77ord=s3cret"
                                                                  << "POSTGRESQL://desk@db/lendwise";
    QTest::newRow("in both places") << "postgresql://desk:s3cret@db/lendwise?options=-c%20lock_timeout%3D9000&password=s3cret"
                                    << "postgresql://desk@db/lendwise?options=-c%20lock_timeout%3D9000";
    QTest::newRow("none given") << "postgresql://desk@db/lendwise?sslmode=require" << "postgresql://desk@db/lendwise?sslmode=require";
    QTest::newRow("a file whose name looks like one") << "/srv/desk:s3cret@db/lndw32.mdb" << "/srv/desk:s3cret@db/lndw32.mdb";
}

void TestCommandLine::aServerPasswordIsUsedButNeverRemembered()
{
    QFETCH(QString, named);
    QFETCH(QString, remembered);
    const QString settingsFile = QSettings().fileName();
    // A settings file left readable by everyone by an earlier program.
    QSettings().setValue(QStringLiteral("recentLibraries"), QStringList{QStringLiteral("/old/lndw32.mdb")});
    QSettings().sync();
    QFile::setPermissions(settingsFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther | QFileDevice::ReadGroup);

    QCOMPARE(rememberOpenedLibrary(named), named != remembered);

    QFile file(settingsFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray onDisk = file.readAll();
    QCOMPARE(onDisk.contains("s3cret"), !named.startsWith(QLatin1String("postgres"), Qt::CaseInsensitive));
    QCOMPARE(file.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QCOMPARE(recentLibraries().value(0), remembered);
    QFile::remove(settingsFile);
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
