/*
 * Checks a SQLite file and sorts what the engine reports into damage, which stops writing, and
 * rows that break a rule, which are named for the user. checkIntegrity() gathers the engine's
 * findings first and then queries the tables they mention; the two sentence functions turn its
 * report into text. BackgroundIntegrityCheck does its work on a worker thread with a connection of
 * its own: the write gate is held before the thread starts and settled when the check ends, and
 * the outcome is then posted to the context's thread unless the check was stopped.
 */
#include "store/IntegrityCheck.h"

#include "store/DatabaseFile.h"
#include "store/FieldNames.h"
#include "store/Sqlite.h"
#include "store/StoreError.h"
#include "store/WriteGate.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>

namespace lw::store {

namespace {

// The table queries ask for one row more than this, so that ruleBreakSentence() can tell a list
// that is complete from one that goes on.
constexpr int NamedRowsLimit = 10;

// Table and column names cannot be bound as parameters, so they are put into the SQL in double
// quotes with inner quotes doubled: a"b becomes "a""b". The copy is needed because replace()
// changes the string it is called on.
QString quoted(const QString &identifier)
{
    return QLatin1Char('"') + QString(identifier).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

const QRegularExpression &checkFailed()
{
    // The wording is the engine's own; the anchors keep a finding that merely contains these words
    // among the damage.
    static const QRegularExpression pattern(QStringLiteral("^CHECK constraint failed in (\\S+)$"));
    return pattern;
}

const QRegularExpression &nullValue()
{
    static const QRegularExpression pattern(QStringLiteral("^NULL value in (\\w+)\\.(\\S+)$"));
    return pattern;
}

// For a key of several columns this is the first of them. A table that declares no primary key is
// addressed by its rowid.
QString keyColumnOf(const SqliteConnection &connection, const QString &table)
{
    SqliteStatement key(connection, QStringLiteral("SELECT name FROM pragma_table_info(?) WHERE pk = 1"));
    key.bind(1, table);
    return key.step() ? key.value(0).toString() : QStringLiteral("rowid");
}


// The width rules of a table, from the names its CHECKs carry: "width <Table>.<Column> <limit>".
QList<std::pair<QString, int>> widthRules(const SqliteConnection &connection, const QString &table)
{
    static const QRegularExpression width(QStringLiteral("\"width \\w+\\.([\\w-]+) (\\d+)\""));
    // An aggregate gives a row even when no table has this name; its value is then NULL, no rule
    // matches and the list stays empty.
    SqliteStatement definition(connection, QStringLiteral("SELECT group_concat(sql, ' ') FROM sqlite_schema WHERE type = 'table' AND name = ?"));
    definition.bind(1, table);
    QList<std::pair<QString, int>> rules;
    if (!definition.step())
        return rules;
    // A constraint named "width Loan.Note 200" gives the pair (Note, 200). The column part also
    // takes hyphens, the table part does not.
    for (auto match = width.globalMatch(definition.value(0).toString()); match.hasNext();) {
        const auto rule = match.next();
        rules.append({rule.captured(1), rule.captured(2).toInt()});
    }
    return rules;
}

void nameWideRows(const SqliteConnection &connection, const QString &table, QStringList &named)
{
    const QString key = keyColumnOf(connection, table);
    for (const auto &[column, limit] : widthRules(connection, table)) {
        // The engine names only the table of a failed CHECK, so the rows are found by testing each
        // width rule again. A NULL has no length and is not matched.
        SqliteStatement rows(connection, QStringLiteral("SELECT %1, length(%2) FROM %3 WHERE length(%2) > ? ORDER BY 1 LIMIT ?")
                                             .arg(quoted(key), quoted(column), quoted(table)));
        rows.bindAll({limit, NamedRowsLimit + 1});
        while (rows.step())
            named.append(QCoreApplication::translate("lw::store", "in the table %1 the row with %2 %3: %4 holds %5 characters, at most %6 fit")
                             .arg(table, key, rows.value(0).toString(), fieldNameForUser(table, column))
                             .arg(rows.int64(1))
                             .arg(limit));
    }
}

void nameEmptyRows(const SqliteConnection &connection, const QString &table, const QString &column, QStringList &named)
{
    const QString key = keyColumnOf(connection, table);
    SqliteStatement rows(connection, QStringLiteral("SELECT %1 FROM %2 WHERE %3 IS NULL ORDER BY 1 LIMIT ?")
                                         .arg(quoted(key), quoted(table), quoted(column)));
    rows.bind(1, NamedRowsLimit + 1);
    while (rows.step())
        named.append(QCoreApplication::translate("lw::store", "in the table %1 the row with %2 %3: %4 is empty, which it may not be")
                         .arg(table, key, rows.value(0).toString(), fieldNameForUser(table, column)));
}

// Comes last and counts what is already in the list: with 4 sentences present it adds at most 7,
// which makes the 11 that show there are more.
void nameUnlinkedRows(const SqliteConnection &connection, QStringList &named)
{
    // Each result row holds the table, the rowid, the parent table and the number of the foreign
    // key within that table, in this order.
    SqliteStatement rows(connection, QStringLiteral("PRAGMA foreign_key_check"));
    while (named.size() <= NamedRowsLimit && rows.step()) {
        const QString table = rows.value(0).toString();
        const QString parent = rows.value(2).toString();
        // The check gives the foreign key only as a number, so its column is looked up here. The
        // name "from" is an SQL keyword and has to be quoted.
        SqliteStatement link(connection, QStringLiteral("SELECT \"from\" FROM pragma_foreign_key_list(?) WHERE id = ?"));
        link.bindAll({table, rows.value(3)});
        const QString column = link.step() ? link.value(0).toString() : QString();
        named.append(QCoreApplication::translate("lw::store", "in the table %1 the row with %2 %3: its %4 is not in the table %5")
                         .arg(table, keyColumnOf(connection, table), rows.value(1).toString(),
                              fieldNameForUser(table, column).toLower(), parent));
    }
}

} // namespace

IntegrityReport checkIntegrity(const SqliteConnection &connection)
{
    IntegrityReport report;
    try {
        QSet<QString> checkedTables;
        QStringList findings;
        {
            // The findings are read to the end and the statement is closed by this block before
            // the queries that name the rows begin.
            SqliteStatement check(connection, QStringLiteral("PRAGMA integrity_check(100)"));
            while (check.step())
                findings.append(check.value(0).toString());
        }
        for (const QString &finding : findings) {
            if (finding == QLatin1String("ok"))
                continue;
            if (const auto match = checkFailed().match(finding); match.hasMatch()) {
                // The engine may report the same table once for each bad row, while nameWideRows()
                // goes through the whole table, so one call per table is enough.
                if (!checkedTables.contains(match.captured(1)))
                    nameWideRows(connection, match.captured(1), report.ruleBreaks);
                checkedTables.insert(match.captured(1));
            } else if (const auto empty = nullValue().match(finding); empty.hasMatch()) {
                nameEmptyRows(connection, empty.captured(1), empty.captured(2), report.ruleBreaks);
            } else {
                report.damage.append(finding);
            }
        }
        // Links are looked at only in a file whose structure was found whole, since the lookups
        // read through the same tables and indexes.
        if (report.damage.isEmpty())
            nameUnlinkedRows(connection, report.ruleBreaks);
    } catch (const StoreError &e) {
        // The low byte of an extended code is the primary code. An interrupt says nothing about
        // the file; any other refusal while reading counts as damage.
        if ((e.extendedCode() & 0xff) == SQLITE_INTERRUPT)
            report.interrupted = true;
        else
            report.damage.append(e.engineText());
    }
    // Two findings for the same empty column run the same query twice and add the same sentences
    // again; the first of each is kept.
    report.ruleBreaks.removeDuplicates();
    return report;
}

// Expects at least one entry in report.damage: with none, onlyIndexes would stay true and the
// sentence would speak of no index at all.
QString damageSentence(const QString &path, const IntegrityReport &report)
{
    static const QRegularExpression index(QStringLiteral("\\bindex (\\S+)"));
    QStringList indexes;
    bool onlyIndexes = true;
    for (const QString &finding : report.damage) {
        const auto match = index.match(finding);
        // One finding without an index name is enough for the general wording, because the damage
        // then reaches beyond the indexes.
        onlyIndexes = onlyIndexes && match.hasMatch();
        if (match.hasMatch() && !indexes.contains(match.captured(1)))
            indexes.append(match.captured(1));
    }
    const QString what = onlyIndexes
        ? QCoreApplication::translate("lw::store", "its look-up index(es) %1 no longer match(es) the rows", nullptr, int(indexes.size()))
              .arg(indexes.join(QStringLiteral(", ")))
        : QCoreApplication::translate("lw::store", "parts of it can no longer be read as they were written");
    // Both values go into one arg() call, so a "%2" within the path is not taken for a
    // placeholder.
    return QCoreApplication::translate("lw::store", "The database file %1 is damaged: %2. Nothing was written to it, and Lendwise writes nothing "
                          "to a damaged file, so that no change is built on the damage: restore the file from a backup, "
                          "then start Lendwise again.").arg(path, what);
}

QString ruleBreakSentence(const QString &path, const IntegrityReport &report)
{
    // Eleven sentences give the first ten and "and more"; exactly ten are shown without it.
    QStringList named = report.ruleBreaks.mid(0, NamedRowsLimit);
    if (report.ruleBreaks.size() > NamedRowsLimit)
        named.append(QCoreApplication::translate("lw::store", "and more"));
    return QCoreApplication::translate("lw::store", "The database file %1 holds rows that break the store's rules: %2. They are shown as they are "
                          "and can be put right by editing them; the rest of the library can be used as usual.")
        .arg(path, named.join(QStringLiteral("; ")));
}

BackgroundIntegrityCheck::BackgroundIntegrityCheck(const QString &path, QObject *context, Done done)
{
    // Done on the constructing thread before the worker exists, so that no write can slip in
    // between opening the file and the start of the check.
    holdWrites(path);
    // The worker gets copies of path and done, as the constructor's arguments may be gone while it
    // still runs.
    worker_ = std::thread([this, path, context, done = std::move(done)] { run(path, context, done); });
}

// The flag has to be set before the join, or the wait would last for the whole check. A
// std::thread still joinable when destroyed would end the program.
BackgroundIntegrityCheck::~BackgroundIntegrityCheck()
{
    stopping_ = true;
    worker_.join();
}

int BackgroundIntegrityCheck::progress(void *check)
{
    // The engine asks every so many steps; a program that is ending does not wait for the check.
    return static_cast<BackgroundIntegrityCheck *>(check)->stopping_ ? 1 : 0;
}

void BackgroundIntegrityCheck::run(const QString &path, QObject *context, const Done &done)
{
    FileCheckOutcome outcome;
    bool interrupted = false;
    try {
        const SqliteConnection connection = SqliteConnection::open(path, SqliteConnection::OpenMode::Inspect);
        // Set before the check reads any table, so that functions named in the file's own schema
        // run only if they are marked innocuous.
        connection.execute(QStringLiteral("PRAGMA trusted_schema = OFF"));
        // Calls progress() about every 10,000 steps of the engine's virtual machine; a result
        // other than zero interrupts the running statement.
        sqlite3_progress_handler(connection.handle(), 10000, &BackgroundIntegrityCheck::progress, this);
        const IntegrityReport report = checkOpenedDatabase(connection, path);
        interrupted = report.interrupted;
        if (!report.ruleBreaks.isEmpty())
            outcome.ruleBreaks = ruleBreakSentence(path, report);
    } catch (const StoreError &e) {
        // A file that cannot be opened ends here as well and is treated like a damaged one.
        outcome.damage = e.sentence();
    }
    // The gate is settled before the outcome is posted, so done finds writes already refused or
    // released.
    if (!outcome.damage.isEmpty())
        refuseWrites(path, outcome.damage);
    else
        releaseWrites(path);
    if (interrupted || stopping_)
        return;
    // The posted call holds copies of done and outcome and does not use this object, which may be
    // destroyed before the context's event loop gets to it.
    QMetaObject::invokeMethod(context, [done, outcome] { done(outcome); }, Qt::QueuedConnection);
}

} // namespace lw::store
