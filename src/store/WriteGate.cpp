// The engine declares its hook on the rows a statement is about to change only when told that it
// was built with it, as Debian's is (scripts/setup installs that one).
#define SQLITE_ENABLE_PREUPDATE_HOOK 1
#include "store/WriteGate.h"

#include "store/IntegrityCheck.h"
#include "store/StoreError.h"

#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <mutex>
#include <optional>

namespace lw::store {

namespace {

struct Gates {
    std::mutex mutex;
    // By the file's own path, so that a link to it is held too; a file being checked maps to no
    // sentence, a refused one to the sentence.
    QHash<QString, std::optional<QString>> held;
    QHash<QString, sqlite3 *> reading;
    std::atomic<quint64> writesBegun = 0;
    std::atomic<int> writesUnderWay = 0;
};

Gates &gates()
{
    static Gates all;
    return all;
}

QString fileOf(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QFileInfo(path).absoluteFilePath() : canonical;
}

QString quoted(const QString &identifier)
{
    return QLatin1Char('"') + QString(identifier).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

// One index and the two counts that must agree for a row: of the index's entries for the row's
// values and rowid, and of the row itself where the index is partial.
struct IndexLookup {
    QString index;
    QString throughIndex;
    QString ofRow;
    // The entries from the row's own on and the index's first ones, with the values the index
    // holds for them, each of which must be what its row holds: an index whose tree is another's
    // holds the new row as written, but not the rows around it.
    QString neighbours;
    QString rowHolds;
    int columns = 0;
};

constexpr int NeighboursLooked = 4;

bool hasRowids(const SqliteConnection &connection, const QString &table)
{
    sqlite3_stmt *probe = nullptr;
    const QByteArray sql = QStringLiteral("SELECT rowid FROM %1 LIMIT 0").arg(quoted(table)).toUtf8();
    const bool has = sqlite3_prepare_v2(connection.handle(), sql.constData(), -1, &probe, nullptr) == SQLITE_OK;
    sqlite3_finalize(probe);
    return has;
}

std::vector<IndexLookup> lookupsOf(const SqliteConnection &connection, const QString &table)
{
    std::vector<IndexLookup> lookups;
    // The engine's own tables of a search index keep their entries by key, not by row.
    if (!hasRowids(connection, table))
        return lookups;
    SqliteStatement indexes(connection, QStringLiteral("SELECT l.name, s.sql FROM pragma_index_list(?) l "
                                                       "LEFT JOIN sqlite_schema s ON s.type = 'index' AND s.name = l.name"));
    indexes.bind(1, table);
    static const QRegularExpression partial(QStringLiteral("\\)\\s+WHERE\\s+(.*)$"),
                                            QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    while (indexes.step()) {
        const QString index = indexes.value(0).toString();
        QStringList conditions;
        QStringList names;
        QStringList matches;
        bool plain = true;
        SqliteStatement columns(connection, QStringLiteral("SELECT cid, name FROM pragma_index_info(?) ORDER BY seqno"));
        columns.bind(1, index);
        while (columns.step()) {
            // An index on an expression or the rowid itself is left to the whole check.
            if (columns.int64(0) < 0) {
                plain = false;
                break;
            }
            const QString column = quoted(columns.value(1).toString());
            conditions.append(QStringLiteral("%1 IS (SELECT %1 FROM %2 WHERE rowid = ?1)").arg(column, quoted(table)));
            names.append(column);
            matches.append(QStringLiteral("%1 IS ?%2").arg(column).arg(names.size() + 1));
        }
        if (!plain || conditions.isEmpty())
            continue;
        const QString where = partial.match(indexes.value(1).toString()).captured(1).trimmed();
        const QString also = where.isEmpty() ? QString() : QStringLiteral(" AND (%1)").arg(where);
        lookups.push_back({index,
                           QStringLiteral("SELECT count(*) FROM %1 INDEXED BY %2 WHERE rowid = ?1 AND %3%4")
                               .arg(quoted(table), quoted(index), conditions.join(QLatin1String(" AND ")), also),
                           QStringLiteral("SELECT count(*) FROM %1 NOT INDEXED WHERE rowid = ?1%2").arg(quoted(table), also),
                           QStringLiteral("SELECT * FROM (SELECT rowid, %1 FROM %2 INDEXED BY %3 WHERE %4 >= (SELECT %4 FROM %2 WHERE rowid = ?1)%5 "
                                          "ORDER BY %4 LIMIT %6) UNION ALL "
                                          "SELECT * FROM (SELECT rowid, %1 FROM %2 INDEXED BY %3 WHERE 1%5 ORDER BY %4 LIMIT %6)")
                               .arg(names.join(QLatin1String(", ")), quoted(table), quoted(index), names.first(), also).arg(NeighboursLooked),
                           QStringLiteral("SELECT count(*) FROM %1 NOT INDEXED WHERE rowid = ?1 AND %2%3")
                               .arg(quoted(table), matches.join(QLatin1String(" AND ")), also),
                           int(names.size())});
    }
    return lookups;
}

qint64 countOf(SqliteStatement &statement, qint64 row)
{
    statement.reset();
    statement.bind(1, row);
    return statement.step() ? statement.int64(0) : -1;
}

} // namespace

void holdWrites(const QString &path)
{
    const std::lock_guard lock(gates().mutex);
    gates().held.insert(fileOf(path), std::nullopt);
}

void releaseWrites(const QString &path)
{
    const std::lock_guard lock(gates().mutex);
    gates().held.remove(fileOf(path));
}

void refuseWrites(const QString &path, const QString &sentence)
{
    const std::lock_guard lock(gates().mutex);
    gates().held.insert(fileOf(path), sentence);
}

bool passWriteGate(const SqliteConnection &connection)
{
    Gates &all = gates();
    const std::lock_guard lock(all.mutex);
    if (all.held.isEmpty())
        return false;
    const auto gate = all.held.constFind(fileOf(connection.path()));
    if (gate == all.held.constEnd())
        return false;
    if (gate->has_value())
        throw StoreError(SQLITE_CORRUPT, SQLITE_CORRUPT, **gate, **gate);
    ++all.writesBegun;
    if (sqlite3 *check = all.reading.value(fileOf(connection.path())))
        sqlite3_interrupt(check);
    return true;
}

bool passWriteGate(const Connection &connection)
{
    return connection.capabilities().wholeFileCheck && passWriteGate(connection.file());
}

quint64 writesBegunDuringChecks()
{
    return gates().writesBegun;
}

int writesUnderWay()
{
    return gates().writesUnderWay;
}

void checkReadsThrough(const QString &path, sqlite3 *connection)
{
    const std::lock_guard lock(gates().mutex);
    gates().reading.insert(fileOf(path), connection);
}

void checkDoneReading(const QString &path)
{
    const std::lock_guard lock(gates().mutex);
    gates().reading.remove(fileOf(path));
}

WrittenRows::WrittenRows(const SqliteConnection &connection) : connection_(connection)
{
    ++gates().writesUnderWay;
    sqlite3_preupdate_hook(connection_.handle(), &WrittenRows::onChange, this);
}

WrittenRows::~WrittenRows()
{
    sqlite3_preupdate_hook(connection_.handle(), nullptr, nullptr);
    --gates().writesUnderWay;
}

void WrittenRows::onChange(void *self, sqlite3 *, int operation, const char *database, const char *table, sqlite3_int64,
                           sqlite3_int64 after)
{
    // A row deleted leaves nothing to look up; the engine itself finds an index entry missing then.
    if (operation == SQLITE_DELETE || qstrcmp(database, "main") != 0)
        return;
    static_cast<WrittenRows *>(self)->rows_.insert({QString::fromUtf8(table), qint64(after)});
}

void WrittenRows::verify() const
{
    QHash<QString, std::vector<qint64>> byTable;
    for (const auto &[table, row] : rows_)
        byTable[table].push_back(row);
    for (auto table = byTable.cbegin(); table != byTable.cend(); ++table) {
        for (const IndexLookup &lookup : lookupsOf(connection_, table.key())) {
            SqliteStatement throughIndex(connection_, lookup.throughIndex);
            SqliteStatement ofRow(connection_, lookup.ofRow);
            SqliteStatement neighbours(connection_, lookup.neighbours);
            SqliteStatement rowHolds(connection_, lookup.rowHolds);
            for (const qint64 row : table.value()) {
                bool sound = countOf(throughIndex, row) == countOf(ofRow, row);
                neighbours.reset();
                neighbours.bind(1, row);
                while (sound && neighbours.step()) {
                    rowHolds.reset();
                    for (int c = 0; c <= lookup.columns; ++c)
                        rowHolds.bind(c + 1, neighbours.value(c));
                    sound = rowHolds.step() && rowHolds.int64(0) == 1;
                }
                if (sound)
                    continue;
                IntegrityReport report;
                report.damage.append(QStringLiteral("row %1 missing from index %2").arg(row).arg(lookup.index));
                const QString sentence = damageSentence(connection_.path(), report);
                refuseWrites(connection_.path(), sentence);
                throw StoreError(SQLITE_CORRUPT, SQLITE_CORRUPT, sentence, sentence);
            }
        }
    }
}

} // namespace lw::store
