#pragma once

#include "store/Connection.h"

#include <QHash>
#include <QStringList>
#include <QVariantList>

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace lw::store {

// The columns a walk over a list reads, each with its place in a row as SELECT * gives it; a walk
// that names none reads every column.
struct WalkedColumns {
    QStringList names; // as the engine spells them
    std::vector<int> places;
    qsizetype width = 0; // the columns of the whole row
};

// The rows of a long list as a view shows them, read a block at a time in the list's order:
// the number of rows first, then each block from where a neighbouring block ends (after the sort
// value and key of its last row, which an index on the two finds at once), or by its place when
// the view jumps there. Nothing is read of rows the view never shows, so opening a list of a
// million rows costs about what opening a list of a hundred does.
//
// The list is what the store holds when a block is read: rows other desks add or delete show as
// the blocks are read again. A row saved here that the list no longer selects is kept in sight
// where it was saved, until the list is read anew.
class KeysetPages {
public:
    static constexpr int BlockRows = 32;

    struct Source {
        QString table; // as the engine spells them
        QString key;
        QString order; // one sort column, or empty for the order of the key
        QString condition; // empty: every row
        QVariantList values;
        QString counted; // the rows' number from counts the store keeps, when it has them
        QString countedBefore; // the rows before a group of sort values, as RecordSource says
        QString columns = QStringLiteral("*"); // those read of each row
    };
    struct Row {
        qint64 key = 0;
        QVariant sortsBy;
        QVariantList values; // the source's columns, as SELECT gives them
    };

    explicit KeysetPages(const Connection &connection);

    // Counts the rows anew; every block and kept row is forgotten.
    void reset(Source source);
    int count() const { return liveCount_ + int(kept_.size()); }
    qint64 keyAt(int row);
    // Empty for a row beyond those the store now holds.
    const QVariantList &rowAt(int row);
    // Where the list shows the row of the key; -1 when it does not select it.
    int positionOf(qint64 key);
    // The first row in the list's order that meets the criteria; -1 when none does.
    int firstMatch(const QString &criteria, const QVariantList &values);

    // How a saved row stands in the list.
    enum class Saved { Sorted, KeptInPlace, KeptAtEnd };
    // After the row of the key was stored here (added, or edited at `row`): it takes its sorted
    // place when the list selects it, else it is kept in sight. `place` receives where it is.
    Saved saved(qint64 key, bool added, int row, int &place);
    // After another operation here changed the row: it is read again, and stays where it is
    // shown even when the list would no longer select it there.
    void changed(int row);
    // After the row was deleted here.
    void removed(int row);

    // The rows from one on, read forward in one pass of the list's query.
    using Columns = WalkedColumns;
    class Walk {
    public:
        Walk(KeysetPages &pages, int from, Columns columns = {});
        ~Walk();
        // The values of the row, asked for in rising order from the first; null for a row the
        // store no longer gives. A walk over some columns leaves the others' places empty.
        const QVariantList *rowAt(int row);

    private:
        KeysetPages &pages_;
        Columns columns_;
        std::unique_ptr<Statement> forward_;
        int skip_ = 0; // rows of the pass before the first asked for
        Row current_;
    };

private:
    struct Query {
        QString where;
        QVariantList values;
    };
    // The source's condition, the kept rows left out, and what else is asked.
    Query where(const QString &more = {}, const QVariantList &moreValues = {}) const;
    QString selected() const;
    QString ascending() const;
    QString descending() const;
    // "(sort, key) < (?, ?)" and its values, for the rows before or after the given one.
    Query beside(const Row &row, const QString &comparison) const;
    std::vector<Row> read(const Query &query, const QString &order, int limit, int offset) const;
    static Row rowOf(const Statement &statement);
    const Row *liveRow(int live);
    std::vector<Row> readBlock(int block);
    std::optional<std::vector<Row>> readAroundFound(int first, int wanted) const;
    // Where the live row is shown, kept as the row last found.
    int foundAt(const Row &row);
    int liveCountBefore(const Row &row);
    // From the counts a file keeps by group of sort values: nothing when it keeps none, or none
    // for this row's value.
    std::optional<int> liveCountBeforeByGroups(const Row &row) const;
    // Whether the row sorts before the middle of the list.
    bool inFirstHalf(const Row &row);
    int liveIndex(int row) const;
    int shownAt(int live) const;
    int keptAt(int row) const;
    const Row &keptRow(qint64 key);
    int countOf(const Query &query) const;
    void keep(int row, qint64 key);
    // Every row is read again when next shown.
    void forgetRows();
    // Moves the kept rows shown at or after `from` by `by` places.
    void shiftKept(int from, int by);

    const Connection &connection_;
    Source source_;
    int liveCount_ = 0;
    std::map<int, std::vector<Row>> blocks_;
    std::vector<std::pair<int, qint64>> kept_; // by the place shown, rising
    QHash<qint64, Row> keptRows_;
    std::optional<Row> middle_; // the row in the middle of the list, once asked for
    // The live row last found by a look-up, at its live place: the block around it is read from
    // it through the index, as a block beside one already read is.
    std::optional<std::pair<int, Row>> found_;
    Row none_;
};

} // namespace lw::store
