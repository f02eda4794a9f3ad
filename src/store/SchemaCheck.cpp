#include "store/SchemaCheck.h"

#include "store/DatabaseFile.h"
#include "store/FieldNames.h"
#include "store/Migrations.h"
#include "store/StoreError.h"
#include "store/Transaction.h"

#include <QList>
#include <QSet>
#include <QStringList>

namespace lw::store {

namespace {

[[noreturn]] void refuse(const QString &sentence)
{
    throw StoreError(SQLITE_CONSTRAINT, SQLITE_CONSTRAINT, sentence, sentence);
}

// What a file of this version is made of, built from the same texts a new file is made from.
SqliteConnection referenceSchema()
{
    SqliteConnection reference = SqliteConnection::scratch();
    reference.execute(schemaText());
    for (const Migration &step : migrations())
        reference.execute(step.script);
    return reference;
}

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

QString definitionIn(const SqliteConnection &connection, const QString &type, const QString &name)
{
    const QStringList found = column(connection, QStringLiteral("SELECT sql FROM sqlite_schema WHERE type = ? AND name = ? COLLATE NOCASE"),
                                     {type, name});
    return found.value(0);
}

// Triggers and indexes hold no data of their own, so they can always be made again.
void restoreDerivedParts(const SqliteConnection &connection, const SqliteConnection &reference)
{
    const QStringList tables = column(connection, QStringLiteral("SELECT lower(name) FROM sqlite_schema WHERE type = 'table'"));
    SqliteStatement parts(reference, QStringLiteral("SELECT type, name, sql, lower(tbl_name) FROM sqlite_schema "
                                                    "WHERE type IN ('trigger', 'index') AND sql IS NOT NULL ORDER BY type, name"));
    QList<QStringList> needed;
    while (parts.step()) {
        // A table the file lacks is told of by the window that needs it.
        if (tables.contains(parts.value(3).toString()))
            needed.append({parts.value(0).toString(), parts.value(1).toString(), parts.value(2).toString()});
    }

    QList<QStringList> missing;
    for (const QStringList &part : needed) {
        if (definitionIn(connection, part.at(0), part.at(1)) != part.at(2))
            missing.append(part);
    }
    if (missing.isEmpty())
        return;
    const QString quote = QStringLiteral("\"");
    try {
        Transaction transaction(connection);
        for (const QStringList &part : missing) {
            QString name = part.at(1);
            connection.execute(QStringLiteral("DROP %1 IF EXISTS %2").arg(part.at(0).toUpper(), quote + name.replace(quote, quote + quote) + quote));
            connection.execute(part.at(2));
        }
        transaction.commit();
    } catch (const StoreError &e) {
        refuse(QStringLiteral("The database file %1 lacks the %2 %3 that this Lendwise needs, and it could not be made "
                              "again: %4 Restore the file from a backup.")
                   .arg(connection.path(), missing.first().at(0), missing.first().at(1), e.sentence()));
    }
}

QStringList keyColumns(const SqliteConnection &connection, const QString &table)
{
    return column(connection, QStringLiteral("SELECT name FROM pragma_table_info(?) WHERE pk > 0 ORDER BY pk"), {table});
}

// Each unique index as its columns, whichever name the file gave it.
QSet<QString> uniqueColumnSets(const SqliteConnection &connection, const QString &table)
{
    QSet<QString> sets;
    for (const QString &index : column(connection, QStringLiteral("SELECT name FROM pragma_index_list(?) WHERE \"unique\" AND origin <> 'pk'"), {table}))
        sets.insert(column(connection, QStringLiteral("SELECT name || ' ' || coll FROM pragma_index_xinfo(?) WHERE key ORDER BY seqno"), {index})
                        .join(QLatin1Char(',')).toLower());
    return sets;
}

QStringList cascades(const SqliteConnection &connection, const QString &table)
{
    return column(connection, QStringLiteral("SELECT \"table\", \"from\", \"to\", on_update, on_delete "
                                             "FROM pragma_foreign_key_list(?) ORDER BY id, seq"), {table});
}

void checkTable(const SqliteConnection &connection, const SqliteConnection &reference, const QString &table)
{
    const QString path = connection.path();
    const QStringList keys = keyColumns(reference, table);
    if (keyColumns(connection, table).join(QLatin1Char(',')).compare(keys.join(QLatin1Char(',')), Qt::CaseInsensitive) != 0)
        refuse(QStringLiteral("The table %1 in the database file %2 has lost its key column %3, so its rows cannot be told "
                              "apart. Restore the file from a backup.").arg(table, path, keys.join(QStringLiteral(", "))));

    const QSet<QString> unique = uniqueColumnSets(connection, table);
    for (const QString &needed : uniqueColumnSets(reference, table)) {
        if (!unique.contains(needed))
            refuse(QStringLiteral("The table %1 in the database file %2 no longer keeps each %3 unique. Restore the file "
                                  "from a backup.").arg(table, path, fieldNameForUser(table, needed.section(QLatin1Char(' '), 0, 0))));
    }

    const QStringList links = cascades(connection, table);
    for (const QString &needed : cascades(reference, table)) {
        if (!links.contains(needed, Qt::CaseInsensitive))
            refuse(QStringLiteral("The table %1 in the database file %2 has lost the link of its %3 to the table %4 that "
                                  "carries a new description and a deletion on to the rows. Restore the file from a backup.")
                       .arg(table, path, fieldNameForUser(table, needed.section(QLatin1Char('|'), 1, 1)), needed.section(QLatin1Char('|'), 0, 0)));
    }

    // A column added by another tool that must always be filled would refuse every new row.
    const QStringList known = column(reference, QStringLiteral("SELECT lower(name) FROM pragma_table_info(?)"), {table});
    for (const QString &extra : column(connection, QStringLiteral("SELECT name FROM pragma_table_info(?) "
                                                                  "WHERE \"notnull\" AND dflt_value IS NULL AND pk = 0"), {table})) {
        if (!known.contains(extra.toLower()))
            refuse(QStringLiteral("The table %1 in the database file %2 has a column %3 that must always be filled in; this "
                                  "Lendwise does not know that column and could not add a row. Open the file with the "
                                  "program that added the column, or restore a backup.").arg(table, path, extra));
    }
}

} // namespace

void restoreSchema(const SqliteConnection &connection)
{
    const SqliteConnection reference = referenceSchema();
    const QStringList present = column(connection, QStringLiteral("SELECT lower(name) FROM sqlite_schema WHERE type = 'table'"));
    for (const QString &table : column(reference, QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table' "
                                                                 "AND name NOT LIKE 'sqlite%' ORDER BY name"))) {
        if (present.contains(table.toLower()))
            checkTable(connection, reference, table);
    }
    restoreDerivedParts(connection, reference);
}

} // namespace lw::store
