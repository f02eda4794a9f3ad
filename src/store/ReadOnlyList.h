#pragma once

#include "store/RecordSource.h"
#include "store/RowCache.h"
#include "store/RowList.h"
#include "store/Connection.h"

#include <vector>

namespace lw::store {

// A list that is only shown: the keys of its rows are read in one pass at refresh, and the
// shown columns of a row only when a view asks for it, a block of rows at a time.
class ReadOnlyList : public RowList {
    Q_OBJECT
public:
    explicit ReadOnlyList(const Connection &connection, QObject *parent = nullptr);
    ~ReadOnlyList() override;

    void setSource(ListSource source);
    const ListSource &source() const { return source_; }
    void refresh();

    int recordCount() const override { return int(keys_.size()); }
    QVariant valueAt(int row, const QString &column) const override;
    qint64 keyAt(int row) const override;

private:
    const Connection &connection_;
    ListSource source_;
    std::vector<qint64> keys_;
    mutable RowCache cache_;
};

} // namespace lw::store
