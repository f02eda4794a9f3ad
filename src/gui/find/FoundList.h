#pragma once

#include "library/Finder.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

namespace lw {

// The rows a search found, as the find window's grid shows them.
class FoundList : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit FoundList(QStringList headers, QObject *parent = nullptr);

    void show(std::vector<find::Found> rows);
    qint64 keyAt(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QStringList headers_;
    std::vector<find::Found> rows_;
};

} // namespace lw
