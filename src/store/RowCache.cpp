/*
 * Serves rows by key from a hash and, on a miss, reads the block starting there in one statement.
 * setStatement must come before the first row call. A returned reference holds only until the
 * cache next changes.
 */
#include "store/RowCache.h"

#include <QStringList>

namespace lw::store {

namespace {
constexpr int CachedRowsLimit = 4096;
}

QString RowCache::keyPlaces()
{
    return QStringList(RowsPerFetch, QStringLiteral("?")).join(QLatin1String(", "));
}

void RowCache::setStatement(std::unique_ptr<Statement> rowsByKeys, int keyColumn)
{
    rowsByKeys_ = std::move(rowsByKeys);
    keyColumn_ = keyColumn;
    cache_.clear();
}

const QVariantList &RowCache::row(const std::vector<qint64> &keys, int row)
{
    const qint64 key = keys[size_t(row)];
    const auto cached = cache_.constFind(key);
    if (cached != cache_.constEnd())
        return *cached;
    fetchFrom(keys, row);
    return cache_[key];
}

void RowCache::fetchFrom(const std::vector<qint64> &keys, int row)
{
    // Emptied before any insert, so this block stays whole: 4065 cached rows plus 32 pass the
    // limit of 4096.
    if (cache_.size() + RowsPerFetch > CachedRowsLimit)
        cache_.clear();
    rowsByKeys_->reset();
    const size_t end = std::min(keys.size(), size_t(row) + RowsPerFetch);
    int bound = 0;
    for (size_t r = size_t(row); r < end; ++r) {
        if (cache_.contains(keys[r]))
            continue;
        rowsByKeys_->bind(++bound, keys[r]);
        // The empty entry keeps a row no longer on file from being asked for again, and a repeated
        // key from being bound twice.
        cache_.insert(keys[r], {});
    }
    while (rowsByKeys_->step()) {
        QVariantList values;
        values.reserve(rowsByKeys_->columnCount());
        for (int c = 0; c < rowsByKeys_->columnCount(); ++c)
            values.append(rowsByKeys_->value(c));
        cache_.insert(rowsByKeys_->int64(keyColumn_), std::move(values));
    }
    rowsByKeys_->reset();
}

} // namespace lw::store
