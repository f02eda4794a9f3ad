/*
 * Reads the program's arguments and carries out the requests that need no window. The constructor
 * only parses; runWithoutWindow then takes the first that applies of a refusal, help, version, a
 * copy to a server and a batch command. It returns an exit status when it dealt with one of these,
 * and no value when none was asked for.
 */
#include "gui/app/CommandLine.h"

#include "gui/app/LibraryLocation.h"
#include "library/BatchCommands.h"
#include "store/DatabaseFile.h"
#include "store/Library.h"
#include "store/LibraryCopy.h"
#include "store/StoreError.h"

#include <QCoreApplication>
#include <QTextStream>

namespace lw {

QString programVersion()
{
    return QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion();
}

CommandLine::CommandLine(const QStringList &arguments)
    : help_({QStringLiteral("h"), QStringLiteral("help")}, QCoreApplication::translate("lw::CommandLine", "Show this help and exit.")),
      version_({QStringLiteral("v"), QStringLiteral("version")}, QCoreApplication::translate("lw::CommandLine", "Show the version and exit.")),
      database_(QStringLiteral("database"),
                QCoreApplication::translate("lw::CommandLine", "Open the library in the file PATH instead of the usual one."),
                QCoreApplication::translate("lw::CommandLine", "PATH")),
      copyTo_(QStringLiteral("copy-to"),
              QCoreApplication::translate("lw::CommandLine", "Copy the library to the empty server database URI (postgresql://host/database) and exit."),
              QCoreApplication::translate("lw::CommandLine", "URI"))
{
    parser_.setApplicationDescription(QCoreApplication::translate("lw::CommandLine", "Runs a small office lending library."));
    parser_.addOptions({help_, version_, database_, copyTo_});
    parser_.addOptions(batch::options());
    // parse reports an error by its result, where process would print it and end the program, so
    // the refusal can be written later. Plain arguments are refused too, as the program takes
    // options only.
    understood_ = parser_.parse(arguments) && parser_.positionalArguments().isEmpty();
}

std::optional<int> CommandLine::runWithoutWindow(QTextStream &out, QTextStream &err) const
{
    if (!understood_) {
        err << refusal() << '\n';
        return StatusUsage;
    }
    // Asked before the options that do work, so --help together with --copy-to copies nothing.
    if (parser_.isSet(help_)) {
        out << parser_.helpText();
        return 0;
    }
    if (parser_.isSet(version_)) {
        out << programVersion() << '\n';
        return 0;
    }
    // Returns before the batch options are looked at, so a batch command given along with
    // --copy-to is not run.
    if (parser_.isSet(copyTo_))
        return copyToServer(out, err);
    QString refusal;
    const std::optional<batch::Command> command = batch::commandFrom(parser_, refusal);
    // Checked before the command, so a batch option used wrongly ends with the usage status and
    // does not pass for no command at all.
    if (!refusal.isEmpty()) {
        err << refusal << '\n';
        return StatusUsage;
    }
    if (command)
        return batch::run(*command, libraryPath(), out, err);
    return std::nullopt;
}

int CommandLine::copyToServer(QTextStream &out, QTextStream &err) const
{
    try {
        // The library is opened first; if that fails, the server is not contacted.
        const store::SqliteConnection file = store::openLendwiseDatabase(libraryPath());
        store::PgConnection server = store::PgConnection::open(parser_.value(copyTo_));
        out << store::copyLibrary(file, server).summary() << '\n';
        return 0;
    } catch (const store::StoreError &failure) {
        // The sentence may quote either location, so it goes through withoutPasswordIn once for
        // the library and once for the server address.
        err << store::withoutPasswordIn(store::withoutPasswordIn(failure.sentence(), libraryPath()), parser_.value(copyTo_)) << '\n';
        return StatusFailed;
    }
}

QString CommandLine::libraryPath() const
{
    return chooseLibrary(choiceAtThisStart(databasePath())).path;
}

// Empty when --database was not given.
QString CommandLine::databasePath() const
{
    return parser_.value(database_);
}

// Names one problem only: the first unknown option, else the first plain argument, else the
// parser's own text.
QString CommandLine::refusal() const
{
    const QString program = QStringLiteral("lendwise");
    QString problem;
    if (!parser_.unknownOptionNames().isEmpty()) {
        const QString name = parser_.unknownOptionNames().constFirst();
        // A one-letter name gets one dash and a longer one two, so x is shown as -x and colour as
        // --colour.
        problem = QCoreApplication::translate("lw::CommandLine", "unknown option '%1%2'").arg(name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), name);
    } else if (!parser_.positionalArguments().isEmpty()) {
        problem = QCoreApplication::translate("lw::CommandLine", "unexpected argument '%1'").arg(parser_.positionalArguments().constFirst());
    } else {
        problem = parser_.errorText();
        // The text goes on with a bracket after this, so a closing full stop is dropped.
        if (problem.endsWith(QLatin1Char('.')))
            problem.chop(1);
    }
    // Both values are filled in by a single call, so a %1 typed by the user inside problem is not
    // taken for a place to fill.
    return QCoreApplication::translate("lw::CommandLine", "%1: %2 (%1 --help lists the options).").arg(program, problem);
}

} // namespace lw
