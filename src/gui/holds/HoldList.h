#pragma once

#include "library/Holds.h"

#include <QAbstractTableModel>

#include <vector>

namespace lw {

// The open reservations as the reservations window's grid shows them: title, person, the day it
// was placed, the place in the title's queue and, for a title set aside, the day it waits until.
class HoldList : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit HoldList(QObject *parent = nullptr);

    void show(std::vector<holds::Hold> rows);
    const std::vector<holds::Hold> &holds() const { return rows_; }
    // The hold of a row, or nothing for a row that is not there.
    std::optional<holds::Hold> holdAt(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<holds::Hold> rows_;
};

} // namespace lw
