#pragma once

#include <QAbstractTableModel>
#include <QTableView>
#include <QVector>

#include <functional>

namespace lw {

namespace store {
class DataControl;
class RowList;
}

struct GridColumn {
    QString header;
    QString field;
    // The colour of the column's text in a row, where it differs from the grid's.
    std::function<QVariant(int row)> foreground{};
    // The text a stored value is shown as, where it differs from the value.
    std::function<QString(const QString &stored)> shown{};
};

// The rows of a list as a table model. Values are read from the list when the view asks for
// them, so only the rows on screen are ever fetched.
class RecordSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    RecordSetModel(store::RowList &rows, QVector<GridColumn> columns, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // True while rows are being reset, added or removed.
    bool changingRows() const { return changingRows_; }

private:
    store::RowList &data_;
    QVector<GridColumn> columns_;
    int rows_ = 0;
    bool changingRows_ = false;
};

// A grid bound to a record source: a click makes the row current, and the current row is the
// one selected and kept in view.
class BoundGrid : public QTableView {
    Q_OBJECT
public:
    BoundGrid(const QString &objectName, store::DataControl &dataControl, QVector<GridColumn> columns, QWidget *parent = nullptr);

private:
    void showCurrentRow();

    store::DataControl &data_;
    RecordSetModel model_;
    bool following_ = false;
};

} // namespace lw
