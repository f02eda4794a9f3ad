#include "store/LibraryCopy.h"

#include "store/Migrations.h"
#include "store/ServerMigrations.h"
#include "store/ServerSchema.h"
#include "store/StoreError.h"
#include "store/TextKeys.h"

#include <QStringList>

#include <algorithm>

#include <sqlite3.h>

namespace lw::store {

namespace {

struct TableToCopy {
    const char *name;
    const char *key;
    const char *one;
    const char *many;
};

// In the order the category link needs: a title's category is on the server before the title.
constexpr TableToCopy Tables[] = {
    {"Cat", "CatNumb", "category", "categories"},
    {"Tit", "TitID", "title", "titles"},
    {"Peo", "PeoID", "person", "people"},
    {"Lab", "LabID", "settings row", "settings rows"},
    {"Loan", "LoanID", "loan", "loans"},
    {"LoanRenewal", "RenewalID", "renewal", "renewals"},
    {"Notice", "NoticeID", "reminder", "reminders"},
};

[[noreturn]] void refuse(int code, const QString &sentence, const QString &engineText = {})
{
    throw StoreError(code, code, sentence, engineText.isEmpty() ? sentence : engineText);
}

// Holds the file in one read transaction, so that the rows and their counts are of one moment.
class FileSnapshot {
public:
    explicit FileSnapshot(const SqliteConnection &file) : file_(file) { file_.execute(QStringLiteral("BEGIN")); }
    ~FileSnapshot()
    {
        try {
            file_.execute(QStringLiteral("ROLLBACK"));
        } catch (const StoreError &) {
            // Nothing was written, so a failed end of reading loses nothing.
        }
    }
    FileSnapshot(const FileSnapshot &) = delete;
    FileSnapshot &operator=(const FileSnapshot &) = delete;

private:
    const SqliteConnection &file_;
};

QStringList fileColumns(const SqliteConnection &file, const QString &table)
{
    SqliteStatement info(file, QStringLiteral("SELECT name FROM pragma_table_info(?)"));
    info.bind(1, table);
    QStringList columns;
    while (info.step()) {
        // The file's own keys for its lists and searches are made from the names; the server
        // sorts and compares by its own collation and needs none of them.
        if (!textkeys::isDerivedColumn(table, info.value(0).toString()))
            columns.append(info.value(0).toString());
    }
    return columns;
}

QStringList serverColumns(PgConnection &server, const QString &table)
{
    const PgResult result = server.query(QStringLiteral("SELECT column_name FROM information_schema.columns "
                                                        "WHERE table_schema = current_schema() AND table_name = $1 "
                                                        "ORDER BY ordinal_position"),
                                         {table.toLower()});
    QStringList columns;
    for (int row = 0; row < result.rowCount(); ++row)
        columns.append(result.value(row, 0).toString());
    return columns;
}

// The server's spelling of each of the file's columns; a column the server lacks would be lost.
QStringList matchColumns(const QStringList &file, const QStringList &server, const QString &table)
{
    QStringList matched;
    for (const QString &column : file) {
        const auto found = std::find_if(server.cbegin(), server.cend(),
                                        [&](const QString &s) { return s.compare(column, Qt::CaseInsensitive) == 0; });
        if (found == server.cend())
            refuse(SQLITE_SCHEMA, QStringLiteral("The file's table %1 has a column %2 that the server's tables do not have, "
                                                 "so it cannot be copied without losing it. Nothing was copied.")
                                      .arg(table, column));
        matched.append(*found);
    }
    return matched;
}

QString quoted(const QString &name)
{
    return QLatin1Char('"') + name + QLatin1Char('"');
}

qint64 copyRows(const SqliteConnection &file, PgConnection &server, const TableToCopy &table)
{
    const QString name = QString::fromLatin1(table.name);
    const QStringList fromFile = fileColumns(file, name);
    if (fromFile.isEmpty())
        return 0;
    const QStringList toServer = matchColumns(fromFile, serverColumns(server, name), name);
    QStringList fileNames;
    QStringList serverNames;
    QStringList places;
    for (int i = 0; i < fromFile.size(); ++i) {
        fileNames.append(quoted(fromFile.at(i)));
        serverNames.append(quoted(toServer.at(i)));
        places.append(QStringLiteral("$%1").arg(i + 1));
    }
    const QString insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(name, serverNames.join(QStringLiteral(", ")), places.join(QStringLiteral(", ")));
    SqliteStatement rows(file, QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(fileNames.join(QStringLiteral(", ")), name));
    const int keyColumn = int(fromFile.indexOf(QString::fromLatin1(table.key)));
    qint64 copied = 0;
    while (rows.step()) {
        QVariantList values;
        QVariantMap written;
        for (int i = 0; i < fromFile.size(); ++i) {
            values.append(rows.value(i));
            written.insert(fromFile.at(i), rows.value(i));
        }
        try {
            server.run(insert, values, written);
        } catch (const StoreError &e) {
            const QString which = keyColumn >= 0 ? QStringLiteral("The %1 with %2 %3").arg(QString::fromLatin1(table.one),
                                                                                          QString::fromLatin1(table.key),
                                                                                          rows.value(keyColumn).toString())
                                                 : QStringLiteral("A row of %1").arg(name);
            refuse(e.extendedCode(), QStringLiteral("%1 could not be copied: %2 Nothing was copied.")
                                         .arg(which, QString(e.sentence()).remove(QStringLiteral(" Nothing was saved."))),
                   e.engineText());
        }
        ++copied;
    }
    return copied;
}

// New rows on the server get keys after the highest the file ever gave, deleted ones included,
// as the file's own engine would.
void continueKeys(const SqliteConnection &file, PgConnection &server, const TableToCopy &table)
{
    if (QString::fromLatin1(table.name) == QLatin1String("Lab"))
        return;
    qint64 highest = 0;
    SqliteStatement used(file, QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ? COLLATE NOCASE"));
    used.bind(1, QString::fromLatin1(table.name));
    if (used.step())
        highest = used.int64(0);
    const QString key = QString::fromLatin1(table.key);
    const QString name = QString::fromLatin1(table.name);
    highest = std::max(highest, server.query(QStringLiteral("SELECT coalesce(max(%1), 0) FROM %2").arg(key, name)).value(0, 0).toLongLong());
    // A sequence that was never used starts at 1; one set to n gives n + 1 next.
    server.query(QStringLiteral("SELECT setval(pg_get_serial_sequence($1, $2), $3, $4)"),
                 {name.toLower(), key.toLower(), std::max<qint64>(highest, 1), highest > 0});
}

qint64 fileRowCount(const SqliteConnection &file, const QString &table)
{
    if (fileColumns(file, table).isEmpty())
        return 0;
    SqliteStatement count(file, QStringLiteral("SELECT count(*) FROM %1").arg(table));
    return count.step() ? count.int64(0) : 0;
}

} // namespace

QString LibraryCopyReport::summary() const
{
    QStringList parts;
    for (const CopiedTable &copied : tables) {
        const auto *table = std::find_if(std::begin(Tables), std::end(Tables),
                                         [&](const TableToCopy &t) { return copied.table == QLatin1String(t.name); });
        parts.append(QStringLiteral("%1 %2").arg(copied.rows).arg(QString::fromLatin1(copied.rows == 1 ? table->one : table->many)));
    }
    const QString last = parts.isEmpty() ? QString() : parts.takeLast();
    return QStringLiteral("Copied %1 and %2 to %3; every table on the server has as many rows as in the file.")
        .arg(parts.join(QStringLiteral(", ")), last, server);
}

LibraryCopyReport copyLibrary(const SqliteConnection &source, PgConnection &target)
{
    LibraryCopyReport report;
    report.server = target.serverName();
    if (const int version = schemaVersionOf(source); version != currentServerVersion())
        refuse(SQLITE_SCHEMA, QStringLiteral("The file %1 holds tables of version %2, but this Lendwise makes tables of version %3 "
                                             "on a server. Nothing was copied.").arg(source.path()).arg(version).arg(currentServerVersion()));
    PgTransaction transaction(target);
    // A large library takes its time; the desks' own limit is for the desks.
    target.execute(QStringLiteral("SET LOCAL statement_timeout = 0"));
    // Two copies started at once into the same database would both find it empty.
    target.query(QStringLiteral("SELECT pg_advisory_xact_lock(hashtext('lendwise copy'))"));
    if (!isEmptyServerDatabase(target))
        refuse(SQLITE_CONSTRAINT, QStringLiteral("The server database (%1) already holds tables; Lendwise copies a library only "
                                                 "into an empty database. Nothing was copied.").arg(report.server));
    createServerTables(target, false);

    FileSnapshot snapshot(source);
    for (const TableToCopy &table : Tables) {
        const QString name = QString::fromLatin1(table.name);
        report.tables.append({name, copyRows(source, target, table)});
        continueKeys(source, target, table);
    }
    for (const CopiedTable &copied : report.tables) {
        const qint64 inFile = fileRowCount(source, copied.table);
        const qint64 onServer = target.query(QStringLiteral("SELECT count(*) FROM %1").arg(copied.table)).value(0, 0).toLongLong();
        if (inFile != copied.rows || onServer != copied.rows)
            refuse(SQLITE_MISMATCH, QStringLiteral("The table %1 has %2 rows in the file but %3 on the server after copying. "
                                                   "Nothing was copied.").arg(copied.table).arg(inFile).arg(onServer));
    }
    transaction.commit();
    return report;
}

} // namespace lw::store
