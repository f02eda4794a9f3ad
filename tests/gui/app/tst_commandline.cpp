#include "gui/app/CommandLine.h"

#include <QCoreApplication>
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
};

void TestCommandLine::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Lendwise"));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.0"));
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

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
