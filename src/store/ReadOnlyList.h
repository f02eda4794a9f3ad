#pragma once

#include "store/RecordSource.h"
#include "store/KeysetPages.h"
#include "store/RowList.h"
#include "store/Connection.h"


namespace lw::store {

// A list that is only shown: the number of its rows is counted at refresh, and the shown
// columns of a row read only when a view asks for it, a block of rows at a time in the list's
// order (store/KeysetPages.h), so that a list of a hundred thousand people opens as one of ten.
class ReadOnlyList : public RowList {
    Q_OBJECT
public:
    explicit ReadOnlyList(const Connection &connection, QObject *parent = nullptr);
    ~ReadOnlyList() override;

    void setSource(ListSource source);
    const ListSource &source() const { return source_; }
    void refresh();

    int recordCount() const override { return pages_.count(); }
    QVariant valueAt(int row, const QString &column) const override;
    qint64 keyAt(int row) const override { return pages_.keyAt(row); }
    int positionOf(qint64 key) const override { return pages_.positionOf(key); }

private:
    const Connection &connection_;
    ListSource source_;
    mutable KeysetPages pages_;
};

} // namespace lw::store
