#pragma once

#include "store/Connection.h"

#include <QHash>
#include <QVariantList>

#include <memory>
#include <vector>

namespace lw::store {

// The values of the rows a list has shown lately, by key. The rows that follow the one asked
// for are read with it, in one statement: a view then fills a screen with one visit to the
// engine per block of rows rather than one per row, each of which would take and release the
// file's lock.
class RowCache {
public:
    static constexpr int RowsPerFetch = 32;
    // "?, ?, ..." for the statement's key list; unused places stay NULL, which matches no row.
    static QString keyPlaces();

    // The statement reads rows by the keys bound to its RowsPerFetch places; the key is the
    // column at keyColumn of each row it gives.
    void setStatement(std::unique_ptr<Statement> rowsByKeys, int keyColumn);
    bool isReady() const { return rowsByKeys_ != nullptr; }

    // The values of keys[row], read with the rows after it when not known; a row no longer on
    // file reads as empty.
    const QVariantList &row(const std::vector<qint64> &keys, int row);
    void forget(qint64 key) { cache_.remove(key); }
    void clear() { cache_.clear(); }

private:
    void fetchFrom(const std::vector<qint64> &keys, int row);

    std::unique_ptr<Statement> rowsByKeys_;
    int keyColumn_ = 0;
    QHash<qint64, QVariantList> cache_;
};

} // namespace lw::store
