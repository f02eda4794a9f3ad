#pragma once

#include "gui/conventions/RecordTable.h"
#include "library/Holds.h"

#include <vector>

namespace lw {

// The open reservations as the reservations window's grid shows them: title, person, the day it
// was placed, the place in the title's queue and, for a title set aside, the day it waits until.
class HoldList : public RecordTable {
    Q_OBJECT
public:
    explicit HoldList(QObject *parent = nullptr);

    void show(std::vector<holds::Hold> rows);
    // In the library's order, whatever the grid's sort.
    const std::vector<holds::Hold> &holds() const { return rows_; }
    // The hold of a row, or nothing for a row that is not there.
    std::optional<holds::Hold> holdAt(int row) const;

    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

protected:
    int recordCount() const override { return int(rows_.size()); }
    QVariant cell(int record, int column, int role) const override;
    QVariant sortKey(int record, int column) const override;

private:
    std::vector<holds::Hold> rows_;
};

} // namespace lw
