/*
 * Turns the program's command-line options into one Command and carries it out on a library, with
 * no window. The Entries table feeds both options(), which declares the switches, and
 * commandFrom(), which reads them back after parsing, so the two agree on names and on which
 * commands take a file. run() then opens the library, does the work, writes the result to out or a
 * refusal to err, and returns the exit status. Reminders branch off before that and open the
 * library themselves. Store and transfer exceptions are caught in run() and become one sentence
 * and StatusFailed.
 */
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

#include <QCoreApplication>
#include <QTextStream>

#include <array>

namespace lw::batch {

namespace {

// The description stays an untranslated source string, because the table is built at compile time,
// before a translator can be installed.
struct Entry {
    Command::Action action;
    const char *name;
    const char *description;
};

// The order decides which of two commands a refusal names, since commandFrom walks this table and
// not the command line: --check with --backup is refused naming --check, the later row, whichever
// was typed first. The size must grow with a new row.
constexpr std::array<Entry, 7> Entries{{
    {Command::Action::ExportTitles, "export-titles", QT_TRANSLATE_NOOP("lw::batch", "Write every title to FILE (comma-separated, UTF-8) and exit.")},
    {Command::Action::ExportPeople, "export-people", QT_TRANSLATE_NOOP("lw::batch", "Write every person to FILE (comma-separated, UTF-8) and exit.")},
    {Command::Action::ImportTitles, "import-titles", QT_TRANSLATE_NOOP("lw::batch", "Add the titles in FILE, all or none, and exit.")},
    {Command::Action::ImportPeople, "import-people", QT_TRANSLATE_NOOP("lw::batch", "Add the people in FILE, all or none, and exit.")},
    {Command::Action::Backup, "backup", QT_TRANSLATE_NOOP("lw::batch", "Write a checked copy of the library to FILE and exit.")},
    {Command::Action::Check, "check", QT_TRANSLATE_NOOP("lw::batch", "Check the whole library and its links, print one line and exit.")},
    {Command::Action::SendReminders, "send-reminders",
     QT_TRANSLATE_NOOP("lw::batch", "E-mail the reminders that are due (due soon, overdue, ready to collect), one line per borrower, and exit.")},
}};

constexpr char CreateCategories[] = "create-categories";
constexpr char SkipOnFile[] = "skip-on-file";
constexpr char DryRun[] = "dry-run";
constexpr char PasswordFile[] = "smtp-password-file";

// Decides both whether options() gives the switch a value and whether commandFrom() reads one and
// refuses a blank. An action added to the enum takes a file unless it is excluded here.
bool takesFile(Command::Action action)
{
    return action != Command::Action::Check && action != Command::Action::SendReminders;
}

QString text(const char *latin1)
{
    return QString::fromLatin1(latin1);
}

// The context has to be the one in the QT_TRANSLATE_NOOP marks of Entries, or the look-up finds no
// translation and the English source comes back.
QString translated(const char *source)
{
    return QCoreApplication::translate("lw::batch", source);
}

// Qt picks the plural form by the last argument and puts it in place of %n; that parameter is an
// int, hence the narrowing.
QString titlesCounted(qint64 count)
{
    return QCoreApplication::translate("lw::batch", "%n title(s)", nullptr, int(count));
}

QString peopleCounted(qint64 count)
{
    return QCoreApplication::translate("lw::batch", "%n person(s)", nullptr, int(count));
}

QString counted(transfer::Kind kind, qint64 count)
{
    return kind == transfer::Kind::Titles ? titlesCounted(count) : peopleCounted(count);
}

// Returns the failure status so that a caller can report and leave in one statement; importFile
// ignores it, having more lines to write after the sentence.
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
    out << QCoreApplication::translate("lw::batch", "Exported %1 from %2 to %3.").arg(counted(kind, result.rows), connection.name(), file) << '\n';
    return 0;
}

int importFile(const store::Connection &connection, transfer::Kind kind, const Command &command, QTextStream &out,
               QTextStream &err)
{
    transfer::ImportPlan plan = transfer::planImport(connection, kind, command.file);
    plan.skipRowsOnFile = command.skipRowsOnFile;
    const transfer::ImportResult result = transfer::runImport(connection, plan, command.createCategories);
    if (!result.stored()) {
        const int refused = int(result.refusedCount);
        // The switch is suggested only when it was not given and the plan found categories
        // missing. %n is filled by translate(), the numbered places by arg() afterwards.
        if (!command.createCategories && !plan.missingCategories.isEmpty())
            fail(err, QCoreApplication::translate("lw::batch", "Nothing was imported from %1: %n row(s) refused (--%2 makes the categories that are not on file: %3).", nullptr, refused)
                          .arg(command.file, text(CreateCategories), plan.missingCategories.join(QStringLiteral(", "))));
        else
            fail(err, QCoreApplication::translate("lw::batch", "Nothing was imported from %1: %n row(s) refused.", nullptr, refused).arg(command.file));
        err << transfer::describeRefusals(result.refused, int(result.refused.size()), result.refusedCount) << '\n';
        return StatusFailed;
    }
    const QString added = counted(kind, result.added);
    // Counted on its own because a translated sentence has a single %n for its plural, and below
    // that one belongs to the new categories.
    const QString skipped = QCoreApplication::translate("lw::batch", "%n row(s)", nullptr, int(result.skipped));
    const int created = int(result.createdCategories.size());
    const QString categories = result.createdCategories.join(QStringLiteral(", "));
    // The two conditions give four whole sentences, as word order differs between languages. With
    // 3 rows skipped and no category made, the second is used. %4 is the skipped rows in the first
    // two but the category names in the third, so each arg() list goes with its own sentence.
    if (result.skipped > 0 && created > 0)
        out << QCoreApplication::translate("lw::batch", "Imported %1 from %2 into %3, leaving out %4 already on file, with the new category(ies) %5.", nullptr, created)
                   .arg(added, command.file, connection.name(), skipped, categories);
    else if (result.skipped > 0)
        out << QCoreApplication::translate("lw::batch", "Imported %1 from %2 into %3, leaving out %4 already on file.").arg(added, command.file, connection.name(), skipped);
    else if (created > 0)
        out << QCoreApplication::translate("lw::batch", "Imported %1 from %2 into %3, with the new category(ies) %4.", nullptr, created)
                   .arg(added, command.file, connection.name(), categories);
    else
        out << QCoreApplication::translate("lw::batch", "Imported %1 from %2 into %3.").arg(added, command.file, connection.name());
    out << '\n';
    return 0;
}

int check(const store::Connection &connection, QTextStream &out, QTextStream &err)
{
    const QStringList problems = store::problemsOf(connection);
    if (!problems.isEmpty())
        return fail(err, QCoreApplication::translate("lw::batch", "The library %1 has %n problem(s), the first: %2.", nullptr, int(problems.size()))
                             .arg(connection.name(), problems.first()));
    const QString titles = titlesCounted(countOf(connection, "SELECT count(*) FROM Tit"));
    const QString people = peopleCounted(countOf(connection, "SELECT count(*) FROM Peo"));
    // The special row stands for every category rather than being one, so it is not counted. The
    // literal has to stay equal to AllCategories in Categories.h.
    const int categories = int(countOf(connection, "SELECT count(*) FROM Cat WHERE CatDesc <> 'All Categories'"));
    const QString categoriesCounted = QCoreApplication::translate("lw::batch", "%n category(ies)", nullptr, categories);
    out << QCoreApplication::translate("lw::batch", "The library %1 is sound: %2, %3, %4.").arg(connection.name(), titles, people, categoriesCounted)
        << '\n';
    return 0;
}

// The mail server's password for a run without a desktop: the file named, else the environment.
mail::PasswordLookup passwordFor(const Command &command, const mail::MailSettings &settings)
{
    // Without a user no password is asked for. The one returned is present but empty, which the
    // caller tells apart from nullopt, the sign of a refusal.
    if (settings.user.isEmpty())
        return {QString(), {}};
    // A named file settles the matter: when it yields no password, its refusal is returned and the
    // environment is not tried.
    if (!command.passwordFile.isEmpty())
        return mail::passwordFromFile(command.passwordFile);
    if (const std::optional<QString> password = mail::passwordFromEnvironment())
        return {password, {}};
    return {std::nullopt, QCoreApplication::translate("lw::batch", "The mail server wants a password for %1: set LENDWISE_SMTP_PASSWORD or name a file "
                                         "with --%2.").arg(settings.user, text(PasswordFile))};
}

// Several steps can stop the run before the sender is built: opening and checking the library by
// an exception, the settings and the password by a refusal.
int sendReminders(const Command &command, const QString &databasePath, QTextStream &out, QTextStream &err)
{
    const store::Connection connection = store::openLibrary(databasePath);
    store::checkOpenedLibrary(connection, databasePath);
    const mail::MailSettings settings = mail::read(connection);
    if (const QString refusal = mail::refusalToSend(settings); !refusal.isEmpty())
        return fail(err, refusal);
    // A dry run gets a present but empty password, so it works with no file or environment
    // variable set; it still needs settings that refusalToSend accepts.
    const mail::PasswordLookup password = command.dryRun ? mail::PasswordLookup{QString(), {}} : passwordFor(command, settings);
    if (!password.password)
        return fail(err, password.refusal);
    mail::CurlMailSender sender(mail::SmtpAccount::from(settings, *password.password));
    const reminders::Report report = reminders::run(connection, clock().today(), settings, sender, {nullptr, command.dryRun, {}});
    if (report.results.empty())
        out << QCoreApplication::translate("lw::batch", "No reminders are due.") << '\n';
    for (const reminders::Result &result : report.results) {
        // Sent and WouldSend go to out and every other state to err, so one run can write to both;
        // the exit status comes from the report as a whole.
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
        // An option built without a value name takes no value in QCommandLineParser; the FILE name
        // is what makes the others expect one.
        if (!takesFile(entry.action))
            list.append(QCommandLineOption(text(entry.name), translated(entry.description)));
        else
            list.append(QCommandLineOption(text(entry.name), translated(entry.description), QCoreApplication::translate("lw::batch", "FILE")));
    }
    list.append(QCommandLineOption(text(CreateCategories),
                                   QCoreApplication::translate("lw::batch", "With --import-titles: create the categories the file names that are not on file.")));
    list.append(QCommandLineOption(text(SkipOnFile),
                                   QCoreApplication::translate("lw::batch", "With an import: leave out the rows the library already holds instead of refusing the file.")));
    list.append(QCommandLineOption(text(DryRun), QCoreApplication::translate("lw::batch", "With --send-reminders: send nothing, say what would go.")));
    list.append(QCommandLineOption(text(PasswordFile),
                                   QCoreApplication::translate("lw::batch", "With --send-reminders: read the mail server's password from FILE, which only its owner may read."),
                                   QCoreApplication::translate("lw::batch", "FILE")));
    return list;
}

// Nothing is returned both when no command was named and when the command line is refused. Only a
// refusal fills the text, which is not cleared here, so a caller should pass it in empty and look
// at it afterwards.
std::optional<Command> commandFrom(const QCommandLineParser &parser, QString &refusal)
{
    std::optional<Command> command;
    for (const Entry &entry : Entries) {
        if (!parser.isSet(text(entry.name)))
            continue;
        if (command) {
            refusal = QCoreApplication::translate("lw::batch", "lendwise: give one of the commands at a time, not --%1 with another.").arg(text(entry.name));
            return std::nullopt;
        }
        command = Command{entry.action, takesFile(entry.action) ? parser.value(text(entry.name)) : QString(),
                          parser.isSet(text(CreateCategories)), parser.isSet(text(SkipOnFile)), parser.isSet(text(DryRun)),
                          parser.value(text(PasswordFile))};
    }
    // Checked after the loop, when the command is known, and also when there is none, so that
    // --dry-run alone is refused rather than ignored.
    if ((parser.isSet(text(DryRun)) || parser.isSet(text(PasswordFile)))
        && (!command || command->action != Command::Action::SendReminders)) {
        refusal = QCoreApplication::translate("lw::batch", "lendwise: --%1 and --%2 go with --send-reminders only.").arg(text(DryRun), text(PasswordFile));
        return std::nullopt;
    }
    // Trimming is only for the test: a name made of blanks is refused, but any other is kept as
    // typed, outer blanks included.
    if (command && takesFile(command->action) && command->file.trimmed().isEmpty()) {
        refusal = QCoreApplication::translate("lw::batch", "lendwise: the command needs a file name.");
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
            out << QCoreApplication::translate("lw::batch", "Wrote a checked backup of %1 to %2.").arg(connection.name(), command.file) << '\n';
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
    // Every action is answered above, so this is reached only with a value outside the enum, which
    // counts as a failure.
    return StatusFailed;
}

} // namespace lw::batch
