#pragma once

#include "store/GuardedWrite.h"
#include "store/KeysetPages.h"
#include "store/RecordSource.h"
#include "store/RowCache.h"
#include "store/RowList.h"
#include "store/Connection.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>
#include <vector>

namespace lw::store {

// A window's record source and its record set: the rows of one table that meet the source's
// condition, the keys of those rows in the source's order, and a current row. Row values are
// read by key when asked for and kept in a small cache, so a list of a million titles costs one
// pass over its keys. A record set that reads by screen (readByScreen) holds no keys at all: it
// counts its rows and reads those a view shows, so that a list's length costs nothing.
//
// Rows change only through addNew/edit + update and deleteCurrent; each write is one statement,
// so it is stored whole or not at all. A write the store refuses throws StoreError and leaves
// the record set as it was, the pending addition or edit included.
class DataControl : public RowList {
    Q_OBJECT
public:
    enum class EditState { None, Adding, Editing };

    explicit DataControl(const Connection &connection, QObject *parent = nullptr);
    ~DataControl() override;

    // Takes effect at refresh().
    void setRecordSource(RecordSource source);
    // From the next refresh on, the record set reads only the rows asked for and their count,
    // not every key (store/KeysetPages.h): it then lists what the store holds as its rows are
    // read, rows other desks added or deleted included, rather than the rows of its refresh.
    // For a source with at most one sort column.
    void readByScreen();
    const RecordSource &recordSource() const { return source_; }
    // Runs the record source again; the first row becomes current. A pending addition or edit is dropped.
    void refresh();
    // Runs the record source again after another desk changed its table, staying on the current
    // row while it is still listed. A pending addition or edit is kept, and the rows with it.
    void followChanges();

    bool bof() const;
    bool eof() const;
    bool hasCurrent() const;
    int recordCount() const override;
    int position() const { return hasCurrent() ? position_ : -1; }

    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    void moveTo(int row);
    // Makes current the row with this key; false, and the current row unchanged, when the record
    // set does not hold it.
    bool moveToKey(qint64 key);
    // Visits the current row and every row after it, and leaves the record set past its last row.
    // The rows are read forward in one pass of the source's own query, not a block at a time by
    // key. Whatever follows the current row (a grid, bound boxes) hears of it once, when the walk
    // ends, not at every row: a printout of a long list would otherwise spend its time redrawing.
    void walkToEnd(const std::function<void()> &visit);
    // The same, reading only these columns of each row (a printout's): any other column of the
    // walked rows is empty until the walk ends.
    void walkToEnd(const QStringList &columns, const std::function<void()> &visit);
    // Runs the record source again and visits each of its rows from the first, reading only these
    // columns: refresh() and a walk to the end in the one pass over the rows that a printout of the
    // whole list needs. A walk cut short by the visit still leaves every row in the record set.
    void walkAfresh(const QStringList &columns, const std::function<void()> &visit);

    // Makes current the first row, in the record set's order, that meets the criteria.
    // Leaves the current row where it was when none does.
    bool findFirst(const QString &criteria, const QVariantList &values = {});
    bool noMatch() const { return noMatch_; }

    // Begins a new row. Its key is assigned at once and can be read through field().
    void addNew();
    void edit();
    // Stores the pending new row, or the edited current row, with these column values. An edit
    // writes only the columns whose value differs from what was shown (`shown`, by column; the
    // row as read now where a column is missing), and only if the file still holds what was
    // shown for them; otherwise nothing is written, the current row is read again from the file
    // and StoreError says so. A new row gets its key from the store, which field() then shows.
    void update(const QVariantMap &values, const QVariantMap &shown = {});
    // Reads the current row again from the file, after another operation changed it.
    void reloadCurrent();
    void cancelUpdate();
    void deleteCurrent();
    // Writes an edit's changes (only what the user changed, each with what was shown) in place of
    // the guarded write of the one row, for a table whose edit carries on to other rows; it may
    // throw, and the edit is then still pending.
    using EditWriter = std::function<WriteOutcome(qint64 key, const QVector<ColumnChange> &changes)>;
    void setEditWriter(EditWriter writer) { editWriter_ = std::move(writer); }
    EditState editState() const { return editState_; }

    // The current row's value, or the pending new row's while adding; empty without a row.
    QVariant field(const QString &column) const;
    // The current row's value by the column's place in the rows (columnIndex), without a copy:
    // for a walk over many rows, where looking each column up by name would cost more than
    // reading it. A row being added is not current.
    const QVariant &currentValueAt(int index) const;
    // -1 for a column the table does not have.
    int columnIndex(const QString &column) const { return columnAt(column); }
    QVariant valueAt(int row, const QString &column) const override;
    qint64 keyAt(int row) const override;
    QStringList columns() const { return columns_; }
    QString tableName() const { return table_; }
    QString keyColumn() const { return keyColumn_; }

private:
    // The record source's rows, in the record set's order, that meet the criteria: their keys,
    // or every column.
    QString rowsText(const QString &columns, const QString &criteria = {}) const;
    int positionOf(qint64 key) const override;
    int firstMovedMatch(const QString &criteria, const QVariantList &values) const;
    void learnTable();
    int columnAt(const QString &column) const;
    WalkedColumns walkedColumns(const QStringList &columns) const;
    void endWalk(bool rowsReadAgain);
    // Forgets what was moved, cached or pending since the rows were last read.
    void startOver(int position);
    const QVariantList &rowValues(int row) const;
    void setPosition(int position);
    // Where the row of the key sorts among the source's rows; none when the source does not
    // select it or its place cannot be told.
    std::optional<int> sortedPlaceOf(qint64 key) const;
    void store(const QVariantMap &values, const QVariantMap &shown);
    // While reading by screen: the saved row takes its sorted place, or stays in sight.
    void placeSavedRow(qint64 saved, bool added);
    void linkTypedCategory(QVariantMap &row) const;
    QVariantMap withTextKeys(QVariantMap row) const;
    QVector<ColumnChange> categoryKeyChanges(const QVariantMap &row) const;

    const Connection &connection_;
    RecordSource source_;
    QString table_;
    QString keyColumn_;
    QStringList columns_;
    QHash<QString, int> columnIndex_; // by the table's spelling and in lower case
    QSet<int> numberColumns_; // a blank box is stored there as no value, not as ''

    std::vector<qint64> keys_;
    mutable std::unique_ptr<KeysetPages> pages_; // instead of the keys, when reading by screen
    QSet<qint64> movedKeys_; // added or edited since the refresh: no longer where the query sorts them
    int position_ = -1;
    bool standsOnGap_ = false; // after a delete: between rows, with no current row
    bool noMatch_ = false;
    EditState editState_ = EditState::None;
    qint64 pendingKey_ = 0;
    mutable RowCache cache_;
    const QVariantList *walkedRow_ = nullptr; // during a walk, the current row as the walk read it
    EditWriter editWriter_;
};

} // namespace lw::store
