/*
 * Writes single rows without overwriting what another desk has changed meanwhile. An update
 * carries the values the user was shown in its WHERE clause, so comparing and writing are one
 * statement; when no row matches, a second look tells a changed row from a deleted one. Updates
 * and inserts both go through runWrite(), which deals with the write gate, a transaction where one
 * is needed and the wording of refusals. A lost race is returned as an outcome, while a refused
 * value is thrown. The sentence functions word such results by kind of row.
 */
#include "store/GuardedWrite.h"

#include "store/StoreError.h"
#include "store/Transaction.h"
#include "store/WriteGate.h"

#include <QCoreApplication>
#include <QStringList>

namespace lw::store {

namespace {

enum class RowKind { Title, Person, Category, Setup, Other };

// Letter case is ignored, so "tit" and "Tit" both give Title. A table not listed here is told
// about as a "record".
RowKind rowKind(const QString &table)
{
    if (table.compare(QLatin1String("Tit"), Qt::CaseInsensitive) == 0)
        return RowKind::Title;
    if (table.compare(QLatin1String("Peo"), Qt::CaseInsensitive) == 0)
        return RowKind::Person;
    if (table.compare(QLatin1String("Cat"), Qt::CaseInsensitive) == 0)
        return RowKind::Category;
    if (table.compare(QLatin1String("Lab"), Qt::CaseInsensitive) == 0)
        return RowKind::Setup;
    return RowKind::Other;
}

// Runs a write, turning a refusal into the sentence for the values it tried to store.
qint64 runWrite(const Connection &connection, const QString &table, const QString &sql, const QVariantList &bound,
                const QVariantMap &written, const QString &keyColumn = {})
{
    // While the whole file is being checked, a write standing on its own becomes a transaction,
    // which checks the row it changes before it commits.
    std::optional<Transaction> own;
    // sqlite3_get_autocommit() is nonzero only while no transaction is open. Inside a caller's
    // transaction `own` therefore stays empty and the commit is left to the caller; a second BEGIN
    // there would fail.
    if (passWriteGate(connection) && sqlite3_get_autocommit(connection.file().handle()))
        own.emplace(connection);
    // A server keeps no NUL in a text at all, so there it is refused before it is sent; the
    // file's own rules refuse it with the other control characters.
    if (connection.isServer()) {
        // Walks the new values by column, so the sentence can name the column at fault; with
        // several, the first in the map's key order is told. The error carries the codes of a
        // failed CHECK, as a refusal by a file's own rule would.
        for (auto it = written.begin(); it != written.end(); ++it) {
            if (it.value().typeId() == QMetaType::QString && it.value().toString().contains(QChar(0))) {
                const QString sentence = controlCharactersSentence(table, it.key(), it.value().toString());
                throw StoreError(SQLITE_CONSTRAINT, SQLITE_CONSTRAINT_CHECK, sentence, sentence);
            }
        }
    }
    try {
        qint64 result = 0;
        // The key column decides what the result means: with one it is the new row's key, say 412;
        // without one it is the number of rows written, say 1 or 0.
        if (!keyColumn.isEmpty()) {
            result = connection.insertReturningKey(sql, bound, keyColumn);
        } else {
            Statement statement(connection, sql);
            statement.bindAll(bound);
            statement.run();
            result = statement.changes();
        }
        // Inside the try, so that a refusal raised by the commit is worded like one raised by the
        // statement. When anything throws earlier, `own` is left without a commit and rolls back.
        if (own)
            own->commit();
        return result;
    } catch (const StoreError &e) {
        // Tested before the values, since a row held by another desk says nothing about what was
        // typed. On a file the same error goes on to the next test.
        if (e.heldTooLong() && connection.isServer())
            throw e.toldAs(heldElsewhereSentence(table));
        // Only a refusal of the row's own values is told better with them.
        if (!e.refusesValues())
            throw;
        throw e.toldWith(written);
    }
}

bool rowExists(const Connection &connection, const QString &table, const QString &keyColumn, qint64 key)
{
    Statement statement(connection, QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?")
                                        .arg(connection.quoted(table), connection.quoted(keyColumn)));
    statement.bind(1, key);
    return statement.step();
}

// NULL matching NULL, so that a column shown empty guards as well; and byte for byte, so that a
// respelling in another letter case elsewhere counts as a change.
QString unchangedGuard(const Connection &connection, const QString &column)
{
    return connection.unchangedGuard(connection.quoted(column));
}

} // namespace

// Only the columns being changed are guarded. Two desks that edit different columns of one row can
// both succeed, while two that edit the same column cannot: the second finds its shown value gone
// and stores nothing.
WriteOutcome updateIfUnchanged(const Connection &connection, const QString &table, const QString &keyColumn,
                               qint64 key, const QVector<ColumnChange> &changes)
{
    // Without changes the SET list would be empty, which is not valid SQL, so the row is merely
    // looked up.
    if (changes.isEmpty())
        return rowExists(connection, table, keyColumn, key) ? WriteOutcome::Stored : WriteOutcome::Gone;
    QStringList assignments;
    QStringList guards{connection.quoted(keyColumn) + QStringLiteral(" = ?")};
    QVariantList newValues;
    // The key comes first here as it does in `guards`, and each column then adds one condition and
    // one value. A guard must hold exactly one placeholder, or the values after it would be bound
    // to the wrong places.
    QVariantList guardValues{key};
    QVariantMap written;
    for (const ColumnChange &change : changes) {
        assignments.append(connection.quoted(change.column) + QStringLiteral(" = ?"));
        newValues.append(change.wanted);
        guards.append(unchangedGuard(connection, change.column));
        guardValues.append(change.shown);
        written.insert(change.column, change.wanted);
    }
    // SET stands before WHERE, so the new values are bound first. With two changed columns the
    // order is: new 1, new 2, key, shown 1, shown 2.
    const qint64 changed = runWrite(connection, table,
                                    QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                                        .arg(connection.quoted(table), assignments.join(QLatin1String(", ")),
                                             guards.join(QLatin1String(" AND "))),
                                    newValues + guardValues, written);
    // A row that matches counts even if it is set to the value it already had, so 0 means that no
    // row met the conditions.
    if (changed > 0)
        return WriteOutcome::Stored;
    // Nothing was written on this path. Outside a transaction this is a separate look, so it tells
    // how the row stands now, not how it stood when the UPDATE ran.
    return rowExists(connection, table, keyColumn, key) ? WriteOutcome::ChangedElsewhere : WriteOutcome::Gone;
}

// The key column must not be empty: runWrite() would then give back the count of rows instead of
// the new key.
qint64 insertRow(const Connection &connection, const QString &table, const QString &keyColumn, const QVariantMap &values)
{
    // Names and values are gathered in one pass, so the placeholders keep the order of the
    // columns.
    QStringList names;
    QVariantList bound;
    for (auto it = values.begin(); it != values.end(); ++it) {
        names.append(connection.quoted(it.key()));
        bound.append(it.value());
    }
    // An insert with no columns needs DEFAULT VALUES, as an empty list in brackets is not
    // accepted. Two columns give "VALUES (?, ?)".
    const QString sql = names.isEmpty()
        ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(connection.quoted(table))
        : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
              .arg(connection.quoted(table), names.join(QLatin1String(", ")),
                   QStringList(names.size(), QStringLiteral("?")).join(QLatin1String(", ")));
    return runWrite(connection, table, sql, bound, values, keyColumn);
}

// Whole sentences for each kind of row, since other languages bend the words around the noun.
QString heldElsewhereSentence(const QString &table)
{
    switch (rowKind(table)) {
    case RowKind::Title:
        return QCoreApplication::translate("lw::store", "Another desk holds this title at the moment (it is being lent, returned or edited "
                                           "there), so nothing was saved; try again in a moment.");
    case RowKind::Person:
        return QCoreApplication::translate("lw::store", "Another desk holds this person at the moment (it is being lent, returned or edited "
                                           "there), so nothing was saved; try again in a moment.");
    case RowKind::Category:
        return QCoreApplication::translate("lw::store", "Another desk holds this category at the moment (it is being lent, returned or edited "
                                           "there), so nothing was saved; try again in a moment.");
    case RowKind::Setup:
        return QCoreApplication::translate("lw::store", "Another desk holds this setup record at the moment (it is being lent, returned or "
                                           "edited there), so nothing was saved; try again in a moment.");
    case RowKind::Other:
        break;
    }
    return QCoreApplication::translate("lw::store", "Another desk holds this record at the moment (it is being lent, returned or edited "
                                       "there), so nothing was saved; try again in a moment.");
}

QString changedElsewhereSentence(const QString &table, WriteOutcome outcome)
{
    // Comes first because a missing row is told the same way for every table. Any other outcome,
    // Stored included, gets a "was changed" sentence below, so call this only after an update that
    // did not store.
    if (outcome == WriteOutcome::Gone)
        return QCoreApplication::translate("lw::store", "This record is no longer on file; it may have been deleted in another window. Nothing was saved.");
    switch (rowKind(table)) {
    case RowKind::Title:
        return QCoreApplication::translate("lw::store", "This title was changed at another desk or window after it was shown here, so nothing "
                                           "was saved. It now shows as it is on file.");
    case RowKind::Person:
        return QCoreApplication::translate("lw::store", "This person was changed at another desk or window after it was shown here, so nothing "
                                           "was saved. It now shows as it is on file.");
    case RowKind::Category:
        return QCoreApplication::translate("lw::store", "This category was changed at another desk or window after it was shown here, so "
                                           "nothing was saved. It now shows as it is on file.");
    case RowKind::Setup:
        return QCoreApplication::translate("lw::store", "This setup record was changed at another desk or window after it was shown here, so "
                                           "nothing was saved. It now shows as it is on file.");
    case RowKind::Other:
        break;
    }
    return QCoreApplication::translate("lw::store", "This record was changed at another desk or window after it was shown here, so nothing "
                                       "was saved. It now shows as it is on file.");
}

} // namespace lw::store
