#include "store/LibraryCopy.h"

#include "store/KeptCounts.h"
#include "store/Migrations.h"
#include "store/ServerBulkLoad.h"
#include "store/ServerCollation.h"
#include "store/ServerMigrations.h"
#include "store/ServerSchema.h"
#include "store/StoreError.h"
#include "store/TextKeys.h"

#include <QStringList>
#include <QCoreApplication>

#include <algorithm>
#include <optional>

#include <sqlite3.h>

namespace lw::store {

namespace {

struct TableToCopy {
    QString name;
    QString key; // the column the server gives new keys in; empty for a table without one
};

// Whole phrases per table, since other languages bend the words around the noun.
struct TableWords {
    const char *name;
    const char *counted;
    const char *oneWithKey;
};

constexpr TableWords Words[] = {
    {"Cat", QT_TRANSLATE_N_NOOP("lw::store", "%n categories"), QT_TRANSLATE_NOOP("lw::store", "The category with %1 %2")},
    {"Tit", QT_TRANSLATE_N_NOOP("lw::store", "%n titles"), QT_TRANSLATE_NOOP("lw::store", "The title with %1 %2")},
    {"Peo", QT_TRANSLATE_N_NOOP("lw::store", "%n people"), QT_TRANSLATE_NOOP("lw::store", "The person with %1 %2")},
    {"Lab", QT_TRANSLATE_N_NOOP("lw::store", "%n settings rows"), QT_TRANSLATE_NOOP("lw::store", "The settings row with %1 %2")},
    {"Loan", QT_TRANSLATE_N_NOOP("lw::store", "%n loans"), QT_TRANSLATE_NOOP("lw::store", "The loan with %1 %2")},
    {"LoanRenewal", QT_TRANSLATE_N_NOOP("lw::store", "%n renewals"), QT_TRANSLATE_NOOP("lw::store", "The renewal with %1 %2")},
    {"Hold", QT_TRANSLATE_N_NOOP("lw::store", "%n reservations"), QT_TRANSLATE_NOOP("lw::store", "The reservation with %1 %2")},
    {"Notice", QT_TRANSLATE_N_NOOP("lw::store", "%n reminders"), QT_TRANSLATE_NOOP("lw::store", "The reminder with %1 %2")},
    {"RepairedLoan", QT_TRANSLATE_N_NOOP("lw::store", "%n repaired loans"), QT_TRANSLATE_NOOP("lw::store", "The repaired loan with %1 %2")},
};

const TableWords *wordsOf(const QString &table)
{
    for (const TableWords &words : Words) {
        if (table == QLatin1String(words.name))
            return &words;
    }
    return nullptr;
}

QString oneRowWithKey(const QString &table, const QString &keyColumn, const QString &key)
{
    const TableWords *words = wordsOf(table);
    return words ? QCoreApplication::translate("lw::store", words->oneWithKey).arg(keyColumn, key)
                 : QCoreApplication::translate("lw::store", "The row of %1 with %2 %3").arg(table, keyColumn, key);
}

QString rowsOf(const QString &table, qint64 count)
{
    const int n = int(count);
    if (const TableWords *words = wordsOf(table))
        return QCoreApplication::translate("lw::store", words->counted, nullptr, n);
    return QCoreApplication::translate("lw::store", "%n rows of %1", nullptr, n).arg(table);
}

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
        // The file's own keys for its lists are made from the names; the server sorts and
        // compares by its own collation and needs none of them. The search texts both keep.
        const QString column = info.value(0).toString();
        if (!textkeys::isDerivedColumn(table, column) || textkeys::isSearchTextColumn(table, column))
            columns.append(column);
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
            refuse(SQLITE_SCHEMA, QCoreApplication::translate("lw::store", "The file's table %1 has a column %2 that the server's tables do not have, "
                                                 "so it cannot be copied without losing it. Nothing was copied.")
                                      .arg(table, column));
        matched.append(*found);
    }
    return matched;
}

QString serverKeyColumn(PgConnection &server, const QString &table)
{
    const PgResult key = server.query(QStringLiteral("SELECT attname FROM pg_catalog.pg_attribute "
                                                     "WHERE attrelid = to_regclass($1) AND attidentity <> '' AND NOT attisdropped"),
                                      {table.toLower()});
    return key.rowCount() == 1 ? key.value(0, 0).toString() : QString();
}

// Whether the counts the engines keep go with the rows, or are made by the triggers on the other
// side as the rows arrive.
enum class KeptCounts { Copied, Counted };

// The library's tables, as the file's schema has them and the server's has them too; the
// categories first, since a title names its category, and the known tables in the order a
// summary names them. The file's own indexes and stamps, and
// the server's record of its version, stay each engine's.
QList<TableToCopy> tablesOfBoth(const SqliteConnection &file, PgConnection &server, KeptCounts counts)
{
    SqliteStatement tables(file, QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite_%' "
                                                "AND sql NOT LIKE 'CREATE VIRTUAL%' "
                                                "ORDER BY CASE name WHEN 'Cat' THEN 1 WHEN 'Tit' THEN 2 WHEN 'Peo' THEN 3 "
                                                "WHEN 'Lab' THEN 4 WHEN 'Loan' THEN 5 ELSE 6 END, name"));
    QList<TableToCopy> both;
    while (tables.step()) {
        const QString name = tables.value(0).toString();
        if (counts == KeptCounts::Counted && keptCountTables().contains(name, Qt::CaseInsensitive))
            continue;
        if (server.query(QStringLiteral("SELECT to_regclass($1) IS NOT NULL"), {name.toLower()}).value(0, 0).toBool())
            both.append({name, serverKeyColumn(server, name)});
    }
    return both;
}

QString quoted(const QString &name)
{
    return QLatin1Char('"') + name + QLatin1Char('"');
}

// Rows go to the server in parts of this many, each through one COPY. A part the server refuses
// is sent again a row at a time, so that the refusal names its row as the server told it.
constexpr int PartRows = 10000;

// One table's columns as each engine spells them.
struct CopiedColumns {
    QString table;
    QStringList inFile;
    QStringList onServer; // quoted
    int key = -1; // the place of the key column, -1 for a table without one
};

void insertOneByOne(PgConnection &server, const CopiedColumns &columns, const QList<QVariantList> &rows)
{
    QStringList places;
    for (qsizetype i = 1; i <= columns.inFile.size(); ++i)
        places.append(QStringLiteral("$%1").arg(i));
    const QString insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(columns.table, columns.onServer.join(QStringLiteral(", ")), places.join(QStringLiteral(", ")));
    for (const QVariantList &values : rows) {
        QVariantMap written;
        for (qsizetype i = 0; i < columns.inFile.size(); ++i)
            written.insert(columns.inFile.at(i), values.at(i));
        try {
            server.run(insert, values, written);
        } catch (const StoreError &e) {
            const QString which = columns.key >= 0
                                      ? oneRowWithKey(columns.table, columns.inFile.at(columns.key), values.at(columns.key).toString())
                                      : QCoreApplication::translate("lw::store", "A row of %1").arg(columns.table);
            const QString notSaved = QLatin1Char(' ') + QCoreApplication::translate("lw::store", "Nothing was saved.");
            refuse(e.extendedCode(), QCoreApplication::translate("lw::store", "%1 could not be copied: %2 Nothing was copied.")
                                         .arg(which, QString(e.sentence()).remove(notSaved)),
                   e.engineText());
        }
    }
}

void sendPart(PgConnection &server, const CopiedColumns &columns, const QList<QVariantList> &rows)
{
    if (rows.isEmpty())
        return;
    server.execute(QStringLiteral("SAVEPOINT lendwise_copy_part"));
    try {
        PgCopyIn copy(server, columns.table, columns.onServer);
        for (const QVariantList &values : rows)
            copy.addRow(values);
        copy.finish();
    } catch (const StoreError &e) {
        if (e.kind() == FailureKind::ConnectionLost)
            throw;
        server.execute(QStringLiteral("ROLLBACK TO SAVEPOINT lendwise_copy_part"));
        insertOneByOne(server, columns, rows);
    }
    server.execute(QStringLiteral("RELEASE SAVEPOINT lendwise_copy_part"));
}

qint64 copyRows(const SqliteConnection &file, PgConnection &server, const TableToCopy &table)
{
    CopiedColumns columns{table.name, fileColumns(file, table.name), {}, -1};
    if (columns.inFile.isEmpty())
        return 0;
    QStringList fileNames;
    for (const QString &column : matchColumns(columns.inFile, serverColumns(server, table.name), table.name))
        columns.onServer.append(quoted(column));
    for (const QString &column : std::as_const(columns.inFile))
        fileNames.append(quoted(column));
    const auto key = std::find_if(columns.inFile.cbegin(), columns.inFile.cend(),
                                  [&](const QString &column) { return column.compare(table.key, Qt::CaseInsensitive) == 0; });
    columns.key = key == columns.inFile.cend() ? -1 : int(key - columns.inFile.cbegin());
    const auto search = std::find_if(columns.inFile.cbegin(), columns.inFile.cend(),
                                     [&](const QString &column) { return textkeys::isSearchTextColumn(table.name, column); });
    const int searchText = search == columns.inFile.cend() ? -1 : int(search - columns.inFile.cbegin());
    SqliteStatement rows(file, QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(fileNames.join(QStringLiteral(", ")), table.name));
    QList<QVariantList> part;
    part.reserve(PartRows);
    qint64 copied = 0;
    while (rows.step()) {
        QVariantList values;
        values.reserve(columns.inFile.size());
        for (qsizetype i = 0; i < columns.inFile.size(); ++i)
            values.append(rows.value(int(i)));
        // A file makes its search texts when it is first searched; one not searched yet has none,
        // and they are made here rather than at the server's first search.
        if (searchText >= 0 && values.at(searchText).isNull()) {
            QVariantMap written;
            for (qsizetype i = 0; i < columns.inFile.size(); ++i)
                written.insert(columns.inFile.at(i), values.at(i));
            values[searchText] = textkeys::derivedColumns(table.name, written).value(columns.inFile.at(searchText));
        }
        part.append(std::move(values));
        ++copied;
        if (part.size() == PartRows) {
            sendPart(server, columns, part);
            part.clear();
        }
    }
    sendPart(server, columns, part);
    return copied;
}

// New rows on the server get keys after the highest the file ever gave, deleted ones included,
// as the file's own engine would.
void continueKeys(const SqliteConnection &file, PgConnection &server, const TableToCopy &table)
{
    if (table.key.isEmpty())
        return;
    qint64 highest = 0;
    SqliteStatement used(file, QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ? COLLATE NOCASE"));
    used.bind(1, table.name);
    if (used.step())
        highest = used.int64(0);
    highest = std::max(highest, server.query(QStringLiteral("SELECT coalesce(max(%1), 0) FROM %2").arg(table.key, table.name)).value(0, 0).toLongLong());
    // A sequence that was never used starts at 1; one set to n gives n + 1 next.
    server.query(QStringLiteral("SELECT setval(pg_get_serial_sequence($1, $2), $3, $4)"),
                 {table.name.toLower(), table.key, std::max<qint64>(highest, 1), highest > 0});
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
    for (const CopiedTable &copied : tables)
        parts.append(rowsOf(copied.table, copied.rows));
    const QString last = parts.isEmpty() ? QString() : parts.takeLast();
    return QCoreApplication::translate("lw::store", "Copied %1 and %2 to %3; every table on the server has as many rows as in the file.")
        .arg(parts.join(QStringLiteral(", ")), last, server);
}

namespace {

// Copies every table both hold and compares the counts, in the caller's server transaction. Into
// tables just made, the rows and the kept counts are loaded whole, with the server's triggers
// and its indexes that guard nothing put aside meanwhile.
QList<CopiedTable> copyAndCompare(const SqliteConnection &source, PgConnection &target, KeptCounts counts)
{
    QList<CopiedTable> copied;
    FileSnapshot snapshot(source);
    const QList<TableToCopy> tables = tablesOfBoth(source, target, counts);
    std::optional<ServerBulkLoad> load;
    if (counts == KeptCounts::Copied) {
        QStringList names;
        for (const TableToCopy &table : tables)
            names.append(table.name);
        load.emplace(target, names);
    }
    for (const TableToCopy &table : tables) {
        copied.append({table.name, copyRows(source, target, table)});
        continueKeys(source, target, table);
    }
    if (load)
        load->finish();
    for (const CopiedTable &table : copied) {
        const qint64 inFile = fileRowCount(source, table.table);
        const qint64 onServer = target.query(QStringLiteral("SELECT count(*) FROM %1").arg(table.table)).value(0, 0).toLongLong();
        if (inFile != table.rows || onServer != table.rows)
            refuse(SQLITE_MISMATCH, QCoreApplication::translate("lw::store", "The table %1 has %2 rows in the file but %3 on the server after copying. "
                                                   "Nothing was copied.").arg(table.table).arg(inFile).arg(onServer));
    }
    return copied;
}

void refuseOtherVersion(const SqliteConnection &source)
{
    // The server's steps include some of its own, so its version may run ahead of the file's.
    if (const int version = schemaVersionOf(source); version != currentSchemaVersion())
        refuse(SQLITE_SCHEMA, QCoreApplication::translate("lw::store", "The file %1 holds tables of version %2, but this Lendwise copies files of version %3 "
                                             "to a server. Nothing was copied.").arg(source.path()).arg(version).arg(currentSchemaVersion()));
}

} // namespace

LibraryCopyReport copyLibrary(const SqliteConnection &source, PgConnection &target)
{
    LibraryCopyReport report;
    report.server = target.serverName();
    refuseOtherVersion(source);
    PgTransaction transaction(target);
    // A large library takes its time; the desks' own limit is for the desks.
    target.execute(QStringLiteral("SET LOCAL statement_timeout = 0"));
    // Two copies started at once into the same database would both find it empty.
    target.query(QStringLiteral("SELECT pg_advisory_xact_lock(hashtext('lendwise copy'))"));
    if (!isEmptyServerDatabase(target))
        refuse(SQLITE_CONSTRAINT, QCoreApplication::translate("lw::store", "The server database (%1) already holds tables; Lendwise copies a library only "
                                                 "into an empty database. Nothing was copied.").arg(report.server));
    createServerTables(target, false);
    QStringList loaded;
    for (const CopiedTable &table : copyAndCompare(source, target, KeptCounts::Copied)) {
        loaded.append(table.table);
        if (!keptCountTables().contains(table.table, Qt::CaseInsensitive))
            report.tables.append(table);
    }
    transaction.commit();
    markLoadedPagesVisible(target, loaded);
    return report;
}

void restoreOntoServer(const SqliteConnection &source, PgConnection &target)
{
    PgTransaction transaction(target);
    // The rows go in parts far larger than a desk's statement; the desks' limit is for the desks.
    target.execute(QStringLiteral("SET LOCAL statement_timeout = 0"));
    // A desk starting meanwhile waits, and then finds the restored tables.
    lockServerTables(target);
    // The file is read at the server's own version; the steps since make the rest.
    QStringList names;
    for (const TableToCopy &table : tablesOfBoth(source, target, KeptCounts::Counted))
        names.append(table.name);
    // Emptied at once, their triggers do not see it: the restored rows count themselves anew.
    names += keptCountTables();
    // The language the lists sort in is the server's, not the file's.
    const QString sortLocale = serverSortLocale(target);
    // Emptying the tables tells every listening desk, which reads its lists again.
    target.execute(QStringLiteral("TRUNCATE %1").arg(names.join(QStringLiteral(", "))));
    copyAndCompare(source, target, KeptCounts::Counted);
    target.run(QStringLiteral("UPDATE Lab SET SortLocale = nullif($1, '')"), {sortLocale});
    transaction.commit();
}

void copyServerToFile(PgConnection &source, const SqliteConnection &target)
{
    PgTransaction reading(source);
    // Every table as of one moment, as other desks go on working.
    source.execute(QStringLiteral("SET TRANSACTION ISOLATION LEVEL REPEATABLE READ, READ ONLY"));
    target.execute(QStringLiteral("BEGIN IMMEDIATE"));
    try {
        for (const TableToCopy &table : tablesOfBoth(target, source, KeptCounts::Counted)) {
            const QStringList columns = fileColumns(target, table.name);
            QStringList onServer;
            for (const QString &column : matchColumns(columns, serverColumns(source, table.name), table.name))
                onServer.append(quoted(column));
            QStringList places;
            for (qsizetype i = 0; i < columns.size(); ++i)
                places.append(QStringLiteral("?"));
            // The rows a new library is delivered with give way to the server's.
            target.execute(QStringLiteral("DELETE FROM %1").arg(quoted(table.name)));
            QStringList names;
            for (const QString &column : columns)
                names.append(quoted(column));
            const PgResult rows = source.query(QStringLiteral("SELECT %1 FROM %2").arg(onServer.join(QStringLiteral(", ")), table.name));
            SqliteStatement insert(target, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                               .arg(quoted(table.name), names.join(QStringLiteral(", ")), places.join(QStringLiteral(", "))));
            for (int row = 0; row < rows.rowCount(); ++row) {
                insert.reset();
                for (int c = 0; c < columns.size(); ++c)
                    insert.bind(c + 1, rows.value(row, c));
                insert.run();
            }
        }
        target.execute(QStringLiteral("COMMIT"));
    } catch (const StoreError &) {
        target.execute(QStringLiteral("ROLLBACK"));
        throw;
    }
    textkeys::bringUpToDate(target);
}

} // namespace lw::store
