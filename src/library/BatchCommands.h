#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QTextStream;

// The operations the program carries out from its command line, with no window and no display:
// export, import, backup, the full check of a library and the nightly reminders.
namespace lw::batch {

struct Command {
    enum class Action { ExportTitles, ExportPeople, ImportTitles, ImportPeople, Backup, Check, SendReminders };
    Action action = Action::Check;
    QString file;                  // empty for the check and the reminders
    bool createCategories = false; // an import of titles may make the categories it names
    bool skipRowsOnFile = false;   // an import leaves out the rows already on file
    bool dryRun = false;           // reminders: say what would go, send nothing
    QString passwordFile;          // reminders: the mail server's password, in a file only its owner may read
};

// The options that name the commands, to be added to the program's parser.
QList<QCommandLineOption> options();

// The command a parsed command line names, nothing when it names none. More than one command
// is refused with a sentence in `refusal`.
std::optional<Command> commandFrom(const QCommandLineParser &parser, QString &refusal);

// Opens the library at databasePath, carries the command out and closes it. On success one
// line on out and status 0; on any failure one sentence on err (an import adds its refused rows,
// one a line), a non-zero status and the library as it was.
int run(const Command &command, const QString &databasePath, QTextStream &out, QTextStream &err);

inline constexpr int StatusFailed = 1;

} // namespace lw::batch
