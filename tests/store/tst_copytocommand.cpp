/*
 * Starts the built program as a separate process to copy a library file to a PostgreSQL server,
 * and tests its exit status, its two output streams and what the server then holds. Each test row
 * gets a fresh library file and a server database made without tables, and lets go of both
 * afterwards.
 */
#include "store/ServerSchema.h"
#include "support/PgTestDatabase.h"
#include "support/TestDatabase.h"

#include <QProcess>
#include <QTest>

#include <memory>

using namespace lw;

// The program's --copy-to command as a person runs it: one line out, and a status to test.
class TestCopyToCommand : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void copyPrintsOneLineAndSucceeds();
    void failureIsOneSentenceOnErrorAndAFailingStatus_data();
    void failureIsOneSentenceOnErrorAndAFailingStatus();

private:
    struct Outcome {
        int status;
        QString out;
        QString error;
    };
    Outcome runProgram(const QString &uri);

    std::unique_ptr<test::TestDatabase> file;
    std::unique_ptr<test::PgTestDatabase> server;
};

void TestCopyToCommand::init()
{
    // Skipping leaves init here, so neither pointer is set when there is no server.
    if (test::PgTestDatabase::serverUri().isEmpty())
        QSKIP("No test server: LENDWISE_TEST_PG is not set (ctest starts one).");
    file = std::make_unique<test::TestDatabase>();
    server = std::make_unique<test::PgTestDatabase>(test::PgTestDatabase::Tables::None);
}

void TestCopyToCommand::cleanup()
{
    server.reset();
    file.reset();
}

TestCopyToCommand::Outcome TestCopyToCommand::runProgram(const QString &uri)
{
    QProcess program;
    // The arguments go to the program as a list without a shell, so the URI needs no quoting.
    program.start(QStringLiteral(LENDWISE_PROGRAM), {QStringLiteral("--copy-to"), uri, QStringLiteral("--database"), file->path()});
    // The wait fails for a program that did not start as well as after two minutes. The status -1
    // differs from the 0 and 1 that the tests expect, so neither case can pass for a refusal.
    if (!program.waitForFinished(120000))
        return {-1, {}, program.errorString()};
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardOutput()),
            QString::fromUtf8(program.readAllStandardError())};
}

void TestCopyToCommand::copyPrintsOneLineAndSucceeds()
{
    file->addCategory(QStringLiteral("Books"));

    const Outcome outcome = runProgram(server->uri());

    QCOMPARE(outcome.error, QString());
    QCOMPARE(outcome.status, 0);
    // Books and the category a new library starts with make 2.
    QVERIFY2(outcome.out.startsWith(QLatin1String("Copied 2 categories, 0 titles")), qPrintable(outcome.out));
    QCOMPARE(outcome.out.count(QLatin1Char('\n')), 1);
    QCOMPARE(server->scalar(QStringLiteral("SELECT count(*) FROM Cat")).toLongLong(), 2);
}

void TestCopyToCommand::failureIsOneSentenceOnErrorAndAFailingStatus_data()
{
    QTest::addColumn<bool>("reachable");
    QTest::newRow("the database already holds tables") << true;
    QTest::newRow("no server there") << false;
}

void TestCopyToCommand::failureIsOneSentenceOnErrorAndAFailingStatus()
{
    QFETCH(bool, reachable);
    server->connection().execute(QStringLiteral("CREATE TABLE notes (line text)"));

    // A host that begins with a slash is a socket folder to libpq, so this fails without any
    // network.
    const Outcome outcome = runProgram(reachable ? server->uri() : QStringLiteral("postgresql:///x?host=/nonexistent/lendwise"));

    QCOMPARE(outcome.status, 1);
    QCOMPARE(outcome.out, QString());
    QCOMPARE(outcome.error.count(QLatin1Char('\n')), 1);
    QVERIFY2(outcome.error.endsWith(QLatin1String(reachable ? "Nothing was copied.\n" : "Nothing was opened.\n")),
             qPrintable(outcome.error));
    // to_regclass gives NULL when no such table exists; unquoted names are folded to small
    // letters, hence cat.
    QCOMPARE(server->scalar(QStringLiteral("SELECT to_regclass('cat') IS NULL")), QVariant(true));
}

QTEST_GUILESS_MAIN(TestCopyToCommand)
#include "tst_copytocommand.moc"
