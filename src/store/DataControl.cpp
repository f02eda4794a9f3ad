#include "store/DataControl.h"

#include "store/FieldNames.h"
#include "store/GuardedWrite.h"
#include "store/StoreError.h"

#include <QRegularExpression>
#include <QSignalBlocker>

namespace lw::store {

namespace {

constexpr int CachedRowsLimit = 4096;
constexpr int RowsPerFetch = 32;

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

QString DataControl::selectText() const
{
    static const QRegularExpression select(QStringLiteral("^\\s*select\\b"), QRegularExpression::CaseInsensitiveOption);
    if (select.match(recordSource_).hasMatch())
        return recordSource_;
    return QStringLiteral("SELECT * FROM ") + quotedIdentifier(recordSource_.trimmed());
}

QString DataControl::keysText(const QString &criteria) const
{
    // A record source without an order of its own lists its rows by key, so that the refresh and
    // every later find see them in the same order.
    static const QRegularExpression orderBy(QStringLiteral("\\border\\s+by\\b"), QRegularExpression::CaseInsensitiveOption);
    QString sql = QStringLiteral("SELECT %1 FROM (%2)").arg(quotedIdentifier(keyColumn_), selectText());
    if (!criteria.isEmpty())
        sql += QStringLiteral(" WHERE ") + criteria;
    if (!orderBy.match(recordSource_).hasMatch())
        sql += QStringLiteral(" ORDER BY ") + quotedIdentifier(keyColumn_);
    return sql;
}

void DataControl::learnTable()
{
    static const QRegularExpression from(QStringLiteral("\\bfrom\\s+(\\w+)"), QRegularExpression::CaseInsensitiveOption);
    const auto match = from.match(selectText());
    const QString named = match.hasMatch() ? match.captured(1) : recordSource_.trimmed();
    if (table_.compare(named, Qt::CaseInsensitive) == 0 && !keyColumn_.isEmpty())
        return;

    SqliteStatement tableName(connection_, QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table' AND name = ? COLLATE NOCASE"));
    tableName.bind(1, named);
    if (!tableName.step())
        refuse(QStringLiteral("The database has no table named %1.").arg(named));
    table_ = tableName.value(0).toString();

    keyColumn_.clear();
    columns_.clear();
    columnIndex_.clear();
    numberColumns_.clear();
    SqliteStatement info(connection_, QStringLiteral("SELECT name, pk, type FROM pragma_table_info(?)"));
    info.bind(1, table_);
    while (info.step()) {
        const QString column = info.value(0).toString();
        if (info.value(2).toString().compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0)
            numberColumns_.insert(int(columns_.size()));
        columnIndex_.insert(column, int(columns_.size()));
        columnIndex_.insert(column.toLower(), int(columns_.size()));
        columns_.append(column);
        if (info.int64(1) == 1)
            keyColumn_ = column;
    }
    if (keyColumn_.isEmpty())
        refuse(QStringLiteral("The table %1 in the database has no key column, so its rows cannot be shown or changed "
                              "here; the file may have been changed by another program.").arg(table_));
    // Unused places of the key list stay NULL, which matches no row.
    const QStringList places(RowsPerFetch, QStringLiteral("?"));
    rowsByKeys_ = std::make_unique<SqliteStatement>(
        connection_, QStringLiteral("SELECT * FROM %1 WHERE %2 IN (%3)")
                         .arg(quotedIdentifier(table_), quotedIdentifier(keyColumn_), places.join(QLatin1String(", "))));
}

void DataControl::refresh()
{
    learnTable();
    const SqliteStatement source(connection_, selectText());
    bool returnsKey = false;
    for (int c = 0; c < source.columnCount(); ++c)
        returnsKey = returnsKey || source.columnName(c).compare(keyColumn_, Qt::CaseInsensitive) == 0;
    if (!returnsKey)
        refuse(QStringLiteral("The list query does not return the column %1.").arg(keyColumn_));

    // Only the keys are read, which an index can give without touching the rows.
    SqliteStatement statement(connection_, keysText());
    statement.bindAll(sourceValues_);
    std::vector<qint64> keys;
    while (statement.step())
        keys.push_back(statement.int64(0));
    keys_ = std::move(keys);
    movedKeys_.clear();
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

bool DataControl::bof() const
{
    return keys_.empty() || position_ < 0;
}

bool DataControl::eof() const
{
    return keys_.empty() || position_ >= int(keys_.size());
}

bool DataControl::hasCurrent() const
{
    return !standsOnGap_ && position_ >= 0 && position_ < int(keys_.size());
}

void DataControl::setPosition(int position)
{
    editState_ = EditState::None;
    standsOnGap_ = false;
    position_ = std::clamp(position, -1, int(keys_.size()));
    emit currentChanged();
}

void DataControl::moveFirst() { setPosition(0); }
void DataControl::moveLast() { setPosition(int(keys_.size()) - 1); }
void DataControl::moveNext() { setPosition(standsOnGap_ ? position_ : position_ + 1); }
void DataControl::movePrevious() { setPosition(position_ - 1); }

void DataControl::moveTo(int row)
{
    if (row >= 0 && row < int(keys_.size()))
        setPosition(row);
}

void DataControl::walkToEnd(const std::function<void()> &visit)
{
    struct TellFollowersAtEnd {
        DataControl *walked;
        ~TellFollowersAtEnd() { emit walked->currentChanged(); }
    } tell{this};
    const QSignalBlocker quiet(this);
    for (; hasCurrent(); moveNext())
        visit();
}

bool DataControl::findFirst(const QString &criteria, const QVariantList &values)
{
    learnTable();
    int found = firstMovedMatch(criteria, values);
    // For every row not added or edited since the refresh the query's order is the record set's,
    // so the first of those it gives is the first of them in the record set; rows it gives that
    // the record set does not hold (added elsewhere meanwhile) are passed over.
    SqliteStatement statement(connection_, keysText(criteria));
    statement.bindAll(sourceValues_ + values);
    while (statement.step()) {
        const qint64 key = statement.int64(0);
        const auto at = positionOfKey_.find(key);
        if (at == positionOfKey_.end() || movedKeys_.contains(key))
            continue;
        if (found < 0 || at->second < found)
            found = at->second;
        break;
    }
    noMatch_ = found < 0;
    if (!noMatch_)
        setPosition(found);
    return !noMatch_;
}

int DataControl::firstMovedMatch(const QString &criteria, const QVariantList &values) const
{
    // A row added or edited here stays where the record set put it, wherever its new values would
    // sort it, and stays in the record set even when it no longer meets the record source's own
    // conditions; so each is judged by itself.
    int first = -1;
    if (movedKeys_.isEmpty())
        return first;
    SqliteStatement statement(connection_, QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? AND (%3)")
                                               .arg(quotedIdentifier(table_), quotedIdentifier(keyColumn_), criteria));
    for (const qint64 key : movedKeys_) {
        statement.reset();
        statement.bindAll(QVariantList{key} + values);
        const int at = positionOfKey_.at(key);
        if ((first < 0 || at < first) && statement.step())
            first = at;
    }
    return first;
}

qint64 DataControl::nextKey() const
{
    SqliteStatement statement(connection_, QStringLiteral("SELECT max(coalesce((SELECT seq FROM sqlite_sequence WHERE name = ?), 0), "
                                                          "coalesce((SELECT max(%1) FROM %2), 0)) + 1")
                                               .arg(quotedIdentifier(keyColumn_), quotedIdentifier(table_)));
    statement.bind(1, table_);
    statement.step();
    return statement.int64(0);
}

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

void DataControl::update(const QVariantMap &values, const QVariantMap &shown)
{
    if (editState_ == EditState::None)
        refuse(QStringLiteral("There is no addition or edit to save."));
    store(values, shown);
    if (editState_ == EditState::Adding) {
        movedKeys_.insert(pendingKey_);
        keys_.push_back(pendingKey_);
        positionOfKey_.emplace(pendingKey_, int(keys_.size()) - 1);
        position_ = int(keys_.size()) - 1;
        standsOnGap_ = false;
        editState_ = EditState::None;
        emit rowAppended(position_);
    } else {
        movedKeys_.insert(keys_[size_t(position_)]);
        cache_.remove(keys_[size_t(position_)]);
        editState_ = EditState::None;
        emit rowChanged(position_);
    }
    emit currentChanged();
}

void DataControl::store(const QVariantMap &values, const QVariantMap &shown)
{
    QVariantMap row; // by the table's own column names, which the refusal sentences use
    for (auto it = values.begin(); it != values.end(); ++it) {
        const int index = columnAt(it.key());
        // A table made without one of its columns cannot keep what was typed for it, and a save
        // that quietly left it out would pass for one that kept everything.
        if (index < 0 && !it.value().toString().isEmpty())
            refuse(QStringLiteral("%1 cannot be stored: the table %2 in the database has no column %3. Nothing was saved.")
                       .arg(fieldNameForUser(table_, it.key()), table_, it.key()));
        if (index < 0 || columns_.at(index) == keyColumn_)
            continue;
        row.insert(columns_.at(index), storable(it.value(), numberColumns_.contains(index)));
    }

    if (editState_ == EditState::Adding) {
        pendingKey_ = insertRow(connection_, table_, row);
        return;
    }
    QVector<ColumnChange> changes;
    for (auto it = row.begin(); it != row.end(); ++it) {
        const auto seen = shown.constFind(it.key());
        const QVariant before = seen != shown.constEnd() ? *seen : field(it.key());
        // A box shows no value and an empty text alike; only what the user changed is written.
        if (it.value().toString() != before.toString())
            changes.append({it.key(), before, it.value()});
    }
    const qint64 key = keys_[size_t(position_)];
    const WriteOutcome outcome = updateIfUnchanged(connection_, table_, keyColumn_, key, changes);
    // What the window shows of a row changed elsewhere is no longer what is on file: it shows the
    // row as it is now. A row that is gone keeps showing what the user had.
    if (outcome == WriteOutcome::ChangedElsewhere)
        reloadCurrent();
    if (outcome != WriteOutcome::Stored)
        refuse(changedElsewhereSentence(table_, outcome));
}

void DataControl::reloadCurrent()
{
    if (!hasCurrent())
        return;
    cache_.remove(keys_[size_t(position_)]);
    emit rowChanged(position_);
    emit currentChanged();
}

void DataControl::deleteCurrent()
{
    if (!hasCurrent())
        refuse(QStringLiteral("There is no current record to delete."));
    const qint64 key = keys_[size_t(position_)];
    SqliteStatement statement(connection_, QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(quotedIdentifier(table_), quotedIdentifier(keyColumn_)));
    statement.bind(1, key);
    statement.run();

    const int removedAt = position_;
    emit rowAboutToBeRemoved(removedAt);
    keys_.erase(keys_.begin() + removedAt);
    positionOfKey_.erase(key);
    movedKeys_.remove(key);
    for (size_t i = size_t(removedAt); i < keys_.size(); ++i)
        positionOfKey_[keys_[i]] = int(i);
    cache_.remove(key);
    standsOnGap_ = true;
    editState_ = EditState::None;
    emit rowRemoved(removedAt);
    emit currentChanged();
}

const QVariantList &DataControl::rowValues(int row) const
{
    const qint64 key = keys_[size_t(row)];
    const auto cached = cache_.constFind(key);
    if (cached != cache_.constEnd())
        return *cached;
    fetchRowsFrom(row);
    return cache_[key];
}

// The rows that follow the one asked for are read with it, in one statement: a grid then fills
// a screen, and a walk over the list moves on, with one visit to the engine per block of rows
// rather than one per row, each of which would take and release the file's lock.
void DataControl::fetchRowsFrom(int row) const
{
    if (cache_.size() + RowsPerFetch > CachedRowsLimit)
        cache_.clear();
    rowsByKeys_->reset();
    const size_t end = std::min(keys_.size(), size_t(row) + RowsPerFetch);
    int bound = 0;
    for (size_t r = size_t(row); r < end; ++r) {
        if (cache_.contains(keys_[r]))
            continue;
        rowsByKeys_->bind(++bound, keys_[r]);
        cache_.insert(keys_[r], {}); // a row no longer on file reads as empty
    }
    const int keyAt = columnAt(keyColumn_);
    while (rowsByKeys_->step()) {
        QVariantList values;
        values.reserve(rowsByKeys_->columnCount());
        for (int c = 0; c < rowsByKeys_->columnCount(); ++c)
            values.append(rowsByKeys_->value(c));
        cache_.insert(rowsByKeys_->int64(keyAt), std::move(values));
    }
    rowsByKeys_->reset();
}

int DataControl::columnAt(const QString &column) const
{
    // Callers nearly always spell a column as the table does; only other spellings pay for lowering.
    const auto exact = columnIndex_.constFind(column);
    return exact != columnIndex_.constEnd() ? *exact : columnIndex_.value(column.toLower(), -1);
}

QVariant DataControl::field(const QString &column) const
{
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
    const int index = columnAt(column);
    const QVariantList &values = rowValues(row);
    return index < 0 || index >= values.size() ? QVariant() : values.at(index);
}

} // namespace lw::store
