#include "store/DataControl.h"

#include "store/FieldNames.h"
#include "store/GuardedWrite.h"
#include "store/StoreError.h"
#include "store/TextKeys.h"
#include "store/Transaction.h"
#include "store/WriteGate.h"

#include <QScopeGuard>
#include <QSignalBlocker>
#include <QCoreApplication>

#include <algorithm>
#include <optional>

namespace lw::store {

namespace {

[[noreturn]] void refuse(const QString &sentence)
{
    throw StoreError(0, 0, sentence, sentence);
}

// Values the boxes show are text; a blank number column is stored as no value, not as '', and
// a text is stored in the one form that look-alike spellings share.
QVariant storable(const QVariant &value, bool numberColumn)
{
    if (numberColumn)
        return value.toString().trimmed().isEmpty() ? QVariant() : value;
    return value.typeId() == QMetaType::QString ? QVariant(textkeys::storedForm(value.toString())) : value;
}

} // namespace

DataControl::DataControl(const Connection &connection, QObject *parent)
    : RowList(parent), connection_(connection)
{
}

DataControl::~DataControl() = default;

void DataControl::setRecordSource(RecordSource source)
{
    source_ = std::move(source);
}

void DataControl::readByScreen()
{
    if (!pages_)
        pages_ = std::make_unique<KeysetPages>(connection_);
}

int DataControl::recordCount() const
{
    return pages_ ? pages_->count() : int(keys_.size());
}

QString DataControl::rowsText(const QString &columns, const QString &criteria) const
{
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(columns, connection_.quoted(table_));
    QStringList conditions;
    if (!source_.condition.isEmpty())
        conditions.append(QLatin1Char('(') + source_.condition + QLatin1Char(')'));
    if (!criteria.isEmpty())
        conditions.append(QLatin1Char('(') + criteria + QLatin1Char(')'));
    if (!conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + conditions.join(QLatin1String(" AND "));
    // Rows that sort alike follow their keys, so that the refresh, every later find and a walk
    // see them in the same order; a source without an order of its own lists its rows by key.
    sql += QStringLiteral(" ORDER BY ");
    if (!source_.order.isEmpty())
        sql += source_.order + QStringLiteral(", ");
    return sql + connection_.quoted(keyColumn_);
}

void DataControl::learnTable()
{
    const QString &named = source_.table;
    if (table_.compare(named, Qt::CaseInsensitive) == 0 && !keyColumn_.isEmpty())
        return;

    table_ = connection_.tableNamed(named);
    if (table_.isEmpty())
        refuse(QCoreApplication::translate("lw::store", "The database has no table named %1.").arg(named));

    keyColumn_.clear();
    columns_.clear();
    columnIndex_.clear();
    numberColumns_.clear();
    for (const Connection::Column &column : connection_.columnsOf(table_)) {
        if (column.isNumber)
            numberColumns_.insert(int(columns_.size()));
        columnIndex_.insert(column.name, int(columns_.size()));
        columnIndex_.insert(column.name.toLower(), int(columns_.size()));
        columns_.append(column.name);
        if (column.isKey)
            keyColumn_ = column.name;
    }
    if (keyColumn_.isEmpty())
        refuse(QCoreApplication::translate("lw::store", "The table %1 in the database has no key column, so its rows cannot be shown or changed "
                              "here; the file may have been changed by another program.").arg(table_));
    cache_.setStatement(std::make_unique<Statement>(
                            connection_, QStringLiteral("SELECT * FROM %1 WHERE %2 IN (%3)")
                                             .arg(connection_.quoted(table_), connection_.quoted(keyColumn_), RowCache::keyPlaces())),
                        columnAt(keyColumn_));
}

void DataControl::refresh()
{
    learnTable();
    textkeys::bringUpToDate(connection_);
    if (pages_) {
        pages_->reset({connection_.quoted(table_), connection_.quoted(keyColumn_), source_.order, source_.condition, source_.values,
                       source_.counted, source_.countedBefore});
    } else {
        // Only the keys are read, which an index can give without touching the rows.
        Statement statement(connection_, rowsText(connection_.quoted(keyColumn_)));
        statement.bindAll(source_.values);
        std::vector<qint64> keys;
        keys.reserve(keys_.size());
        while (statement.step())
            keys.push_back(statement.int64(0));
        keys_ = std::move(keys);
    }
    startOver(0);
    emit rowsReset();
    emit currentChanged();
}

void DataControl::startOver(int position)
{
    movedKeys_.clear();
    cache_.clear();
    editState_ = EditState::None;
    standsOnGap_ = false;
    noMatch_ = false;
    position_ = position;
}

void DataControl::walkAfresh(const QStringList &columns, const std::function<void()> &visit)
{
    if (pages_) {
        refresh();
        walkToEnd(columns, visit);
        return;
    }
    learnTable();
    textkeys::bringUpToDate(connection_);
    const WalkedColumns chosen = walkedColumns(columns);
    Statement rows(connection_, rowsText(chosen.names.join(QLatin1String(", "))));
    rows.bindAll(source_.values);
    startOver(0);
    keys_.clear();
    const auto tell = qScopeGuard([this] { endWalk(true); });
    const QSignalBlocker quiet(this);
    QVariantList values(columns_.size());
    walkedRow_ = &values;
    try {
        for (; rows.step(); ++position_) {
            keys_.push_back(rows.int64(0));
            for (size_t c = 0; c < chosen.places.size(); ++c)
                rows.readInto(int(c), values[chosen.places[c]]);
            visit();
        }
    } catch (...) {
        // A walk that stops early (a printout cancelled) leaves the whole list, standing on the
        // row it stopped at, as a refresh and a walk would have.
        while (rows.step())
            keys_.push_back(rows.int64(0));
        throw;
    }
}

void DataControl::followChanges()
{
    if (editState_ != EditState::None)
        return;
    const std::optional<qint64> current = hasCurrent() ? std::optional(keyAt(position_)) : std::nullopt;
    refresh();
    if (const int at = current ? positionOf(*current) : -1; at > 0)
        setPosition(at);
}

bool DataControl::bof() const
{
    return recordCount() == 0 || position_ < 0;
}

bool DataControl::eof() const
{
    return recordCount() == 0 || position_ >= recordCount();
}

bool DataControl::hasCurrent() const
{
    return !standsOnGap_ && position_ >= 0 && position_ < recordCount();
}

void DataControl::setPosition(int position)
{
    editState_ = EditState::None;
    standsOnGap_ = false;
    position_ = std::clamp(position, -1, recordCount());
    emit currentChanged();
}

void DataControl::moveFirst() { setPosition(0); }
void DataControl::moveLast() { setPosition(recordCount() - 1); }
void DataControl::moveNext() { setPosition(standsOnGap_ ? position_ : position_ + 1); }
void DataControl::movePrevious() { setPosition(position_ - 1); }

void DataControl::moveTo(int row)
{
    if (row >= 0 && row < recordCount())
        setPosition(row);
}

bool DataControl::moveToKey(qint64 key)
{
    const int at = positionOf(key);
    if (at < 0)
        return false;
    setPosition(at);
    return true;
}

void DataControl::walkToEnd(const std::function<void()> &visit)
{
    walkToEnd(columns_, visit);
}

void DataControl::walkToEnd(const QStringList &columns, const std::function<void()> &visit)
{
    if (!hasCurrent())
        return;
    const auto tell = qScopeGuard([this] { endWalk(false); });
    const QSignalBlocker quiet(this);
    const WalkedColumns chosen = walkedColumns(columns);
    if (pages_) {
        KeysetPages::Walk walk(*pages_, position_, chosen);
        for (; hasCurrent(); moveNext()) {
            walkedRow_ = walk.rowAt(position_);
            visit();
        }
        return;
    }
    // For every row not added or edited since the refresh the query's order is the record set's,
    // so the query's rows are matched to the record set's in one pass; a row it gives that the
    // record set no longer holds is passed over, and a row it cannot give is read by its key.
    const std::vector<int> &places = chosen.places;
    Statement rows(connection_, rowsText(chosen.names.join(QLatin1String(", "))));
    rows.bindAll(source_.values);
    constexpr int keyAt = 0;
    // Where a row the query gives stands in the record set; needed only when the two part ways,
    // so an ordinary walk never builds it.
    std::vector<std::pair<qint64, int>> positions;
    const auto passedOver = [&](qint64 key) {
        if (positions.empty()) {
            positions.reserve(keys_.size());
            for (size_t i = 0; i < keys_.size(); ++i)
                positions.emplace_back(keys_[i], int(i));
            std::sort(positions.begin(), positions.end());
        }
        const auto at = std::lower_bound(positions.begin(), positions.end(), std::make_pair(key, -1));
        return at == positions.end() || at->first != key || at->second < position_ || movedKeys_.contains(key);
    };
    bool more = rows.step();
    QVariantList values(columns_.size());
    for (; hasCurrent(); moveNext()) {
        const qint64 key = keys_[size_t(position_)];
        walkedRow_ = nullptr;
        if (!movedKeys_.contains(key)) {
            while (more && rows.int64(keyAt) != key && passedOver(rows.int64(keyAt)))
                more = rows.step();
            if (more && rows.int64(keyAt) == key) {
                for (size_t c = 0; c < places.size(); ++c)
                    rows.readInto(int(c), values[places[c]]);
                walkedRow_ = &values;
                more = rows.step();
            }
        }
        visit();
    }
}

// Whatever follows the record set hears of a walk once, when it ends, however it ends; the
// signals are sent once the walk's blocker is gone.
void DataControl::endWalk(bool rowsReadAgain)
{
    walkedRow_ = nullptr;
    if (rowsReadAgain)
        emit rowsReset();
    emit currentChanged();
}

// The key first, then the columns asked for, each read into its place in the row.
WalkedColumns DataControl::walkedColumns(const QStringList &columns) const
{
    WalkedColumns chosen{{connection_.quoted(keyColumn_)}, {columnAt(keyColumn_)}, columns_.size()};
    for (const QString &column : columns) {
        if (const int at = columnAt(column); at >= 0 && std::find(chosen.places.begin(), chosen.places.end(), at) == chosen.places.end()) {
            chosen.places.push_back(at);
            chosen.names.append(connection_.quoted(columns_.at(at)));
        }
    }
    return chosen;
}

bool DataControl::findFirst(const QString &criteria, const QVariantList &values)
{
    learnTable();
    textkeys::bringUpToDate(connection_);
    if (pages_) {
        const int found = pages_->firstMatch(criteria, values);
        noMatch_ = found < 0;
        if (!noMatch_)
            setPosition(found);
        return !noMatch_;
    }
    int found = firstMovedMatch(criteria, values);
    // For every row not added or edited since the refresh the query's order is the record set's,
    // so the first of those it gives is the first of them in the record set; rows it gives that
    // the record set does not hold (added elsewhere meanwhile) are passed over.
    Statement statement(connection_, rowsText(connection_.quoted(keyColumn_), criteria));
    statement.bindAll(source_.values + values);
    while (statement.step()) {
        const qint64 key = statement.int64(0);
        const int at = movedKeys_.contains(key) ? -1 : positionOf(key);
        if (at < 0)
            continue;
        if (found < 0 || at < found)
            found = at;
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
    Statement statement(connection_, QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? AND (%3)")
                                               .arg(connection_.quoted(table_), connection_.quoted(keyColumn_), criteria));
    for (const qint64 key : movedKeys_) {
        statement.reset();
        statement.bindAll(QVariantList{key} + values);
        const int at = positionOf(key);
        if ((first < 0 || at < first) && statement.step())
            first = at;
    }
    return first;
}

void DataControl::addNew()
{
    learnTable();
    pendingKey_ = connection_.nextKey(table_, keyColumn_);
    editState_ = EditState::Adding;
    emit currentChanged();
}

void DataControl::edit()
{
    if (!hasCurrent())
        refuse(QCoreApplication::translate("lw::store", "There is no current record to edit."));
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
        refuse(QCoreApplication::translate("lw::store", "There is no addition or edit to save."));
    store(values, shown);
    const bool added = editState_ == EditState::Adding;
    const qint64 saved = added ? pendingKey_ : keyAt(position_);
    editState_ = EditState::None;
    if (pages_) {
        placeSavedRow(saved, added);
        return;
    }
    cache_.forget(saved);
    if (const std::optional<int> place = sortedPlaceOf(saved)) {
        // The saved row takes its sorted place, so the letter jumps and a walk find it there.
        if (!added)
            keys_.erase(keys_.begin() + position_);
        position_ = std::clamp(*place, 0, int(keys_.size()));
        keys_.insert(keys_.begin() + position_, saved);
        movedKeys_.remove(saved);
        standsOnGap_ = false;
        emit rowsReset();
    } else if (added) {
        // No longer among the rows the list selects: it stays in sight where it was saved.
        movedKeys_.insert(saved);
        keys_.push_back(saved);
        position_ = int(keys_.size()) - 1;
        standsOnGap_ = false;
        emit rowAppended(position_);
    } else {
        movedKeys_.insert(saved);
        emit rowChanged(position_);
    }
    emit currentChanged();
}

void DataControl::placeSavedRow(qint64 saved, bool added)
{
    int place = 0;
    const KeysetPages::Saved outcome = pages_->saved(saved, added, position_, place);
    position_ = place;
    standsOnGap_ = false;
    if (outcome == KeysetPages::Saved::Sorted)
        emit rowsReset();
    else if (outcome == KeysetPages::Saved::KeptAtEnd)
        emit rowAppended(position_);
    else
        emit rowChanged(position_);
    emit currentChanged();
}

std::optional<int> DataControl::sortedPlaceOf(qint64 key) const
{
    const QString keyColumn = connection_.quoted(keyColumn_);
    const QString order = source_.order.isEmpty() ? keyColumn : source_.order;
    // A sort of several columns has no single value to compare with.
    if (order.contains(QLatin1Char(',')))
        return std::nullopt;
    Statement own(connection_, rowsText(order, QStringLiteral("%1 = ?").arg(keyColumn)));
    own.bindAll(source_.values + QVariantList{key});
    if (!own.step() || own.value(0).isNull())
        return std::nullopt;
    const QVariant sortsBy = own.value(0);
    QString before = QStringLiteral("SELECT count(*) FROM %1 WHERE (%2 < ? OR (%2 = ? AND %3 < ?))")
                         .arg(connection_.quoted(table_), order, keyColumn);
    if (!source_.condition.isEmpty())
        before += QStringLiteral(" AND (%1)").arg(source_.condition);
    Statement count(connection_, before);
    count.bindAll(QVariantList{sortsBy, sortsBy, key} + source_.values);
    return count.step() ? std::optional(int(count.int64(0))) : std::nullopt;
}

void DataControl::store(const QVariantMap &values, const QVariantMap &shown)
{
    QVariantMap row; // by the table's own column names, which the refusal sentences use
    for (auto it = values.begin(); it != values.end(); ++it) {
        const int index = columnAt(it.key());
        // A table made without one of its columns cannot keep what was typed for it, and a save
        // that quietly left it out would pass for one that kept everything.
        if (index < 0 && !it.value().toString().isEmpty())
            refuse(QCoreApplication::translate("lw::store", "%1 cannot be stored: the table %2 in the database has no column %3. Nothing was saved.")
                       .arg(fieldNameForUser(table_, it.key()), table_, it.key()));
        if (index < 0 || columns_.at(index) == keyColumn_)
            continue;
        row.insert(columns_.at(index), storable(it.value(), numberColumns_.contains(index)));
    }

    linkTypedCategory(row);
    if (editState_ == EditState::Adding) {
        pendingKey_ = insertRow(connection_, table_, keyColumn_, withTextKeys(row));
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
    changes += categoryKeyChanges(row);
    const qint64 key = keyAt(position_);
    const WriteOutcome outcome = editWriter_ ? editWriter_(key, changes) : updateIfUnchanged(connection_, table_, keyColumn_, key, changes);
    // A changed name loses its derived texts to the file's trigger; they are made again from
    // the row as the file now holds it, whatever other desks stored in it meanwhile.
    textkeys::bringUpToDate(connection_);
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
    if (pages_)
        pages_->changed(position_);
    else
        cache_.forget(keys_[size_t(position_)]);
    emit rowChanged(position_);
    emit currentChanged();
}

// A category typed into a title in another letter case than the category's own, outside A to Z,
// is stored in the category's spelling, which the store's link to the category can hold.
void DataControl::linkTypedCategory(QVariantMap &row) const
{
    // The row is keyed by the table's own spelling of its columns, which on a server is in small letters.
    const int category = columnAt(QStringLiteral("CatDesc"));
    if (table_.compare(QLatin1String("Tit"), Qt::CaseInsensitive) != 0 || category < 0 || !row.contains(columns_.at(category)))
        return;
    const QString column = columns_.at(category);
    textkeys::bringUpToDate(connection_);
    row.insert(column, textkeys::linkedCategoryDescription(connection_, row.value(column).toString()));
}

// A new row is stored with its derived texts in the same statement.
QVariantMap DataControl::withTextKeys(QVariantMap row) const
{
    // An engine that sorts by the collation the library records makes them itself.
    if (connection_.capabilities().serverSortLanguage)
        return row;
    const QVariantMap derived = textkeys::derivedColumns(table_, row);
    for (auto it = derived.begin(); it != derived.end(); ++it) {
        if (columnAt(it.key()) >= 0)
            row.insert(it.key(), it.value());
    }
    return row;
}

// A category's folded name is what keeps it unique, so a new description is stored with its
// folded name and sort key in the one statement; other tables' keys follow after the write.
QVector<ColumnChange> DataControl::categoryKeyChanges(const QVariantMap &row) const
{
    QVector<ColumnChange> changes;
    if (connection_.capabilities().serverSortLanguage || table_ != QLatin1String("Cat") || !row.contains(QStringLiteral("CatDesc")))
        return changes;
    const QVariantMap derived = textkeys::derivedColumns(table_, row);
    for (auto it = derived.begin(); it != derived.end(); ++it) {
        const QVariant before = field(it.key());
        if (columnAt(it.key()) >= 0 && before != it.value())
            changes.append({it.key(), before, it.value()});
    }
    return changes;
}

void DataControl::deleteCurrent()
{
    if (!hasCurrent())
        refuse(QCoreApplication::translate("lw::store", "There is no current record to delete."));
    const qint64 key = keyAt(position_);
    // While the whole file is being checked, a delete standing on its own is a transaction, so
    // that the check steps aside until it is done.
    std::optional<Transaction> own;
    if (passWriteGate(connection_) && sqlite3_get_autocommit(connection_.file().handle()))
        own.emplace(connection_);
    Statement statement(connection_, QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(connection_.quoted(table_), connection_.quoted(keyColumn_)));
    statement.bind(1, key);
    statement.run();
    if (own)
        own->commit();

    const int removedAt = position_;
    emit rowAboutToBeRemoved(removedAt);
    if (pages_) {
        pages_->removed(removedAt);
    } else {
        keys_.erase(keys_.begin() + removedAt);
        movedKeys_.remove(key);
        cache_.forget(key);
    }
    standsOnGap_ = true;
    editState_ = EditState::None;
    emit rowRemoved(removedAt);
    emit currentChanged();
}

const QVariantList &DataControl::rowValues(int row) const
{
    if (walkedRow_ && row == position_)
        return *walkedRow_;
    return pages_ ? pages_->rowAt(row) : cache_.row(keys_, row);
}

// A scan rather than a table of positions: a find or a walk looks up a handful of keys, while
// a table of a million would be built again at every refresh.
int DataControl::positionOf(qint64 key) const
{
    if (pages_)
        return pages_->positionOf(key);
    const auto at = std::find(keys_.begin(), keys_.end(), key);
    return at == keys_.end() ? -1 : int(at - keys_.begin());
}

qint64 DataControl::keyAt(int row) const
{
    if (pages_)
        return pages_->keyAt(row);
    return row >= 0 && row < recordCount() ? keys_[size_t(row)] : 0;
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
    return currentValueAt(columnAt(column));
}

const QVariant &DataControl::currentValueAt(int index) const
{
    static const QVariant none;
    if (!hasCurrent())
        return none;
    const QVariantList &values = rowValues(position_);
    return index < 0 || index >= values.size() ? none : values.at(index);
}

QVariant DataControl::valueAt(int row, const QString &column) const
{
    if (row < 0 || row >= recordCount())
        return {};
    const int index = columnAt(column);
    const QVariantList &values = rowValues(row);
    return index < 0 || index >= values.size() ? QVariant() : values.at(index);
}

} // namespace lw::store
