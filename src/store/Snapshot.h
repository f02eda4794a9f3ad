#pragma once

#include "store/RecordSource.h"
#include "store/Connection.h"

#include <QStringList>
#include <QVariantList>
#include <vector>

namespace lw::store {

// A read-only copy of a source's rows taken when it is opened, positioned on its first row.
class Snapshot {
public:
    Snapshot() = default;
    Snapshot(const Connection &connection, const RecordSource &source);

    // An empty snapshot stands at both ends, wherever it was moved.
    bool bof() const { return rows_.empty() || position_ < 0; }
    bool eof() const { return rows_.empty() || position_ >= recordCount(); }
    int recordCount() const { return int(rows_.size()); }

    void moveFirst() { position_ = 0; }
    void moveNext();
    void moveLast() { position_ = recordCount() - 1; }

    // The current row's value; empty when there is no current row or no such column.
    QVariant field(const QString &column) const;

    // Makes current the first row that meets the criteria, judged by the store itself so that
    // comparisons follow its rules (letter case ignored).
    bool findFirst(const QString &criteria, const QVariantList &values = {});
    bool noMatch() const { return noMatch_; }

private:
    const Connection *connection_ = nullptr;
    QString sql_;
    QVariantList values_;
    QStringList columns_;
    std::vector<QVariantList> rows_;
    int position_ = 0;
    bool noMatch_ = false;
};

} // namespace lw::store
