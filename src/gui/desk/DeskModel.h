#pragma once

#include "library/Desk.h"

#include <QAbstractTableModel>

namespace lw {

// The desk's transactions of this sitting as a grid, newest first: Time, Person, Title, Done, Due.
class DeskModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { ColumnTime, ColumnPerson, ColumnTitle, ColumnDone, ColumnDue, ColumnCount };

    explicit DeskModel(const desk::Session &session, QObject *parent = nullptr);

    // The session's list changed: shown again from its start.
    void sessionChanged();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const desk::Session &session_;
};

} // namespace lw
