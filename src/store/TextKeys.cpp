#include "store/TextKeys.h"

#include "store/FieldNames.h"
#include "store/Progress.h"
#include "store/SetAside.h"
#include "store/StoreError.h"
#include "store/Transaction.h"
#include "store/WriteGate.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QStringList>

#include <unicode/ucol.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <array>
#include <future>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

namespace lw::store::textkeys {

namespace {

bool isZeroWidth(char32_t c)
{
    return c == 0x200B || c == 0x200C || c == 0x200D || c == 0x2060 || c == 0xFEFF;
}

// A text the probe turns into a key: when the collation of the locale changes between two
// versions of its data, so does this key, and the keys on file are made again.
const QString ProbeText = QStringLiteral("aA \u00e4\u00c4 \u00df \u0153 \u03c9\u03a9 \u044f\u042f \u00e9e 09 -_'");

const QString FieldsEnd = QStringLiteral("\n\n");

struct CollatorCloser {
    void operator()(UCollator *collator) const { ucol_close(collator); }
};

// Qt's collator for a locale is ICU's with canonical normalisation on and the default strength;
// its keys are not readable through Qt, so they are made here the same way.
class Collation {
public:
    static const Collation &current()
    {
        thread_local std::unique_ptr<Collation> cached;
        const QString locale = QLocale().bcp47Name().replace(QLatin1Char('-'), QLatin1Char('_'));
        if (!cached || cached->locale_ != locale)
            cached = std::make_unique<Collation>(locale);
        return *cached;
    }

    explicit Collation(const QString &locale) : locale_(locale)
    {
        UErrorCode status = U_ZERO_ERROR;
        collator_.reset(ucol_open(locale.toUtf8().constData(), &status));
        if (U_FAILURE(status) || !collator_) {
            status = U_ZERO_ERROR;
            collator_.reset(ucol_open("", &status));
        }
        ucol_setAttribute(collator_.get(), UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
        probe_ = key(ProbeText);
    }

    QByteArray key(const QString &text) const
    {
        const auto *units = reinterpret_cast<const UChar *>(text.utf16());
        QByteArray bytes(qsizetype(text.size()) * 4 + 16, Qt::Uninitialized);
        int32_t length = ucol_getSortKey(collator_.get(), units, int32_t(text.size()),
                                         reinterpret_cast<uint8_t *>(bytes.data()), int32_t(bytes.size()));
        if (length > bytes.size()) {
            bytes.resize(length);
            length = ucol_getSortKey(collator_.get(), units, int32_t(text.size()),
                                     reinterpret_cast<uint8_t *>(bytes.data()), int32_t(bytes.size()));
        }
        // The engine compares blobs byte by byte and the shorter first, which is the order of the
        // keys without ICU's closing zero.
        bytes.resize(std::max(0, length - 1));
        return bytes;
    }

    const QString &locale() const { return locale_; }
    const QByteArray &probe() const { return probe_; }

private:
    QString locale_;
    std::unique_ptr<UCollator, CollatorCloser> collator_;
    QByteArray probe_;
};

QString text(const QVariantMap &row, const char *column)
{
    return row.value(QLatin1String(column)).toString();
}

QStringList searchTexts(const QVariantMap &row, std::initializer_list<const char *> columns)
{
    QStringList texts;
    for (const char *column : columns)
        texts.append(searchText(text(row, column)));
    return texts;
}

// Two names sort first by the last name and then by the first, each level of the collation
// (letters, then accents, then case) taken for both names before the next.
QByteArray mergedKey(const QByteArray &first, const QByteArray &second)
{
    const std::array<const uint8_t *, 2> keys = {reinterpret_cast<const uint8_t *>(first.constData()),
                                                 reinterpret_cast<const uint8_t *>(second.constData())};
    const std::array<int32_t, 2> lengths = {int32_t(first.size()) + 1, int32_t(second.size()) + 1};
    QByteArray merged(first.size() + second.size() + 16, Qt::Uninitialized);
    const int32_t length = ucol_mergeSortkeys(keys[0], lengths[0], keys[1], lengths[1],
                                              reinterpret_cast<uint8_t *>(merged.data()), int32_t(merged.size()));
    merged.resize(std::max(0, length - 1));
    return merged;
}

struct KeyedTable {
    const char *table;
    const char *key;
    QStringList sources;
    QStringList derived; // sort key first; every sort key is made again when the locale changes
    const char *sortColumn;
    const char *searchIndex;
};

const std::vector<KeyedTable> &keyedTables()
{
    static const std::vector<KeyedTable> tables = {
        {"Cat", "CatNumb", {QStringLiteral("CatDesc")}, {QStringLiteral("CatSort"), QStringLiteral("CatFold")}, "CatSort", nullptr},
        {"Tit", "TitID",
         {QStringLiteral("TitleName"), QStringLiteral("TitleCost"), QStringLiteral("T1"), QStringLiteral("T2"),
          QStringLiteral("T3"), QStringLiteral("PeoName")},
         {QStringLiteral("TitSort"), QStringLiteral("TitFind")}, "TitSort", "TitFts"},
        {"Peo", "PeoID",
         {QStringLiteral("PeoFname"), QStringLiteral("PeoLname"), QStringLiteral("PeoT1"), QStringLiteral("PeoT2"),
          QStringLiteral("PeoT3"), QStringLiteral("PeoT4")},
         {QStringLiteral("PeoSort"), QStringLiteral("PeoFind")}, "PeoSort", "PeoFts"},
    };
    return tables;
}

const KeyedTable *keyedTable(const QString &table)
{
    for (const KeyedTable &keyed : keyedTables()) {
        if (table.compare(QLatin1String(keyed.table), Qt::CaseInsensitive) == 0)
            return &keyed;
    }
    return nullptr;
}

// Work that may be part of a larger unit of the caller's: a savepoint nests in its transaction,
// or stands alone as one.
class Savepoint {
public:
    explicit Savepoint(const SqliteConnection &connection) : connection_(connection)
    {
        // Keys are written like any other change: never into a file whose check found damage,
        // and while the check runs the rows written are looked up in their indexes first.
        if (passWriteGate(connection_))
            written_.emplace(connection_);
        outermost_ = sqlite3_get_autocommit(connection_.handle()) != 0;
        connection_.execute(QStringLiteral("SAVEPOINT textkeys"));
    }
    ~Savepoint()
    {
        if (!open_)
            return;
        try {
            // Standing alone it ends as a transaction that never was: releasing it would commit
            // nothing, yet write the file's header anew.
            connection_.execute(outermost_ ? QStringLiteral("ROLLBACK") : QStringLiteral("ROLLBACK TO textkeys; RELEASE textkeys"));
        } catch (const StoreError &) {
            // The engine has rolled the whole transaction back on its own; nothing is left to undo.
        }
    }
    void release()
    {
        if (written_)
            written_->verify();
        connection_.execute(QStringLiteral("RELEASE textkeys"));
        open_ = false;
    }

private:
    const SqliteConnection &connection_;
    std::optional<WrittenRows> written_;
    bool outermost_ = false;
    bool open_ = true;
};

// When every row is written again, in an order unrelated to its new key's, the indexes of the
// keys are touched all over: with the engine's usual small cache that would read and write the same
// pages many times over.
class LargeCache {
public:
    explicit LargeCache(const SqliteConnection &connection) : connection_(connection)
    {
        SqliteStatement size(connection_, QStringLiteral("PRAGMA cache_size"));
        kept_ = size.step() ? size.int64(0) : -2000;
        // The indexes made again are sorted by several threads of the engine's own.
        connection_.execute(QStringLiteral("PRAGMA cache_size = -49152; PRAGMA threads = 2"));
    }
    ~LargeCache()
    {
        try {
            connection_.execute(QStringLiteral("PRAGMA cache_size = %1; PRAGMA threads = 0").arg(kept_));
        } catch (const StoreError &) {
            // Only the memory the engine keeps is at stake.
        }
    }

private:
    const SqliteConnection &connection_;
    qint64 kept_ = -2000;
};

SetAside sortIndexes(const SqliteConnection &connection, const KeyedTable &keyed)
{
    return SetAside(connection, QStringLiteral("index"), QLatin1String(keyed.table),
                    QStringLiteral("%") + QLatin1String(keyed.sortColumn) + QStringLiteral("%"));
}

SetAside searchIndexTrigger(const SqliteConnection &connection, const KeyedTable &keyed)
{
    return SetAside(connection, QStringLiteral("trigger"), QLatin1String(keyed.table),
                    QStringLiteral("%UPDATE OF ") + keyed.derived.last() + QStringLiteral(" ON%"));
}

QString missingCondition(const KeyedTable &keyed)
{
    QStringList missing;
    for (const QString &column : keyed.derived)
        missing.append(column + QStringLiteral(" IS NULL"));
    return missing.join(QLatin1String(" OR "));
}

// A file written by another tool can lack the keys of every row.
constexpr qint64 ManyRows = 1000;
qint64 missingCount(const SqliteConnection &connection, const KeyedTable &keyed);
void fillManyMissing(const SqliteConnection &connection, const KeyedTable &keyed);

void fillMissing(const SqliteConnection &connection, const KeyedTable &keyed)
{
    // Titles and people have no name that must be one of a kind, so many of them take the way
    // of the upgrade; a category whose folded name another holds stays without it, row by row.
    if (keyed.searchIndex && missingCount(connection, keyed) > ManyRows) {
        fillManyMissing(connection, keyed);
        return;
    }
    // The condition is that of the table's partial index, so the probe reads only that index.
    SqliteStatement rows(connection, QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4")
                                         .arg(QLatin1String(keyed.key), keyed.sources.join(QLatin1String(", ")),
                                              QLatin1String(keyed.table), missingCondition(keyed)));
    std::vector<std::pair<qint64, QVariantMap>> found;
    while (rows.step()) {
        QVariantMap row;
        for (int c = 0; c < keyed.sources.size(); ++c)
            row.insert(keyed.sources.at(c), rows.value(c + 1));
        found.emplace_back(rows.int64(0), derivedColumns(QLatin1String(keyed.table), row));
    }
    if (found.empty())
        return;
    const bool many = qint64(found.size()) > ManyRows;
    std::optional<LargeCache> cache;
    if (many)
        cache.emplace(connection);
    Savepoint unit(connection);
    std::optional<SetAside> indexes;
    std::optional<SetAside> trigger;
    if (many) {
        indexes.emplace(sortIndexes(connection, keyed));
        if (keyed.searchIndex)
            trigger.emplace(searchIndexTrigger(connection, keyed));
    }
    for (const QString &column : keyed.derived) {
        // A folded name that another row already holds (two spellings written by another tool)
        // stays empty rather than stopping every list: that row is left as it was.
        // Only what is missing is written: a search text rewritten would be indexed again.
        SqliteStatement update(connection, QStringLiteral("UPDATE OR IGNORE %1 SET %2 = ? WHERE %3 = ? AND %2 IS NULL")
                                               .arg(QLatin1String(keyed.table), column, QLatin1String(keyed.key)));
        for (const auto &[key, derived] : found) {
            update.reset();
            update.bindAll({derived.value(column), key});
            update.run();
        }
    }
    if (many) {
        indexes->restore();
        if (trigger) {
            trigger->restore();
            connection.execute(QStringLiteral("INSERT INTO %1 (%1) VALUES ('rebuild')").arg(QLatin1String(keyed.searchIndex)));
        }
    }
    unit.release();
}

QByteArray sortKeyOf(const QString &table, const QVariantMap &row)
{
    if (table == QLatin1String("Cat"))
        return sortKey(text(row, "CatDesc"));
    if (table == QLatin1String("Tit"))
        return sortKey(text(row, "TitleName"));
    return mergedKey(sortKey(text(row, "PeoLname")), sortKey(text(row, "PeoFname")));
}

// The keys of every row made in one statement per table, by functions of the program's that
// the statement calls row by row: nothing of the table is held in memory, and the indexes of the
// keys and the search index are made once from the finished rows instead of being kept in step
// row by row. The functions can only be called by the program's own statements, never by the
// file's triggers or views.
class KeyFunctions {
public:
    explicit KeyFunctions(const SqliteConnection &connection) : connection_(connection)
    {
        add("lw_sortkey", 1, &KeyFunctions::sortKeyOfText);
        add("lw_personsortkey", 2, &KeyFunctions::sortKeyOfPerson);
        add("lw_titlefind", 6, &KeyFunctions::titleFind);
        add("lw_personfind", 6, &KeyFunctions::personFind);
    }
    ~KeyFunctions()
    {
        for (const char *name : {"lw_sortkey", "lw_personsortkey", "lw_titlefind", "lw_personfind"})
            sqlite3_create_function_v2(connection_.handle(), name, -1, SQLITE_UTF16, nullptr, nullptr, nullptr, nullptr, nullptr);
    }
    KeyFunctions(const KeyFunctions &) = delete;
    KeyFunctions &operator=(const KeyFunctions &) = delete;

    // Each row's sort key is made once per statement, so the keys made count the rows.
    void startCounting() { rows_ = 0; }

private:
    using Function = void (*)(sqlite3_context *, int, sqlite3_value **);
    void add(const char *name, int arguments, Function function)
    {
        const int rc = sqlite3_create_function_v2(connection_.handle(), name, arguments,
                                                  SQLITE_UTF16 | SQLITE_DETERMINISTIC | SQLITE_DIRECTONLY, this, function,
                                                  nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            throwFailure(connection_.handle(), rc);
    }

    static KeyFunctions &of(sqlite3_context *context) { return *static_cast<KeyFunctions *>(sqlite3_user_data(context)); }
    static QString argument(sqlite3_value *value)
    {
        const void *units = sqlite3_value_text16(value);
        return units ? QString(static_cast<const QChar *>(units), sqlite3_value_bytes16(value) / 2) : QString();
    }
    static void blobResult(sqlite3_context *context, const QByteArray &bytes)
    {
        sqlite3_result_blob64(context, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
    }
    static void textResult(sqlite3_context *context, const QString &text)
    {
        sqlite3_result_text16(context, text.utf16(), int(text.size() * 2), SQLITE_TRANSIENT);
    }
    void counted()
    {
        if (++rows_ % 4096 == 0)
            advanceStage(rows_);
    }
    // Categories, shelves and borrowers repeat over many titles; their search texts are made once.
    const QString &searchTextOf(const QString &text)
    {
        if (seen_.size() > 20000)
            seen_.clear();
        auto known = seen_.constFind(text);
        if (known == seen_.constEnd())
            known = seen_.insert(text, searchText(text));
        return *known;
    }
    QString joinedSearchTexts(int count, sqlite3_value **values)
    {
        QString joined;
        for (int i = 0; i < count; ++i) {
            if (i > 0)
                joined += QLatin1Char('\n');
            joined += searchTextOf(argument(values[i]));
        }
        return joined;
    }

    static void sortKeyOfText(sqlite3_context *context, int, sqlite3_value **values)
    {
        of(context).counted();
        blobResult(context, sortKey(argument(values[0])));
    }
    static void sortKeyOfPerson(sqlite3_context *context, int, sqlite3_value **values)
    {
        of(context).counted();
        blobResult(context, mergedKey(sortKey(argument(values[1])), sortKey(argument(values[0]))));
    }
    static void titleFind(sqlite3_context *context, int count, sqlite3_value **values)
    {
        textResult(context, of(context).joinedSearchTexts(count, values) + FieldsEnd);
    }
    static void personFind(sqlite3_context *context, int, sqlite3_value **values)
    {
        KeyFunctions &self = of(context);
        const QString name = searchText(argument(values[0]) + QLatin1Char(' ') + argument(values[1]));
        textResult(context, name + QLatin1Char('\n') + self.joinedSearchTexts(4, values + 2) + FieldsEnd);
    }

    const SqliteConnection &connection_;
    qint64 rows_ = 0;
    QHash<QString, QString> seen_;
};

qint64 rowCount(const SqliteConnection &connection, const KeyedTable &keyed)
{
    SqliteStatement count(connection, QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(keyed.table)));
    return count.step() ? count.int64(0) : 0;
}

QString sortKeyExpression(const KeyedTable &keyed)
{
    if (keyed.table == std::string_view("Peo"))
        return QStringLiteral("lw_personsortkey(PeoFname, PeoLname)");
    return QStringLiteral("lw_sortkey(%1)").arg(keyed.sources.first());
}

QString searchTextExpression(const KeyedTable &keyed)
{
    return QStringLiteral("%1(%2)").arg(keyed.table == std::string_view("Peo") ? QStringLiteral("lw_personfind") : QStringLiteral("lw_titlefind"),
                                        keyed.sources.join(QLatin1String(", ")));
}

QString stageOf(const KeyedTable &keyed)
{
    if (keyed.table == std::string_view("Tit"))
        return QCoreApplication::translate("lw::store", "Sorting the titles for this language");
    if (keyed.table == std::string_view("Peo"))
        return QCoreApplication::translate("lw::store", "Sorting the people for this language");
    return QCoreApplication::translate("lw::store", "Sorting the categories for this language");
}

struct SourceRow {
    qint64 key;
    QVariantMap texts;
};
using DerivedRows = std::vector<std::pair<qint64, QVariantMap>>;

// Making the keys and search texts costs several times what the engine's writing of them does,
// so a block of rows has them made on a few threads at once.
DerivedRows derivedInParallel(const QString &table, const std::vector<SourceRow> &rows)
{
    DerivedRows derived(rows.size());
    const size_t workers = std::clamp<size_t>(std::thread::hardware_concurrency(), 2, 5) - 1;
    const size_t share = (rows.size() + workers - 1) / workers;
    std::vector<std::thread> threads;
    for (size_t first = 0; first < rows.size(); first += share) {
        threads.emplace_back([&, first] {
            for (size_t i = first; i < std::min(rows.size(), first + share); ++i)
                derived[i] = {rows[i].key, derivedColumns(table, rows[i].texts)};
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    return derived;
}

// Writes every row's sort key and search text block by block in the order of the rows: each
// block's are made while those of the block before are written.
void writeEveryDerivedColumn(const SqliteConnection &connection, const KeyedTable &keyed)
{
    constexpr int Block = 4096;
    const QString table = QLatin1String(keyed.table);
    const QString key = QLatin1String(keyed.key);
    const QStringList columns{QLatin1String(keyed.sortColumn), keyed.derived.last()};
    SqliteStatement read(connection, QStringLiteral("SELECT %1, %2 FROM %3 WHERE %1 > ? ORDER BY %1 LIMIT %4")
                                         .arg(key, keyed.sources.join(QLatin1String(", ")), table).arg(Block));
    SqliteStatement write(connection, QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                                          .arg(table, columns.join(QLatin1String(" = ?, ")), key));
    const auto madeAfter = [&](qint64 after) {
        std::vector<SourceRow> rows;
        read.reset();
        read.bind(1, after);
        while (read.step()) {
            SourceRow row{read.int64(0), {}};
            for (int c = 0; c < keyed.sources.size(); ++c)
                row.texts.insert(keyed.sources.at(c), read.value(c + 1));
            rows.push_back(std::move(row));
        }
        return std::async(std::launch::async, [table, rows = std::move(rows)] { return derivedInParallel(table, rows); });
    };
    qint64 done = 0;
    std::future<DerivedRows> made = madeAfter(std::numeric_limits<qint64>::min());
    for (DerivedRows block = made.get(); !block.empty(); block = made.get()) {
        made = madeAfter(block.back().first);
        for (const auto &[rowKey, derived] : block) {
            QVariantList values;
            for (const QString &column : columns)
                values.append(derived.value(column));
            values.append(rowKey);
            write.reset();
            write.bindAll(values);
            write.run();
        }
        done += qint64(block.size());
        advanceStage(done);
    }
}

// Writes every row's sort key, and with `searchTexts` its search text too. A sort key alone
// costs little to make, and is written by one statement.
void remakeKeys(const SqliteConnection &connection, KeyFunctions &functions, const KeyedTable &keyed, bool searchTexts)
{
    const QString table = QLatin1String(keyed.table);
    beginStage(stageOf(keyed), rowCount(connection, keyed));
    functions.startCounting();
    SetAside indexes = sortIndexes(connection, keyed);
    // The rules on a row's texts look only at the texts an update changes, and no key is one of them.
    SetAside rules(connection, QStringLiteral("trigger"), table, QStringLiteral("%BEFORE UPDATE ON%"));
    std::optional<SetAside> trigger;
    if (searchTexts && keyed.searchIndex) {
        trigger.emplace(searchIndexTrigger(connection, keyed));
        writeEveryDerivedColumn(connection, keyed);
    } else {
        connection.execute(QStringLiteral("UPDATE %1 SET %2 = %3").arg(table, QLatin1String(keyed.sortColumn), sortKeyExpression(keyed)));
    }
    rules.restore();
    indexes.restore();
    if (trigger) {
        trigger->restore();
        connection.execute(QStringLiteral("INSERT INTO %1 (%1) VALUES ('rebuild')").arg(QLatin1String(keyed.searchIndex)));
    }
}

qint64 missingCount(const SqliteConnection &connection, const KeyedTable &keyed)
{
    // The condition is that of the table's partial index, so the count reads only that index.
    SqliteStatement count(connection, QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(QLatin1String(keyed.table), missingCondition(keyed)));
    return count.step() ? count.int64(0) : 0;
}

// Only what is missing is written, in one statement, the search index made once afterwards.
void fillManyMissing(const SqliteConnection &connection, const KeyedTable &keyed)
{
    LargeCache cache(connection);
    KeyFunctions functions(connection);
    Savepoint unit(connection);
    beginStage(stageOf(keyed), missingCount(connection, keyed));
    SetAside indexes = sortIndexes(connection, keyed);
    SetAside rules(connection, QStringLiteral("trigger"), QLatin1String(keyed.table), QStringLiteral("%BEFORE UPDATE ON%"));
    SetAside trigger = searchIndexTrigger(connection, keyed);
    connection.execute(QStringLiteral("UPDATE %1 SET %2 = coalesce(%2, %3), %4 = coalesce(%4, %5) WHERE %6")
                           .arg(QLatin1String(keyed.table), QLatin1String(keyed.sortColumn), sortKeyExpression(keyed),
                                keyed.derived.last(), searchTextExpression(keyed), missingCondition(keyed)));
    rules.restore();
    indexes.restore();
    trigger.restore();
    connection.execute(QStringLiteral("INSERT INTO %1 (%1) VALUES ('rebuild')").arg(QLatin1String(keyed.searchIndex)));
    unit.release();
}

void stampLocale(const SqliteConnection &connection, const Collation &collation)
{
    connection.execute(QStringLiteral("DELETE FROM KeyLocale"));
    SqliteStatement stamp(connection, QStringLiteral("INSERT INTO KeyLocale (Locale, Probe) VALUES (?, ?)"));
    stamp.bindAll({collation.locale(), collation.probe()});
    stamp.run();
}

bool keysFollow(const Collation &collation, const QString &storedLocale, const QByteArray &storedProbe)
{
    return storedLocale == collation.locale() && storedProbe == collation.probe();
}

// Keys made under another locale, or under another version of its collation, are made again.
void followLocale(const SqliteConnection &connection, const QString &storedLocale, const QByteArray &storedProbe)
{
    if (!keysFollow(Collation::current(), storedLocale, storedProbe))
        remakeSortKeys(connection);
}

struct StoredLocale {
    QString locale;
    QByteArray probe;
    bool stamped = false; // false: a file from before the keys were kept
};

StoredLocale storedLocaleOf(const SqliteConnection &connection)
{
    sqlite3_stmt *stamp = nullptr;
    StoredLocale stored;
    if (sqlite3_prepare_v2(connection.handle(), "SELECT Locale, Probe FROM KeyLocale", -1, &stamp, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stamp);
        return stored;
    }
    stored.stamped = true;
    if (sqlite3_step(stamp) == SQLITE_ROW) {
        stored.locale = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stamp, 0)));
        stored.probe = QByteArray(static_cast<const char *>(sqlite3_column_blob(stamp, 1)), sqlite3_column_bytes(stamp, 1));
    }
    sqlite3_finalize(stamp);
    return stored;
}

} // namespace

QString normalised(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (const char32_t c : text.toUcs4()) {
        if (!isZeroWidth(c))
            kept.append(QString::fromUcs4(&c, 1));
    }
    return kept.normalized(QString::NormalizationForm_C);
}

QString storedForm(const QString &text)
{
    return controlCharacters(text) > 0 ? text : normalised(text);
}

namespace {

// A text of plain ASCII is its own normal form, holds no mark and folds to its small letters:
// most names take this way, which gives what the full one would.
std::optional<QString> asciiFolded(const QString &text)
{
    QString lower(text.size(), Qt::Uninitialized);
    QChar *out = lower.data();
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit >= 0x80)
            return std::nullopt;
        *out++ = QChar(unit >= u'A' && unit <= u'Z' ? char16_t(unit + 32) : unit);
    }
    return lower;
}

} // namespace

QString folded(const QString &text)
{
    if (auto ascii = asciiFolded(text))
        return *ascii;
    // Full folding, which Qt's own does not do: "Straße" and "STRASSE" are one name.
    const QString source = normalised(text);
    QString result(source.size() * 3 + 1, Qt::Uninitialized);
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = u_strFoldCase(reinterpret_cast<UChar *>(result.data()), int32_t(result.size()),
                                         reinterpret_cast<const UChar *>(source.utf16()), int32_t(source.size()),
                                         U_FOLD_CASE_DEFAULT, &status);
    if (U_FAILURE(status))
        return source.toCaseFolded();
    result.resize(length);
    return result.normalized(QString::NormalizationForm_C);
}

QString searchText(const QString &text)
{
    if (auto ascii = asciiFolded(text))
        return *ascii;
    const QString decomposed = folded(text).normalized(QString::NormalizationForm_D);
    QString bare;
    bare.reserve(decomposed.size());
    for (const char32_t c : decomposed.toUcs4()) {
        if (QChar::category(c) != QChar::Mark_NonSpacing)
            bare.append(QString::fromUcs4(&c, 1));
    }
    return bare.normalized(QString::NormalizationForm_C);
}

QByteArray sortKey(const QString &text)
{
    return Collation::current().key(normalised(text));
}

QByteArray sortKeyAtOrAfter(const QString &text)
{
    const QByteArray full = sortKey(text);
    // The letters' level alone, closed by a zero, which is below every key that goes on.
    QByteArray bound(full.size() + 2, Qt::Uninitialized);
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = ucol_getBound(reinterpret_cast<const uint8_t *>(full.constData()), int32_t(full.size()) + 1,
                                         UCOL_BOUND_LOWER, 1, reinterpret_cast<uint8_t *>(bound.data()),
                                         int32_t(bound.size()), &status);
    if (U_FAILURE(status))
        return full;
    bound.resize(std::max(0, length - 1));
    return bound;
}

QString sortLocale()
{
    return Collation::current().locale();
}

QVariantMap derivedColumns(const QString &table, const QVariantMap &row)
{
    const KeyedTable *keyed = keyedTable(table);
    if (!keyed)
        return {};
    const QString name = QLatin1String(keyed->table);
    if (name == QLatin1String("Cat"))
        return {{QStringLiteral("CatSort"), sortKeyOf(name, row)},
                {QStringLiteral("CatFold"), folded(text(row, "CatDesc"))}};
    // Fields are kept apart by a line break, which no search text holds, so that no match runs
    // from the end of one field into the next; two more close the text, so that every character
    // and every pair of characters of a field begins one of the runs of three the index holds.
    // The category is not among them: a search finds it in the category's own description, so a
    // new description leaves its titles' search texts as they are.
    if (name == QLatin1String("Tit"))
        return {{QStringLiteral("TitSort"), sortKeyOf(name, row)},
                {QStringLiteral("TitFind"),
                 searchTexts(row, {"TitleName", "TitleCost", "T1", "T2", "T3", "PeoName"}).join(QLatin1Char('\n')) + FieldsEnd}};
    // The first and the last name stand together as they are said, so "ann lee" finds Ann Lee.
    return {{QStringLiteral("PeoSort"), sortKeyOf(name, row)},
            {QStringLiteral("PeoFind"), (QStringList{searchText(text(row, "PeoFname") + QLatin1Char(' ') + text(row, "PeoLname"))}
                                         + searchTexts(row, {"PeoT1", "PeoT2", "PeoT3", "PeoT4"}))
                                            .join(QLatin1Char('\n'))
                                        + FieldsEnd}};
}

QVariantMap storedDerivedColumns(const Connection &connection, const QString &table, const QVariantMap &row)
{
    QVariantMap derived = derivedColumns(table, row);
    const KeyedTable *keyed = keyedTable(table);
    if (!connection.capabilities().serverSortLanguage || !keyed)
        return derived;
    if (!keyed->searchIndex)
        return {};
    return {{keyed->derived.last(), derived.value(keyed->derived.last())}};
}

bool hasDerivedColumns(const QString &table)
{
    return keyedTable(table) != nullptr;
}

bool isSearchTextColumn(const QString &table, const QString &column)
{
    const KeyedTable *keyed = keyedTable(table);
    return keyed && keyed->searchIndex && keyed->derived.last().compare(column, Qt::CaseInsensitive) == 0;
}

bool isDerivedColumn(const QString &table, const QString &column)
{
    const KeyedTable *keyed = keyedTable(table);
    return keyed && keyed->derived.contains(column, Qt::CaseInsensitive);
}

QString linkedCategoryDescription(const SqliteConnection &connection, const QString &typed)
{
    SqliteStatement asTyped(connection, QStringLiteral("SELECT 1 FROM Cat WHERE CatDesc = ?"));
    asTyped.bind(1, typed);
    if (asTyped.step())
        return typed;
    SqliteStatement sameName(connection, QStringLiteral("SELECT CatDesc FROM Cat WHERE CatFold = ?"));
    sameName.bind(1, folded(typed));
    return sameName.step() ? sameName.value(0).toString() : typed;
}

void remakeSortKeys(const SqliteConnection &connection)
{
    LargeCache cache(connection);
    KeyFunctions functions(connection);
    Savepoint unit(connection);
    stampLocale(connection, Collation::current());
    for (const KeyedTable &keyed : keyedTables())
        remakeKeys(connection, functions, keyed, false);
    unit.release();
}

void rebuildAll(const SqliteConnection &connection)
{
    const Collation &collation = Collation::current();
    LargeCache cache(connection);
    KeyFunctions functions(connection);
    Savepoint unit(connection);
    stampLocale(connection, collation);
    for (const KeyedTable &keyed : keyedTables()) {
        // A category whose folded name another already holds stays without it, row by row.
        if (keyed.searchIndex)
            remakeKeys(connection, functions, keyed, true);
        else
            fillMissing(connection, keyed);
    }
    unit.release();
}

bool followsLocale(const SqliteConnection &connection)
{
    const StoredLocale stored = storedLocaleOf(connection);
    return !stored.stamped || keysFollow(Collation::current(), stored.locale, stored.probe);
}

void bringUpToDate(const SqliteConnection &connection)
{
    // A file from before the keys were kept has no stamp; it is upgraded at open, and until then
    // (a copy being checked, a test of the upgrade) there is nothing to keep up to date.
    const StoredLocale stored = storedLocaleOf(connection);
    if (!stored.stamped)
        return;
    // Held by another program, read-only or full, or a table some tool took a column from: the
    // rows keep their keys, and those still missing sort first until a later list can write them.
    try {
        followLocale(connection, stored.locale, stored.probe);
    } catch (const StoreError &) {
    }
    for (const KeyedTable &keyed : keyedTables()) {
        try {
            fillMissing(connection, keyed);
        } catch (const StoreError &) {
        }
    }
}

QVariant atOrAfter(const Connection &connection, const QString &text)
{
    return connection.capabilities().serverSortLanguage ? QVariant(normalised(text)) : QVariant(sortKeyAtOrAfter(text));
}

QString linkedCategoryDescription(const Connection &connection, const QString &typed)
{
    // The server's link holds a name in any letter case of any script, so the typed text is kept.
    return connection.capabilities().serverSortLanguage ? typed : linkedCategoryDescription(connection.file(), typed);
}

namespace {

// How many rows one statement gives their search texts on a server.
constexpr size_t ServerChunk = 500;

void fillMissingSearchTexts(const Connection &connection, const KeyedTable &keyed)
{
    const QString table = QLatin1String(keyed.table);
    const QString key = QLatin1String(keyed.key);
    const QString column = keyed.derived.last();
    Statement rows(connection, QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 IS NULL")
                                   .arg(key, keyed.sources.join(QLatin1String(", ")), table, column));
    QVariantList found;
    while (rows.step()) {
        QVariantMap row;
        for (int c = 0; c < keyed.sources.size(); ++c)
            row.insert(keyed.sources.at(c), rows.value(c + 1));
        found << rows.int64(0) << derivedColumns(table, row).value(column);
    }
    if (found.isEmpty())
        return;
    // Only what is still missing is written: another desk may have written it meanwhile.
    Transaction unit(connection);
    for (qsizetype first = 0; first < found.size(); first += qsizetype(2 * ServerChunk)) {
        const QVariantList chunk = found.mid(first, qsizetype(2 * ServerChunk));
        QStringList pairs;
        for (qsizetype i = 0; i < chunk.size(); i += 2)
            pairs.append(QStringLiteral("(?::integer, ?::text)"));
        Statement update(connection, QStringLiteral("UPDATE %1 SET %2 = given.text FROM (VALUES %3) AS given (key, text) "
                                                    "WHERE %4 = given.key AND %2 IS NULL")
                                         .arg(table, column, pairs.join(QLatin1Char(',')), key));
        update.bindAll(chunk);
        update.run();
    }
    unit.commit();
}

} // namespace

void bringUpToDate(const Connection &connection)
{
    if (!connection.capabilities().serverSortLanguage) {
        bringUpToDate(connection.file());
        return;
    }
    // The server makes the sort and fold columns itself; the search texts are the program's.
    // Inside another transaction a refusal here would cost that transaction, so they wait.
    if (connection.server().inTransaction())
        return;
    for (const KeyedTable &keyed : keyedTables()) {
        if (!keyed.searchIndex)
            continue;
        try {
            fillMissingSearchTexts(connection, keyed);
        } catch (const StoreError &) {
            // A role that may not write, or a server gone for a moment: the rows keep what they
            // have, and a later search writes them.
        }
    }
}

} // namespace lw::store::textkeys
