/*
 * Lets a caller browse and edit the rows of one table through a list of integer keys. refresh runs
 * the record source and keeps only the keys, in its order; the values are read later, by key, and
 * cached. A change starts with addNew or edit, is written by update and is given up by
 * cancelUpdate or by a move. position_, standsOnGap_ and editState_ together decide which row is
 * current. A new record source leaves the listed keys as they are until the next refresh.
 */
#include "data/store/DataControl.h"

#include "data/store/StoreError.h"

#include <QRegularExpression>

namespace lw::store {

namespace {

// On reaching this many rows the cache is emptied as a whole, not row by row.
constexpr int CachedRowsLimit = 4096;

// Doubles quotes inside the name, so that a"b becomes "a""b" and remains one SQL identifier.
QString quoted(const QString &identifier)
{
    return QLatin1Char('"') + QString(identifier).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

// Codes of 0 mark a refusal made here and not by the engine.
[[noreturn]] void refuse(const QString &sentence)
{
    throw StoreError(0, 0, sentence, sentence);
}

// Values the boxes show are text; a blank number column is stored as no value, not as ''.
QVariant storable(const QVariant &value, bool numberColumn)
{
    if (numberColumn && value.toString().trimmed().isEmpty())
        return {};
    return value;
}

} // namespace

DataControl::DataControl(const SqliteConnection &connection, QObject *parent)
    : QObject(parent), connection_(connection)
{
}

DataControl::~DataControl() = default;

void DataControl::setRecordSource(const QString &sql, const QVariantList &values)
{
    recordSource_ = sql;
    sourceValues_ = values;
}

// A source that starts with the word select is used as it stands; anything else is taken as a
// table name, so Tit becomes SELECT * FROM "Tit".
QString DataControl::selectText() const
{
    static const QRegularExpression select(QStringLiteral("^\\s*select\\b"), QRegularExpression::CaseInsensitiveOption);
    if (select.match(recordSource_).hasMatch())
        return recordSource_;
    return QStringLiteral("SELECT * FROM ") + quoted(recordSource_.trimmed());
}

void DataControl::learnTable()
{
    // In a SELECT the table is the word after the first FROM. A plain table name was quoted by
    // selectText, and \w+ does not match a quote, so there the record source itself is the name.
    static const QRegularExpression from(QStringLiteral("\\bfrom\\s+(\\w+)"), QRegularExpression::CaseInsensitiveOption);
    const auto match = from.match(selectText());
    const QString named = match.hasMatch() ? match.captured(1) : recordSource_.trimmed();
    // refresh, findFirst and addNew all come through here, so a table already known is not looked
    // up again. An empty key column means nothing usable has been learned yet.
    if (table_.compare(named, Qt::CaseInsensitive) == 0 && !keyColumn_.isEmpty())
        return;

    SqliteStatement tableName(connection_, QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table' AND name = ? COLLATE NOCASE"));
    tableName.bind(1, named);
    if (!tableName.step())
        refuse(QStringLiteral("The database has no table named %1.").arg(named));
    // Kept in the schema's own spelling, because nextKey compares it with the names in
    // sqlite_sequence, where letter case counts.
    table_ = tableName.value(0).toString();

    keyColumn_.clear();
    columns_.clear();
    columnIndex_.clear();
    numberColumns_.clear();
    SqliteStatement info(connection_, QStringLiteral("SELECT name, pk, type FROM pragma_table_info(?)"));
    info.bind(1, table_);
    while (info.step()) {
        const QString column = info.value(0).toString();
        // The column is not yet appended, so the size of columns_ is the index it is about to get.
        if (info.value(2).toString().compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0)
            numberColumns_.insert(int(columns_.size()));
        columnIndex_.insert(column.toLower(), int(columns_.size()));
        columns_.append(column);
        // pk is the column's place in the primary key, counted from 1; columns outside the key
        // have 0.
        if (info.int64(1) == 1)
            keyColumn_ = column;
    }
    if (keyColumn_.isEmpty())
        refuse(QStringLiteral("The table %1 has no key column.").arg(table_));
    // Kept prepared because rowValues runs it for each row that is not in the cache.
    rowByKey_ = std::make_unique<SqliteStatement>(
        connection_, QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(quoted(table_), quoted(keyColumn_)));
}

void DataControl::refresh()
{
    learnTable();
    SqliteStatement statement(connection_, selectText());
    statement.bindAll(sourceValues_);
    int keyAt = -1;
    for (int c = 0; c < statement.columnCount(); ++c) {
        if (statement.columnName(c).compare(keyColumn_, Qt::CaseInsensitive) == 0)
            keyAt = c;
    }
    // Rows are known by their keys alone, so a list query must return the key column among its
    // own.
    if (keyAt < 0)
        refuse(QStringLiteral("The list query does not return the column %1.").arg(keyColumn_));

    // The keys are gathered aside first, so a failure while stepping leaves the old list and
    // position in place.
    std::vector<qint64> keys;
    while (statement.step())
        keys.push_back(statement.int64(keyAt));
    keys_ = std::move(keys);
    positionOfKey_.clear();
    positionOfKey_.reserve(keys_.size());
    for (size_t i = 0; i < keys_.size(); ++i)
        positionOfKey_.emplace(keys_[i], int(i));
    cache_.clear();
    editState_ = EditState::None;
    standsOnGap_ = false;
    noMatch_ = false;
    position_ = 0;
    emit rowsReset();
    emit currentChanged();
}

// With no rows both bof and eof hold. Otherwise -1 stands before the first row and the number of
// rows stands after the last.
bool DataControl::bof() const
{
    return keys_.empty() || position_ < 0;
}

bool DataControl::eof() const
{
    return keys_.empty() || position_ >= int(keys_.size());
}

// After a deletion position_ already belongs to the row that moved up, so the gap has to be asked
// about as well.
bool DataControl::hasCurrent() const
{
    return !standsOnGap_ && position_ >= 0 && position_ < int(keys_.size());
}

// The moves and a successful findFirst end here. An addition or edit under way is dropped unsaved,
// and the position is held between -1 and the number of rows.
void DataControl::setPosition(int position)
{
    editState_ = EditState::None;
    standsOnGap_ = false;
    position_ = std::clamp(position, -1, int(keys_.size()));
    emit currentChanged();
}

void DataControl::moveFirst() { setPosition(0); }
void DataControl::moveLast() { setPosition(int(keys_.size()) - 1); }
// When row 1 has been deleted, the old row 2 already stands at 1, so stepping off the gap must not
// add one.
void DataControl::moveNext() { setPosition(standsOnGap_ ? position_ : position_ + 1); }
void DataControl::movePrevious() { setPosition(position_ - 1); }

void DataControl::moveTo(int row)
{
    if (row >= 0 && row < int(keys_.size()))
        setPosition(row);
}

// Looks for the first row of the record source that meets the criteria, an SQL condition. Without
// a match the position and any edit under way stay as they were.
bool DataControl::findFirst(const QString &criteria, const QVariantList &values)
{
    learnTable();
    SqliteStatement statement(connection_, QStringLiteral("SELECT %1 FROM (%2) WHERE %3 LIMIT 1")
                                               .arg(quoted(keyColumn_), selectText(), criteria));
    // The source's question marks come before those of the criteria in the statement, so its
    // values must be bound first.
    statement.bindAll(sourceValues_ + values);
    noMatch_ = true;
    if (statement.step()) {
        // A row found in the database but missing from the keys of the last refresh counts as no
        // match.
        const auto found = positionOfKey_.find(statement.int64(0));
        if (found != positionOfKey_.end()) {
            noMatch_ = false;
            setPosition(found->second);
        }
    }
    return !noMatch_;
}

// Takes one more than the larger of the last number SQLite recorded for the table and the highest
// key present. With 12 recorded and 9 present the result is 13, so the key of a deleted last row
// is not used again; with neither it is 1.
qint64 DataControl::nextKey() const
{
    SqliteStatement statement(connection_, QStringLiteral("SELECT max(coalesce((SELECT seq FROM sqlite_sequence WHERE name = ?), 0), "
                                                          "coalesce((SELECT max(%1) FROM %2), 0)) + 1")
                                               .arg(quoted(keyColumn_), quoted(table_)));
    statement.bind(1, table_);
    statement.step();
    return statement.int64(0);
}

// Only reserves a key in memory; the row is written by update. position_ is left alone, so
// cancelUpdate brings the former row back.
void DataControl::addNew()
{
    learnTable();
    pendingKey_ = nextKey();
    editState_ = EditState::Adding;
    emit currentChanged();
}

void DataControl::edit()
{
    if (!hasCurrent())
        refuse(QStringLiteral("There is no current record to edit."));
    editState_ = EditState::Editing;
}

void DataControl::cancelUpdate()
{
    if (editState_ == EditState::None)
        return;
    editState_ = EditState::None;
    emit currentChanged();
}

void DataControl::update(const QVariantMap &values)
{
    if (editState_ == EditState::None)
        refuse(QStringLiteral("There is no addition or edit to save."));
    // Must come before the lists are touched: if it throws, the addition or edit is still open and
    // can be saved again with other values.
    store(values);
    if (editState_ == EditState::Adding) {
        // The new row goes to the end of the list, whatever order the record source asks for,
        // until the next refresh.
        keys_.push_back(pendingKey_);
        positionOfKey_.emplace(pendingKey_, int(keys_.size()) - 1);
        position_ = int(keys_.size()) - 1;
        standsOnGap_ = false;
        editState_ = EditState::None;
        emit rowAppended(position_);
    } else {
        // The cached values are out of date and must go before the signals, whose listeners may
        // read the row again.
        cache_.remove(keys_[size_t(position_)]);
        editState_ = EditState::None;
        emit rowChanged(position_);
    }
    emit currentChanged();
}

void DataControl::store(const QVariantMap &values)
{
    QStringList names;
    QVariantList bound;
    for (auto it = values.begin(); it != values.end(); ++it) {
        const int index = columnIndex_.value(it.key().toLower(), -1);
        // Names the table does not have are passed over, and the key column is too, since the key
        // is set from pendingKey_ or used to find the row.
        if (index < 0 || columns_.at(index) == keyColumn_)
            continue;
        names.append(quoted(columns_.at(index)));
        bound.append(storable(it.value(), numberColumns_.contains(index)));
    }

    QString sql;
    if (editState_ == EditState::Adding) {
        // One mark more than there are names, for the key, which leads both the column list and
        // the bound values.
        QStringList marks(names.size() + 1, QStringLiteral("?"));
        sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(quoted(table_), (QStringList{quoted(keyColumn_)} + names).join(QLatin1String(", ")),
                       marks.join(QLatin1String(", ")));
        bound.prepend(pendingKey_);
    } else {
        // With nothing to set, no statement is run, and update still closes the edit.
        if (names.isEmpty())
            return;
        QStringList assignments;
        for (const QString &name : names)
            assignments.append(name + QStringLiteral(" = ?"));
        sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                  .arg(quoted(table_), assignments.join(QLatin1String(", ")), quoted(keyColumn_));
        // The key belongs to the WHERE clause, the last mark in the statement.
        bound.append(keys_[size_t(position_)]);
    }
    try {
        SqliteStatement statement(connection_, sql);
        statement.bindAll(bound);
        statement.run();
    } catch (const StoreError &e) {
        // Worded afresh here, where the values being written are known, so the sentence can give
        // the length tried or the category.
        throw StoreError(e.code(), e.extendedCode(), describeFailure(e.extendedCode(), e.engineText(), values),
                         e.engineText());
    }
}

void DataControl::deleteCurrent()
{
    if (!hasCurrent())
        refuse(QStringLiteral("There is no current record to delete."));
    const qint64 key = keys_[size_t(position_)];
    SqliteStatement statement(connection_, QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(quoted(table_), quoted(keyColumn_)));
    statement.bind(1, key);
    // The database goes first; if it refuses, the list and the position are unchanged.
    statement.run();

    const int removedAt = position_;
    keys_.erase(keys_.begin() + removedAt);
    positionOfKey_.erase(key);
    // The rows behind the gap have moved up by one: of the keys 5, 7 and 9, losing 7 brings 9 from
    // position 2 to 1.
    for (size_t i = size_t(removedAt); i < keys_.size(); ++i)
        positionOfKey_[keys_[i]] = int(i);
    cache_.remove(key);
    standsOnGap_ = true;
    editState_ = EditState::None;
    emit rowRemoved(removedAt);
    emit currentChanged();
}

// The reference points into the cache, which a later call may empty, so it must not be kept. A key
// whose row is gone from the database gives an empty list, and that is cached too.
const QVariantList &DataControl::rowValues(qint64 key) const
{
    auto cached = cache_.constFind(key);
    if (cached != cache_.constEnd())
        return *cached;
    if (cache_.size() >= CachedRowsLimit)
        cache_.clear();
    rowByKey_->reset();
    rowByKey_->bind(1, key);
    QVariantList row;
    if (rowByKey_->step()) {
        row.reserve(rowByKey_->columnCount());
        for (int c = 0; c < rowByKey_->columnCount(); ++c)
            row.append(rowByKey_->value(c));
    }
    // Ends the read, so that the kept statement does not hold a read lock on the database between
    // calls.
    rowByKey_->reset();
    return *cache_.insert(key, row);
}

QVariant DataControl::field(const QString &column) const
{
    // While adding, position_ still points at the former row, so its values must not show; only
    // the new key has a value.
    if (editState_ == EditState::Adding)
        return column.compare(keyColumn_, Qt::CaseInsensitive) == 0 ? QVariant(pendingKey_) : QVariant();
    if (!hasCurrent())
        return {};
    return valueAt(position_, column);
}

QVariant DataControl::valueAt(int row, const QString &column) const
{
    if (row < 0 || row >= int(keys_.size()))
        return {};
    // The index comes from learnTable and relies on SELECT * returning the columns in that same
    // order. An unknown column or a vanished row gives an invalid QVariant.
    const int index = columnIndex_.value(column.toLower(), -1);
    const QVariantList &values = rowValues(keys_[size_t(row)]);
    return index < 0 || index >= values.size() ? QVariant() : values.at(index);
}

} // namespace lw::store
