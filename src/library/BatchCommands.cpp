#include "library/BatchCommands.h"

#include "library/Clock.h"
#include "library/CurlMailSender.h"
#include "library/Reminders.h"
#include "library/SmtpPassword.h"
#include "library/Transfer.h"
#include "store/Backup.h"
#include "store/DatabaseFile.h"
#include "store/Library.h"
#include "store/StoreError.h"

#include <QTextStream>

#include <array>

namespace lw::batch {

namespace {

struct Entry {
    Command::Action action;
    const char *name;
    const char *description;
};

constexpr std::array<Entry, 7> Entries{{
    {Command::Action::ExportTitles, "export-titles", "Write every title to FILE (comma-separated, UTF-8) and exit."},
    {Command::Action::ExportPeople, "export-people", "Write every person to FILE (comma-separated, UTF-8) and exit."},
    {Command::Action::ImportTitles, "import-titles", "Add the titles in FILE, all or none, and exit."},
    {Command::Action::ImportPeople, "import-people", "Add the people in FILE, all or none, and exit."},
    {Command::Action::Backup, "backup", "Write a checked copy of the library to FILE and exit."},
    {Command::Action::Check, "check", "Check the whole library and its links, print one line and exit."},
    {Command::Action::SendReminders, "send-reminders",
     "E-mail the reminders that are due (due soon, overdue, ready to collect), one line per borrower, and exit."},
}};

constexpr char CreateCategories[] = "create-categories";
constexpr char SkipOnFile[] = "skip-on-file";
constexpr char DryRun[] = "dry-run";
constexpr char PasswordFile[] = "smtp-password-file";

bool takesFile(Command::Action action)
{
    return action != Command::Action::Check && action != Command::Action::SendReminders;
}

QString text(const char *latin1)
{
    return QString::fromLatin1(latin1);
}

QString plural(qint64 count, const char *one, const char *many)
{
    return QStringLiteral("%1 %2").arg(count).arg(text(count == 1 ? one : many));
}

int fail(QTextStream &err, const QString &sentence)
{
    err << sentence << '\n';
    err.flush();
    return StatusFailed;
}

qint64 countOf(const store::Connection &connection, const char *query)
{
    store::Statement count(connection, text(query));
    return count.step() ? count.int64(0) : 0;
}

int exportFile(const store::Connection &connection, transfer::Kind kind, const QString &file, QTextStream &out)
{
    const transfer::ExportResult result = transfer::exportFile(connection, kind, file);
    out << "Exported " << (kind == transfer::Kind::Titles ? plural(result.rows, "title", "titles") : plural(result.rows, "person", "people"))
        << " from " << connection.name() << " to " << file << ".\n";
    return 0;
}

int importFile(const store::Connection &connection, transfer::Kind kind, const Command &command, QTextStream &out,
               QTextStream &err)
{
    transfer::ImportPlan plan = transfer::planImport(connection, kind, command.file);
    plan.skipRowsOnFile = command.skipRowsOnFile;
    const transfer::ImportResult result = transfer::runImport(connection, plan, command.createCategories);
    if (!result.stored()) {
        QString hint;
        if (!command.createCategories && !plan.missingCategories.isEmpty())
            hint = QStringLiteral(" (--%1 makes the categories that are not on file: %2)")
                       .arg(text(CreateCategories), plan.missingCategories.join(QStringLiteral(", ")));
        fail(err, QStringLiteral("Nothing was imported from %1: %2 refused%3.")
                      .arg(command.file, plural(result.refusedCount, "row was", "rows were"), hint));
        err << transfer::describeRefusals(result.refused, int(result.refused.size()), result.refusedCount) << '\n';
        return StatusFailed;
    }
    out << "Imported " << (kind == transfer::Kind::Titles ? plural(result.added, "title", "titles") : plural(result.added, "person", "people"))
        << " from " << command.file << " into " << connection.name();
    if (result.skipped > 0)
        out << ", leaving out " << plural(result.skipped, "row", "rows") << " already on file";
    if (!result.createdCategories.isEmpty())
        out << ", with the new " << (result.createdCategories.size() == 1 ? "category " : "categories ")
            << result.createdCategories.join(QStringLiteral(", "));
    out << ".\n";
    return 0;
}

int check(const store::Connection &connection, QTextStream &out, QTextStream &err)
{
    const QStringList problems = store::problemsOf(connection);
    if (!problems.isEmpty())
        return fail(err, QStringLiteral("The library %1 has %2, the first: %3.")
                             .arg(connection.name(), plural(problems.size(), "problem", "problems"), problems.first()));
    out << "The library " << connection.name() << " is sound: "
        << plural(countOf(connection, "SELECT count(*) FROM Tit"), "title", "titles") << ", "
        << plural(countOf(connection, "SELECT count(*) FROM Peo"), "person", "people") << ", "
        << plural(countOf(connection, "SELECT count(*) FROM Cat WHERE CatDesc <> 'All Categories'"), "category", "categories")
        << ".\n";
    return 0;
}

// The mail server's password for a run without a desktop: the file named, else the environment.
mail::PasswordLookup passwordFor(const Command &command, const mail::MailSettings &settings)
{
    if (settings.user.isEmpty())
        return {QString(), {}};
    if (!command.passwordFile.isEmpty())
        return mail::passwordFromFile(command.passwordFile);
    if (const std::optional<QString> password = mail::passwordFromEnvironment())
        return {password, {}};
    return {std::nullopt, QStringLiteral("The mail server wants a password for %1: set LENDWISE_SMTP_PASSWORD or name a file "
                                         "with --%2.").arg(settings.user, text(PasswordFile))};
}

int sendReminders(const Command &command, const QString &databasePath, QTextStream &out, QTextStream &err)
{
    const store::Connection connection = store::openLibrary(databasePath);
    store::checkOpenedLibrary(connection, databasePath);
    const mail::MailSettings settings = mail::read(connection);
    if (const QString refusal = mail::refusalToSend(settings); !refusal.isEmpty())
        return fail(err, refusal);
    const mail::PasswordLookup password = command.dryRun ? mail::PasswordLookup{QString(), {}} : passwordFor(command, settings);
    if (!password.password)
        return fail(err, password.refusal);
    mail::CurlMailSender sender(mail::SmtpAccount::from(settings, *password.password));
    const reminders::Report report = reminders::run(connection, clock().today(), settings, sender, {nullptr, command.dryRun, {}});
    if (report.results.empty())
        out << "No reminders are due.\n";
    for (const reminders::Result &result : report.results) {
        const bool went = result.state == reminders::Result::State::Sent || result.state == reminders::Result::State::WouldSend;
        (went ? out : err) << reminders::describe(result) << '\n';
    }
    out.flush();
    err.flush();
    return report.allWent() ? 0 : StatusFailed;
}

} // namespace

QList<QCommandLineOption> options()
{
    QList<QCommandLineOption> list;
    for (const Entry &entry : Entries) {
        if (!takesFile(entry.action))
            list.append(QCommandLineOption(text(entry.name), text(entry.description)));
        else
            list.append(QCommandLineOption(text(entry.name), text(entry.description), QStringLiteral("FILE")));
    }
    list.append(QCommandLineOption(text(CreateCategories),
                                   QStringLiteral("With --import-titles: create the categories the file names that are not on file.")));
    list.append(QCommandLineOption(text(SkipOnFile),
                                   QStringLiteral("With an import: leave out the rows the library already holds instead of refusing the file.")));
    list.append(QCommandLineOption(text(DryRun), QStringLiteral("With --send-reminders: send nothing, say what would go.")));
    list.append(QCommandLineOption(text(PasswordFile),
                                   QStringLiteral("With --send-reminders: read the mail server's password from FILE, which only its owner may read."),
                                   QStringLiteral("FILE")));
    return list;
}

std::optional<Command> commandFrom(const QCommandLineParser &parser, QString &refusal)
{
    std::optional<Command> command;
    for (const Entry &entry : Entries) {
        if (!parser.isSet(text(entry.name)))
            continue;
        if (command) {
            refusal = QStringLiteral("lendwise: give one of the commands at a time, not --%1 with another.").arg(text(entry.name));
            return std::nullopt;
        }
        command = Command{entry.action, takesFile(entry.action) ? parser.value(text(entry.name)) : QString(),
                          parser.isSet(text(CreateCategories)), parser.isSet(text(SkipOnFile)), parser.isSet(text(DryRun)),
                          parser.value(text(PasswordFile))};
    }
    if ((parser.isSet(text(DryRun)) || parser.isSet(text(PasswordFile)))
        && (!command || command->action != Command::Action::SendReminders)) {
        refusal = QStringLiteral("lendwise: --%1 and --%2 go with --send-reminders only.").arg(text(DryRun), text(PasswordFile));
        return std::nullopt;
    }
    if (command && takesFile(command->action) && command->file.trimmed().isEmpty()) {
        refusal = QStringLiteral("lendwise: the command needs a file name.");
        return std::nullopt;
    }
    return command;
}

int run(const Command &command, const QString &databasePath, QTextStream &out, QTextStream &err)
{
    try {
        // The reminders work on a server's library as well as on a file.
        if (command.action == Command::Action::SendReminders)
            return sendReminders(command, databasePath, out, err);
        const store::Connection connection = store::openLibrary(databasePath);
        const bool writes = command.action == Command::Action::ImportTitles || command.action == Command::Action::ImportPeople;
        // Nothing is added to a damaged file; the others read it, and the check reports on it.
        if (writes)
            store::checkOpenedLibrary(connection, databasePath);
        switch (command.action) {
        case Command::Action::ExportTitles:
            return exportFile(connection, transfer::Kind::Titles, command.file, out);
        case Command::Action::ExportPeople:
            return exportFile(connection, transfer::Kind::People, command.file, out);
        case Command::Action::ImportTitles:
            return importFile(connection, transfer::Kind::Titles, command, out, err);
        case Command::Action::ImportPeople:
            return importFile(connection, transfer::Kind::People, command, out, err);
        case Command::Action::Backup:
            store::backupLibrary(connection, command.file);
            out << "Wrote a checked backup of " << connection.name() << " to " << command.file << ".\n";
            return 0;
        case Command::Action::Check:
            return check(connection, out, err);
        case Command::Action::SendReminders:
            break;
        }
    } catch (const store::StoreError &e) {
        return fail(err, store::withoutPasswordIn(e.sentence(), databasePath));
    } catch (const transfer::TransferError &e) {
        return fail(err, e.sentence());
    }
    return StatusFailed;
}

} // namespace lw::batch
