#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

#include <optional>

class QTextStream;

namespace lw {

// The program's name and version as --version prints them and the About panel shows them.
QString programVersion();

// The program's command line. It is read while only a QCoreApplication exists, so an option
// that needs no window (--help, --version and the like) is carried out without ever reaching for
// a display and works on a machine that has none; the rest is kept for the start-up of the windows.
class CommandLine {
public:
    // arguments[0] is the program, as QCoreApplication::arguments() gives them.
    explicit CommandLine(const QStringList &arguments);

    // Carries out what needs no window, or refuses a command line it does not understand in one
    // sentence on err. Returns the exit status when the program is done, nothing when the
    // windows are to start.
    std::optional<int> runWithoutWindow(QTextStream &out, QTextStream &err) const;

    // The library named by --database; empty for the usual places.
    QString databasePath() const;

    // Exit statuses besides 0.
    static constexpr int StatusFailed = 1;
    static constexpr int StatusUsage = 2;

private:
    QString refusal() const;
    // --copy-to URI: the library goes to an empty database on a server.
    int copyToServer(QTextStream &out, QTextStream &err) const;
    // The library named by --database, or else the one the windows would open.
    QString libraryPath() const;

    QCommandLineParser parser_;
    QCommandLineOption help_;
    QCommandLineOption version_;
    QCommandLineOption database_;
    QCommandLineOption copyTo_;
    bool understood_ = false;
};

} // namespace lw
