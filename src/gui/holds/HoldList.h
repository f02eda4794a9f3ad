#pragma once

#include "gui/conventions/RecordTable.h"
#include "library/Holds.h"

#include <vector>

namespace lw {

// The open reservations as the reservations window's grid shows them: title, person, the day it
// was placed, the place in the title's queue and, for a title set aside, the day it waits until.
class HoldList : public RecordTableOf<holds::Hold> {
    Q_OBJECT
public:
    explicit HoldList(QObject *parent = nullptr);

    void show(std::vector<holds::Hold> rows);
    // In the library's order, whatever the grid's sort.
    const std::vector<holds::Hold> &holds() const { return records(); }
    // The hold of a row, or nothing for a row that is not there.
    std::optional<holds::Hold> holdAt(int row) const;

protected:
    QVariant cell(int record, int column, int role) const override;
    QVariant sortKey(int record, int column) const override;
    QString heading(int column) const override;
};

} // namespace lw
