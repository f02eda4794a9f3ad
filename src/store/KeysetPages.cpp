/*
 * Serves the rows of a sorted list by their place, reading blocks on demand instead of the whole
 * list. The places shown mix live rows, which the source's query selects, with kept rows, pinned
 * where the user last saw them although the query would drop or move them. Queries for live rows
 * leave the kept ones out, and liveIndex() and shownAt() translate between the two numberings.
 * reset() comes first and sets the source and the live count; after a write, saved(), removed() or
 * changed() must bring count, kept places and cached rows back in step. A Walk reads onward from
 * one place with a single statement.
 */
#include "store/KeysetPages.h"

#include <QStringList>

#include <algorithm>

namespace lw::store {

namespace {

// Blocks kept at most: some 4,000 rows, a hundred screens back and forth.
constexpr int BlocksKept = 128;

// A count of 3 gives "?, ?, ?".
QString placeholders(qsizetype count)
{
    return QStringList(count, QStringLiteral("?")).join(QLatin1String(", "));
}

} // namespace

KeysetPages::KeysetPages(const Connection &connection) : connection_(connection)
{
}

void KeysetPages::reset(Source source)
{
    source_ = std::move(source);
    blocks_.clear();
    // Emptied before the count below, because where() leaves out the keys in kept_.
    kept_.clear();
    keptRows_.clear();
    middle_.reset();
    if (source_.counted.isEmpty()) {
        liveCount_ = countOf(where());
    } else {
        Statement counted(connection_, source_.counted);
        liveCount_ = counted.step() ? int(counted.int64(0)) : 0;
    }
}

// The values are appended in the order their placeholders appear: the source's condition, the kept
// keys, then the extra condition. Binding is by position, so the two orders must stay alike. With
// keys 7 and 9 kept, the middle part reads "key NOT IN (?, ?)".
KeysetPages::Query KeysetPages::where(const QString &more, const QVariantList &moreValues) const
{
    QStringList conditions;
    Query query;
    if (!source_.condition.isEmpty()) {
        // The brackets keep an OR inside the condition from reaching past the AND that joins the
        // parts.
        conditions.append(QLatin1Char('(') + source_.condition + QLatin1Char(')'));
        query.values += source_.values;
    }
    if (!kept_.empty()) {
        conditions.append(QStringLiteral("%1 NOT IN (%2)").arg(source_.key, placeholders(qsizetype(kept_.size()))));
        for (const auto &[place, key] : kept_)
            query.values.append(key);
    }
    if (!more.isEmpty()) {
        conditions.append(QLatin1Char('(') + more + QLatin1Char(')'));
        query.values += moreValues;
    }
    query.where = conditions.isEmpty() ? QString() : QStringLiteral(" WHERE ") + conditions.join(QLatin1String(" AND "));
    return query;
}

// Puts the key in column 0 and the sort value in column 1, where rowOf() expects them. A list
// without a sort column takes the key for both, so the positions do not change.
QString KeysetPages::selected() const
{
    const QString sortsBy = source_.order.isEmpty() ? source_.key : source_.order;
    return QStringLiteral("SELECT %1, %2, * FROM %3").arg(source_.key, sortsBy, source_.table);
}

// The key comes last to settle equal sort values. Without it their order could differ from one
// query to the next, and blocks would repeat or miss rows.
QString KeysetPages::ascending() const
{
    return source_.order.isEmpty() ? source_.key : source_.order + QStringLiteral(", ") + source_.key;
}

// Has to be the exact reverse of ascending(), key included, since rows read this way are turned
// round and put beside rows read forwards.
QString KeysetPages::descending() const
{
    return source_.order.isEmpty() ? source_.key + QStringLiteral(" DESC")
                                   : source_.order + QStringLiteral(" DESC, ") + source_.key + QStringLiteral(" DESC");
}

// Only a row with a sort value has a place an index can seek; callers read the others by place.
KeysetPages::Query KeysetPages::beside(const Row &row, const QString &comparison) const
{
    if (source_.order.isEmpty())
        return where(QStringLiteral("%1 %2 ?").arg(source_.key, comparison), {row.key});
    // The pair is compared as a whole: after ('B', 5) come ('B', 6) and ('C', 1). A NULL sort
    // value makes the comparison NULL, and the row drops out.
    return where(QStringLiteral("(%1, %2) %3 (?, ?)").arg(source_.order, source_.key, comparison), {row.sortsBy, row.key});
}

KeysetPages::Row KeysetPages::rowOf(const Statement &statement)
{
    Row row{statement.int64(0), statement.value(1), {}};
    row.values.reserve(statement.columnCount() - 2);
    // The first two columns are the helpers added by selected(); the values handed out begin with
    // the table's own first column.
    for (int c = 2; c < statement.columnCount(); ++c)
        row.values.append(statement.value(c));
    return row;
}

// With an offset, order must be ascending() or descending() as given, since the text decides the
// direction of the seek. Rows come back in that order, and fewer than limit at the end of the
// list.
std::vector<KeysetPages::Row> KeysetPages::read(const Query &query, const QString &order, int limit, int offset) const
{
    // Far into the list, the row the block begins with is found first by its sort value and key
    // alone, which the index on the two holds: a server then passes over the rows before it in
    // the index without fetching each of them from the table. The block is read on from there,
    // and by place as before when that row has no sort value or the rows from it fall short.
    if (offset > 0) {
        const QString sortsBy = source_.order.isEmpty() ? source_.key : source_.order;
        Statement edge(connection_, QStringLiteral("SELECT %1, %2 FROM %3").arg(source_.key, sortsBy, source_.table) + query.where
                                        + QStringLiteral(" ORDER BY ") + order + QStringLiteral(" LIMIT 1 OFFSET ?"));
        edge.bindAll(query.values + QVariantList{offset});
        // No row at this offset means the place lies past the end, so there is nothing to read.
        if (!edge.step())
            return {};
        const Row first{edge.int64(0), edge.value(1), {}};
        if (!first.sortsBy.isNull()) {
            // The comparison includes the edge row itself, which is the first row of the block.
            const QString comparison = order == ascending() ? QStringLiteral(">=") : QStringLiteral("<=");
            const QString from = source_.order.isEmpty() ? QStringLiteral("%1 %2 ?").arg(source_.key, comparison)
                                                         : QStringLiteral("(%1, %2) %3 (?, ?)").arg(source_.order, source_.key, comparison);
            const QVariantList fromValues = source_.order.isEmpty() ? QVariantList{first.key} : QVariantList{first.sortsBy, first.key};
            Query onward{(query.where.isEmpty() ? QStringLiteral(" WHERE ") : query.where + QStringLiteral(" AND ")) + from,
                         query.values + fromValues};
            // The offset is 0 this time, so the call goes no deeper than one level.
            std::vector<Row> rows = read(onward, order, limit, 0);
            if (int(rows.size()) == limit)
                return rows;
        }
    }
    Statement statement(connection_, selected() + query.where + QStringLiteral(" ORDER BY ") + order + QStringLiteral(" LIMIT ? OFFSET ?"));
    statement.bindAll(query.values + QVariantList{limit, offset});
    std::vector<Row> rows;
    while (statement.step())
        rows.push_back(rowOf(statement));
    return rows;
}

int KeysetPages::countOf(const Query &query) const
{
    Statement statement(connection_, QStringLiteral("SELECT count(*) FROM ") + source_.table + query.where);
    statement.bindAll(query.values);
    return statement.step() ? int(statement.int64(0)) : 0;
}

// Gives the rows of one block in ascending order, trying the block before, then the block after,
// and last a read by place.
std::vector<KeysetPages::Row> KeysetPages::readBlock(int block)
{
    // The whole cache goes at once, and with it every row that a pointer from liveRow() refers to.
    if (int(blocks_.size()) >= BlocksKept)
        blocks_.clear();
    const int first = block * BlockRows;
    // The last block may be short: with blocks of 32 and 70 live rows, block 2 starts at 64 and
    // wants 6. Zero or less means the block lies past the end.
    const int wanted = std::min(first + BlockRows, liveCount_) - first;
    if (wanted <= 0)
        return {};
    const bool sorted = !source_.order.isEmpty();
    // Next to a block already read, the rows are sought from its edge. A read that gives fewer
    // rows than the place holds met rows without a sort value, which only a read by place finds.
    if (const auto before = blocks_.find(block - 1);
        before != blocks_.end() && int(before->second.size()) == BlockRows && !(sorted && before->second.back().sortsBy.isNull())) {
        // The block before must be full, for only then is its last row the direct neighbour of
        // this block's first.
        std::vector<Row> rows = read(beside(before->second.back(), QStringLiteral(">")), ascending(), wanted, 0);
        if (int(rows.size()) == wanted)
            return rows;
    }
    if (const auto after = blocks_.find(block + 1);
        after != blocks_.end() && !after->second.empty() && !(sorted && after->second.front().sortsBy.isNull())) {
        // Read downwards so that the limit takes the rows nearest to the edge; they are then
        // reversed into list order.
        std::vector<Row> rows = read(beside(after->second.front(), QStringLiteral("<")), descending(), wanted, 0);
        if (int(rows.size()) == wanted) {
            std::reverse(rows.begin(), rows.end());
            return rows;
        }
    }
    // A jump: counted from the nearer end, so that no read passes over more than half the list.
    if (first <= liveCount_ / 2)
        return read(where(), ascending(), wanted, first);
    // The offset counts from the end: with 100 live rows, first 64 and wanted 32, it passes over
    // the last 4.
    std::vector<Row> rows = read(where(), descending(), wanted, liveCount_ - first - wanted);
    std::reverse(rows.begin(), rows.end());
    return rows;
}

// The pointer refers into the cache and holds only until blocks_ is next cleared. It is null when
// the block came back shorter than liveCount_ promised.
const KeysetPages::Row *KeysetPages::liveRow(int live)
{
    const int block = live / BlockRows;
    auto at = blocks_.find(block);
    if (at == blocks_.end()) {
        std::vector<Row> rows = readBlock(block);
        at = blocks_.emplace(block, std::move(rows)).first;
    }
    const size_t inBlock = size_t(live % BlockRows);
    return inBlock < at->second.size() ? &at->second[inBlock] : nullptr;
}

// Returns the index within kept_, not a place, or -1 when the row shown there is live.
int KeysetPages::keptAt(int row) const
{
    const auto at = std::find_if(kept_.begin(), kept_.end(), [&](const auto &kept) { return kept.first == row; });
    return at == kept_.end() ? -1 : int(at - kept_.begin());
}

// Takes off the kept rows above: with kept places 2 and 5, row 6 is live row 4.
int KeysetPages::liveIndex(int row) const
{
    return row - int(std::count_if(kept_.begin(), kept_.end(), [&](const auto &kept) { return kept.first < row; }));
}

// The reverse of liveIndex(). With kept places 2 and 5, live row 4 first moves to 5, which then
// meets the kept row at 5 and moves on to 6. This needs kept_ sorted by place.
int KeysetPages::shownAt(int live) const
{
    int row = live;
    for (const auto &[place, key] : kept_) {
        if (place > row)
            break;
        ++row;
    }
    return row;
}

// Read by key alone, without the source's condition, which the row may no longer meet. A row no
// longer on file is remembered with its key and no values.
const KeysetPages::Row &KeysetPages::keptRow(qint64 key)
{
    auto at = keptRows_.find(key);
    if (at == keptRows_.end()) {
        Statement statement(connection_, selected() + QStringLiteral(" WHERE %1 = ?").arg(source_.key));
        statement.bind(1, key);
        at = keptRows_.insert(key, statement.step() ? rowOf(statement) : Row{key, {}, {}});
    }
    return *at;
}

// Returns 0 for a place outside the list and for a live row that could not be read.
qint64 KeysetPages::keyAt(int row)
{
    if (row < 0 || row >= count())
        return 0;
    if (const int kept = keptAt(row); kept >= 0)
        return kept_[size_t(kept)].second;
    const Row *live = liveRow(liveIndex(row));
    return live ? live->key : 0;
}

const QVariantList &KeysetPages::rowAt(int row)
{
    if (row < 0 || row >= count())
        return none_.values;
    if (const int kept = keptAt(row); kept >= 0)
        return keptRow(kept_[size_t(kept)].second).values;
    const Row *live = liveRow(liveIndex(row));
    return live ? live->values : none_.values;
}

// Counted through the index on the sort column, from whichever end of the list is nearer: a
// range of the index costs its length, the comparison of a sort value and key one at every entry.
int KeysetPages::liveCountBefore(const Row &row)
{
    if (source_.order.isEmpty())
        return countOf(where(QStringLiteral("%1 < ?").arg(source_.key), {row.key}));
    // A file's engine sorts rows without a sort value first, a server last.
    const QString withoutSort = source_.order + QStringLiteral(" IS NULL");
    if (row.sortsBy.isNull()) {
        // On a server, all rows with a sort value come before this one, as do the rows without one
        // that have a smaller key. In a file only the latter do.
        const QString nullsBefore = connection_.isServer() ? QStringLiteral("%1 IS NOT NULL OR (%1 IS NULL AND %2 < ?)")
                                                           : QStringLiteral("%1 IS NULL AND %2 < ?");
        return countOf(where(nullsBefore.arg(source_.order, source_.key), {row.key}));
    }
    // Equal sort values are counted apart by key, so that the rest is a plain range on the sort
    // column.
    const QString alike = QStringLiteral("%1 = ? AND %2 %3 ?");
    if (inFirstHalf(row)) {
        return countOf(where(source_.order + QStringLiteral(" < ?"), {row.sortsBy}))
            + countOf(where(alike.arg(source_.order, source_.key, QStringLiteral("<")), {row.sortsBy, row.key}))
            + (connection_.isServer() ? 0 : countOf(where(withoutSort)));
    }
    const int after = countOf(where(source_.order + QStringLiteral(" > ?"), {row.sortsBy}))
        + countOf(where(alike.arg(source_.order, source_.key, QStringLiteral(">")), {row.sortsBy, row.key}))
        + (connection_.isServer() ? countOf(where(withoutSort)) : 0);
    // Takes the row itself off as well: with 10 live rows and 3 after it, 6 come before. This
    // holds only if liveCount_ already includes the row.
    return liveCount_ - 1 - after;
}

// Only chooses the end to count from. The middle row is remembered until reset(), and one that has
// since shifted costs time but does not change the place found.
bool KeysetPages::inFirstHalf(const Row &row)
{
    if (!middle_) {
        const std::vector<Row> middle = read(where(), ascending(), 1, liveCount_ / 2);
        middle_ = middle.empty() ? Row{} : middle.front();
    }
    if (middle_->sortsBy.isNull())
        return true;
    // The engine makes the comparison, so that text is ordered by the same rules as in the list.
    Statement before(connection_, QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? AND (%3, %2) < (?, ?)")
                                      .arg(source_.table, source_.key, source_.order));
    before.bindAll({row.key, middle_->sortsBy, middle_->key});
    return before.step();
}

int KeysetPages::positionOf(qint64 key)
{
    for (const auto &[place, keptKey] : kept_) {
        if (keptKey == key)
            return place;
    }
    // Searched within the source's condition, so a row the list does not select gives -1. One row
    // at most can match, and the order does not matter.
    const std::vector<Row> own = read(where(QStringLiteral("%1 = ?").arg(source_.key), {key}), source_.key, 1, 0);
    return own.empty() ? -1 : shownAt(liveCountBefore(own.front()));
}

int KeysetPages::firstMatch(const QString &criteria, const QVariantList &values)
{
    // A kept row is judged by itself, where it is shown.
    int found = -1;
    // kept_ is sorted by place, so the first kept row that matches is also the topmost one.
    for (const auto &[place, key] : kept_) {
        Statement statement(connection_, QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? AND (%3)").arg(source_.table, source_.key, criteria));
        statement.bindAll(QVariantList{key} + values);
        if (statement.step()) {
            found = place;
            break;
        }
    }
    const std::vector<Row> first = read(where(criteria, values), ascending(), 1, 0);
    if (!first.empty()) {
        const int place = shownAt(liveCountBefore(first.front()));
        if (found < 0 || place < found)
            found = place;
    }
    return found;
}

// Keeps kept_ sorted by place. The caller must have freed this place first, and the cached values
// are dropped so that the saved ones are read.
void KeysetPages::keep(int row, qint64 key)
{
    const auto at = std::lower_bound(kept_.begin(), kept_.end(), std::make_pair(row, qint64(0)),
                                     [](const auto &a, const auto &b) { return a.first < b.first; });
    kept_.insert(at, {row, key});
    keptRows_.remove(key);
}

// To be called after the write, with row as the place an existing row was shown at; row is not
// used for an added one. The row is taken out of the list first and then put in again, sorted or
// kept, and place tells where it ended up.
KeysetPages::Saved KeysetPages::saved(qint64 key, bool added, int row, int &place)
{
    forgetRows();
    bool wasLive = false;
    if (!added) {
        // It leaves the place it had, kept or among the live rows.
        const auto kept = std::find_if(kept_.begin(), kept_.end(), [&](const auto &k) { return k.second == key; });
        wasLive = kept == kept_.end();
        if (!wasLive)
            kept_.erase(kept);
        // The kept rows below close the gap, as if the row had been removed.
        shiftKept(row + 1, -1);
    }
    // The live rows as the store now holds them, should it select the row.
    const int liveWithout = liveCount_ - (wasLive ? 1 : 0);
    // Counts the row as selected for now, because positionOf() may count from the end of the list
    // and needs a total that includes it. It is put back below if the row is not found.
    liveCount_ = liveWithout + 1;
    place = positionOf(key);
    if (place >= 0) {
        shiftKept(place, 1);
        return Saved::Sorted;
    }
    // No longer among the rows the list selects: it stays in sight where it was saved.
    liveCount_ = liveWithout;
    if (added) {
        place = count();
        keep(place, key);
        return Saved::KeptAtEnd;
    }
    // The gap closed above is opened again: saving row 5 takes a kept row from 8 to 7 and back to
    // 8.
    place = row;
    shiftKept(row, 1);
    keep(row, key);
    return Saved::KeptInPlace;
}

// keptAt() has to be asked before the places move, as it decides whether a kept or a live row
// went.
void KeysetPages::removed(int row)
{
    forgetRows();
    if (const int kept = keptAt(row); kept >= 0)
        kept_.erase(kept_.begin() + kept);
    else
        --liveCount_;
    shiftKept(row + 1, -1);
}

// Moves all places from one point on by the same amount, which keeps kept_ sorted. When moving up,
// the place before that point must be empty already, or two rows would share it.
void KeysetPages::shiftKept(int from, int by)
{
    for (auto &[place, key] : kept_) {
        if (place >= from)
            place += by;
    }
}

// Keeps the row where it is shown, even if its new values would sort it elsewhere or drop it from
// the list.
void KeysetPages::changed(int row)
{
    if (const int kept = keptAt(row); kept >= 0) {
        keptRows_.remove(kept_[size_t(kept)].second);
        return;
    }
    const Row *live = liveRow(liveIndex(row));
    if (!live) {
        forgetRows();
        return;
    }
    // A copy, because forgetRows() destroys the row that live points to.
    const Row was = *live;
    forgetRows();
    const std::vector<Row> now = read(where(QStringLiteral("%1 = ?").arg(source_.key), {was.key}), source_.key, 1, 0);
    // One live row less and one kept row more leave the length of the list as it was, so no place
    // needs to shift.
    if (now.empty() || now.front().sortsBy != was.sortsBy) {
        --liveCount_;
        keep(row, was.key);
    }
}

// Drops only the values read; the kept places and the live count stay and are corrected by the
// callers.
void KeysetPages::forgetRows()
{
    blocks_.clear();
    keptRows_.clear();
}

KeysetPages::Walk::Walk(KeysetPages &pages, int from) : pages_(pages)
{
    const int live = pages.liveIndex(from);
    const Row *first = live < pages.liveCount_ ? pages.liveRow(live) : nullptr;
    QString sql = pages.selected();
    Query query = pages.where();
    // Starts at the row itself where it has a sort value to seek. Otherwise the statement begins
    // at the top of the list and rowAt() passes over the first skip_ rows.
    if (first && (pages.source_.order.isEmpty() || !first->sortsBy.isNull()))
        query = pages.beside(*first, QStringLiteral(">="));
    else
        skip_ = live;
    forward_ = std::make_unique<Statement>(pages.connection_, sql + query.where + QStringLiteral(" ORDER BY ") + pages.ascending());
    forward_->bindAll(query.values);
}

KeysetPages::Walk::~Walk() = default;

// Must be called for one row after the other, beginning with the from of the constructor, because
// each live row takes the next step of the statement whatever number is asked for. Kept rows take
// none. For a live row the pointer holds until the next live row is read; null means that no more
// rows came.
const QVariantList *KeysetPages::Walk::rowAt(int row)
{
    if (const int kept = pages_.keptAt(row); kept >= 0)
        return &pages_.keptRow(pages_.kept_[size_t(kept)].second).values;
    for (; skip_ > 0; --skip_) {
        if (!forward_->step())
            return nullptr;
    }
    if (!forward_->step())
        return nullptr;
    current_ = rowOf(*forward_);
    return &current_.values;
}

} // namespace lw::store
