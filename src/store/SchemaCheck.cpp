/*
 * Compares a library file's SQLite schema with a scratch database built from the program's own
 * scripts, by putting the same kind of catalogue queries to both and comparing the answers as
 * text. checkSchema() goes through the tables first, then the triggers, views and indexes, and
 * returns the parts that can be rebuilt; makeSchemaParts() takes that list and runs its SQL. Other
 * differences that matter end in refuse(), which throws, so the first one found stops the check.
 * requireEveryTable() is a separate test for whole tables, whose absence checkSchema() passes
 * over.
 */
#include "store/SchemaCheck.h"

#include "store/DatabaseFile.h"
#include "store/FieldNames.h"
#include "store/Migrations.h"
#include "store/StoreError.h"

#include <QList>
#include <QSet>
#include <QStringList>
#include <QCoreApplication>

namespace lw::store {

namespace {

// Both codes are SQLITE_CONSTRAINT and both texts the same sentence, so callers can tell one
// refusal from another by its wording alone. As it does not return, the code after a failed test
// may rely on the test having passed.
[[noreturn]] void refuse(const QString &sentence)
{
    throw StoreError(SQLITE_CONSTRAINT, SQLITE_CONSTRAINT, sentence, sentence);
}

// Gives one string per row, the fields joined with '|'. A query for one column therefore gives
// plain values, and one for several gives lines such as "Parent|parentId|id|CASCADE|SET NULL",
// which can be compared whole or taken apart with section(). No rows give an empty list.
QStringList column(const SqliteConnection &connection, const QString &sql, const QVariantList &values = {})
{
    SqliteStatement statement(connection, sql);
    statement.bindAll(values);
    QStringList texts;
    while (statement.step()) {
        QStringList fields;
        for (int c = 0; c < statement.columnCount(); ++c)
            fields.append(statement.value(c).toString());
        texts.append(fields.join(QLatin1Char('|')));
    }
    return texts;
}

// The pattern leaves out the tables SQLite keeps for itself, such as sqlite_sequence. Names come
// in the reference's spelling, so callers lower them before looking them up among a file's tables.
QStringList ownTables(const SqliteConnection &reference)
{
    return column(reference, QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite%' ORDER BY name"));
}

QStringList keyColumns(const SqliteConnection &connection, const QString &table)
{
    return column(connection, QStringLiteral("SELECT name FROM pragma_table_info(?) WHERE pk > 0 ORDER BY pk"), {table});
}

// Each unique index as its columns, whichever name the file gave it.
QSet<QString> uniqueColumnSets(const SqliteConnection &connection, const QString &table)
{
    // The index behind a primary key is left out, as checkTable() compares the keys themselves.
    // The collation is part of each entry, because a NOCASE index forbids more than a BINARY one.
    // A unique index on Name COLLATE NOCASE and Year becomes "name nocase,year binary"; "WHERE
    // key" drops the rowid that SQLite appends to the index.
    QSet<QString> sets;
    for (const QString &index : column(connection, QStringLiteral("SELECT name FROM pragma_index_list(?) WHERE \"unique\" AND origin <> 'pk'"), {table}))
        sets.insert(column(connection, QStringLiteral("SELECT name || ' ' || coll FROM pragma_index_xinfo(?) WHERE key ORDER BY seqno"), {index})
                        .join(QLatin1Char(',')).toLower());
    return sets;
}

// Each line holds the parent table, the column here, the parent's column and the actions on update
// and on delete. checkTable() takes fields 0 and 1 for its message, so the order of the selected
// columns must stay.
QStringList cascades(const SqliteConnection &connection, const QString &table)
{
    return column(connection, QStringLiteral("SELECT \"table\", \"from\", \"to\", on_update, on_delete "
                                             "FROM pragma_foreign_key_list(?) ORDER BY id, seq"), {table});
}

// Looks in one direction for uniqueness and links: what the reference has, the file must have too,
// while additional ones pass here. The table must exist in both databases, which checkSchema()
// sees to.
void checkTable(const SqliteConnection &connection, const SqliteConnection &reference, const QString &table)
{
    const QString path = connection.path();
    const QStringList keys = keyColumns(reference, table);
    // The order within the key counts, so "a,b" and "b,a" differ; upper and lower case do not, as
    // SQLite ignores them in names.
    if (keyColumns(connection, table).join(QLatin1Char(',')).compare(keys.join(QLatin1Char(',')), Qt::CaseInsensitive) != 0)
        refuse(QCoreApplication::translate("lw::store", "The table %1 in the database file %2 has lost its key column %3, so its rows cannot be told "
                              "apart. Restore the file from a backup.").arg(table, path, keys.join(QStringLiteral(", "))));

    const QSet<QString> unique = uniqueColumnSets(connection, table);
    // Both sets are in lower case already, so a plain lookup will do. For "name nocase,year
    // binary" the message takes the text before the first space and so names the first column,
    // "name".
    for (const QString &needed : uniqueColumnSets(reference, table)) {
        if (!unique.contains(needed))
            refuse(QCoreApplication::translate("lw::store", "The table %1 in the database file %2 no longer keeps each %3 unique. Restore the file "
                                  "from a backup.").arg(table, path, fieldNameForUser(table, needed.section(QLatin1Char(' '), 0, 0))));
    }

    const QStringList links = cascades(connection, table);
    // The whole line has to match, actions included: a link whose deletion changed from CASCADE to
    // NO ACTION counts as lost, although the foreign key is still there.
    for (const QString &needed : cascades(reference, table)) {
        if (!links.contains(needed, Qt::CaseInsensitive))
            refuse(QCoreApplication::translate("lw::store", "The table %1 in the database file %2 has lost the link of its %3 to the table %4 that "
                                  "carries a new description and a deletion on to the rows. Restore the file from a backup.")
                       .arg(table, path, fieldNameForUser(table, needed.section(QLatin1Char('|'), 1, 1)), needed.section(QLatin1Char('|'), 0, 0)));
    }

    // A column added by another tool that must always be filled would refuse every new row.
    const QStringList known = column(reference, QStringLiteral("SELECT lower(name) FROM pragma_table_info(?)"), {table});
    // An INSERT that does not mention the column fails just when it is NOT NULL without a default.
    // Unknown columns that may be null or have a default pass, and key columns were compared
    // above.
    for (const QString &extra : column(connection, QStringLiteral("SELECT name FROM pragma_table_info(?) "
                                                                  "WHERE \"notnull\" AND dflt_value IS NULL AND pk = 0"), {table})) {
        if (!known.contains(extra.toLower()))
            refuse(QCoreApplication::translate("lw::store", "The table %1 in the database file %2 has a column %3 that must always be filled in; this "
                                  "Lendwise does not know that column and could not add a row. Open the file with the "
                                  "program that added the column, or restore a backup.").arg(table, path, extra));
    }
}

// Every trigger, view and index the file holds is one the program makes, with the program's text.
void refuseForeignParts(const SqliteConnection &connection, const SqliteConnection &reference)
{
    const QString path = connection.path();
    // Indexes that SQLite makes by itself for UNIQUE and PRIMARY KEY have no SQL text and are left
    // out here; checkTable() has judged them by their columns.
    SqliteStatement parts(connection, QStringLiteral("SELECT type, name, sql FROM sqlite_schema "
                                                     "WHERE type IN ('trigger', 'view', 'index') AND sql IS NOT NULL ORDER BY type, name"));
    while (parts.step()) {
        const QString type = parts.value(0).toString();
        const QString name = parts.value(1).toString();
        // The name is matched without regard to case, as SQLite does, but the text below is
        // compared exactly, so even a changed space counts as a change. Within one type a name
        // occurs once, so the first row is the one meant.
        const QStringList own = column(reference, QStringLiteral("SELECT sql FROM sqlite_schema WHERE type = ? AND name = ? COLLATE NOCASE"),
                                       {type, name});
        if (own.isEmpty())
            refuse(QCoreApplication::translate("lw::store", "The database file %1 holds the %2 \"%3\", which Lendwise did not make; Lendwise opens no file "
                                  "with triggers, views or indexes of another program's, which could change rows behind its "
                                  "saves. Remove the %2 with the program that added it, or restore a backup.")
                       .arg(path, type, name));
        if (own.constFirst() != parts.value(2).toString())
            refuse(QCoreApplication::translate("lw::store", "The %1 \"%2\" in the database file %3 is not as Lendwise made it: its text was changed, so it "
                                  "could change rows behind the program's saves. Restore the file from a backup.")
                       .arg(type, name, path));
    }
}

// The program's triggers and indexes on the tables the file holds that it lacks; a table the
// file lacks is told of by the window that needs it.
QList<SchemaPart> missingParts(const SqliteConnection &connection, const SqliteConnection &reference)
{
    const QStringList tables = column(connection, QStringLiteral("SELECT lower(name) FROM sqlite_schema WHERE type = 'table'"));
    // The type is part of each entry, as in "index name", so that a table or view of the same name
    // is not taken for the trigger or index sought.
    const QStringList present = column(connection, QStringLiteral("SELECT type || ' ' || lower(name) FROM sqlite_schema"));
    // Sorting by type puts indexes before triggers, and makeSchemaParts() makes them in this
    // order.
    SqliteStatement parts(reference, QStringLiteral("SELECT type, name, sql, lower(tbl_name) FROM sqlite_schema "
                                                    "WHERE type IN ('trigger', 'index') AND sql IS NOT NULL ORDER BY type, name"));
    QList<SchemaPart> missing;
    while (parts.step()) {
        const SchemaPart part{parts.value(0).toString(), parts.value(1).toString(), parts.value(2).toString()};
        if (tables.contains(parts.value(3).toString()) && !present.contains(part.type + QLatin1Char(' ') + part.name.toLower()))
            missing.append(part);
    }
    return missing;
}

} // namespace

// Builds a new scratch database at each call. Migrations run in the order migrations() gives them,
// and those above the asked version are left out: for version 3, step 4 does not run. An older
// file is thus held against the shape of its own version, not against today's.
SqliteConnection referenceSchema(int version)
{
    SqliteConnection reference = SqliteConnection::scratch();
    reference.execute(schemaText());
    for (const Migration &step : migrations()) {
        if (step.version <= version)
            reference.execute(step.script);
    }
    return reference;
}

QList<SchemaPart> checkSchema(const SqliteConnection &connection, int version)
{
    const SqliteConnection reference = referenceSchema(version);
    const QStringList present = column(connection, QStringLiteral("SELECT lower(name) FROM sqlite_schema WHERE type = 'table'"));
    for (const QString &table : ownTables(reference)) {
        if (present.contains(table.toLower()))
            checkTable(connection, reference, table);
    }
    // Has to come before missingParts(), which looks at type and name alone: a part with the right
    // name and a changed text would count as present there.
    refuseForeignParts(connection, reference);
    return missingParts(connection, reference);
}

// Stops at the first part that fails and puts the engine's own sentence into the refusal. Parts
// made before it stay until the caller rolls back.
void makeSchemaParts(const SqliteConnection &connection, const QList<SchemaPart> &parts)
{
    for (const SchemaPart &part : parts) {
        try {
            connection.execute(part.sql);
        } catch (const StoreError &e) {
            refuse(QCoreApplication::translate("lw::store", "The database file %1 lacks the %2 %3 that this Lendwise needs, and it could not be made "
                                  "again: %4 Restore the file from a backup.")
                       .arg(connection.path(), part.type, part.name, e.sentence()));
        }
    }
}

// Measures against the program's current version, not the file's, so an older file has to be
// migrated first or it is refused for tables that later steps bring. Tables are looked up by name;
// their columns and keys are not compared.
void requireEveryTable(const SqliteConnection &connection)
{
    const SqliteConnection reference = referenceSchema(currentSchemaVersion());
    const QStringList present = column(connection, QStringLiteral("SELECT lower(name) FROM sqlite_schema WHERE type = 'table'"));
    for (const QString &table : ownTables(reference)) {
        if (!present.contains(table.toLower()))
            refuse(QCoreApplication::translate("lw::store", "The database file %1 has no table %2, which this Lendwise needs.").arg(connection.path(), table));
    }
}

} // namespace lw::store
