/*
 * Decides from the raw arguments whether this run copies a library to a server or opens the
 * windows, and creates the matching kind of application object. The copy runs to its end and gives
 * an exit code: 0 when done, 1 when the store fails, 2 for a wrong command line.
 */
#include "gui/app/Startup.h"
#include "store/DatabaseFile.h"
#include "store/LibraryCopy.h"
#include "store/StoreError.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>

#include <cstdio>
#include <cstring>

namespace {

bool asksForCopy(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        // Compares the first nine characters, so --copy-to=URI counts as well as --copy-to URI. A
        // longer word such as --copy-tool gets through too, and the parser in copyToServer() then
        // refuses it.
        if (std::strncmp(argv[i], "--copy-to", 9) == 0)
            return true;
    }
    return false;
}

// lendwise --copy-to URI [--database FILE]: the library in the file, by default the one beside
// the program, goes to an empty database on a server. Needs no screen.
int copyToServer(const QCoreApplication &app)
{
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("copy-to"), QStringLiteral("The server database, as a libpq URI."), QStringLiteral("uri")});
    parser.addOption({QStringLiteral("database"), QStringLiteral("The library file to copy."), QStringLiteral("file")});
    if (!parser.parse(app.arguments()) || !parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "Usage: lendwise --copy-to postgresql://host/database [--database FILE]\n");
        return 2;
    }
    const QString path = parser.isSet(QStringLiteral("database"))
        ? parser.value(QStringLiteral("database"))
        : QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(lw::store::DatabaseFileName));
    try {
        // Opened before the server, so a library file that cannot be opened ends the run before
        // any connection is made.
        const lw::store::SqliteConnection file = lw::store::openLendwiseDatabase(path);
        lw::store::PgConnection server = lw::store::PgConnection::open(parser.value(QStringLiteral("copy-to")));
        std::printf("%s\n", qPrintable(lw::store::copyLibrary(file, server).summary()));
        return 0;
    } catch (const lw::store::StoreError &failure) {
        std::fprintf(stderr, "%s\n", qPrintable(failure.sentence()));
        return 1;
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (asksForCopy(argc, argv)) {
        QCoreApplication app(argc, argv);
        return copyToServer(app);
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lendwise"));
    return lw::runLendwise(app);
}
