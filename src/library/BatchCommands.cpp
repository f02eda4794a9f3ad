#include "library/BatchCommands.h"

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

constexpr std::array<Entry, 6> Entries{{
    {Command::Action::ExportTitles, "export-titles", "Write every title to FILE (comma-separated, UTF-8) and exit."},
    {Command::Action::ExportPeople, "export-people", "Write every person to FILE (comma-separated, UTF-8) and exit."},
    {Command::Action::ImportTitles, "import-titles", "Add the titles in FILE, all or none, and exit."},
    {Command::Action::ImportPeople, "import-people", "Add the people in FILE, all or none, and exit."},
    {Command::Action::Backup, "backup", "Write a checked copy of the library to FILE and exit."},
    {Command::Action::Check, "check", "Check the whole library and its links, print one line and exit."},
}};

constexpr char CreateCategories[] = "create-categories";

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
    const transfer::ImportPlan plan = transfer::planImport(connection, kind, command.file);
    const transfer::ImportResult result = transfer::runImport(connection, plan, command.createCategories);
    if (!result.stored()) {
        QString hint;
        if (!command.createCategories && !plan.missingCategories.isEmpty())
            hint = QStringLiteral(" (--%1 makes the categories that are not on file: %2)")
                       .arg(text(CreateCategories), plan.missingCategories.join(QStringLiteral(", ")));
        fail(err, QStringLiteral("Nothing was imported from %1: %2 refused%3.")
                      .arg(command.file, plural(qint64(result.refused.size()), "row was", "rows were"), hint));
        err << transfer::describeRefusals(result.refused, int(result.refused.size())) << '\n';
        return StatusFailed;
    }
    out << "Imported " << (kind == transfer::Kind::Titles ? plural(result.added, "title", "titles") : plural(result.added, "person", "people"))
        << " from " << command.file << " into " << connection.name();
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

} // namespace

QList<QCommandLineOption> options()
{
    QList<QCommandLineOption> list;
    for (const Entry &entry : Entries) {
        if (entry.action == Command::Action::Check)
            list.append(QCommandLineOption(text(entry.name), text(entry.description)));
        else
            list.append(QCommandLineOption(text(entry.name), text(entry.description), QStringLiteral("FILE")));
    }
    list.append(QCommandLineOption(text(CreateCategories),
                                   QStringLiteral("With --import-titles: create the categories the file names that are not on file.")));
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
        command = Command{entry.action, entry.action == Command::Action::Check ? QString() : parser.value(text(entry.name)),
                          parser.isSet(text(CreateCategories))};
    }
    if (command && command->action != Command::Action::Check && command->file.trimmed().isEmpty()) {
        refusal = QStringLiteral("lendwise: the command needs a file name.");
        return std::nullopt;
    }
    return command;
}

int run(const Command &command, const QString &databasePath, QTextStream &out, QTextStream &err)
{
    try {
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
        }
    } catch (const store::StoreError &e) {
        return fail(err, e.sentence());
    } catch (const transfer::TransferError &e) {
        return fail(err, e.sentence());
    }
    return StatusFailed;
}

} // namespace lw::batch
